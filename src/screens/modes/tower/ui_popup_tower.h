#pragma once

#include <array>
#include <optional>
#include <vector>

#include "outgame/views/tower_view.h"
#include "screens/modes/dungeon/dungeon_links.h"

namespace lumenfort::engine::ui {
class Button;
class Label;
class Layout;
class ScrollView;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemDungeonMonster;
class ListItemDungeonReward;

// One floor of the tower's ladder: its number, a lock above the floor to fight, a seal on cleared ones.
class ListItemTowerFloor : public engine::Component {
 public:
  int floorIndex = 0;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int floorIndex, bool isLocked, bool isClear);

  bool IsLocked() const;
  bool IsClear() const;

 private:
  engine::Handle<engine::ui::Label> floorNameText_;
  engine::Handle<engine::Node> lockPanel_;
  engine::Handle<engine::Node> clearPanel_;
};

// The tower, climbed one floor at a time: the ladder of floors over the tower's own backdrop, scrolled to
// the floor to fight, and beside it that floor's four enemies with their power and its reward. The start
// forms a team of heroes of level 30 and above.
class UIPopupTower : public TowerView {
 public:
  DungeonLinks links;
  int floorIndex = 1;
  int maxFloorIndex = 1;
  Characters enemyList;
  // Extra distance the list moves when the top floor is the one to fight.
  float maxItemOffset = 0;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the tower needs its floor.
  void Open() override;
  void OpenWithValues(int floorIndex, int maxFloorIndex, std::optional<Characters> enemyList) override;
  bool Close() override;
  void Refresh() override;

  void FocusItems();
  int GetCurrentEnemyTotalPower(int buff) const;
  void OnStartButtonClicked();

  const std::vector<engine::Handle<ListItemTowerFloor>>& Rows() const { return rows_; }
  // The distance the last focus moved the list by.
  float FocusedDistance() const { return focusedDistance_; }
  bool CanStart() const;

 protected:
  void OnUpdate() override;

 private:
  engine::Handle<engine::Node> towerFloorListParentTransform_;
  engine::Handle<engine::Node> rowTemplate_;
  engine::Handle<engine::ui::ScrollView> scrollView_;
  engine::Handle<engine::ui::Label> floorName_;
  engine::Handle<engine::ui::Label> enemyTotalPower_;
  std::array<engine::Handle<ListItemDungeonMonster>, 4> monsterInfoList_;
  std::array<engine::Handle<ListItemDungeonReward>, 2> rewardInfoList_;
  engine::Handle<engine::ui::Button> playButton_;
  std::vector<engine::Handle<ListItemTowerFloor>> rows_;
  float rowHeight_ = 0;
  float rowSpacing_ = 0;
  float focusedDistance_ = 0;
  bool focusPending_ = false;
};

}  // namespace lumenfort
