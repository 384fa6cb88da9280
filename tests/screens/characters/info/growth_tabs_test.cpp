/*
 * Drives the character popup through its gear, skill and star tabs and checks the labels, buttons
 * and voices that result. Most tests set up the hero or the gold, open the popup and switch tabs
 * by calling the handlers directly. Changes made while the popup is open are followed by a
 * refresh, since the controls show what was read last. The star hint is tested apart from the
 * popup, as a plain function.
 */
#include <gtest/gtest.h>

#include "core/managers/option_manager.h"
#include "engine/ui/ui_rect.h"
#include "screens/characters/growth_fixture.h"
#include "screens/characters/info/star_tab.h"
#include "screens/characters/info/ui_popup_character_info.h"

namespace lumenfort {
namespace {

class GrowthTabsTest : public testing::GrowthTest {
 protected:
  // Passing true opens the popup as on a return from battle, without the hero's greeting, so these
  // tests start with an empty voice list. Slots and skills that matter at opening must be set
  // before this call.
  UIPopupCharacterInfo& Info() {
    auto& popup = Open<UIPopupCharacterInfo>("characters/info.xml");
    popup.OpenWithValues(kHero, true);
    return popup;
  }
};

TEST_F(GrowthTabsTest, TheGearTabComparesTheSelectedPieceWithItsNextLevelAndBlanksAMissingSecondStat) {
  hero->SlotInfo = {.Slot1 = 2, .Slot2 = 0, .Slot3 = 3};
  auto& info = Info();
  EXPECT_TRUE(Shown(info, "Tab Panel 0"));
  // The main weapon is selected on opening, without a tap.
  EXPECT_EQ(info.currentItemId, "gear_blade");
  EXPECT_EQ(Text(info, "Tab Panel 0/Gear Cells/Gear 0/Upgrade Info"), "+1")
      << "level 2 is the second of its tier";
  EXPECT_FALSE(Shown(info, "Tab Panel 0/Gear Cells/Gear 3/Upgrade Info")) << "level 0 has no badge";
  // Stat numbers in the paths count from 0, so Stat 1 is the second line: the blade's PATK, after
  // its HP.
  EXPECT_EQ(Text(info, "Tab Panel 0/Current Gear/Stats/Stat 1/Value"), "30") << "PATK 10 at GM 3";
  EXPECT_EQ(Text(info, "Tab Panel 0/Next Gear/Stats/Stat 1/Value"), "40");
  // The fixture hands out no ingredients, yet the button is enabled: here it tells that a next
  // level exists, not that the upgrade can be paid.
  EXPECT_TRUE(Enabled(info, "Tab Panel 0/Upgrade Button"));

  // The shield has a single stat: its second line is blank, not the blade's.
  info.OnItemCliked(ItemSlotType::SubWeapon);
  EXPECT_EQ(Text(info, "Tab Panel 0/Current Gear/Stats/Stat 0/Value"), "8");
  EXPECT_FALSE(Shown(info, "Tab Panel 0/Current Gear/Stats/Stat 1"));
  EXPECT_EQ(Text(info, "Tab Panel 0/Current Gear/Stats/Stat 1/Value"), "");

  // A piece at the top level cannot go further; the next view repeats it.
  info.OnTabButtonClicked(UIPopupCharacterInfo::kSkillTab);
  info.OnItemCliked(ItemSlotType::Costume);
  EXPECT_EQ(info.currentTabId, UIPopupCharacterInfo::kGearTab) << "a gear tap brings the gear tab back";
  EXPECT_FALSE(Enabled(info, "Tab Panel 0/Upgrade Button"));
  EXPECT_EQ(Text(info, "Tab Panel 0/Next Gear/Stats/Stat 1/Value"),
            Text(info, "Tab Panel 0/Current Gear/Stats/Stat 1/Value"));
}

TEST_F(GrowthTabsTest, ASkillRisesWhileBelowTheHeroTheTopAndTheGold) {
  // Each skill meets a different limit. The first is at MaxLevel 5, the second equals the hero's
  // level 3, and the third is free to rise for the 20 gold of level 2.
  hero->SkillGrowthInfo = {5, 3, 1};  // the settings' top, the hero's level, below both
  auto& info = Info();
  info.OnTabButtonClicked(UIPopupCharacterInfo::kSkillTab);
  const std::string rows = "Tab Panel 2/Skill Rows/Skill ";
  EXPECT_EQ(Text(info, rows + "1/Price/Requires Gold"), "-");
  EXPECT_FALSE(Enabled(info, rows + "1/Upgrade Button"));
  EXPECT_EQ(Text(info, rows + "2/Price/Requires Gold"), "40") << "the price shows though the level bars it";
  EXPECT_FALSE(Enabled(info, rows + "2/Upgrade Button"));
  EXPECT_TRUE(Enabled(info, rows + "3/Upgrade Button"));
  EXPECT_TRUE(Enabled(info, "Tab Panel 2/Auto Skill Upgrade Button"));
  // Exactly the node for the skill's cost lights up: with SP 2, SP 2 is shown and SP 1 stays
  // hidden.
  EXPECT_TRUE(Shown(info, rows + "2/SP/SP 2"));
  EXPECT_FALSE(Shown(info, rows + "2/SP/SP 1"));
  EXPECT_TRUE(Text(info, rows + "1/Cool Time").starts_with("4.5"));

  // One gold less than the third skill's price of 20. With the other two barred by level, the
  // automatic button has to go off as well.
  inventory.Gold = 19;
  info.Refresh();
  EXPECT_FALSE(Enabled(info, rows + "3/Upgrade Button"));
  EXPECT_FALSE(Enabled(info, "Tab Panel 2/Auto Skill Upgrade Button")) << "nothing left to raise";
}

TEST_F(GrowthTabsTest, TheHeroSpeaksOnAFreshOpeningAndAtItsRankUpUnlessVoicesAreSkipped) {
  auto& info = Open<UIPopupCharacterInfo>("characters/info.xml");
  info.OpenWithValues(kHero, false);
  // The clip name joins the character id and its KeyVoice, here 2.
  EXPECT_EQ(voices, std::vector<std::string>{"Voices/character_knight_2"});
  info.Close();
  Seconds(0.5f);
  info.OpenWithValues(kHero, true);
  // The list would also record a "stop", so an unchanged size shows that nothing was spoken and
  // nothing was silenced either.
  EXPECT_EQ(voices.size(), 1U) << "no voice on the way back from a battle";

  // All six pieces stand at level 1, equal to the hero's rank, and in this state the refresh plays
  // the rank-up show.
  hero->SlotInfo = {.Slot1 = 1, .Slot2 = 1, .Slot3 = 1, .Slot4 = 1, .Slot5 = 1, .Slot6 = 1};
  info.RefreshWithEffect(ItemSlotType::Relic);
  // The two waits bracket the moment of the voice: silent at 0.9 seconds, spoken by 1.1.
  Seconds(0.9f);
  EXPECT_EQ(voices.size(), 1U);
  Seconds(0.2f);
  EXPECT_EQ(voices.size(), 2U) << "the hero answers its rank after the first second of the show";

  // Set after the voiced steps, as they need the option off. The last opening passes false, which
  // made the hero speak at the start of the test, so the silence now comes from the option.
  OptionManager::Instance()->SetIsVASkip(true);
  info.OnSkipButtonClicked();
  Seconds(0.5f);
  info.Close();
  Seconds(0.5f);
  info.OpenWithValues(kHero, false);
  EXPECT_EQ(voices.size(), 2U);
}

// With 9 of 10 pieces, the sub-stars choose between the two texts about pieces. With all 10, the
// gold decides: 99 falls short and 100 is enough. The numbers are filled in for the sub-star text
// and stay 0 for the others.
TEST(StarHint, SaysWhatTheNextStarStillLacks) {
  const StarUpInfoModel row{.MP = 10, .GP = 100};
  const struct {
    int pieces;
    int subStars;
    int gold;
    StarHint hint;
  } cases[] = {
      {9, 2, 1000, {"desc_sub_star_upgrade", 4, 20, false}},
      {9, 0, 1000, {"desc_memory_piece_not_enough", 0, 0, false}},
      {10, 0, 99, {"message_not_enough_gold", 0, 0, false}},
      {10, 3, 100, {"desc_star_upgrade_avail", 0, 0, true}},
  };
  for (const auto& c : cases) {
    const StarHint hint = StarHintFor(c.pieces, c.subStars, row, c.gold);
    EXPECT_EQ(hint.key, c.hint.key) << c.pieces << " " << c.gold;
    EXPECT_EQ(hint.pieces, c.hint.pieces);
    EXPECT_EQ(hint.percent, c.hint.percent);
    EXPECT_EQ(hint.canUpgrade, c.hint.canUpgrade);
  }
}

TEST_F(GrowthTabsTest, TheStarTabSpacesAOneStarHerosSubStarsAndStopsAtFive) {
  inventory.OwnedMemoryPieceInfo.MemoryPieceList = {{.Id = kHero, .Count = 20}};
  auto& info = Info();
  auto& subStar = *Find(info, "Tab Panel 3/Sub Stars/Sub Star 3").GetComponent<engine::ui::UiRect>();
  // An arbitrary position that the layout step would not produce. It shows whether the tab moved
  // the sub-star or left it alone.
  subStar.rect.anchoredPosition.x = 7;
  info.OnTabButtonClicked(UIPopupCharacterInfo::kStarTab);
  EXPECT_EQ(subStar.rect.anchoredPosition.x, 3 * StarTab::kSubStarStep);
  EXPECT_EQ(Text(info, "Tab Panel 3/Memory Piece Info"), "20/20");
  EXPECT_TRUE(Enabled(info, "Tab Panel 3/Star Upgrade Button")) << "exactly the pieces and gold";

  // The next star now asks for 30 pieces, and the 20 held no longer suffice.
  hero->GrowthInfo.Star = 2;
  subStar.rect.anchoredPosition.x = 7;
  info.Refresh();
  EXPECT_EQ(subStar.rect.anchoredPosition.x, 7) << "other star counts leave the sub-stars where they are";
  EXPECT_FALSE(Enabled(info, "Tab Panel 3/Star Upgrade Button"));

  hero->GrowthInfo.Star = 5;
  info.Refresh();
  EXPECT_EQ(Text(info, "Tab Panel 3/Memory Piece Info"), "-");
  EXPECT_FALSE(Shown(info, "Tab Panel 3/Star Up Info Text"));
  EXPECT_FALSE(Enabled(info, "Tab Panel 3/Star Upgrade Button"));
  EXPECT_TRUE(Shown(info, "Tab Panel 3/Stars/Star List/Star 5"));
}

TEST_F(GrowthTabsTest, TheStarTabWritesTheGoldOwnedAsAPlainNumber) {
  inventory.Gold = 1234567;
  auto& info = Info();
  info.OnTabButtonClicked(UIPopupCharacterInfo::kStarTab);
  // Searches the whole world by node name, unlike Find, which starts inside the popup. The
  // spelling has to match the layout's node.
  EXPECT_EQ(world.FindNode("Onwed Gold")->GetComponent<engine::ui::Label>()->text, "1234567");
}

}  // namespace
}  // namespace lumenfort
