/*
 * Drives the main mine popup: the team rows, the floor list, the total rate and a gem count that
 * runs on between reloads. Bind finds the parts and adds the team rows; `links` should be set
 * before Open, whose Refresh hands them to the rows and draws from the cache. After that OnUpdate
 * steps the cached gems about once a second and has the rows follow. When a team's time runs out
 * or the keeper reloads, the popup asks the menu for ShowMinePopup and stops counting until the
 * next Refresh.
 */
#include "screens/modes/mine/ui_popup_mine.h"

#include "base/format.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/mine/list_item_mine_floor.h"
#include "screens/modes/mine/list_item_mine_team.h"
#include "screens/modes/mine/mine_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kTeamRowFile = "modes/mine_team_row.xml";
constexpr std::string_view kFloorRowFile = "modes/mine_floor_row.xml";
constexpr std::string_view kPlayedKey = "is_mine_played";
constexpr std::string_view kFirstVisitDialogue = "mine_01";
constexpr std::array<std::string_view, 4> kTeamRowNames = {"List Item Mine", "List Item Mine (1)",
                                                           "List Item Mine (2)", "List Item Mine (3)"};

}  // namespace

void UIPopupMine::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  mineTotalGemText_ = layout.Get<engine::ui::Label>("Total Gem Rate");
  mineFloorParent_ = &layout.Find("Floor Rows");
  listItemMineFloor_ = &layout.Find("Floor Template");
  badgeTemplate_ = &layout.Find("Badge Template");
  engine::Node& battleTemplate = layout.Find("Battle Template");
  engine::Node& battleShortTemplate = layout.Find("Battle Short Template");
  // The templates stay in the layout as hidden sources for copies, which is why a copied row has
  // to be switched on after it is made.
  for (engine::Node* hidden :
       {listItemMineFloor_.Get(), badgeTemplate_.Get(), &battleTemplate, &battleShortTemplate})
    hidden->SetActive(false);
  for (std::size_t i = 0; i < mineTeamList_.size(); ++i) {
    engine::Node& node = layout.Find(kTeamRowNames[i]);
    auto& row = node.AddComponent<ListItemMineTeam>();
    // The team rows share the two battle templates; this works because a battle list only copies
    // them.
    row.Bind(engine::ui::Layout(std::string(kTeamRowFile), node), battleTemplate, battleShortTemplate);
    mineTeamList_[i] = &row;
  }
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
  layout.Get<engine::ui::Button>("Info Button").onClick.AddListener([this] { OnInfoButtonClicked(); });
  layout.Get<engine::ui::Button>("Reload Button").onClick.AddListener([this] { ForceFullRefresh(); });
}

void UIPopupMine::Open() {
  UIPopup::Open();
  Refresh();
  if (links.menu) links.menu->ShowDialogue(kFirstVisitDialogue);
  if (engine::Preferences* preferences = ShellPreferences()) preferences->SetInt(kPlayedKey, 1);
}

bool UIPopupMine::Close() {
  // The base class can refuse to close. The menu is then left alone, so the home screen is not
  // redrawn for a popup that is still open.
  if (!UIPopup::Close()) return false;
  if (links.menu) {
    links.menu->ShowMainMenu();
    links.menu->RefreshHome();
  }
  return true;
}

void UIPopupMine::Refresh() {
  // Before Bind there are no labels or rows to draw into.
  if (!mineTotalGemText_) return;
  int number = 1;
  for (const auto& row : mineTeamList_) {
    // The links go in before UpdateEntity, so the row has them when it draws. Team numbers start
    // at 1, in the order of the row names.
    row->links = links;
    row->UpdateEntity(number++);
  }
  const MineCache cache = links.cache ? links.cache() : MineCache{};
  const float total = cache.mines ? TotalRewardRate(*cache.mines) : 0;
  mineTotalGemText_->text = Format(UiText("mine_speed_total"), total);
  RefreshFloors();
  // MinutesLeft is measured from the reload, so the time compared with it starts again at 0.
  // Setting the flag also resumes a count that a reload request had stopped.
  totalPassed = 0;
  needUpdateCollectedGems = true;
}

void UIPopupMine::RefreshFloors() {
  if (!mineFloorParent_) return;
  for (engine::Node* child : mineFloorParent_->Children()) child->Destroy();
  floors_.clear();
  const MineCache cache = links.cache ? links.cache() : MineCache{};
  // The old rows are already gone here, so a cache without floors leaves an empty list rather than
  // a stale one.
  if (!cache.floors) return;
  for (const MineFloorModel& floor : *cache.floors) {
    engine::Node& node = GetWorld().Instantiate(*listItemMineFloor_, mineFloorParent_.Get());
    node.SetName("Floor " + std::to_string(floor.Floor));
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemMineFloor>();
    row.Bind(engine::ui::Layout(std::string(kFloorRowFile), node), *badgeTemplate_);
    row.UpdateEntity(floor.Floor, floor.CurrentTeamNumber, floor.MaxAllowedTeamNumber,
                     floor.CurrentMyTeamList, floor.CompleteInfoList);
    floors_.push_back(&row);
  }
}

void UIPopupMine::UpdateCollectedGems(float frameSeconds) {
  passed += frameSeconds;
  totalPassed += frameSeconds;
  // Frame times add up to a whole second before a step is made: at 0.4 seconds a frame, the third
  // frame reaches 1.2 and steps once. `passed` then restarts at 0, while `totalPassed` keeps the
  // full time for the check against MinutesLeft.
  if (passed < 1) return;
  const MineCache cache = links.cache ? links.cache() : MineCache{};
  if (cache.mines && StepCollectedGems(*cache.mines, totalPassed)) {
    if (links.menu) links.menu->ShowMinePopup(false);
    totalPassed = 0;
    // With the count stopped, a finished team cannot ask for the popup again until Refresh turns
    // it back on.
    needUpdateCollectedGems = false;
  } else {
    int number = 1;
    for (const auto& row : mineTeamList_) row->RefreshCollectedGems(number++);
  }
  passed = 0;
}

void UIPopupMine::OnUpdate() {
  if (needUpdateCollectedGems) UpdateCollectedGems(GetWorld().Time().delta);
}

void UIPopupMine::ForceFullRefresh() {
  if (!links.menu) return;
  // After a reload at second 50, a press at 51 only brings a toast naming 2 seconds; from 53 on
  // the reload goes out.
  const int wait = MineGuardWait(links.menu->TimeMineRefreshedForOtherReasons(), links.menu->CurrentSecond());
  if (wait > 0) {
    links.menu->ShowToast(Format(UiText("network_cooldown"), wait), true);
    return;
  }
  // The keeper's own reload passes true, whereas the one for a finished team in
  // UpdateCollectedGems passes false.
  links.menu->ShowMinePopup(true);
  totalPassed = 0;
  needUpdateCollectedGems = false;
}

void UIPopupMine::OnInfoButtonClicked() {
  if (links.menu) links.menu->ShowGenericInfo(UiText("message_mine_info"));
}

std::string UIPopupMine::TotalGemText() const {
  return mineTotalGemText_->text;
}

}  // namespace lumenfort
