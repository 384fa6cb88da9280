#include <fmt/core.h>
#include <gmock/gmock.h>

#include "backend/progress_fixture.h"
#include "rules/models/daily_models.h"

namespace lumenfort::backend {
namespace {

using Dungeons = ProgressTest;

const std::string kTeam =
    R"({"Slot1":"character_002","Slot2":"character_001","Slot3":"character_009","Slot4":"character_017"})";
// Every floor of the first dungeon, as the normal clear list keeps it.
const std::string kFirstDungeonCleared = [] {
  std::string list = R"({"ClearInfoList":[)";
  for (int floor = 1; floor <= 15; ++floor)
    list += fmt::format(R"({}{{"Id":"01_{:02}","Star":3}})", floor == 1 ? "" : ",", floor);
  return list + "]}";
}();

Json Start(int dungeon, int floor, bool hard, bool skip = false, int count = 1) {
  return {{"currentCharacterSlotInfo", kTeam},
          {"selectedDungeonIndex", dungeon},
          {"selectedFloorIndex", floor},
          {"isHard", hard},
          {"isSkip", skip},
          {"playCount", count},
          {"isNewWingPolicy", true}};
}
Json End(int dungeon, int floor, bool hard, bool clear = true, int star = 3, bool booster = false) {
  return {{"clearedDungeonIndex", dungeon},
          {"clearedFloorIndex", floor},
          {"isHard", hard},
          {"isClear", clear},
          {"isUseBooster", booster},
          {"star", star}};
}
bool Refused(const Json& result, const std::string& reason) {
  return result.value("error", false) && result.value("reasonOfError", "") == reason;
}

TEST_F(Dungeons, ARunPaysItsFeathersAtTheStartAndItsRewardsOnceAtTheEnd) {
  EXPECT_TRUE(Refused(Run("dungeonStart", Start(1, 2, false)), "floor_locked"));
  EXPECT_TRUE(Refused(Run("dungeonEnd", End(1, 1, false)), "no_run_started"));

  EXPECT_FALSE(Run("dungeonStart", Start(1, 1, false)).value("error", false));
  EXPECT_EQ(Currencies(token_)["FE"], 60 - 6);
  EXPECT_TRUE(Refused(Run("dungeonEnd", End(1, 2, false)), "no_run_started"));
  const Json end = Run("dungeonEnd", End(1, 1, false));
  // Floor 1 of dungeon 1: 200 + 1 x 20 gold, 40 + 1 x 4 experience, one of each of the floor's ingredients,
  // and the gems of the first three stars.
  EXPECT_EQ(end["rewardGold"], 220);
  EXPECT_EQ(end["rewardExp"], 44);
  EXPECT_EQ(end["rewardGem"], 30);
  const IngredientListModel items = FromJsonText<IngredientListModel>(end["rewardItems"].get<std::string>());
  ASSERT_EQ(items.IngredientList.size(), 3u);
  EXPECT_EQ(items.IngredientList[0].Id, "ingredient_01_01");
  EXPECT_EQ(items.IngredientList[1].Id, "ingredient_02_01");
  EXPECT_EQ(items.IngredientList[2].Id, "ingredient_05_01");
  EXPECT_EQ(end["dungeonClearNormal"], R"({"ClearInfoList":[{"Id":"01_01","Star":3}]})");
  EXPECT_TRUE(Refused(Run("dungeonEnd", End(1, 1, false)), "no_run_started"));
  EXPECT_EQ(Currencies(token_)["GD"], 5000 + 220);
  EXPECT_EQ(Currencies(token_)["GE"], 300 + 30);

  // Again: no gems, since the three stars were had; a loss pays nothing and keeps the clear.
  Run("dungeonStart", Start(1, 1, false));
  EXPECT_EQ(Run("dungeonEnd", End(1, 1, false))["rewardGem"], 0);
  Run("dungeonStart", Start(1, 2, false));
  const Json loss = Run("dungeonEnd", End(1, 2, false, false, 0));
  EXPECT_EQ(loss["rewardGold"], 0);
  EXPECT_FALSE(loss.contains("dungeonClearNormal"));
  const Json data = ReadOnly();
  EXPECT_EQ(data["dungeon_clear_normal"], R"({"ClearInfoList":[{"Id":"01_01","Star":3}]})");
  EXPECT_EQ(data["exp"], "44");  // two wins of 44: the first level's 44 passed, and 44 into the second
  EXPECT_EQ(data["owned_ingredient_list"],
            R"({"IngredientList":[{"Id":"ingredient_01_01","Count":2},{"Id":"ingredient_02_01","Count":2},)"
            R"({"Id":"ingredient_05_01","Count":2}]})");
  EXPECT_EQ(data["character_slot_dungeon"], kTeam);
}

TEST_F(Dungeons, AStartThatIsRefusedChangesNothing) {
  const std::string unowned = R"({"Slot1":"character_003","Slot2":"","Slot3":"","Slot4":""})";
  Json start = Start(1, 1, false);
  start["currentCharacterSlotInfo"] = unowned;
  const std::string before = StoredState();
  EXPECT_TRUE(Refused(Run("dungeonStart", start), "hero_not_owned"));
  start["currentCharacterSlotInfo"] = R"({"Slot1":"","Slot2":"","Slot3":"","Slot4":""})";
  EXPECT_TRUE(Refused(Run("dungeonStart", start), "empty_team"));
  EXPECT_TRUE(Refused(Run("dungeonStart", Start(1, 1, false, true, 1)), "needs_three_stars"));
  SetCurrency("FE", 5);
  const std::string poor = StoredState();
  EXPECT_TRUE(Refused(Run("dungeonStart", Start(1, 1, false)), "not_enough_feather"));
  EXPECT_EQ(StoredState(), poor);
  SetCurrency("FE", 60);
  EXPECT_EQ(StoredState(), before);
}

TEST_F(Dungeons, HardFloorsCostFiveMoreAndAllowThreeEntriesADay) {
  EXPECT_TRUE(Refused(Run("dungeonStart", Start(1, 1, true)), "floor_locked"));
  SetReadOnly("dungeon_clear_normal", kFirstDungeonCleared);
  for (int entry = 0; entry < 3; ++entry) {
    ASSERT_FALSE(Run("dungeonStart", Start(1, 1, true)).value("error", false));
    const Json end = Run("dungeonEnd", End(1, 1, true));
    EXPECT_EQ(end["rewardGold"], 300);  // hard stage 1 pays as normal floor 5
    const MemoryPieceListModel pieces =
        FromJsonText<MemoryPieceListModel>(end["rewardItems"].get<std::string>());
    ASSERT_EQ(pieces.MemoryPieceList.size(), 1u);
    EXPECT_EQ(pieces.MemoryPieceList[0].Id, "character_004");
  }
  EXPECT_EQ(Currencies(token_)["FE"], 60 - 3 * (6 + 5));
  EXPECT_TRUE(Refused(Run("dungeonStart", Start(1, 1, true)), "exceeded_daily_limit"));
  EXPECT_EQ(ReadOnly()["owned_memory_piece_list"],
            R"({"MemoryPieceList":[{"Id":"character_004","Count":3}]})");

  auto usedOfFirstStage = [&] {
    const Json limits = Run("dailyAllowedCountAndUsedCounts", {{"name", "dungeon_hard"}});
    const auto list = FromJsonText<DailyLimitAndUseCountListModel>(limits["result"].get<std::string>());
    EXPECT_EQ(list.DailyLimitAndUseCountList.size(), 24u);
    EXPECT_EQ(list.DailyLimitAndUseCountList[0].ProgressId, "01_01");
    EXPECT_EQ(list.DailyLimitAndUseCountList[0].AllowedCount, 3);
    return list.DailyLimitAndUseCountList[0].UsedCount;
  };
  EXPECT_EQ(usedOfFirstStage(), 3);
  clock_.Advance(kSecondsPerDay);
  EXPECT_EQ(usedOfFirstStage(), 0);
}

TEST_F(Dungeons, ASweepNeedsThreeStarsAndATicketPerRunAndPaysEachRun) {
  SetReadOnly("dungeon_clear_normal",
              R"({"ClearInfoList":[{"Id":"01_01","Star":3},{"Id":"01_02","Star":2}]})");
  EXPECT_TRUE(Refused(Run("dungeonStart", Start(1, 2, false, true, 1)), "needs_three_stars"));
  EXPECT_TRUE(Refused(Run("dungeonStart", Start(1, 1, false, true, 6)), "not_enough_skip_ticket"));
  EXPECT_TRUE(Refused(Run("dungeonStart", Start(1, 1, false, true, 26)), "invalid_argument"));
  EXPECT_TRUE(Refused(Run("dungeonStart", Start(1, 1, false, false, 2)), "invalid_argument"));

  ASSERT_FALSE(Run("dungeonStart", Start(1, 1, false, true, 3)).value("error", false));
  EXPECT_EQ(Uses("ticket_skip"), 5 - 3);
  EXPECT_EQ(Currencies(token_)["FE"], 60 - 3 * 6);
  const Json skip = {{"selectedDungeonIndex", 1},
                     {"selectedFloorIndex", 1},
                     {"playCount", 2},
                     {"isHard", false},
                     {"isUseBooster", false}};
  EXPECT_TRUE(Refused(Run("dungeonEndSkipped", skip), "no_run_started"));  // three were started
  Json three = skip;
  three["playCount"] = 3;
  const Json swept = Run("dungeonEndSkipped", three);
  EXPECT_EQ(swept["rewardTotalGold"], 3 * 220);
  EXPECT_EQ(swept["rewardTotalExp"], 3 * 44);
  EXPECT_EQ(swept["rewardTotalGem"], 0);
  const auto runs = FromJsonText<DungeonSkipRewardListModel>(swept["rewardItemsList"].get<std::string>());
  ASSERT_EQ(runs.DungeonClearRewardList.size(), 3u);
  EXPECT_EQ(runs.DungeonClearRewardList[2].GoldReward, 220);
  EXPECT_EQ(runs.DungeonClearRewardList[2].IngredientReward.IngredientList.size(), 3u);
  EXPECT_TRUE(Refused(Run("dungeonEndSkipped", three), "no_run_started"));
  EXPECT_EQ(Currencies(token_)["GD"], 5000 + 3 * 220);
  EXPECT_EQ(ReadOnly()["level"], "3");  // 132 experience passes the first level's 44 and the second's 58
}

TEST_F(Dungeons, SpecialFloorsPayExperienceAsPotionsTwiceADay) {
  const Json start = {{"currentCharacterSlotInfo", kTeam},
                      {"selectedDungeonIndex", 2},
                      {"selectedFloorIndex", 1},
                      {"isSkip", false},
                      {"playCount", 1}};
  const Json end = {{"clearedDungeonIndex", 2}, {"clearedFloorIndex", 1}, {"isClear", true}, {"star", 3}};
  ASSERT_FALSE(Run("dungeonSpecialStart", start).value("error", false));
  const Json first = Run("dungeonSpecialEnd", end);
  // 3000 + 1 x 1500 experience: three large potions.
  EXPECT_EQ(first["rewardBigPotion"], 3);
  EXPECT_EQ(first["rewardNormalPotion"], 0);
  EXPECT_EQ(first["rewardSmallPotion"], 0);
  EXPECT_EQ(first["rewardGem"], 0);
  EXPECT_EQ(first["dungeonClearSpecial"], R"({"ClearInfoList":[{"Id":"02_01","Star":3}]})");
  EXPECT_EQ(Uses("exp_potion_big"), 3);
  ASSERT_FALSE(Run("dungeonSpecialStart", start).value("error", false));
  Run("dungeonSpecialEnd", end);
  EXPECT_TRUE(Refused(Run("dungeonSpecialStart", start), "exceeded_daily_limit"));
  EXPECT_EQ(Currencies(token_)["FE"], 60 - 2 * 8);
}

class HotTimeDungeons : public ProgressTest {
 protected:
  HotTimeDungeons()
      : ProgressTest(1, [](Title& title) {
          const int now = static_cast<int>(ManualClock::kDefaultStart);
          title.hotTimeEvents = {{"Gold", true, now - 60, now + 60, 3},
                                 {"Item", true, now - 60, now + 60, 2}};
        }) {}
};

TEST_F(HotTimeDungeons, EventsMultiplyAndABoosterDoublesTheIngredientsForTenRuns) {
  GiveItem("ticket_booster", 1);
  Run("dungeonStart", Start(1, 1, false));
  const Json end = Run("dungeonEnd", End(1, 1, false, true, 3, true));
  EXPECT_EQ(end["rewardGold"], 3 * 220);
  EXPECT_EQ(end["rewardExp"], 44);
  const IngredientListModel items = FromJsonText<IngredientListModel>(end["rewardItems"].get<std::string>());
  EXPECT_EQ(items.IngredientList[0].Count, 2 * 2);
  EXPECT_EQ(ReadOnly()["booster_used_count"], "1");

  SetReadOnly("booster_used_count", "9");
  Run("dungeonStart", Start(1, 1, false));
  Run("dungeonEnd", End(1, 1, false, true, 3, true));
  EXPECT_EQ(Uses("ticket_booster"), 0);  // the tenth run used the ticket up
  EXPECT_EQ(ReadOnly()["booster_used_count"], "0");
  Run("dungeonStart", Start(1, 1, false));
  const Json unboosted = Run("dungeonEnd", End(1, 1, false, true, 3, true));
  EXPECT_EQ(
      FromJsonText<IngredientListModel>(unboosted["rewardItems"].get<std::string>()).IngredientList[0].Count,
      2);
}

}  // namespace
}  // namespace lumenfort::backend
