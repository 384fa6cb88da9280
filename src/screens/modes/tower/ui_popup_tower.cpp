/*
 * Runs the tower popup: a ladder of floor rows beside the enemies and reward of one floor. Bind
 * must come first, since it finds the widgets and measures the row template. OpenWithValues stores
 * the floor and its enemies and calls Refresh, which rebuilds the ladder and fills the cells from
 * the cached tower table. Scrolling to the floor waits for OnUpdate, because new rows may have no
 * measured size yet.
 */
#include "screens/modes/tower/ui_popup_tower.h"

#include "base/format.h"
#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/dungeon/list_item_dungeon_monster.h"
#include "screens/modes/dungeon/list_item_dungeon_reward.h"
#include "screens/modes/tower/tower_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "modes/tower_floor_row.xml";
constexpr std::string_view kMonsterCellFile = "modes/dungeon_monster_cell.xml";
constexpr std::string_view kRewardCellFile = "modes/dungeon_reward_cell.xml";
constexpr std::string_view kReportedFloorKey = "logevent_ordealdsTowerLevel";
// Tower battles take heroes of this level and above.
constexpr int kTowerMinLevel = 30;

// Names the three columns of one monster slot by member pointer, so Refresh can read numbered
// columns such as Slot1 and Slot1Rank in a loop.
struct MonsterSlot {
  std::string TowerMobInfoModel::*id;
  int TowerMobInfoModel::*rank;
  int TowerMobInfoModel::*star;
};
// Entry i fills cell i of monsterInfoList_, so there must be at least as many entries as cells,
// which is four.
constexpr std::array kMonsterSlots{
    MonsterSlot{&TowerMobInfoModel::Slot1, &TowerMobInfoModel::Slot1Rank, &TowerMobInfoModel::Slot1Star},
    MonsterSlot{&TowerMobInfoModel::Slot2, &TowerMobInfoModel::Slot2Rank, &TowerMobInfoModel::Slot2Star},
    MonsterSlot{&TowerMobInfoModel::Slot3, &TowerMobInfoModel::Slot3Rank, &TowerMobInfoModel::Slot3Star},
    MonsterSlot{&TowerMobInfoModel::Slot4, &TowerMobInfoModel::Slot4Rank, &TowerMobInfoModel::Slot4Star}};

}  // namespace

void ListItemTowerFloor::Bind(const engine::ui::Layout& layout) {
  floorNameText_ = layout.Get<engine::ui::Label>("Floor Name");
  lockPanel_ = &layout.Find("Lock Panel");
  clearPanel_ = &layout.Find("Clear Panel");
}

void ListItemTowerFloor::UpdateEntity(int floor, bool isLocked, bool isClear) {
  floorIndex = floor;
  floorNameText_->text = Format("{0}{1}", floor, VantoricText("floor"));
  lockPanel_->SetActive(isLocked);
  // The lock wins: a row passed as both locked and clear shows no clear seal.
  clearPanel_->SetActive(!isLocked && isClear);
}

bool ListItemTowerFloor::IsLocked() const {
  return lockPanel_->IsActiveSelf();
}
bool ListItemTowerFloor::IsClear() const {
  return clearPanel_->IsActiveSelf();
}

void UIPopupTower::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  towerFloorListParentTransform_ = &layout.Find("Floor Rows");
  rowTemplate_ = &layout.Find("Row Template");
  // The template only serves to be copied, so it stays hidden and Refresh switches each copy on.
  rowTemplate_->SetActive(false);
  scrollView_ = layout.Get<engine::ui::ScrollView>("Floor List");
  floorName_ = layout.Get<engine::ui::Label>("Floor Title");
  enemyTotalPower_ = layout.Get<engine::ui::Label>("Enemy Power");
  BindCells<ListItemDungeonMonster>(layout, "Monster ", kMonsterCellFile, monsterInfoList_);
  BindCells<ListItemDungeonReward>(layout, "Reward ", kRewardCellFile, rewardInfoList_);
  playButton_ = layout.Get<engine::ui::Button>("Start Button");
  playButton_->onClick.AddListener([this] { OnStartButtonClicked(); });
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
  // Row height and gap come from the layout and feed the focus distance; without its component
  // either stays 0.
  if (const auto* rect = rowTemplate_->GetComponent<engine::ui::UiRect>())
    rowHeight_ = rect->rect.sizeDelta.y;
  if (const auto* stack = towerFloorListParentTransform_->GetComponent<engine::ui::StackGroup>())
    rowSpacing_ = stack->layout.spacing;
}

void UIPopupTower::Open() {
  Log::Warning("UIPopupTower shouldn't be open without parameters");
}

// Calls the base Open by name, because this class's own Open only logs a warning. The fields are
// set before Refresh, which reads them; missing enemies become an empty list, with a total power
// of 0.
void UIPopupTower::OpenWithValues(int floor, int maxFloor, std::optional<Characters> enemies) {
  UIPopup::Open();
  floorIndex = floor;
  maxFloorIndex = maxFloor;
  enemyList = enemies.value_or(Characters{});
  Refresh();
}

bool UIPopupTower::Close() {
  if (!UIPopup::Close()) return false;
  if (links.menu) {
    links.menu->ShowMainMenu();
    links.menu->RefreshHome();
  }
  return true;
}

bool UIPopupTower::CanStart() const {
  return playButton_->interactable;
}

int UIPopupTower::GetCurrentEnemyTotalPower(int buff) const {
  if (!links.cache) return 0;
  const DungeonCache cache = links.cache();
  return cache.balance ? EnemyTotalPower(enemyList, buff, *cache.balance) : 0;
}

void UIPopupTower::Refresh() {
  if (!links.cache || !towerFloorListParentTransform_) return;
  const DungeonCache cache = links.cache();
  if (!cache.tower) return;
  const TowerInfoModel& tower = *cache.tower;
  // A cleared top floor leaves nothing to fight: with MaxFloor 50, a last clear of 49 keeps the
  // button on and 50 turns it off.
  playButton_->interactable = cache.lastClearTowerFloor < tower.MaxFloor;

  for (engine::Node* child : towerFloorListParentTransform_->Children()) child->Destroy();
  // These handles point at the rows just destroyed, so they go before new ones are added.
  rows_.clear();
  for (const TowerFloorRowState& floor : TowerFloorRows(tower.MaxFloor, cache.lastClearTowerFloor)) {
    engine::Node& node = GetWorld().Instantiate(*rowTemplate_, towerFloorListParentTransform_.Get());
    node.SetName("Floor " + std::to_string(floor.floorIndex));
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemTowerFloor>();
    row.Bind(engine::ui::Layout(std::string(kRowFile), node));
    row.UpdateEntity(floor.floorIndex, floor.isLocked, floor.isClear);
    rows_.push_back(&row);
  }
  FocusItems();

  floorName_->text = Format(UiText("tower_floor_name"), floorIndex);

  // Keeps repeated refreshes of the same floor from logging again: the saved floor is compared
  // with this one and then overwritten. Nothing saved reads as 0, so floor 1 is reported too.
  if (engine::Preferences* preferences = ShellPreferences();
      preferences && preferences->GetInt(kReportedFloorKey, 0) != floorIndex) {
    if (links.menu) links.menu->LogEvent("ordealdsTowerLevel," + std::to_string(floorIndex));
    preferences->SetInt(kReportedFloorKey, floorIndex);
  }

  if (const TowerMobInfoModel* monsters = tower.MonsterRowOfFloor(floorIndex)) {
    enemyTotalPower_->text = std::to_string(GetCurrentEnemyTotalPower(monsters->Buff));
    for (std::size_t i = 0; i < monsterInfoList_.size(); ++i) {
      const MonsterSlot& slot = kMonsterSlots[i];
      monsterInfoList_[i]->UpdateEntity(monsters->*slot.id, monsters->Level, monsters->*slot.rank,
                                        monsters->*slot.star, false);
    }
  }
  for (auto& reward : rewardInfoList_) reward->links = links;
  const auto reward = std::ranges::find(tower.RewardTable, floorIndex, &TowerRewardInfoModel::Floor);
  if (reward != tower.RewardTable.end()) {
    rewardInfoList_[0]->UpdateEntity("gem", reward->Gem, false, true);
    rewardInfoList_[1]->UpdateEntity("gold", reward->Gold, false, false);
  }
}

void UIPopupTower::FocusItems() {
  // Movement stays unrestricted until OnUpdate finds a measured list and turns it back to elastic.
  scrollView_->movement = engine::ui::ScrollView::Movement::kUnrestricted;
  focusPending_ = true;
}

void UIPopupTower::OnUpdate() {
  if (!focusPending_) return;
  const auto* content = towerFloorListParentTransform_->GetComponent<engine::ui::UiRect>();
  const auto* view = scrollView_->GetNode().GetComponent<engine::ui::UiRect>();
  // A list opened this frame has not been measured yet; it is focused once it has.
  if (!content || !view || content->Size().y <= 0 || view->Size().y <= 0) return;
  // Cleared only past the size check, so an unmeasured list tries again on the next update and a
  // measured one is placed once per request.
  focusPending_ = false;
  scrollView_->movement = engine::ui::ScrollView::Movement::kElastic;
  focusedDistance_ = TowerFocusDistance(floorIndex, maxFloorIndex, rowHeight_, rowSpacing_, maxItemOffset);
  // The list stands on the foot of its view; moving it down by the distance shows the floors above.
  const float scrollable = content->Size().y - view->Size().y;
  // Turns the distance into a share of the scrollable height: content of 2000 in a view of 800
  // leaves 1200, so 600 gives 0.5 and 1500 is cut to 1. A list that fits its view is not moved.
  if (scrollable > 0)
    scrollView_->SetNormalizedPosition(
        {scrollView_->NormalizedPosition().x, std::clamp(focusedDistance_ / scrollable, 0.0f, 1.0f)});
}

// The deploy target carries floorIndex, and the level limit goes along in additionalInfo. Without
// a menu the click does nothing.
void UIPopupTower::OnStartButtonClicked() {
  if (!links.menu) return;
  DeployTarget target{.dungeonIndex = 1, .floorIndex = floorIndex, .isTowerBattle = true};
  target.additionalInfo = {
      .MinLevel = kTowerMinLevel, .IsHard = false, .IsSpecial = false, .IsDefence = false};
  links.menu->ShowCharacterDeploy(target);
}

}  // namespace lumenfort
