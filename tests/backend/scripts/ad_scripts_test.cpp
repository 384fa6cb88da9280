#include <gmock/gmock.h>

#include "backend/progress_fixture.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort::backend {
namespace {

constexpr double kDay = 24 * 3600;

bool Refused(const Json& result, const std::string& reason) {
  return result.value("error", false) && result.value("reasonOfError", "") == reason;
}

class Ads : public ProgressTest {
 protected:
  Json Catalogue() { return ParseJson(Run("getAdInfo", nullptr)["messageValue"].get<std::string>()); }
  Json After(const Json& answer) { return ParseJson(answer["messageValue"].get<std::string>()); }
};

TEST_F(Ads, ViewsAreCountedByDayAndWaitForTheirCooldown) {
  const Json catalogue = Catalogue();
  EXPECT_EQ(catalogue["FreeExp"], (Json{{"times", 3}, {"cooldown", 0}}));
  EXPECT_EQ(catalogue["HighSummon"]["cooldown"], 0);
  EXPECT_FALSE(catalogue.contains("ads_supply_box"));  // counted by the supply box itself

  const int potions = Uses("exp_potion_normal");
  EXPECT_EQ(After(Run("getAdReward", {{"param", "FreeExp"}})), (Json{{"times", 2}, {"cooldown", 900}}));
  EXPECT_EQ(Uses("exp_potion_normal"), potions + 2);
  EXPECT_EQ(Catalogue()["FreeExp"], (Json{{"times", 2}, {"cooldown", 900}}));

  // During the wait a view is refused and pays nothing.
  clock_.Advance(899);
  const std::string waiting = StoredState();
  EXPECT_TRUE(Refused(Run("getAdReward", {{"param", "FreeExp"}}), "ad_cooling_down"));
  EXPECT_EQ(StoredState(), waiting);
  EXPECT_EQ(Catalogue()["FreeExp"]["cooldown"], 1);

  for (int view = 0; view < 2; ++view) {
    clock_.Advance(900);
    EXPECT_FALSE(Run("getAdReward", {{"param", "FreeExp"}}).value("error", false));
  }
  clock_.Advance(900);
  const std::string spent = StoredState();
  EXPECT_EQ(Run("getAdReward", {{"param", "FreeExp"}})["messageValue"], "times_limit");
  EXPECT_EQ(StoredState(), spent);
  EXPECT_EQ(Uses("exp_potion_normal"), potions + 6);

  clock_.Advance(kDay);
  EXPECT_EQ(Catalogue()["FreeExp"]["times"], 3);
}

TEST_F(Ads, AGoldAdPaysWhatIsAskedButNoMoreThanTheLastClearIsWorth) {
  // amount asked, the last normal clear, gold granted
  const std::vector<std::tuple<std::optional<int>, std::string, int>> cases = {
      {100000, "", 500},
      {1000, "02_03", 1000},
      {99999, "02_03", 1800},
      {std::nullopt, "03_05", 3750},
  };
  for (const auto& [asked, clear, granted] : cases) {
    clock_.Advance(kDay);
    SetReadOnly("dungeon_clear_normal", clear.empty()
                                            ? R"({"ClearInfoList":[]})"
                                            : R"({"ClearInfoList":[{"Id":")" + clear + R"(","Star":3}]})");
    const std::int64_t before = Currencies(token_)["GD"];
    Json args = {{"param", "ShopGold"}};
    if (asked) args["amount"] = *asked;
    const Json answer = Run("getAdReward", args);
    EXPECT_EQ(answer.value("amount", -1), granted) << clear;
    EXPECT_EQ(Currencies(token_)["GD"].get<std::int64_t>() - before, granted) << clear;
  }
}

TEST_F(Ads, AnAdSummonDrawsOneHeroAndCountsItsView) {
  const Json answer = Run("getAdGaCha", {{"id", "HighSummon"}});
  const auto results =
      FromJsonText<GachaResultListModel>(answer["result"].get<std::string>()).GachaResultList;
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(Holds(results[0].CharacterId));
  EXPECT_EQ(After(answer), (Json{{"times", 0}, {"cooldown", 0}}));
  EXPECT_EQ(Run("getAdGaCha", {{"id", "HighSummon"}})["messageValue"], "times_limit");
  EXPECT_TRUE(Refused(Run("getAdReward", {{"param", "HighSummon"}}), "unknown_ad"));
}

TEST_F(Ads, TheRatingRewardSwitchIsOnUntilTheRewardIsTaken) {
  EXPECT_EQ(Run("getGradeGemSwitch", {{"id", "grade_gem"}})["messageValue"], "ON");
  EXPECT_FALSE(Run("oneTimeReward", {{"id", "grade_gem"}}).value("error", false));
  EXPECT_EQ(Run("getGradeGemSwitch", {{"id", "grade_gem"}})["messageValue"], "OFF");
}

}  // namespace
}  // namespace lumenfort::backend
