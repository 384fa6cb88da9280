/*
 * Checks what a user's lists of cleared floors say about stars, open floors and the furthest
 * dungeon, and how the nickname is cut. The two helpers build such lists, one from given ids and
 * one from whole dungeons. A test puts them into the normal, hard or special list of a user and
 * asks the user; the answers depend on those lists alone.
 */
#include "rules/models/user_model.h"

#include <gmock/gmock.h>

namespace lumenfort {
namespace {

DungeonClearInfoListModel Cleared(std::initializer_list<const char*> ids, int star = 1) {
  DungeonClearInfoListModel clears;
  for (const char* id : ids) clears.ClearInfoList.push_back({id, star});
  return clears;
}

// Rows are appended dungeon by dungeon, so floor f of dungeon d sits at index (d - 1) x 15 + f -
// 1. A test below erases by that index and relies on this order.
DungeonClearInfoListModel WholeDungeons(int count) {
  DungeonClearInfoListModel clears;
  for (int d = 1; d <= count; ++d) {
    for (int f = 1; f <= kNormalFloorCount; ++f) clears.ClearInfoList.push_back({DungeonClearId(d, f), 3});
  }
  return clears;
}

// Two digits are a minimum width: 105 keeps its three digits, and a minus sign stands before the
// padded number.
TEST(UserModel, NamesFloorsByTwoDigitClearIds) {
  EXPECT_EQ(DungeonClearId(3, 7), "03_07");
  EXPECT_EQ(DungeonClearId(7, 15), "07_15");
  EXPECT_EQ(DungeonClearId(-3, 105), "-03_105");
}

TEST(UserModel, ReadsTheBestStarsOfTheFirstMatchingRow) {
  UserModel user;
  user.DungeonNormalClearInfo = Cleared({"01_02"}, 2);
  // A second row for the same floor with more stars does not count; the search ends at the first
  // row, so the answer stays 2.
  user.DungeonNormalClearInfo.ClearInfoList.push_back({"01_02", 3});
  user.DungeonHardClearInfo = Cleared({"01_01"}, 1);
  user.DungeonSpecialClearInfo = Cleared({"02_07"}, 3);
  EXPECT_EQ(user.GetDungeonStarNormal(1, 2), 2);
  EXPECT_EQ(user.GetDungeonStarNormal(1, 1), 0);
  EXPECT_EQ(user.GetDungeonStarHard(1, 1), 1);
  EXPECT_EQ(user.GetDungeonStarSpecial(2, 7), 3);
  EXPECT_EQ(user.GetDungeonStarSpecial(1, 2), 0);
}

TEST(UserModel, OpensFloorsInOrder) {
  UserModel fresh;
  UserModel firstDungeon;
  firstDungeon.DungeonNormalClearInfo = WholeDungeons(1);
  // Floor 4 alone is cleared, without floors 1 to 3. That is enough to open floor 5, which is what
  // the first hard floor asks for, so the check looks at the floor just before and not at the
  // whole chain.
  UserModel fourthFloor;
  fourthFloor.DungeonNormalClearInfo = Cleared({"01_04"});
  UserModel unstarred;
  unstarred.DungeonNormalClearInfo = Cleared({"01_01"}, 0);
  UserModel hardFirst = fourthFloor;
  hardFirst.DungeonHardClearInfo = Cleared({"01_01"});
  UserModel hardAndNinth = hardFirst;
  // Clearing floor 9 opens normal floor 10, the second condition of hard floor 2; the first one,
  // hard floor 1, comes with the copy of hardFirst.
  hardAndNinth.DungeonNormalClearInfo = Cleared({"01_04", "01_09"});

  const struct {
    const char* what;
    bool open;
    bool expected;
  } cases[] = {
      {"first floor, nothing cleared", fresh.CheckDungeonAvailNormal(1, 1), true},
      {"second floor, nothing cleared", fresh.CheckDungeonAvailNormal(1, 2), false},
      {"first hard floor, nothing cleared", fresh.CheckDungeonAvailHard(1, 1), false},
      {"floor 0", firstDungeon.CheckDungeonAvailNormal(1, 0), false},
      {"floor 16", firstDungeon.CheckDungeonAvailNormal(1, 16), false},
      {"negative dungeon", firstDungeon.CheckDungeonAvailNormal(-1, 2), false},
      {"next dungeon after fifteen floors", firstDungeon.CheckDungeonAvailNormal(2, 1), true},
      {"the dungeon after that", firstDungeon.CheckDungeonAvailNormal(3, 1), false},
      {"a floor with 0 stars is not cleared", unstarred.CheckDungeonAvailNormal(1, 2), false},
      {"hard 1 needs normal floor 5", fourthFloor.CheckDungeonAvailHard(1, 1), true},
      {"hard 2 needs hard 1", fourthFloor.CheckDungeonAvailHard(1, 2), false},
      {"hard 2 needs normal floor 10", hardFirst.CheckDungeonAvailHard(1, 2), false},
      {"hard 2 with both", hardAndNinth.CheckDungeonAvailHard(1, 2), true},
      {"hard 4", hardAndNinth.CheckDungeonAvailHard(1, 4), false},
      {"hard 1 of dungeon 2 needs hard 01_03", firstDungeon.CheckDungeonAvailHard(2, 1), false},
  };
  for (const auto& [what, open, expected] : cases) EXPECT_EQ(open, expected) << what;
}

TEST(UserModel, FindsTheFurthestOpenDungeonUpToSeven) {
  UserModel user;
  EXPECT_EQ(user.GetHighestAvailDungeonIndex(false), 1);
  EXPECT_EQ(user.GetHighestAvailDungeonIndex(true), 1) << "even with the first hard floor closed";
  user.DungeonNormalClearInfo = WholeDungeons(1);
  EXPECT_EQ(user.GetHighestAvailDungeonIndex(false), 2);
  user.DungeonNormalClearInfo = WholeDungeons(kMainDungeonCount);
  // With the last dungeon cleared as well, the answer stays at the last one instead of pointing
  // past it.
  EXPECT_EQ(user.GetHighestAvailDungeonIndex(false), 7);
  // Index 29 is (2 - 1) x 15 + 15 - 1. Without 02_15 dungeon 3 is closed, and the search ends at 2
  // although the rows of the later dungeons are still there.
  user.DungeonNormalClearInfo.ClearInfoList.erase(user.DungeonNormalClearInfo.ClearInfoList.begin() +
                                                  29);  // 02_15
  EXPECT_EQ(user.GetHighestAvailDungeonIndex(false), 2) << "a gap stops the search";
  for (int d = 1; d <= kMainDungeonCount; ++d) {
    for (int h = 1; h <= kHardFloorCount; ++h)
      user.DungeonHardClearInfo.ClearInfoList.push_back({DungeonClearId(d, h), 1});
  }
  // Hard floors also depend on normal ones, so the gap made above has to be filled before asking
  // for the hard dungeon.
  user.DungeonNormalClearInfo = WholeDungeons(kMainDungeonCount);
  EXPECT_EQ(user.GetHighestAvailDungeonIndex(true), 7);
}

// The tail is four characters long, so a name of exactly four leaves nothing.
TEST(UserModel, ShowsTheNameWithoutItsTail) {
  EXPECT_EQ(UserModel{.NickName = "abcd"}.NickNameWithoutTail(), "");
  EXPECT_EQ(UserModel{.NickName = "abcde"}.NickNameWithoutTail(), "a");
}

}  // namespace
}  // namespace lumenfort
