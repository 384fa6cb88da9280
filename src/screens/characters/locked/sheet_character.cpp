/*
 * Builds the hero for display from the inventory first and the catalogue second, and returns a
 * value of its own instead of a pointer into either.
 */
#include "screens/characters/locked/sheet_character.h"

#include <algorithm>

#include "rules/growth/upgrade_rules.h"

namespace lumenfort {

std::optional<CharacterInstanceModel> SheetCharacter(std::string_view characterId,
                                                     const InventoryModel& inventory,
                                                     const CatalogModel& catalog,
                                                     const SettingModel& setting) {
  // Ownership is tested before the catalogue, so a hero found in both keeps its real growth and is
  // not raised to the maximum.
  if (const CharacterPtr owned = inventory.GetPurchasedCharacterInfo(characterId)) return *owned;
  const bool listed = std::ranges::any_of(catalog.CharacterList, [&](const CharacterPtr& hero) {
    return hero && hero->CharacterId == characterId;
  });
  if (!listed) return std::nullopt;
  CharacterInstanceModel top;
  top.CharacterId = std::string(characterId);
  top.GrowthInfo = {.Star = kMaxStar, .SubStar = 0, .Rank = setting.MaxRank, .Level = setting.MaxLevel};
  top.SkillGrowthInfo = {
      .Skill1Level = setting.MaxLevel, .Skill2Level = setting.MaxLevel, .Skill3Level = setting.MaxLevel};
  // Gear follows the rank cap, not the level cap: with MaxRank 5 and MaxLevel 60, the six slots
  // hold 5 while the skills hold 60.
  const int gear = setting.MaxRank;
  top.SlotInfo = {.Slot1 = gear, .Slot2 = gear, .Slot3 = gear, .Slot4 = gear, .Slot5 = gear, .Slot6 = gear};
  return top;
}

}  // namespace lumenfort
