/*
 * Checks the rules behind the dungeon map: which floors are locked, when the paging arrows show,
 * which dungeon a mode opens with, how many daily entries are left and when the day turns. The
 * rules are plain functions over a user model or a list of records, so no screen is built. The
 * tests on floors, paging and the first dungeon start from a player made by one helper.
 */
#include "screens/modes/dungeon/dungeon_map_rules.h"

#include <gtest/gtest.h>

#include "screens/modes/dungeon/dungeon_limits.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {
namespace {

// Gives three stars to each floor of the dungeons before lastDungeon and to floors 1 to lastFloor
// of that one. With (2, 4) dungeon 1 is complete and dungeon 2 is cleared up to floor 4; with
// lastDungeon 0 nothing is cleared.
UserModel PlayerWithNormalClears(int lastDungeon, int lastFloor) {
  UserModel user;
  for (int dungeon = 1; dungeon <= lastDungeon; ++dungeon)
    for (int floor = 1; floor <= (dungeon < lastDungeon ? kNormalFloorCount : lastFloor); ++floor)
      user.DungeonNormalClearInfo.ClearInfoList.push_back({DungeonClearId(dungeon, floor), 3});
  return user;
}

TEST(DungeonMapRulesTest, FloorsWithStarsAndSpecialFloorsAreNeverLocked) {
  UserModel user = PlayerWithNormalClears(1, 3);
  // A floor with stars beyond the open ones stays open.
  user.DungeonNormalClearInfo.ClearInfoList.push_back({DungeonClearId(1, 9), 1});
  // Rows start at floor 1, so rows[3] is floor 4. The two flags are hard and special, in that
  // order.
  const std::vector<FloorRowState> rows = FloorRows(user, 1, false, false);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_FALSE(rows[3].isLocked);  // floor 4 follows a cleared floor
  EXPECT_TRUE(rows[4].isLocked);
  EXPECT_FALSE(rows[8].isLocked);
  EXPECT_EQ(rows[8].clearStar, 1);
  const std::vector<FloorRowState> special = FloorRows(user, 2, false, true);
  EXPECT_EQ(special.size(), 7u);
  for (const FloorRowState& row : special) EXPECT_FALSE(row.isLocked);
  EXPECT_EQ(FloorRows(user, 1, true, false).size(), 3u);
}

// With six dungeons cleared the seventh still pages on, but the eighth is the end. Dungeon 5 with
// two cleared lies too far ahead to offer a next one.
TEST(DungeonMapRulesTest, PagingStopsAtTheFirstDungeonAndAfterTheSeventh) {
  struct Case {
    int clearedDungeons;
    int dungeon;
    bool previous;
    bool next;
  };
  for (const Case& c :
       {Case{0, 1, false, true}, Case{6, 7, true, true}, Case{7, 8, true, false}, Case{2, 5, true, false}}) {
    const UserModel user = PlayerWithNormalClears(c.clearedDungeons, kNormalFloorCount);
    const MapPaging paging = PagingOf(user, c.dungeon);
    EXPECT_EQ(paging.showPrevious, c.previous) << c.dungeon;
    EXPECT_EQ(paging.showNext, c.next) << c.dungeon;
  }
}

TEST(DungeonMapRulesTest, ANewModeOpensTheRecentDungeonElseTheHighestOpenOneBelowEight) {
  const UserModel user = PlayerWithNormalClears(8, kNormalFloorCount);
  EXPECT_EQ(FirstDungeonOfMode(user, false, std::nullopt), 7);
  EXPECT_EQ(FirstDungeonOfMode(user, false, 2), 2);
}

TEST(DungeonMapRulesTest, DailyEntriesFallBackToTheFirstRecordOrTheModesAllowance) {
  DailyLimitAndUseCountListModel list;
  EXPECT_EQ(FindDailyEntries(list, HardProgressId(3, 2), kHardDefaultAllowance).left, 3);
  // The first record allows 5 and has 2 used, so 3 are left.
  list.DailyLimitAndUseCountList = {{"03_02", 5, 2}, {"01_01", 4, 4}};
  const DailyEntries own = FindDailyEntries(list, HardProgressId(3, 2), kHardDefaultAllowance);
  EXPECT_EQ(own.left, 3);
  EXPECT_EQ(own.allowed, 5);
  EXPECT_NE(own.record, nullptr);
  // No record matches "02_01": the first record lends its full limit of 5, not its remaining 3,
  // and the null record tells the caller that the numbers are borrowed.
  const DailyEntries other = FindDailyEntries(list, HardProgressId(2, 1), kHardDefaultAllowance);
  EXPECT_EQ(other.record, nullptr);
  EXPECT_EQ(other.left, 5);
  EXPECT_EQ(SpecialProgressId(2), "2");
}

TEST(DungeonMapRulesTest, TheDayTurnsAtTheLocalTimeOfMidnightUtc) {
  EXPECT_EQ(DailyResetTime(8 * 3600), "08:00:00");
  EXPECT_EQ(DailyResetTime(0), "00:00:00");
  // Negative offsets wrap into the day before: -5 h plus 24 h is 19:00.
  EXPECT_EQ(DailyResetTime(-5 * 3600), "19:00:00");
  EXPECT_EQ(DailyResetTime(5 * 3600 + 1800), "05:30:00");
  EXPECT_EQ(DailyResetTime(5 * 3600 + 45 * 60), "05:45:00");
  EXPECT_EQ(DailyResetTime(14 * 3600), "14:00:00");
  EXPECT_EQ(DailyResetTime(-(3 * 3600 + 1800)), "20:30:00");
  EXPECT_EQ(DailyResetTime(-(9 * 3600 + 1800)), "14:30:00");
  EXPECT_EQ(DailyResetTime(-1800), "23:30:00");
}

}  // namespace
}  // namespace lumenfort
