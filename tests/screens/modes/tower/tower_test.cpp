/*
 * Tests which tower floors are open and how far the list scrolls, then the popup that starts a
 * fight. The screen fixture builds a five-floor tower, Open sets the last cleared floor and the
 * chosen one, and the menu keeps every deploy target so that a test can read what the start button
 * asked for.
 */
#include <gtest/gtest.h>

#include "core/ui/layout_test.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "screens/modes/tower/tower_rules.h"
#include "screens/modes/tower/ui_popup_tower.h"

namespace lumenfort {
namespace {

TEST(TowerRulesTest, FloorsAboveTheNextAreLockedAndThoseClimbedAreCleared) {
  // Rows run from the top down, so a floor stands at index 50 less its number: index 49 is floor 1
  // and index 48 is floor 2. With nothing cleared only floor 1 is open.
  const std::vector<TowerFloorRowState> fresh = TowerFloorRows(50, 0);
  ASSERT_EQ(fresh.size(), 50u);
  EXPECT_EQ(fresh.front().floorIndex, 50) << "the top floor comes first";
  EXPECT_TRUE(fresh[48].isLocked);
  EXPECT_FALSE(fresh[49].isLocked);
  EXPECT_FALSE(fresh[49].isClear);

  const std::vector<TowerFloorRowState> rows = TowerFloorRows(50, 10);
  EXPECT_TRUE(rows[50 - 10].isClear);
  EXPECT_FALSE(rows[50 - 11].isClear);
  EXPECT_FALSE(rows[50 - 11].isLocked) << "floor 11 is the one to fight";
  EXPECT_TRUE(rows[50 - 12].isLocked);
}

TEST(TowerRulesTest, FocusBringsTheFoughtFloorToTheFootAndTheTopFloorFurther) {
  // Each floor above the first adds one row of 104 and one gap of 16, so floor 11 lies 10 * 120 =
  // 1200 up. The distance stops at 46 rows, so floor 48 gives 5520 and not 5640, and the top floor
  // adds the last 40 for 5560.
  EXPECT_FLOAT_EQ(TowerFocusDistance(1, 50, 104, 16, 40), 0);
  EXPECT_FLOAT_EQ(TowerFocusDistance(11, 50, 104, 16, 40), 10 * (104 + 16));
  EXPECT_FLOAT_EQ(TowerFocusDistance(48, 50, 104, 16, 40), 46 * (104 + 16))
      << "the last floors show together";
  EXPECT_FLOAT_EQ(TowerFocusDistance(50, 50, 104, 16, 40), 46 * (104 + 16) + 40);
}

class QuietTowerMenu final : public QuietDungeonMenu {
 public:
  void LogEvent(std::string_view event) override { events.emplace_back(event); }
  void ShowCharacterDeploy(const DeployTarget& target) override { deployed.push_back(target); }
  std::vector<std::string> events;
  std::vector<DeployTarget> deployed;
};

class TowerScreenTest : public LayoutTest {
 protected:
  TowerScreenTest() {
    tower_.MaxFloor = 5;
    for (int floor = 1; floor <= 5; ++floor) {
      tower_.MonsterTable.push_back({.Floor = floor, .Level = floor, .Slot1 = "character_101"});
      tower_.RewardTable.push_back({.Floor = floor, .Gem = 10, .Gold = 100});
    }
  }

  UIPopupTower& Open(int lastClear, int floor) {
    // Stored before the popup opens, since the cache callback reads the field each time it is
    // asked.
    lastClear_ = lastClear;
    engine::Node& holder = world_.CreateNode("Tower");
    UIPopupTower& tower = BuildScreen<UIPopupTower>(loader_, "modes/tower.xml", holder);
    tower.links = {.menu = &menu_, .cache = [this] {
                     return DungeonCache{.tower = &tower_, .lastClearTowerFloor = lastClear_};
                   }};
    tower.OpenWithValues(floor, tower_.MaxFloor, Characters{});
    return tower;
  }

  TowerInfoModel tower_;
  int lastClear_ = 0;
  QuietTowerMenu menu_;
};

TEST_F(TowerScreenTest, StartFormsATowerTeamOfLevelThirtyUntilEveryFloorIsCleared) {
  UIPopupTower& tower = Open(2, 3);
  ASSERT_EQ(tower.Rows().size(), 5u);
  // Floors 1 and 2 are cleared and floor 3 is next, so the first row, floor 5, is locked and the
  // last, floor 1, is clear.
  EXPECT_TRUE(tower.Rows()[0]->IsLocked());
  EXPECT_TRUE(tower.Rows()[4]->IsClear());
  ASSERT_TRUE(tower.CanStart());
  tower.OnStartButtonClicked();
  ASSERT_EQ(menu_.deployed.size(), 1u);
  const DeployTarget& target = menu_.deployed.front();
  EXPECT_TRUE(target.isTowerBattle);
  EXPECT_EQ(target.dungeonIndex, 1);
  EXPECT_EQ(target.floorIndex, 3);
  EXPECT_EQ(target.additionalInfo.MinLevel, 30);

  // With the last cleared floor equal to MaxFloor there is no next floor to fight.
  EXPECT_FALSE(Open(5, 5).CanStart()) << "all floors cleared";
}

}  // namespace
}  // namespace lumenfort
