/*
 * Shows what a series of skipped runs gave, as nested lists: the popup makes one row for each run,
 * and each row makes one cell for each of its rewards. OpenWithValues stores the outcome and
 * writes the totals, while OnOpen calls Refresh to build the rows and then sets the scroll
 * position. At each level a hidden template is copied, switched on, bound and then filled, in that
 * order. Rebuilding a list destroys its old nodes and clears the handles to them.
 */
#include "screens/modes/dungeon/ui_popup_dungeon_skip_result.h"

#include "base/format.h"
#include "base/log.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "modes/dungeon_skip_row.xml";
constexpr std::string_view kCellFile = "modes/dungeon_skip_reward_cell.xml";
// The chime that greets the sweep's rewards.
constexpr std::string_view kRewardSound = "Upgrade";

// An empty text switches off the whole label node. The check reads label.text because the
// parameter has been moved from by then.
void ShowText(engine::ui::Label& label, std::string text) {
  label.text = std::move(text);
  label.GetNode().SetActive(!label.text.empty());
}

}  // namespace

void ListItemDungeonSkipReward::Bind(const engine::ui::Layout& layout) {
  goldIcon_ = layout.Get<engine::ui::Image>("Gold Icon");
  gemIcon_ = layout.Get<engine::ui::Image>("Gem Icon");
  otherIcon_ = layout.Get<engine::ui::Image>("Item Icon");
  itemCountText_ = layout.Get<engine::ui::Label>("Count");
}

// Picks the icon by parts of the id. Gold is asked first and gem only when gold is not found, so
// exactly one of the three icons is active, even for an id that holds both words.
void ListItemDungeonSkipReward::UpdateEntity(const std::string& id, int count) {
  const bool isGold = id.find("gold") != std::string::npos;
  const bool isGem = !isGold && id.find("gem") != std::string::npos;
  goldIcon_->GetNode().SetActive(isGold);
  gemIcon_->GetNode().SetActive(isGem);
  otherIcon_->GetNode().SetActive(!isGold && !isGem);
  if (!isGold && !isGem) {
    // The folder follows the id: "potion_big" becomes "Potions/potion_big", and an id with
    // "character" in it gets a "Faces/face_" path. Whatever matches neither is looked for under
    // "Items/". The gold and gem icons keep the pictures of their layout.
    if (id.find("potion") != std::string::npos)
      otherIcon_->picture = "Potions/" + id;
    else if (id.find("character") != std::string::npos)
      otherIcon_->picture = "Faces/face_" + id;
    else
      otherIcon_->picture = "Items/" + id;
  }
  // A count of 3 reads "x 3"; 0 or less gives an empty text, which hides the label.
  ShowText(*itemCountText_, count > 0 ? Format("x {0}", count) : std::string());
}

// Reads the choice back from the icon that is switched on, so it is meaningful only after
// UpdateEntity.
std::string ListItemDungeonSkipReward::Picture() const {
  if (goldIcon_->GetNode().IsActiveSelf()) return goldIcon_->picture;
  if (gemIcon_->GetNode().IsActiveSelf()) return gemIcon_->picture;
  return otherIcon_->picture;
}
std::string ListItemDungeonSkipReward::CountText() const {
  return itemCountText_->text;
}

void ListItemDungeonSkipResult::Bind(const engine::ui::Layout& layout) {
  roundText_ = layout.Get<engine::ui::Label>("Round");
  expRewardText_ = layout.Get<engine::ui::Label>("Exp Amount");
  expTitle_ = layout.Get<engine::ui::Label>("Exp Reward/Exp Text");
  // Cells are added under this node, and a refill destroys all of its children.
  listParentTransform_ = &layout.Find("Reward Cells");
  cellTemplate_ = &layout.Find("Cell Template");
  cellTemplate_->SetActive(false);
}

// Can be called again on the same row: the texts are overwritten and the cells built anew, so
// nothing of the earlier run stays.
void ListItemDungeonSkipResult::UpdateEntity(const SkipRunRow& row) {
  expTitle_->text = VantoricText("exp");
  // The text itself holds the place for the number, so each language can put the round where it
  // belongs.
  roundText_->text = Format(UiText("skip_round"), row.roundIndex);
  expRewardText_->text = std::to_string(row.exp);
  for (engine::Node* child : listParentTransform_->Children()) child->Destroy();
  cells_.clear();
  for (const SkipRewardCell& reward : SkipRewardCells(row)) {
    // The copy is made under the list node and is hidden like its template until it is switched on
    // below.
    engine::Node& node = GetWorld().Instantiate(*cellTemplate_, listParentTransform_.Get());
    node.SetName(reward.id);
    node.SetActive(true);
    auto& cell = node.AddComponent<ListItemDungeonSkipReward>();
    cell.Bind(engine::ui::Layout(std::string(kCellFile), node));
    cell.UpdateEntity(reward.id, reward.count);
    // The list holds handles and does not own the cells; their nodes belong to the scene.
    cells_.push_back(&cell);
  }
}

void UIPopupDungeonSkipResult::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParentTransform_ = &layout.Find("Run Rows");
  rowTemplate_ = &layout.Find("Row Template");
  // Hidden here once, so the model row itself is not seen among the runs.
  rowTemplate_->SetActive(false);
  scrollView_ = layout.Get<engine::ui::ScrollView>("Run List");
  bigPotionCountText_ = layout.Get<engine::ui::Label>("Big Potions");
  normalPotionCountText_ = layout.Get<engine::ui::Label>("Normal Potions");
  smallPotionCountText_ = layout.Get<engine::ui::Label>("Small Potions");
  rewardTotalExpText_ = layout.Get<engine::ui::Label>("Total Exp");
  rewardTotalGoldText_ = layout.Get<engine::ui::Label>("Total Gold");
  layout.Get<engine::ui::Button>("Confirm Button").onClick.AddListener([this] { Close(); });
}

void UIPopupDungeonSkipResult::Open() {
  Log::Warning("UIPopupDungeonSkipResult shouldn't be open without parameters");
}

void UIPopupDungeonSkipResult::OpenWithValues(const DungeonSkipOutcome& outcome) {
  UIPopup::Open();
  outcome_ = outcome;
  // The totals are always shown, so a potion that was not won reads "x 0", unlike a cell, which
  // hides its count at 0.
  bigPotionCountText_->text = Format("x {0}", outcome.rewardTotalBigPotion);
  normalPotionCountText_->text = Format("x {0}", outcome.rewardTotalNormalPotion);
  smallPotionCountText_->text = Format("x {0}", outcome.rewardTotalSmallPotion);
  rewardTotalExpText_->text = std::to_string(outcome.rewardTotalExp);
  rewardTotalGoldText_->text = std::to_string(outcome.rewardTotalGold);
  ShellPlaySound(kRewardSound);
}

void UIPopupDungeonSkipResult::OnOpen() {
  Refresh();
  // Comes after Refresh, so the position applies to the filled list. Only the vertical part is
  // set; the horizontal one is kept as it is.
  scrollView_->SetNormalizedPosition({scrollView_->NormalizedPosition().x, 1});
}

void UIPopupDungeonSkipResult::Refresh() {
  // Before Bind there is no list to fill, so a refresh that comes too early does nothing.
  if (!listParentTransform_) return;
  for (engine::Node* child : listParentTransform_->Children()) child->Destroy();
  rows_.clear();
  for (const SkipRunRow& run : SkipRunRows(outcome_)) {
    engine::Node& node = GetWorld().Instantiate(*rowTemplate_, listParentTransform_.Get());
    // The node's name carries the round number, so run 2 is found as "Run 2" in the scene.
    node.SetName("Run " + std::to_string(run.roundIndex));
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemDungeonSkipResult>();
    row.Bind(engine::ui::Layout(std::string(kRowFile), node));
    // Follows Bind, because filling the row writes straight through the handles that Bind sets.
    row.UpdateEntity(run);
    rows_.push_back(&row);
  }
}

}  // namespace lumenfort
