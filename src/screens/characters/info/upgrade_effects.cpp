/*
 * Translates an upgrade into an UpgradeEffect value, with one function for each kind of upgrade.
 * The functions keep no state and play nothing themselves; the caller gets a plain description to
 * act on. The gear case is the only one that looks at the hero, comparing the levels from
 * GearLevel with the rank.
 */
#include "screens/characters/info/upgrade_effects.h"

#include <algorithm>

namespace lumenfort {

namespace {

constexpr int kSkillCount = 3;

}  // namespace

// The cell is the position in kGearDisplayOrder: SubWeapon gives 3 and Helmet gives 4.
std::optional<int> GearDisplayIndex(ItemSlotType slot) {
  const auto found = std::ranges::find(kGearDisplayOrder, slot);
  if (found == kGearDisplayOrder.end()) return std::nullopt;
  return static_cast<int>(found - kGearDisplayOrder.begin());
}

int GearLevel(const CharacterInstanceModel& hero, ItemSlotType slot) {
  switch (slot) {
    case ItemSlotType::MainWeapon: return hero.SlotMainWeaponUpgrade();
    case ItemSlotType::SubWeapon: return hero.SlotSubWeaponUpgrade();
    case ItemSlotType::Costume: return hero.SlotCostumeUpgrade();
    case ItemSlotType::Helmet: return hero.SlotHelmetUpgrade();
    case ItemSlotType::Accessory: return hero.SlotAccessoryUpgrade();
    case ItemSlotType::Relic: return hero.SlotRelicUpgrade();
  }
  // Reached only by a value that is none of the six places.
  return 0;
}

UpgradeEffect GearUpgradeEffect(const CharacterInstanceModel& hero, ItemSlotType slot) {
  const int rank = hero.CharacterRank();
  UpgradeEffect effect{.sound = true};
  // With rank 5 and all six places at 5 the show plays. With rank 4 and one place already at 5 the
  // test fails, and the flash gets tier 5.
  effect.rankUpShow = std::ranges::all_of(kGearDisplayOrder,
                                          [&](ItemSlotType place) { return GearLevel(hero, place) == rank; });
  if (!effect.rankUpShow) {
    effect.flash = UpgradeType::GEAR_UP;
    effect.tier = rank + 1;
  }
  // The pulse is set with the rank-up show as well as with the flash.
  if (const std::optional<int> cell = GearDisplayIndex(slot)) {
    effect.blinkRow = BlinkRow::Gear;
    effect.blinkIndex = *cell;
  }
  return effect;
}

UpgradeEffect PotionUpgradeEffect(ExpPotionType type, bool didGetExp, bool isAutoUse) {
  if (!didGetExp) return {};
  if (isAutoUse) return {.flash = UpgradeType::SKILL_UP, .sound = true};
  // The enum's number serves as both tier and cell index, so reordering ExpPotionType would change
  // both.
  const int size = static_cast<int>(type);
  return {.flash = UpgradeType::EXP_UP,
          .tier = size,
          .blinkRow = BlinkRow::Exp,
          .blinkIndex = size,
          .sound = true};
}

UpgradeEffect SkillUpgradeEffect(int skillNumber, bool isAutoUpgrade) {
  UpgradeEffect effect{.flash = UpgradeType::SKILL_UP, .sound = true};
  // Skills 1 to 3 map to cells 0 to 2. An automatic upgrade or another number keeps the flash and
  // sound but pulses no cell.
  if (!isAutoUpgrade && skillNumber >= 1 && skillNumber <= kSkillCount) {
    effect.blinkRow = BlinkRow::Skill;
    effect.blinkIndex = skillNumber - 1;
  }
  return effect;
}

UpgradeEffect StarUpgradeEffect() {
  return {.flash = UpgradeType::STAR_UP, .sound = true};
}

}  // namespace lumenfort
