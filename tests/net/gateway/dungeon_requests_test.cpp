// The dungeon requests and the reward cache. The scripts' answers are canned; the reloads that follow an
// end report come from the embedded backend.
#include <gmock/gmock.h>

#include <algorithm>

#include "base/json.h"
#include "net/gateway/dungeon_requests.h"
#include "net/gateway/dungeon_reward_cache.h"
#include "net/gateway/gateway_fixture.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;

// Checks how the dungeon requests turn script answers into callbacks, cached lists and quest
// progress, and how the reward cache is laid out. The fixture logs in first, which builds the
// cache, and then forgets the requests sent so far. A test cans a script's answer, calls the
// request, waits for its callback and looks at the recorded arguments or the user model. Since
// SentArguments returns the first matching call, tests that repeat a script with other arguments
// must forget the sent ones in between.
TEST(DungeonRewardCache, PaysSpecialExperienceInPotionsAndDropsTheRestBelowASmallOne) {
  struct Case {
    int exp, big, normal, small;
  };
  // The cases fit potions worth 1500, 300 and 60, handed out from the largest down: 1980 is 1500 +
  // 300 + 3 x 60. 2159 leaves 59 after one big and two normal ones, and that rest is lost.
  for (const Case& test : std::vector<Case>{
           {1980, 1, 1, 3}, {2159, 1, 2, 0}, {299, 0, 0, 4}, {0, 0, 0, 0}, {1500, 1, 0, 0}, {59, 0, 0, 0}}) {
    const PotionReward potions = PotionsForExp(test.exp);
    EXPECT_EQ(std::tuple(potions.big, potions.normal, potions.small),
              std::tuple(test.big, test.normal, test.small))
        << test.exp;
  }
}

class DungeonTest : public GatewayTest {
 protected:
  // The login sends requests of its own; forgetting them leaves only those of the test for
  // SentArguments and SentNames.
  void SetUp() override {
    ASSERT_EQ(Login(), "");
    ForgetSent();
  }
  // Gives the arguments of the first recorded call of the script, or a null value if it was not
  // called, which tests use to show that nothing was sent.
  Json SentArguments(const std::string& script) const {
    for (const HttpRequest& request : Sent()) {
      if (CallName(request) == script) return ParseJson(request.body).at("args");
    }
    return Json();
  }
  // A start report's outcome: "" for success, else the reason.
  std::string Start(int dungeon, int floor, bool isHard, bool isSkip, int playCount) {
    std::optional<std::string> outcome;
    gateway_->Dungeon().ReportDungeonStart(
        dungeon, floor, isHard, isSkip, playCount, [&] { outcome = ""; },
        [&](const std::string& reason) { outcome = reason; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    // A start may be followed by a quest update; draining lets it go out before the test looks for
    // it.
    Drain();
    return outcome.value_or("no answer");
  }
  std::string SpecialStart(int dungeon, bool isSkip, int playCount) {
    std::optional<std::string> outcome;
    // The floor is fixed at 1, because the tests vary only the dungeon, the skipping and the
    // number of plays.
    gateway_->Dungeon().ReportDungeonSpecialStart(
        dungeon, 1, isSkip, playCount, [&] { outcome = ""; },
        [&](const std::string& reason) { outcome = reason; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    Drain();
    return outcome.value_or("no answer");
  }
};

TEST_F(DungeonTest, TheLoginBuildsTheRewardCacheInItsFixedOrder) {
  const std::vector<DungeonRewardCacheModel>& cache = gateway_->DungeonRewardList();
  // 8 dungeons of 15 floors, 8 of 3 hard stages and 2 special ones of 7 floors: 120 + 24 + 14 =
  // 158 rows.
  ASSERT_EQ(cache.size(), 158u);
  const auto at = [&](std::size_t index) {
    const DungeonRewardCacheModel& row = cache[index];
    return std::tuple(row.IsHard, row.IsSpecial, row.DungeonIndex, row.FloorIndex);
  };
  EXPECT_EQ(at(0), std::tuple(false, false, 1, 1));
  // Rows run floor by floor within a dungeon, so index 16 = 15 + 1 is the second floor of dungeon
  // 2.
  EXPECT_EQ(at(16), std::tuple(false, false, 2, 2));
  EXPECT_EQ(at(120), std::tuple(true, false, 1, 1));
  EXPECT_EQ(at(143), std::tuple(true, false, 8, 3));
  EXPECT_EQ(at(144), std::tuple(false, true, 1, 1));
  EXPECT_EQ(at(157), std::tuple(false, true, 2, 7));

  const BalanceTables& tables = services_.balance;
  // Hard stage 2 of dungeon 4 pays as floor 10 does, and a memory piece of its own.
  const DungeonRewardCacheModel& floor = cache[3 * 15 + 9];
  // 120 + 3 x 3 + 1 = 130: past the normal rows and three dungeons' hard stages, to the second
  // stage of dungeon 4.
  const DungeonRewardCacheModel& hard = cache[120 + 3 * 3 + 1];
  EXPECT_EQ(std::tuple(hard.DungeonIndex, hard.FloorIndex, floor.FloorIndex), std::tuple(4, 2, 10));
  EXPECT_EQ(hard.Gold, floor.Gold);
  const DungeonTicketRewardInfoModel& ticket = tables.GetDungeonMainTicketRewardInfo(4);
  // The increase is multiplied by the floor number itself, not by the floors above the first, so
  // floor 1 already pays one increase.
  EXPECT_EQ(floor.Gold, ticket.StartGold() + 10 * ticket.GoldIncrease());
  EXPECT_THAT((std::vector{hard.rewardIngredient1, hard.rewardIngredient2, hard.rewardIngredient3}),
              ElementsAre(floor.rewardIngredient1, floor.rewardIngredient2, floor.rewardIngredient3));
  // The ingredient depends on both tables: the floor gives the pattern row, and the dungeon's
  // ticket says which pattern and tier to take from it.
  EXPECT_EQ(floor.rewardIngredient1,
            ServerNetworkManager::GetRewardIngredientId(tables.GetDungeonMainRewardPatternInfo(10),
                                                        ticket.Reward1Pattern(), ticket.Reward1Tier()));
  // Memory pieces belong to the hard rows; the normal row with the same gold and ingredients has
  // an empty one.
  EXPECT_EQ(hard.rewardMemoryPiece, ticket.Hard2Reward());
  EXPECT_EQ(floor.rewardMemoryPiece, "");

  // 144 + 7 + 4 = 155 is floor 5 of special dungeon 2, hence the factor 5 in the experience below.
  const DungeonRewardCacheModel& special = cache[144 + 7 + 4];
  const DungeonTicketRewardInfoModel& specialTicket = tables.GetDungeonSpecialTicketRewardInfo(2);
  const PotionReward potions = PotionsForExp(specialTicket.StartExp() + 5 * specialTicket.ExpIncrease());
  EXPECT_EQ(std::tuple(special.rewardBigPotion, special.rewardNormalPotion, special.rewardSmallPotion),
            std::tuple(potions.big, potions.normal, potions.small));
  EXPECT_EQ(special.rewardIngredient1, "");
}

TEST_F(DungeonTest, AStartSendsTheTeamForgetsTheLastOpponentsAndCountsSkipsTowardsQuests) {
  CannedScript("dungeonStart", "{}");
  CannedScript("dungeonSpecialStart", "{}");
  CannedScript("updateDailyQuestProgress", R"({"dailyQuestProgressList": "[]"})");
  // Stands for a search made before the dungeon, whose opponents the start has to clear.
  gateway_->recentMatchList = {"rival"};
  ASSERT_EQ(Start(3, 7, false, false, 1), "");
  EXPECT_TRUE(gateway_->recentMatchList.empty());
  EXPECT_EQ(SentArguments("dungeonStart").dump(),
            Json({{"currentCharacterSlotInfo", gateway_->User()->DungeonSlotInfo.ToJson()},
                  {"selectedDungeonIndex", 3},
                  {"selectedFloorIndex", 7},
                  {"isHard", false},
                  {"isSkip", false},
                  {"playCount", 1},
                  {"isNewWingPolicy", true}})
                .dump());

  struct Case {
    // A function rather than a result, so that the start runs inside the loop, after the earlier
    // requests have been forgotten.
    std::function<std::string()> start;
    std::optional<std::string> quest;
  };
  // Skipped runs add their play count, here 4, to the quest of their kind; a played run sends no
  // update at its start. Special dungeon 3 has no quest, even when skipped.
  const std::vector<Case> cases = {
      {[&] { return Start(1, 1, false, false, 1); }, std::nullopt},
      {[&] { return Start(1, 1, false, true, 4); }, "quest_001"},
      {[&] { return Start(1, 1, true, true, 4); }, "quest_002"},
      {[&] { return SpecialStart(1, true, 4); }, "quest_003"},
      {[&] { return SpecialStart(2, true, 4); }, "quest_004"},
      {[&] { return SpecialStart(3, true, 4); }, std::nullopt},
      {[&] { return SpecialStart(1, false, 1); }, std::nullopt},
  };
  for (const Case& test : cases) {
    ForgetSent();
    ASSERT_EQ(test.start(), "");
    const Json progress = SentArguments("updateDailyQuestProgress");
    if (test.quest) {
      EXPECT_EQ(progress.dump(), Json({{"questId", *test.quest}, {"addedValue", 4}}).dump());
    } else {
      EXPECT_TRUE(progress.is_null()) << progress.dump();
    }
  }

  CannedScript("dungeonStart", R"({"error": true, "reasonOfError": "not_enough_feather"})");
  EXPECT_EQ(Start(1, 1, false, false, 1), "not_enough_feather");
  // An error without a reason still has to give the caller some text, and that text is "unknown".
  CannedScript("dungeonStart", R"({"error": true})");
  EXPECT_EQ(Start(1, 1, false, false, 1), "unknown");
}

TEST_F(DungeonTest, AnEndKeepsClearsOnlyOfAClearedRunAndAnswersAfterBothReloads) {
  // The script sends these records as a string that itself holds JSON, hence the second layer of
  // quotes; the gateway has to parse it twice.
  const std::string clears = R"("{\"ClearInfoList\":[{\"Id\":\"01_01\",\"Star\":3}]}")";
  const std::string items =
      R"("{\"IngredientList\":[{\"Id\":\"ingredient_01_01\",\"Count\":2}],\"MemoryPieceList\":[{\"Id\":\"character_004\",\"Count\":1}]}")";
  struct Got {
    // The starting values of -1 cannot be mistaken for a reward of zero, which an answer may well
    // bring.
    int exp = -1, gold = -1, gem = -1;
    IngredientListModel ingredients;
    MemoryPieceListModel pieces;
  };
  const auto end = [&](bool isClear, const std::string& answer) {
    CannedScript("dungeonEnd", answer);
    std::optional<Got> got;
    int failures = 0;
    gateway_->Dungeon().ReportDungeonEnd(
        1, 1, false, isClear, false, 3,
        [&](int exp, int gold, int gem, const IngredientListModel& ingredients,
            const MemoryPieceListModel& pieces) {
          got = Got{exp, gold, gem, ingredients, pieces};
        },
        [&] { ++failures; });
    // Waits for either callback, so a failed report ends the wait as well and is returned as a
    // count beside an empty result.
    EXPECT_TRUE(Pump([&] { return got.has_value() || failures > 0; }));
    Drain();
    return std::pair(got, failures);
  };

  const auto [lost, lostFailures] = end(false, R"({"rewardGold": 0, "dungeonClearNormal": )" + clears + "}");
  ASSERT_TRUE(lost);
  // The answer does contain a clear record; it is the lost run that makes the gateway ignore it.
  EXPECT_TRUE(gateway_->User()->DungeonNormalClearInfo.ClearInfoList.empty()) << "a lost run clears nothing";
  EXPECT_TRUE(lost->pieces.MemoryPieceList.empty());

  // The counts below are to cover the winning report alone, without the reloads of the lost one.
  ForgetSent();
  const auto [won, wonFailures] =
      end(true, R"({"rewardGold": 220, "rewardGem": 30, "rewardExp": 44, "rewardItems": )" + items +
                    R"(, "dungeonClearNormal": )" + clears + "}");
  ASSERT_TRUE(won);
  EXPECT_EQ(std::tuple(won->exp, won->gold, won->gem), std::tuple(44, 220, 30));
  ASSERT_EQ(won->ingredients.IngredientList.size(), 1u);
  EXPECT_EQ(won->ingredients.IngredientList[0].Count, 2);
  ASSERT_EQ(won->pieces.MemoryPieceList.size(), 1u);
  EXPECT_EQ(won->pieces.MemoryPieceList[0].Id, "character_004");
  // The record "01_01" is read as dungeon 1, floor 1.
  EXPECT_EQ(gateway_->User()->GetDungeonStarNormal(1, 1), 3);
  const std::vector<std::string> names = SentNames();
  EXPECT_EQ(std::ranges::count(names, "inventory"), 1);
  EXPECT_EQ(std::ranges::count(names, "read-only-data"), 2)
      << "the player's data, and the inventory's counts";

  // A failed reload fails the report, and the clear records read before it stay.
  gateway_->user->DungeonNormalClearInfo = {};
  // The clear records were emptied just before, so the three stars found afterwards can only come
  // from the report that failed.
  faults_.FailNext("inventory");
  const auto [failed, failures] = end(true, R"({"dungeonClearNormal": )" + clears + "}");
  EXPECT_FALSE(failed);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(gateway_->User()->GetDungeonStarNormal(1, 1), 3);
}

TEST_F(DungeonTest, SkippedRunsReportTheirTotalsAndEachRun) {
  CannedScript("dungeonSpecialEndSkipped",
               R"({"rewardTotalGold": 900, "rewardSmallPotion": 3,
                   "rewardItemsList": "{\"DungeonClearRewardList\":[{\"GoldReward\":450},{\"GoldReward\":450}]}"})");
  std::optional<std::vector<int>> totals;
  // The gold is copied inside the callback, so the check below does not depend on how long the
  // list of runs lives.
  std::vector<int> runGold;
  gateway_->Dungeon().ReportDungeonSpecialEndSkipped(
      1, 2, 2,
      [&](int exp, int gold, int gem, int big, int normal, int small,
          const DungeonSkipRewardListModel& runs) {
        totals = {exp, gold, gem, big, normal, small};
        for (const DungeonSkipRewardModel& run : runs.DungeonClearRewardList)
          runGold.push_back(run.GoldReward);
      },
      nullptr);
  ASSERT_TRUE(Pump([&] { return totals.has_value(); }));
  // Fields that the answer leaves out are reported as 0; only the gold and the small potions were
  // sent. The total of 900 is the sum of the two runs of 450.
  EXPECT_EQ(*totals, (std::vector{0, 900, 0, 0, 0, 3}));
  EXPECT_EQ(runGold, (std::vector{450, 450}));
  EXPECT_EQ(SentArguments("dungeonSpecialEndSkipped").dump(),
            Json({{"selectedDungeonIndex", 1}, {"selectedFloorIndex", 2}, {"playCount", 2}}).dump());
}

TEST_F(DungeonTest, ADailyLimitReplacesItsListOnlyWhenTheAnswerHasOne) {
  CannedScript(
      "dailyAllowedCountAndUsedCounts",
      R"({"result": "{\"DailyLimitAndUseCountList\":[{\"ProgressId\":\"01_02\",\"AllowedCount\":3,\"UsedCount\":1}]}"})");
  const auto ask = [&] {
    std::optional<bool> outcome;
    gateway_->Dungeon().GetDungeonHardDailyLimit([&] { outcome = true; }, [&] { outcome = false; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    return outcome.value_or(false);
  };
  ASSERT_TRUE(ask());
  ASSERT_EQ(gateway_->DungeonHardDailyLimitAndUseList().DailyLimitAndUseCountList.size(), 1u);
  EXPECT_EQ(gateway_->DungeonHardDailyLimitAndUseList().DailyLimitAndUseCountList[0].UsedCount, 1);
  // An answer without a list still counts as a success but leaves the previous list in place, so
  // the size below stays 1 instead of dropping to 0.
  CannedScript("dailyAllowedCountAndUsedCounts", "{}");
  ASSERT_TRUE(ask());
  EXPECT_EQ(gateway_->DungeonHardDailyLimitAndUseList().DailyLimitAndUseCountList.size(), 1u);
  // The hard and the special limits have separate lists; asking for one must not fill the other.
  EXPECT_TRUE(gateway_->DungeonSpecialDailyLimitAndUseList().DailyLimitAndUseCountList.empty());
  EXPECT_EQ(SentArguments("dailyAllowedCountAndUsedCounts").dump(), Json({{"name", "dungeon_hard"}}).dump());
}

}  // namespace
}  // namespace lumenfort
