#pragma once

#include <array>
#include <optional>

#include "net/gateway/growth_requests.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort {

// The flashes of the growth popup, one for each kind of upgrade.
enum class UpgradeType { GEAR_UP = 0, EXP_UP, SKILL_UP, STAR_UP };

// The row of cells whose pulse marks what was raised.
enum class BlinkRow { None, Gear, Exp, Skill };

// What the growth popup shows after the backend accepted an upgrade: either the rank-up show or one
// flash of a tier, then at most one pulse, then the upgrade sound.
struct UpgradeEffect {
  bool rankUpShow = false;
  std::optional<UpgradeType> flash;
  int tier = 0;
  BlinkRow blinkRow = BlinkRow::None;
  int blinkIndex = 0;
  bool sound = false;

  friend bool operator==(const UpgradeEffect&, const UpgradeEffect&) = default;
};

// The six gear cells run in this order on screen, not in the order of the places.
inline constexpr std::array<ItemSlotType, 6> kGearDisplayOrder = {
    ItemSlotType::MainWeapon, ItemSlotType::Costume, ItemSlotType::Accessory,
    ItemSlotType::SubWeapon,  ItemSlotType::Helmet,  ItemSlotType::Relic};

// The cell of a gear place on screen; none for a value that is no place.
std::optional<int> GearDisplayIndex(ItemSlotType slot);

// The level of one gear place of the hero.
int GearLevel(const CharacterInstanceModel& hero, ItemSlotType slot);

// A gear level rose. The hero as it is now: when its six places all stand at its rank, the rank has just
// gone up and the show plays in place of the flash.
UpgradeEffect GearUpgradeEffect(const CharacterInstanceModel& hero, ItemSlotType slot);
// Potions were drunk; nothing shows when no experience was taken.
UpgradeEffect PotionUpgradeEffect(ExpPotionType type, bool didGetExp, bool isAutoUse);
// One skill (1 to 3) went up by hand, or all of them automatically.
UpgradeEffect SkillUpgradeEffect(int skillNumber, bool isAutoUpgrade);
UpgradeEffect StarUpgradeEffect();

}  // namespace lumenfort
