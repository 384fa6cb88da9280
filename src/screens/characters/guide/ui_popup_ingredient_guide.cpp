/*
 * Lists the dungeon floors that drop one ingredient and that the player can already enter, each as
 * a row that opens the floor's dungeon info when tapped. OpenWithValues stores the ingredient and
 * calls Refresh, which reads the cache anew, has GuideFloors pick the floors and rebuilds the rows
 * from a hidden template. A row keeps its floor from UpdateEntity, and its click passes that floor
 * to the outgame controller. Bind and the cache link must both be in place before Refresh draws.
 */
#include "screens/characters/guide/ui_popup_ingredient_guide.h"

#include "base/format.h"
#include "base/log.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/ui_rect.h"
#include "outgame/dungeon_actions.h"
#include "outgame/outgame_controller.h"
#include "screens/home/button_labels.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "characters/ingredient_guide_row.xml";

}  // namespace

// Keeps the order of the rewards. A reward that names the ingredient in several of its three
// fields still gives one floor, because the fields are tested together.
std::vector<GuideFloor> GuideFloors(const std::vector<DungeonRewardCacheModel>& rewards,
                                    const UserModel& user, const std::string& ingredientId) {
  std::vector<GuideFloor> floors;
  for (const DungeonRewardCacheModel& reward : rewards) {
    if (reward.rewardIngredient1 != ingredientId && reward.rewardIngredient2 != ingredientId &&
        reward.rewardIngredient3 != ingredientId)
      continue;
    // Hard and normal floors are unlocked separately, so the same dungeon and floor can be listed
    // in one mode and left out in the other.
    const bool open = reward.IsHard ? user.CheckDungeonAvailHard(reward.DungeonIndex, reward.FloorIndex)
                                    : user.CheckDungeonAvailNormal(reward.DungeonIndex, reward.FloorIndex);
    if (open) floors.push_back({reward.DungeonIndex, reward.FloorIndex, reward.IsHard});
  }
  return floors;
}

void ListItemIngredientGuide::Bind(const engine::ui::Layout& layout) {
  dungeonName_ = layout.Get<engine::ui::Label>("Dungeon Name");
  normalModeBadge_ = &layout.Find("Normal Mode Badge");
  hardModeBadge_ = &layout.Find("Hard Mode Badge");
  if (auto* button = GetNode().GetComponent<engine::ui::Button>())
    button->onClick.AddListener([this] { OnListItemIngredientGuideClicked(); });
}

void ListItemIngredientGuide::UpdateEntity(int dungeonIndex, int floorIndex, bool isHard) {
  // Kept for the click handler, which has no other source for the floor it opens.
  floor = {dungeonIndex, floorIndex, isHard};
  dungeonName_->text = Format(
      "{0} - {1}", ShellText(LanguageDataType::ENTITY, Format("dungeon_{0:00}", dungeonIndex)), floorIndex);
  hardModeBadge_->SetActive(isHard);
  normalModeBadge_->SetActive(!isHard);
}

void ListItemIngredientGuide::OnListItemIngredientGuideClicked() {
  if (OutgameController* controller = OutgameController::Instance())
    controller->Dungeons().ShowDungeonInfo(floor.dungeonIndex, floor.floorIndex, floor.isHard, false);
}

void UIPopupIngredientGuide::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParentTransform_ = &layout.Find("Guide Rows");
  listItemIngredientGuideTemplate_ = &layout.Find("Row Template");
  // The template itself stays hidden; Refresh switches on each copy it makes.
  listItemIngredientGuideTemplate_->SetActive(false);
  noGuideText_ = &layout.Find("No Guide Text");
  ingredientIcon_ = layout.Get<engine::ui::Image>("Ingredient Icon");
  ingredientName_ = layout.Get<engine::ui::Label>("Ingredient Name");
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

// Logs and opens nothing, since the popup has no ingredient to show without an id.
void UIPopupIngredientGuide::Open() {
  Log::Warning("UIPopupIngredientGuide shouldn't be open without parameters");
}

void UIPopupIngredientGuide::OpenWithValues(const std::string& id) {
  UIPopup::Open();
  // Set before Refresh, which takes the icon, the name and the floors from it.
  ingredientId = id;
  Refresh();
}

void UIPopupIngredientGuide::Refresh() {
  if (!links.cache || !listParentTransform_) return;
  const GrowthCache cache = links.cache();
  ingredientIcon_->picture = "Items/" + ingredientId;
  ingredientName_->text = ShellText(LanguageDataType::ENTITY, ingredientId);
  for (engine::Node* child : listParentTransform_->Children()) child->Destroy();
  // Dropped together with the nodes destroyed above, so that no handle to an old row remains and
  // the emptiness test at the end counts new rows only.
  rows_.clear();
  // With the rewards or the player missing, no row is made and the no-guide text appears.
  if (cache.dungeonRewards && cache.user) {
    for (const GuideFloor& floor : GuideFloors(*cache.dungeonRewards, *cache.user, ingredientId)) {
      engine::Node& node =
          GetWorld().Instantiate(*listItemIngredientGuideTemplate_, listParentTransform_.Get());
      // Dungeon 3, floor 7 in hard mode becomes "Floor 3-7 Hard"; the suffix keeps it apart from
      // the normal floor's "Floor 3-7".
      node.SetName(
          Format("Floor {0}-{1}{2}", floor.dungeonIndex, floor.floorIndex, floor.isHard ? " Hard" : ""));
      node.SetActive(true);
      auto& row = node.AddComponent<ListItemIngredientGuide>();
      // Has to precede UpdateEntity, which writes to the label and badges looked up here.
      row.Bind(engine::ui::Layout(std::string(kRowFile), node));
      row.UpdateEntity(floor.dungeonIndex, floor.floorIndex, floor.isHard);
      rows_.push_back(&row);
    }
  }
  // Puts the list back at its starting position, so that a new ingredient's rows don't appear at
  // an offset left from the previous list.
  if (auto* rect = listParentTransform_->GetComponent<engine::ui::UiRect>())
    rect->rect.anchoredPosition = {0, 0};
  noGuideText_->SetActive(rows_.empty());
}

bool UIPopupIngredientGuide::ShowsNoGuide() const {
  return noGuideText_->IsActiveSelf();
}

}  // namespace lumenfort
