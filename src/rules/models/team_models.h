#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "base/record.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort {

class BalanceTables;
struct InventoryModel;

// The team kinds, one for each battle mode's team and each of the champion arena's three.
enum class SlotType {
  NONE = 0,
  DUNGEON = 1,
  ARENA = 2,
  ARENA_DEFENCE = 3,
  ARENA_GUILD = 4,
  RAID_GUILD = 5,
  MINE_1 = 6,
  MINE_2 = 7,
  MINE_3 = 8,
  MINE_4 = 9,
  TOWER = 10,
  CHAMPION_ARENA_1 = 11,
  CHAMPION_ARENA_2 = 12,
  CHAMPION_ARENA_3 = 13,
  CHAMPION_ARENA_DEFENCE_1 = 14,
  CHAMPION_ARENA_DEFENCE_2 = 15,
  CHAMPION_ARENA_DEFENCE_3 = 16,
};

// The owned characters that a team's places name, in battle order: front row first, then centre, then
// rear; within a row the higher physical plus magical defence first; within equal defence, place order.
// Places that are empty or name a character the player does not own are left out.
Characters BattleOrder(std::span<const std::string* const> places, const InventoryModel& inventory,
                       const BalanceTables& tables);

// A team of four places, each holding a character id or the empty text. Its JSON form is also the form the
// server stores and receives.
struct CharacterSlotModel {
  std::string Slot1;
  std::string Slot2;
  std::string Slot3;
  std::string Slot4;
  RECORD(CharacterSlotModel, Slot1, Slot2, Slot3, Slot4)

  Characters ToCharacterInstanceModelList(const InventoryModel& inventory, const BalanceTables& tables) const;
};

// The champion arena's three teams of four: team k is places 4k - 3 to 4k.
struct ThreeTeamCharacterSlotModel {
  std::string Slot1;
  std::string Slot2;
  std::string Slot3;
  std::string Slot4;
  std::string Slot5;
  std::string Slot6;
  std::string Slot7;
  std::string Slot8;
  std::string Slot9;
  std::string Slot10;
  std::string Slot11;
  std::string Slot12;
  RECORD(ThreeTeamCharacterSlotModel, Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7, Slot8, Slot9, Slot10,
         Slot11, Slot12)

  Characters FirstTeamCharacterInstanceModelList(const InventoryModel& inventory,
                                                 const BalanceTables& tables) const;
  Characters SecondTeamCharacterInstanceModelList(const InventoryModel& inventory,
                                                  const BalanceTables& tables) const;
  Characters ThirdTeamCharacterInstanceModelList(const InventoryModel& inventory,
                                                 const BalanceTables& tables) const;

  // Whether any of the twelve places holds exactly this id; the empty id finds an empty place.
  bool IsCharacterInSlots(std::string_view characterId) const;

  // The buffed power of every owned character in the twelve places, with the player's own adventure group
  // and temples and no guild buff; a character placed twice counts twice.
  int GetTotalPower(const InventoryModel& inventory, int adventureGroupLevel,
                    const TempleListModel* templeData, std::span<const int> templeBuffValueTable,
                    const BalanceTables& tables) const;

 private:
  std::array<const std::string*, 12> Places() const;
  Characters Team(int team, const InventoryModel& inventory, const BalanceTables& tables) const;
};

}  // namespace lumenfort
