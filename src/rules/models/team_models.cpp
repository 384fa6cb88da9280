/*
 * Turns the character ids in team places into owned characters sorted for battle, and sums the
 * power of three teams. Both slot models pass pointers to their own id fields to BattleOrder,
 * which resolves them through the inventory. Those pointers stay valid only while the slot model
 * lives.
 */
#include "rules/models/team_models.h"

#include <algorithm>

#include "rules/models/inventory_model.h"
#include "rules/stat_math.h"

namespace lumenfort {

namespace {
constexpr int kTeamSize = 4;
}

Characters BattleOrder(std::span<const std::string* const> places, const InventoryModel& inventory,
                       const BalanceTables& tables) {
  // Holds row and defence worked out once per character, so the sort need not recompute them at
  // each comparison.
  struct Placed {
    CharacterPtr character;
    int position;
    int defence;
  };
  std::vector<Placed> placed;
  for (const std::string* id : places) {
    CharacterPtr character = inventory.GetPurchasedCharacterInfo(*id);
    if (!character) continue;
    const int position = character->SortOrderByPosition(tables);
    // Widening the first term makes the addition 64-bit, so two large defences cannot overflow
    // before Saturated returns an int.
    const int defence =
        Saturated(std::int64_t{character->CurrentPDEF(tables)} + character->CurrentMDEF(tables));
    placed.push_back({std::move(character), position, defence});
  }
  // One stable sort on both keys gives what sorting by defence and then, stably, by row gives.
  std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
    // Position 0 with defence 50 precedes position 1 with defence 900; within one position, 900
    // precedes 50.
    return a.position != b.position ? a.position < b.position : a.defence > b.defence;
  });
  Characters order;
  for (Placed& entry : placed) order.push_back(std::move(entry.character));
  return order;
}

Characters CharacterSlotModel::ToCharacterInstanceModelList(const InventoryModel& inventory,
                                                            const BalanceTables& tables) const {
  const std::string* const places[] = {&Slot1, &Slot2, &Slot3, &Slot4};
  return BattleOrder(places, inventory, tables);
}

// The order listed here decides which team a slot belongs to, since Team slices it by index.
std::array<const std::string*, 12> ThreeTeamCharacterSlotModel::Places() const {
  return {&Slot1, &Slot2, &Slot3, &Slot4, &Slot5, &Slot6, &Slot7, &Slot8, &Slot9, &Slot10, &Slot11, &Slot12};
}

Characters ThreeTeamCharacterSlotModel::Team(int team, const InventoryModel& inventory,
                                             const BalanceTables& tables) const {
  const auto places = Places();
  // Team 2 starts at offset (2 - 1) * 4 = 4 and takes Slot5 to Slot8; a team outside 1 to 3 would
  // leave the array.
  return BattleOrder(std::span(places).subspan((team - 1) * kTeamSize, kTeamSize), inventory, tables);
}

Characters ThreeTeamCharacterSlotModel::FirstTeamCharacterInstanceModelList(
    const InventoryModel& inventory, const BalanceTables& tables) const {
  return Team(1, inventory, tables);
}

Characters ThreeTeamCharacterSlotModel::SecondTeamCharacterInstanceModelList(
    const InventoryModel& inventory, const BalanceTables& tables) const {
  return Team(2, inventory, tables);
}

Characters ThreeTeamCharacterSlotModel::ThirdTeamCharacterInstanceModelList(
    const InventoryModel& inventory, const BalanceTables& tables) const {
  return Team(3, inventory, tables);
}

bool ThreeTeamCharacterSlotModel::IsCharacterInSlots(std::string_view characterId) const {
  return std::ranges::any_of(Places(), [&](const std::string* place) { return *place == characterId; });
}

int ThreeTeamCharacterSlotModel::GetTotalPower(const InventoryModel& inventory, int adventureGroupLevel,
                                               const TempleListModel* templeData,
                                               std::span<const int> templeBuffValueTable,
                                               const BalanceTables& tables) const {
  // Summed in 64 bits and narrowed once at the end, so twelve large powers cannot overflow on the
  // way.
  std::int64_t total = 0;
  for (const std::string* id : Places()) {
    if (const CharacterPtr character = inventory.GetPurchasedCharacterInfo(*id)) {
      total += character->GetCurrentPowerWithBuffs(2 * adventureGroupLevel, 0, templeData,
                                                   templeBuffValueTable, tables);
    }
  }
  return Saturated(total);
}

}  // namespace lumenfort
