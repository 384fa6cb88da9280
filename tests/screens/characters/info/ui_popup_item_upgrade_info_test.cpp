/*
 * Opens the item upgrade popup on one piece of gear with varying gold, ingredients and target
 * level, and checks its ingredient rows and whether the upgrade is allowed. The same popup is
 * opened again for each case, so its rows must be rebuilt and not piled up.
 */
#include "screens/characters/info/ui_popup_item_upgrade_info.h"

#include <gtest/gtest.h>

#include "screens/characters/growth_fixture.h"

namespace lumenfort {
namespace {

class ItemUpgradeInfoTest : public testing::GrowthTest {};

TEST_F(ItemUpgradeInfoTest, TheButtonNeedsEveryIngredientTheGoldAndARankThatAllowsTheLevel) {
  auto& popup = Open<UIPopupItemUpgradeInfo>("characters/item_upgrade.xml");
  popup.Open();
  EXPECT_FALSE(popup.IsOpen()) << "it opens only with a piece";

  const std::vector<IngredientModel> everything = {
      {"ingredient_ore_01", 2}, {"ingredient_wood_01", 1}, {"ingredient_gem_01", 1}};
  // The first case meets every condition and each later one breaks one: a single gold piece short,
  // the wood missing, or a level above what the rank allows.
  const struct {
    int nextLevel;
    int gold;
    std::vector<IngredientModel> owned;
    std::size_t rows;
    bool enabled;
  } cases[] = {
      {2, 200, everything, 2, true},  // a row without a third count takes two ingredients
      {2, 199, everything, 2, false},
      {2, 200, {{"ingredient_ore_01", 2}}, 2, false},
      {3, 300, everything, 3, false},  // rank 1 allows level 2 at most
  };
  for (const auto& c : cases) {
    inventory.Gold = c.gold;
    inventory.OwnedIngredientInfo.IngredientList = c.owned;
    popup.OpenWithValues(kHero, "gear_blade", ItemSlotType::Helmet, c.nextLevel);
    EXPECT_EQ(popup.Rows().size(), c.rows) << c.nextLevel << " " << c.gold;
    EXPECT_EQ(popup.CanUpgrade(), c.enabled) << c.nextLevel << " " << c.gold;
  }
  // These checks read what the last case left open, the upgrade to level 3 with its price of 300.
  ASSERT_FALSE(popup.Rows().empty());
  EXPECT_EQ(popup.Rows()[0]->ingreidentId, "ingredient_ore_01");
  EXPECT_EQ(Text(popup, "Ingredient Grid/ingredient_wood_01/Count"), "1/1");
  EXPECT_EQ(Text(popup, "Price/Upgrade Price Text"), "300");
}

}  // namespace
}  // namespace lumenfort
