/*
 * Checks the functions that turn an upgrade into an UpgradeEffect: which flash to play, its tier,
 * the row and cell to pulse, whether the rank-up show runs and whether a sound plays. They need no
 * popup or scene, so each result is compared as a whole value. Fields left out of an expected
 * value keep their defaults, so an effect that sets something extra fails too.
 */
#include "screens/characters/info/upgrade_effects.h"

#include <gtest/gtest.h>

namespace lumenfort {
namespace {

// The levels go in by place number, Slot1 to Slot6, which is not the order of the cells on screen.
CharacterInstanceModel HeroWithGear(int rank, std::array<int, 6> levels) {
  CharacterInstanceModel hero;
  hero.SetCharacterRank(rank);
  hero.SlotInfo = {.Slot1 = levels[0],
                   .Slot2 = levels[1],
                   .Slot3 = levels[2],
                   .Slot4 = levels[3],
                   .Slot5 = levels[4],
                   .Slot6 = levels[5]};
  return hero;
}

// The levels are those after the upgrade. At rank 1 with {2, 2, 2, 2, 1, 1} two places are still
// behind, so a flash of tier 1 + 1 = 2 plays; once all six equal the rank, the show takes over.
TEST(UpgradeEffects, AGearLevelFlashesOneTierAboveTheRankUntilTheSixthCompletesItAndPulsesItsCellOnScreen) {
  // The helmet is the fifth cell on screen, though the fourth place.
  const UpgradeEffect flash = GearUpgradeEffect(HeroWithGear(1, {2, 2, 2, 2, 1, 1}), ItemSlotType::Helmet);
  EXPECT_EQ(flash, (UpgradeEffect{.flash = UpgradeType::GEAR_UP,
                                  .tier = 2,
                                  .blinkRow = BlinkRow::Gear,
                                  .blinkIndex = 4,
                                  .sound = true}));
  // The sixth level raised the rank to 2: the show replaces the flash, the cell still pulses.
  const UpgradeEffect show = GearUpgradeEffect(HeroWithGear(2, {2, 2, 2, 2, 2, 2}), ItemSlotType::SubWeapon);
  EXPECT_EQ(show,
            (UpgradeEffect{.rankUpShow = true, .blinkRow = BlinkRow::Gear, .blinkIndex = 3, .sound = true}));
  // A value that is no place has no cell to pulse.
  EXPECT_EQ(GearUpgradeEffect(HeroWithGear(0, {1, 0, 0, 0, 0, 0}), static_cast<ItemSlotType>(9)).blinkRow,
            BlinkRow::None);
}

TEST(UpgradeEffects, PotionsSkillsAndStarsShowTheirFlashAndPulse) {
  struct Case {
    const char* what;
    UpgradeEffect got;
    UpgradeEffect want;
  };
  // Potion size sets both tier and cell: small gives 0, big gives 2. Skills count from one and
  // cells from zero, so skill 3 pulses cell 2. Automatic use may touch several cells, so it pulses
  // none and plays the skill flash, for potions as well.
  const Case cases[] = {
      {"no experience taken", PotionUpgradeEffect(ExpPotionType::BIG, false, false), {}},
      {"small potion",
       PotionUpgradeEffect(ExpPotionType::SMALL, true, false),
       {.flash = UpgradeType::EXP_UP, .tier = 0, .blinkRow = BlinkRow::Exp, .blinkIndex = 0, .sound = true}},
      {"big potion",
       PotionUpgradeEffect(ExpPotionType::BIG, true, false),
       {.flash = UpgradeType::EXP_UP, .tier = 2, .blinkRow = BlinkRow::Exp, .blinkIndex = 2, .sound = true}},
      {"automatic potions",
       PotionUpgradeEffect(ExpPotionType::BIG, true, true),
       {.flash = UpgradeType::SKILL_UP, .sound = true}},
      {"third skill",
       SkillUpgradeEffect(3, false),
       {.flash = UpgradeType::SKILL_UP, .blinkRow = BlinkRow::Skill, .blinkIndex = 2, .sound = true}},
      {"automatic skills", SkillUpgradeEffect(0, true), {.flash = UpgradeType::SKILL_UP, .sound = true}},
      {"star", StarUpgradeEffect(), {.flash = UpgradeType::STAR_UP, .sound = true}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

}  // namespace
}  // namespace lumenfort
