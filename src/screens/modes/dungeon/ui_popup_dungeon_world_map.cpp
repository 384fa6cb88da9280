/*
 * Draws the floors of one dungeon and switches between normal, hard and special dungeons. The
 * popup's dungeonIndex, isHard and isSpecial decide what is shown: button handlers change them and
 * then call Refresh, which reads the cache anew, redraws the header and rebuilds the rows. The
 * normal and paging buttons act at once, while the hard and special ones hand the menu a callback
 * and change nothing until it runs. A tapped row passes its own copy of those values to the menu.
 * Bind has to come first, since it fills the handles that drawing uses.
 */
#include "screens/modes/dungeon/ui_popup_dungeon_world_map.h"

#include "base/format.h"
#include "base/log.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_limits.h"
#include "screens/modes/dungeon/dungeon_map_rules.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "modes/dungeon_floor_row.xml";
// These two keys are read when the normal or hard button has to choose which dungeon to start
// from.
constexpr std::string_view kRecentNormalKey = "recent_normal_dungeon";
constexpr std::string_view kRecentHardKey = "recent_hard_dungeon";

// The backdrop's tint: dusk red for hard dungeons, then one per special dungeon.
const std::vector<engine::Color> kTintsForMode = {
    {255, 178, 170, 255}, {255, 226, 150, 255}, {190, 226, 255, 255}};

// Has is asked first so that the default of 1 cannot pass for a stored choice; the caller gets
// nullopt instead and FirstDungeonOfMode decides.
std::optional<int> StoredDungeon(std::string_view key) {
  engine::Preferences* preferences = ShellPreferences();
  if (!preferences || !preferences->Has(key)) return std::nullopt;
  return static_cast<int>(preferences->GetInt(key, 1));
}

}  // namespace

void ListItemDungeonFloor::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  floorName_ = layout.Get<engine::ui::Label>("Floor Name");
  clearMark_ = layout.Get<engine::ui::Image>("Clear Mark");
  // The number in the node's name is the star count itself, so clearStar can index this array
  // directly: "Stars 0" to "Stars 3".
  for (std::size_t i = 0; i < clearStarList_.size(); ++i)
    clearStarList_[i] = &layout.Find("Stars " + std::to_string(i));
  lockPanel_ = &layout.Find("Lock Panel");
  stars_ = &layout.Find("Stars");
  dailyLimitText_ = layout.Get<engine::ui::Label>("Daily Limit");
  layout.Root().GetComponent<engine::ui::Button>()->onClick.AddListener([this] { OnStageItemClicked(); });
}

void ListItemDungeonFloor::UpdateEntity(bool special, bool hard, int dungeon, int floor, int clearStar,
                                        bool isLocked) {
  // Frames of the clear mark for one, two and three stars.
  static const std::array<std::string, 3> kClearMarkSprites = {"ui/rank_frame_green", "ui/rank_frame_blue",
                                                               "ui/rank_frame_gold"};
  isSpecial = special;
  isHard = hard;
  dungeonIndex = dungeon;
  floorIndex = floor;
  // Floor 4 of a special dungeon reads "4", floor 4 of numbered dungeon 3 reads "3 - 4".
  floorName_->text = special ? std::to_string(floor) : Format("{0} - {1}", dungeon, floor);
  // At most one star node is left on. A count outside 0 to 3 turns none on, and ShownStars then
  // returns -1.
  for (auto& stars : clearStarList_) stars->SetActive(false);
  if (clearStar >= 0 && clearStar < static_cast<int>(clearStarList_.size()))
    clearStarList_[clearStar]->SetActive(true);
  clearMark_->GetNode().SetActive(clearStar > 0);
  // One star takes index 0 (green) and three take index 2 (gold); a higher count is held at gold.
  // The test for more than zero keeps the index from becoming -1.
  if (clearStar > 0) clearMark_->picture = kClearMarkSprites[std::min(clearStar, 3) - 1];
  lockPanel_->SetActive(isLocked);
  stars_->SetActive(!isLocked);
  // An empty text doubles as the sign that no limit is known. Only the hard branch below fills it,
  // and the label's node is hidden at the end if it is still empty.
  dailyLimitText_->text.clear();
  if (hard && links.cache) {
    const DungeonCache cache = links.cache();
    if (cache.hardDailyLimits) {
      const DailyEntries entries =
          FindDailyEntries(*cache.hardDailyLimits, HardProgressId(dungeon, floor), kHardDefaultAllowance);
      dailyLimitText_->text = Format("{0}/{1}", entries.left, entries.allowed);
    }
  }
  dailyLimitText_->GetNode().SetActive(!dailyLimitText_->text.empty());
}

void ListItemDungeonFloor::OnStageItemClicked() {
  if (links.menu) links.menu->ShowDungeonInfo(dungeonIndex, floorIndex, isHard, isSpecial);
}

std::string ListItemDungeonFloor::FloorName() const {
  return floorName_->text;
}
std::string ListItemDungeonFloor::DailyLimitText() const {
  return dailyLimitText_->text;
}
bool ListItemDungeonFloor::IsLocked() const {
  return lockPanel_->IsActiveSelf();
}
// Reads each node's own flag rather than whether it can be seen, so a locked floor, whose stars_
// node is off, still reports its count.
int ListItemDungeonFloor::ShownStars() const {
  for (std::size_t i = 0; i < clearStarList_.size(); ++i)
    if (clearStarList_[i]->IsActiveSelf()) return static_cast<int>(i);
  return -1;
}

void UIPopupDungeonWorldMap::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  backgroundImage_ = layout.Get<engine::ui::Image>("Background");
  dungeonName_ = layout.Get<engine::ui::Label>("Dungeon Name");
  stageListParent_ = &layout.Find("Floor Rows");
  rowTemplate_ = &layout.Find("Row Template");
  // The template only serves as the source of copies, so it stays hidden and Refresh switches each
  // copy on.
  rowTemplate_->SetActive(false);
  preStageButton_ = &layout.Find("Previous Button");
  nextStageButton_ = &layout.Find("Next Button");
  hardLockPanel_ = &layout.Find("Hard Lock");
  specialLibraryLockPanel_ = &layout.Find("Special Library Lock");
  specialBanditsLockPanel_ = &layout.Find("Special Bandits Lock");
  resetInfoText_ = layout.Get<engine::ui::Label>("Reset Info");
  resetPlate_ = &layout.Find("Reset Plate");
  tintsForMode_ = kTintsForMode;
  // The lambda borrows layout by reference, which is fine because it is used up within Bind; the
  // listeners that stay behind capture only this.
  const auto click = [&](std::string_view name, std::function<void()> action) {
    layout.Get<engine::ui::Button>(name).onClick.AddListener(std::move(action));
  };
  click("Previous Button", [this] { OnPreStageButtonClicked(); });
  click("Next Button", [this] { OnNextStageButtonClicked(); });
  click("Normal Button", [this] { OnNormalButtonClicked(); });
  click("Hard Button", [this] { OnHardButtonClicked(); });
  // The argument becomes dungeonIndex, which also picks the tint: 1 and 2 are the entries after
  // the hard one in kTintsForMode.
  click("Special Library Button", [this] { OnSpecialButtonClicked(1); });
  click("Special Bandits Button", [this] { OnSpecialButtonClicked(2); });
  click("Close Button", [this] { Close(); });
}

void UIPopupDungeonWorldMap::Open() {
  Log::Warning("UIPopupStage shouldn't be open without parameters");
}

void UIPopupDungeonWorldMap::OpenWithValues(int dungeon, bool hard, bool special) {
  // The base version is named explicitly because this class's own Open only logs a warning.
  UIPopup::Open();
  dungeonIndex = dungeon;
  isHard = hard;
  isSpecial = special;
  Refresh();
}

bool UIPopupDungeonWorldMap::Close() {
  // The main menu comes back only when the base class really closed the popup; a refused close
  // leaves the menu alone.
  if (!UIPopup::Close()) return false;
  if (links.menu) links.menu->ShowMainMenu();
  return true;
}

void UIPopupDungeonWorldMap::Refresh() {
  // Without a cache link, bound nodes or a user, Refresh returns before touching anything, so the
  // previous picture stays.
  if (!links.cache || !stageListParent_) return;
  const DungeonCache cache = links.cache();
  if (!cache.user) return;
  const UserModel& user = *cache.user;
  hardLockPanel_->SetActive(user.Level < kHardMapLevel);
  specialLibraryLockPanel_->SetActive(user.Level < kSpecialMapLevel);
  specialBanditsLockPanel_->SetActive(user.Level < kSpecialMapLevel);

  const bool showsReset = isHard || isSpecial;
  resetPlate_->SetActive(showsReset);
  resetInfoText_->text = showsReset ? Format(UiText("time_daily_reset"),
                                             DailyResetTime(links.menu ? links.menu->UtcOffsetSeconds() : 0))
                                    : std::string();
  engine::Color tint = engine::kWhite;
  // Hard dungeons share entry 0, whatever their number. A normal dungeon gets an index too, but
  // showsReset is false for it and the tint stays white. The size check also rejects a negative
  // number, which the cast turns into a huge one.
  const std::size_t tintIndex = isHard ? 0 : static_cast<std::size_t>(dungeonIndex);
  if (showsReset && tintIndex < tintsForMode_.size()) tint = tintsForMode_[tintIndex];
  backgroundImage_->tint = tint;

  const std::string nameKey = DungeonNameKey(dungeonIndex, isSpecial);
  if (isSpecial) {
    dungeonName_->text = EntityText(nameKey);
    preStageButton_->SetActive(false);
    nextStageButton_->SetActive(false);
    if (links.menu) links.menu->ShowDialogue(nameKey);
  } else {
    dungeonName_->text = Format("{0}. {1}", dungeonIndex, EntityText(nameKey));
    // Paging can reach a dungeon that is not open: its name and floors are drawn, but its dialogue
    // is held back.
    const MapPaging paging = PagingOf(user, dungeonIndex);
    preStageButton_->SetActive(paging.showPrevious);
    nextStageButton_->SetActive(paging.showNext);
    if (paging.isOpen && links.menu) links.menu->ShowDialogue(nameKey);
  }

  // Rows are rebuilt from nothing on each refresh, and rows_ is cleared with them so that it lists
  // only current ones. The row template must lie outside this parent, or it would be destroyed
  // here as well.
  for (engine::Node* child : stageListParent_->Children()) child->Destroy();
  rows_.clear();
  for (const FloorRowState& floor : FloorRows(user, dungeonIndex, isHard, isSpecial)) {
    engine::Node& row = GetWorld().Instantiate(*rowTemplate_, stageListParent_.Get());
    row.SetName("Floor " + std::to_string(floor.floorIndex));
    row.SetActive(true);
    ListItemDungeonFloor& item = row.AddComponent<ListItemDungeonFloor>();
    // The links must be set before UpdateEntity, which reads the daily limits through them.
    item.links = links;
    item.Bind(engine::ui::Layout(std::string(kRowFile), row));
    item.UpdateEntity(isSpecial, isHard, dungeonIndex, floor.floorIndex, floor.clearStar, floor.isLocked);
    rows_.push_back(&item);
  }
}

// The lower bound is kept by Refresh, which hides this button when PagingOf reports no previous
// dungeon; the next button is bounded the same way.
void UIPopupDungeonWorldMap::OnPreStageButtonClicked() {
  --dungeonIndex;
  Refresh();
}

void UIPopupDungeonWorldMap::OnNextStageButtonClicked() {
  ++dungeonIndex;
  Refresh();
}

void UIPopupDungeonWorldMap::OnNormalButtonClicked() {
  if (!links.cache) return;
  const DungeonCache cache = links.cache();
  if (!cache.user) return;
  // The normal mode waits for no load, so the switch happens within the click.
  dungeonIndex = FirstDungeonOfMode(*cache.user, false, StoredDungeon(kRecentNormalKey));
  isHard = false;
  isSpecial = false;
  Refresh();
}

void UIPopupDungeonWorldMap::OnHardButtonClicked() {
  if (!links.menu) return;
  // The callback may run after the popup is gone, so it holds a handle and tests it first. The
  // cache is read inside the callback, not before it, to see the state at that moment.
  links.menu->InitForDungeonHard([self = engine::Handle<UIPopupDungeonWorldMap>(this)] {
    if (!self || !self->links.cache) return;
    const DungeonCache cache = self->links.cache();
    if (!cache.user) return;
    self->dungeonIndex = FirstDungeonOfMode(*cache.user, true, StoredDungeon(kRecentHardKey));
    self->isHard = true;
    self->isSpecial = false;
    self->Refresh();
  });
}

void UIPopupDungeonWorldMap::OnSpecialButtonClicked(int index) {
  if (!links.menu) return;
  links.menu->InitForDungeonSpecial([self = engine::Handle<UIPopupDungeonWorldMap>(this), index] {
    if (!self) return;
    // The old mode stays on screen until this runs. From here dungeonIndex counts special
    // dungeons; the normal and hard handlers assign it afresh when the player leaves.
    self->isHard = false;
    self->isSpecial = true;
    self->dungeonIndex = index;
    self->Refresh();
  });
}

}  // namespace lumenfort
