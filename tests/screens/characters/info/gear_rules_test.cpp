/*
 * Pins down the pure gear rules: badge and icon by level, stat lines, and the offer for an
 * upgrade. The level bands need no tables, while the other tests share a small fixture with a
 * sword that can be upgraded and a ring that has stats but no ingredient row. An absent offer
 * means a row is missing, whereas a present offer with canUpgrade false means something is still
 * lacking.
 */
#include "screens/characters/info/gear_rules.h"

#include <gmock/gmock.h>

#include "rules/balance/balance_tables.h"
#include "rules/balance_sheets.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;

// Tiers begin at levels 0, 1, 3, 6 and 10. The badge counts the steps since the tier began, so
// level 9 gives 9 - 6 = +3 and the first level of a tier gives nothing. In the tier from 10 the
// badge is blank at level 14 too.
TEST(GearRules, TiersAndBadgesFollowTheLevelBands) {
  const std::pair<int, const char*> badges[] = {{0, ""}, {1, ""},   {2, "+1"}, {3, ""},  {4, "+1"}, {5, "+2"},
                                                {6, ""}, {7, "+1"}, {9, "+3"}, {10, ""}, {14, ""}};
  for (const auto& [level, badge] : badges) EXPECT_EQ(GearBadge(level), badge) << level;
  const std::pair<int, const char*> icons[] = {{0, "gear_sword_01"},
                                               {2, "gear_sword_02"},
                                               {5, "gear_sword_03"},
                                               {9, "gear_sword_04"},
                                               {10, "gear_sword_05"}};
  for (const auto& [level, icon] : icons) EXPECT_EQ(GearIconId("gear_sword", level), icon) << level;
  EXPECT_EQ(GearBaseId("gear_sword"), "sword");
  EXPECT_EQ(GearBaseId("sword"), "sword");
}

// Upgrade rows are indexed by the level to be reached, from 0 to 2. The held ore matches level 1's
// need of three exactly, so taking one away is enough to bar the upgrade.
class GearOffer : public ::testing::Test {
 protected:
  GearOffer() {
    testing::BalanceSheets sheets;
    sheets.growth.GearStatInfo = {
        {{.Id = "sword", .SPRE = 0, .PATK = 10, .PDEF = 5, .CRI = 3}, {.Id = "ring", .CRI = 7}}};
    sheets.growth.GearIngredientInfo = {{{.Id = "sword", .I1 = "ore", .I2 = "hide", .I3 = "gem"}}};
    sheets.growth.UpgradeInfo = {
        {{.GM = 1},
         {.T1 = 1, .C1 = 3, .T2 = 1, .C2 = 2, .GM = 1.55f, .GP = 500},
         {.T1 = 2, .C1 = 4, .T2 = 2, .C2 = 3, .T3 = 1, .C3 = 1, .GM = 2, .GP = 900}}};
    tables = sheets.Load();
    owned.IngredientList = {{.Id = "ingredient_ore_01", .Count = 3},
                            {.Id = "ingredient_hide_01", .Count = 9}};
  }
  BalanceTables tables;
  IngredientListModel owned;
};

// Zero stats are skipped and values are cut, not rounded. At GM 1.55 the sword's PATK is 15.5,
// shown as 15, and its PDEF 7.75, shown as 7. SPRE is 0 and takes up no line, and CRI would be a
// third line and is dropped. An unknown piece or a level without an upgrade row yields no lines.
TEST_F(GearOffer, StatLinesShowTheFirstTwoStatsAtTheLevel) {
  EXPECT_THAT(GearStatLines(tables, "gear_sword", 1),
              ElementsAre(GearStatLine{"stat_patk", 15}, GearStatLine{"stat_pdef", 7}));
  EXPECT_THAT(GearStatLines(tables, "gear_ring", 0), ElementsAre(GearStatLine{"stat_cri", 7}));
  EXPECT_TRUE(GearStatLines(tables, "gear_axe", 0).empty());
  EXPECT_TRUE(GearStatLines(tables, "gear_sword", 7).empty());
}

TEST_F(GearOffer, TheUpgradeNeedsEveryIngredientTheGoldAndTheRankBelow) {
  // The arguments after the piece are the level to reach, the hero's rank, the ingredients held
  // and the gold. Ingredient ids join the name with a two-digit tier, as in ore and T1 = 1 giving
  // ingredient_ore_01.
  const auto offer = GearUpgradeOfferFor(tables, "gear_sword", 1, 0, owned, 500);
  ASSERT_TRUE(offer);
  ASSERT_EQ(offer->ingredients.size(), 2u) << "no third ingredient when its count is 0";
  EXPECT_EQ(offer->ingredients[0].id, "ingredient_ore_01");
  EXPECT_EQ(offer->ingredients[0].owned, 3);
  EXPECT_EQ(offer->price, 500);
  EXPECT_TRUE(offer->canUpgrade);
  EXPECT_FALSE(offer->rankNeeded);

  EXPECT_FALSE(GearUpgradeOfferFor(tables, "gear_sword", 1, 0, owned, 499)->canUpgrade) << "one gold short";
  IngredientListModel oneShort = owned;
  oneShort.IngredientList[0].Count = 2;
  EXPECT_FALSE(GearUpgradeOfferFor(tables, "gear_sword", 1, 0, oneShort, 9000)->canUpgrade);

  // Level 2 over rank 0 waits for rank 1, whatever is held.
  owned.IngredientList = {{.Id = "ingredient_ore_02", .Count = 9},
                          {.Id = "ingredient_hide_02", .Count = 9},
                          {.Id = "ingredient_gem_01", .Count = 9}};
  // Ingredients and gold are plentiful here, so the rank alone blocks the upgrade. The offer still
  // comes back in full, which lets a screen show the cost beside the rank that is needed.
  const auto early = GearUpgradeOfferFor(tables, "gear_sword", 2, 0, owned, 9000);
  EXPECT_EQ(early->ingredients.size(), 3u);
  EXPECT_EQ(early->rankNeeded, 1);
  EXPECT_FALSE(early->canUpgrade);
  EXPECT_TRUE(GearUpgradeOfferFor(tables, "gear_sword", 2, 1, owned, 9000)->canUpgrade);

  EXPECT_FALSE(GearUpgradeOfferFor(tables, "gear_ring", 1, 0, owned, 9000)) << "no cost row";
  EXPECT_FALSE(GearUpgradeOfferFor(tables, "gear_sword", 3, 5, owned, 9000)) << "no upgrade row";
}

}  // namespace
}  // namespace lumenfort
