/*
 * Checks the summon screen's plain rules: the level bar, the pickup claim and the benefit text.
 * Each function gets its models and tables as arguments and returns a finished look or text, so
 * the tests compare results without opening a popup. Tables differ in how a level finds its row,
 * which the cases below make visible.
 */
#include "screens/home/summon/summon_rules.h"

#include <gtest/gtest.h>

namespace lumenfort {
namespace {

TEST(SummonRulesTest, TheLevelBarReadsTheRequirementOfTheLevelItselfAndIsFullAtTheTop) {
  // Indexed by the level itself: level 1 needs entry 1, which is 100, and level 9 needs 6500.
  // Entry 0 only fills the place.
  const std::vector<int> required = {0, 100, 250, 450, 800, 1300, 2000, 3000, 4500, 6500, 9000};
  struct Case {
    int level;
    int exp;
    int required;
    float fill;
    bool isTop;
  };
  // 50 of 100 fills half. 7000 of 6500 is capped at 1 without making level 9 the top; level 10 is
  // the top and full even with no experience.
  const Case cases[] = {{1, 50, 100, 0.5f, false},
                        {9, 6500, 6500, 1, false},
                        {9, 7000, 6500, 1, false},
                        {10, 0, 9000, 1, true}};
  for (const Case& test : cases) {
    UserModel user;
    user.SummonLevel = test.level;
    user.SummonExp = test.exp;
    const SummonExpLook look = SummonExpOf(user, required);
    EXPECT_EQ(look.required, test.required) << test.level;
    EXPECT_FLOAT_EQ(look.fill, test.fill) << test.level;
    EXPECT_EQ(look.isTop, test.isTop) << test.level;
  }
  UserModel beyond;
  beyond.SummonLevel = 3;
  EXPECT_EQ(SummonExpOf(beyond, {0, 100}).required, 0) << "a short table reads no row past its end";
}

TEST(SummonRulesTest, ThePickupIsClaimableWithEnoughPointsAndClaimedOnceOwnedWhateverThePoints) {
  InventoryModel inventory;
  inventory.GachaPoint = 300;
  EXPECT_EQ(ClaimLookOf(inventory, "character_012", 300), ClaimLook::kClaimable);
  EXPECT_FLOAT_EQ(PointFill(300, 300), 1);
  inventory.GachaPoint = 299;
  EXPECT_EQ(ClaimLookOf(inventory, "character_012", 300), ClaimLook::kShort);
  EXPECT_LT(PointFill(299, 300), 1);
  // Points are still one short here, so the change to claimed comes from owning the character
  // alone.
  inventory.PurchasedCharacterList.push_back(std::make_shared<CharacterInstanceModel>("character_012"));
  EXPECT_EQ(ClaimLookOf(inventory, "character_012", 300), ClaimLook::kClaimed);
  inventory.GachaPoint = 5000;
  EXPECT_EQ(ClaimLookOf(inventory, "character_012", 300), ClaimLook::kClaimed);
}

}  // namespace
}  // namespace lumenfort

namespace lumenfort {
namespace {

TEST(SummonRulesTest, TheBenefitPageGrowsWithTheLevelAndShowsRefreshTimesInWholeMinutes) {
  SummonLevelBenefitModel benefits;
  // These lists start at level 1, so level 3 reads entry 2: 300 - 3 is 297.
  for (int level = 1; level <= 10; ++level) {
    benefits.FeatherChargeSpeed.push_back(300 - level);
    benefits.ArenaCooltime.push_back(600 - level);
    benefits.ArenaTokenChopCooltime.push_back(3599);
    benefits.HeroTokenChopCooltime.push_back(7200);
    benefits.GuildTokenShopCooltime.push_back(60 * level);
    benefits.MineBattleCooltime.push_back(900 - level);
    benefits.DailySkipTicket.push_back(level);
  }
  // Each text lists its placeholders, so that the page shows which values went where.
  const auto texts = [](std::string_view key) -> std::string {
    if (key == "desc_summon_level_benefit_1") return "A {0} {1} {2} {3} {4} {5}";
    if (key == "desc_summon_level_benefit_2") return "B {0} {1} {2} {3} {4} {5} {6}";
    // Any other key shrinks to its last character, so a bare 3 or 4 on a page tells which extra
    // text was added.
    return std::string(key.substr(key.size() - 1));
  };
  // Shop refresh times are cut to whole minutes, 3599 s to 59 and 7200 s to 120, while the other
  // times stay as they are. Level 4 switches to the second text and adds text 4 after a blank
  // line; level 6 puts text 3 before it.
  const std::pair<int, std::string> pages[] = {
      {3, "A 297 597 59 120 3 897"},
      {4, "B 296 596 59 120 4 4 896\n\n4"},
      {5, "B 295 595 59 120 5 5 895\n\n4"},
      {6, "B 294 594 59 120 6 6 894\n3\n\n4"},
  };
  for (const auto& [level, page] : pages)
    EXPECT_EQ(SummonLevelBenefitText(level, benefits, texts), page) << level;
}

}  // namespace
}  // namespace lumenfort
