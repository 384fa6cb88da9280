/*
 * Opens the sheet of a hero, first held and then not, and checks that it moves from the hero's
 * present growth to the top values. It also follows the voice, which starts with the opening and
 * stops on closing.
 */
#include "screens/characters/locked/ui_popup_lock_character_info.h"

#include <gtest/gtest.h>

#include "screens/characters/growth_fixture.h"

namespace lumenfort {
namespace {

class LockCharacterInfoTest : public testing::GrowthTest {};

TEST_F(LockCharacterInfoTest, AHeroNotOwnedShowsItsTopAndAnOwnedOneItsPresent) {
  auto& sheet = Open<UIPopupLockCharacterInfo>("characters/lock_character_info.xml");
  hero->GrowthInfo.Rank = 0;
  hero->SkillGrowthInfo = {2, 1, 1};
  sheet.OpenWithValues(kHero);
  EXPECT_EQ(sheet.currentCharacter->CharacterRank(), 0);
  EXPECT_EQ(Text(sheet, "Hero Panel/Level And Power/Character Level/Value"), "3");
  EXPECT_EQ(Text(sheet, "Detail Panel/Skill Rows/Skill 1/Level Row/Level"), "2");
  EXPECT_FALSE(Shown(sheet, "Hero Panel/Stars/Star 2"));

  inventory.PurchasedCharacterList.clear();
  // The redraw looks the hero up again, so the same open sheet changes to the top values. It plays
  // no voice: the list checked below still holds the single entry from the opening.
  sheet.Refresh();
  EXPECT_EQ(sheet.currentCharacter->CharacterRank(), 3) << "the top rank";
  EXPECT_EQ(Text(sheet, "Hero Panel/Level And Power/Character Level/Value"), "5");
  EXPECT_EQ(Text(sheet, "Detail Panel/Skill Rows/Skill 3/Level Row/Level"), "5");
  EXPECT_TRUE(Shown(sheet, "Hero Panel/Stars/Star 5"));
  EXPECT_TRUE(Shown(sheet, "Detail Panel/Skill Rows/Skill 3/SP/SP 3"));
  EXPECT_FALSE(Shown(sheet, "Detail Panel/Skill Rows/Skill 3/SP/SP 1"));

  // An id in neither the inventory nor the catalogue leaves the sheet as it was.
  EXPECT_EQ(voices, std::vector<std::string>{"Voices/character_knight_2"});
  sheet.Close();
  EXPECT_EQ(voices.back(), "stop") << "closing silences the voice";
  // Gives the closing time to finish before the sheet is opened again.
  Seconds(0.5f);

  sheet.OpenWithValues("character_nobody");
  EXPECT_EQ(sheet.currentCharacter->CharacterId, kHero);
}

}  // namespace
}  // namespace lumenfort
