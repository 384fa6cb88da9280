#include "screens/home/summon/summon_rules.h"

#include <gtest/gtest.h>

namespace lumenfort {
namespace {

TEST(SummonRulesTest, TheLevelBarReadsTheRequirementOfTheLevelItselfAndIsFullAtTheTop) {
  const std::vector<int> required = {0, 100, 250, 450, 800, 1300, 2000, 3000, 4500, 6500, 9000};
  struct Case {
    int level;
    int exp;
    int required;
    float fill;
    bool isTop;
  };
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
  inventory.PurchasedCharacterList.push_back(std::make_shared<CharacterInstanceModel>("character_012"));
  EXPECT_EQ(ClaimLookOf(inventory, "character_012", 300), ClaimLook::kClaimed);
  inventory.GachaPoint = 5000;
  EXPECT_EQ(ClaimLookOf(inventory, "character_012", 300), ClaimLook::kClaimed);
}

}  // namespace
}  // namespace lumenfort
