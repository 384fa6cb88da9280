/*
 * Turns the numbered columns of the dungeon rows into values that a caller can pick by slot name
 * or wave number.
 */
#include "rules/balance/dungeon_rows.h"

namespace lumenfort {

MobSlot DungeonMobInfoModel::SlotNamed(std::string_view slotName) const {
  const MobSlot slots[] = {
      {Slot1, Slot1StartRank, Slot1EndRank, Slot1StartLevel, Slot1EndLevel},
      {Slot2, Slot2StartRank, Slot2EndRank, Slot2StartLevel, Slot2EndLevel},
      {Slot3, Slot3StartRank, Slot3EndRank, Slot3StartLevel, Slot3EndLevel},
      {Slot4, Slot4StartRank, Slot4EndRank, Slot4StartLevel, Slot4EndLevel},
      {Slot5, Slot5StartRank, Slot5EndRank, Slot5StartLevel, Slot5EndLevel},
  };
  // The order must match the array above, because a name's index here picks the slot there.
  constexpr std::string_view kNames[] = {"Slot1", "Slot2", "Slot3", "Slot4", "Slot5"};
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (slotName == kNames[i]) return slots[i];
  }
  // An unknown name raises no error: "Slot6", an empty text and "slot1" in lower case all end
  // here.
  return {Slot6, Slot6StartRank, Slot6EndRank, Slot6StartLevel, Slot6EndLevel};
}

std::array<std::string, 4> DungeonMobPatternInfoModel::WavePositions(int wave) const {
  if (wave == 1) return {Wave1Position1, Wave1Position2, Wave1Position3, Wave1Position4};
  if (wave == 2) return {Wave2Position1, Wave2Position2, Wave2Position3, Wave2Position4};
  return {Wave3Position1, Wave3Position2, Wave3Position3, Wave3Position4};
}

}  // namespace lumenfort
