/*
 * Checks which hero a character sheet displays for an id: the held one with its own growth, or,
 * when it is only in the catalogue, one raised to the top of level, rank, stars, skills and gear.
 */
#include "screens/characters/locked/sheet_character.h"

#include <gtest/gtest.h>

namespace lumenfort {
namespace {

TEST(SheetCharacter, AHeldHeroStandsAsItIsAndAnotherOfTheCatalogueAtTheTopOfEverything) {
  SettingModel setting;
  setting.MaxLevel = 60;
  setting.MaxRank = 10;
  CatalogModel catalog;
  for (const char* id : {"character_001", "character_002"}) {
    auto hero = std::make_shared<CharacterInstanceModel>();
    hero->CharacterId = id;
    catalog.CharacterList.push_back(hero);
  }
  InventoryModel inventory;
  auto held = std::make_shared<CharacterInstanceModel>();
  held->CharacterId = "character_001";
  // These values lie well below the tops, so a held hero that was wrongly raised would show.
  held->GrowthInfo = {.Star = 2, .Rank = 0, .Level = 7};
  inventory.PurchasedCharacterList.push_back(held);

  const auto own = SheetCharacter("character_001", inventory, catalog, setting);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->CharacterLevel(), 7);
  EXPECT_EQ(own->CharacterRank(), 0);

  const auto locked = SheetCharacter("character_002", inventory, catalog, setting);
  ASSERT_TRUE(locked);
  // Level and skills follow MaxLevel, 60; rank and gear follow MaxRank, 10.
  EXPECT_EQ(locked->CharacterLevel(), 60);
  EXPECT_EQ(locked->CharacterRank(), 10);
  EXPECT_EQ(locked->CharacterStar(), 5);
  EXPECT_EQ(locked->CharacterSubStar(), 0);
  EXPECT_EQ(locked->Skill3Level(), 60);
  EXPECT_EQ(locked->SlotRelicUpgrade(), 10);
  EXPECT_EQ(locked->SlotMainWeaponUpgrade(), 10);

  // An id found in neither list gives a null pointer, which callers have to check.
  EXPECT_FALSE(SheetCharacter("character_404", inventory, catalog, setting));
}

}  // namespace
}  // namespace lumenfort
