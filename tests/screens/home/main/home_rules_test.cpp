/*
 * Pins down the rules behind the home screen's badges, dots, countdowns and bars by calling plain
 * functions with made-up values. Time, levels and models come in as arguments, so no test needs a
 * running clock, a scene or shared state. Most cases sit on both sides of an edge, where a changed
 * comparison or rounding would show first.
 */
#include "screens/home/main/home_rules.h"

#include <gtest/gtest.h>

namespace lumenfort {
namespace {

TEST(HomeRulesTest, ExpiredMailLeavesTheBadge) {
  const double now = 1000;
  // 2000 and 5000 lie ahead of 1000 and count; 999 is past and does not.
  EXPECT_EQ(WaitingMailCount({{.ExpiredTime = 2000}, {.ExpiredTime = 999}, {.ExpiredTime = 5000}}, now), 2);
  // Less than a second left truncates to nothing: that mail counts as expired.
  EXPECT_EQ(WaitingMailCount({{.ExpiredTime = 1000.5}}, now), 0);
  EXPECT_EQ(WaitingMailCount({}, now), 0);
}

// Whole division picks the number: 3600 s is 1 hour, 3599 s is 59 minutes, 60 s is 1 minute. Under
// a minute the text carries no number at all.
TEST(HomeRulesTest, CountdownsChangeUnitAtTheirEdges) {
  const struct {
    std::int64_t left;
    CountdownText refund;
  } cases[] = {{3600, {"time_hours", 1}},
               {3599, {"time_mins", 59}},
               {60, {"time_mins", 1}},
               {59, {"time_end_soon", std::nullopt}},
               {0, {"time_end_soon", std::nullopt}}};
  for (const auto& c : cases) EXPECT_EQ(RefundOfferText(c.left), c.refund) << c.left;
}

TEST(HomeRulesTest, SupplyBoxOpensAtLevelFiveAndWhenItsWaitIsOver) {
  // The level gate comes first: at level 4 the box stays hidden even with no wait left.
  EXPECT_FALSE(SupplyBoxState(4, 0).shown);
  const SupplyBoxLook soon = SupplyBoxState(5, 59);
  EXPECT_TRUE(soon.shown);
  EXPECT_FALSE(soon.ready);
  EXPECT_EQ(soon.description, (CountdownText{"time_get_soon", std::nullopt}));
  EXPECT_EQ(SupplyBoxState(5, 120).description, (CountdownText{"time_mins", 2}));
  const SupplyBoxLook ready = SupplyBoxState(5, 0);
  EXPECT_TRUE(ready.ready);
  EXPECT_EQ(ready.description.key, "button_common_gain");
}

TEST(HomeRulesTest, NoticeDotComparesTheNewestWithTheLastRead) {
  const std::vector<NoticeModel> at100 = {{.TimeSeconds = 100}, {.TimeSeconds = 50}};
  const std::vector<NoticeModel> at101 = {{.TimeSeconds = 101}};
  // The comparison is strict, so a notice as old as the last read one gives no dot. An empty list
  // gives no answer, which is not the same as false.
  EXPECT_EQ(NoticeDot(at100, 100), false);
  EXPECT_EQ(NoticeDot(at101, 100), true);
  EXPECT_EQ(NoticeDot(at101, 0), true);
  EXPECT_EQ(NoticeDot({}, 0), std::nullopt);
}

TEST(HomeRulesTest, GrowthSupportWaitsForTheFirstUntakenLevelReached) {
  const std::vector<std::string> bought = {"bundle_package_growth_1"};
  const std::vector<std::string> taken = {"growth_support_01_05", "growth_support_01_10"};
  const std::vector<std::string> none;
  // Levels 5 and 10 are taken, so 15 is the next to wait for: level 12 gives no dot, level 15
  // does.
  EXPECT_FALSE(GrowthSupportDot({bought, taken, none, 20, 12}));
  EXPECT_TRUE(GrowthSupportDot({bought, taken, none, 20, 15}));
  // Only a bought package counts; the second one is walked the same way.
  EXPECT_FALSE(GrowthSupportDot({none, none, none, 20, 50}));
  EXPECT_TRUE(GrowthSupportDot({{"bundle_package_growth_2"}, none, none, 20, 5}));
  // Package and level are both padded to two digits; the taken list is matched against ids of this
  // form.
  EXPECT_EQ(GrowthSupportRewardId(1, 5), "growth_support_01_05");
  EXPECT_EQ(GrowthSupportRewardId(2, 15), "growth_support_02_15");
}

TEST(HomeRulesTest, AdventureGroupDotWaitsForLevelFive) {
  AdventureGroupModel group{.Level = 2, .Exp = 500, .NextExp = 100};
  EXPECT_FALSE(AdventureGroupDot(4, group, {}, 60));
  EXPECT_TRUE(AdventureGroupDot(5, group, {}, 60));
  // At the top level the 500 of 100 experience no longer counts. From here a dot needs a character
  // at level 60 and rank 9 whose id is not yet in the master list.
  group.IsMaxLevel = true;
  EXPECT_FALSE(AdventureGroupDot(5, group, {}, 60));
  auto master = std::make_shared<CharacterInstanceModel>("character_001");
  master->SetCharacterLevel(60);
  master->SetCharacterRank(9);
  EXPECT_TRUE(AdventureGroupDot(5, group, {master}, 60));
  group.MasterCharacterIdList = {"character_001"};
  EXPECT_FALSE(AdventureGroupDot(5, group, {master}, 60));
}

TEST(HomeRulesTest, MineDotForAFinishedShiftOrANewcomer) {
  // A finished shift is enough even at level 1 of 15. Without one, the level must be reached and
  // the last argument must be false.
  EXPECT_TRUE(MineDot({{.IsCompleted = true}}, 1, 15, true));
  EXPECT_TRUE(MineDot({}, 15, 15, false));
  EXPECT_FALSE(MineDot({}, 15, 15, true));
  EXPECT_FALSE(MineDot({}, 14, 15, false));
}

// Mended: a refresh used to offer the free-gem ad again while it had no views left or was cooling down.
TEST(HomeRulesTest, FreeGemIsOfferedOnlyWhileItWouldPay) {
  // The unset fields keep their defaults, which allow the offer; each line below spoils one
  // condition.
  EXPECT_TRUE(FreeCoinShown({.adTickets = 1}));
  EXPECT_FALSE(FreeCoinShown({.isFolded = true, .adTickets = 1}));
  EXPECT_FALSE(FreeCoinShown({.adTickets = 0}));
  EXPECT_FALSE(FreeCoinShown({.adTickets = 1, .hasViewsLeft = false}));
  EXPECT_FALSE(FreeCoinShown({.adTickets = 1, .cooldownLeft = 3}));
}

TEST(HomeRulesTest, FeatherWaitAlwaysShowsTwoDigitHours) {
  EXPECT_EQ(FeatherWaitText(49), "00:00:49");
  // 3725 s is 1 hour, 2 minutes and 5 seconds. Zero gives no text rather than "00:00:00".
  EXPECT_EQ(FeatherWaitText(3725), "01:02:05");
  EXPECT_EQ(FeatherWaitText(0), std::nullopt);
}

TEST(HomeRulesTest, ExperienceBarIsFullAtTheTop) {
  EXPECT_FLOAT_EQ(ExperienceFill(50, 100, false), 0.5f);
  // 150 of 100 is capped at 1. At the top the bar is full whatever the amounts, so 0 of 0 never
  // becomes a division.
  EXPECT_FLOAT_EQ(ExperienceFill(150, 100, false), 1);
  EXPECT_FLOAT_EQ(ExperienceFill(0, 0, true), 1);
}

}  // namespace
}  // namespace lumenfort
