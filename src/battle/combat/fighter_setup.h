#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/combat/character_identity.h"
#include "battle/combat/combat_types.h"

namespace lumenfort {

class BalanceTables;
class CharacterInstanceModel;
struct BattleModel;

// The buffs a side fights with in this battle: the guild's only in the guild battles, the tower's only for
// its monsters.
SideBuffs BuffsFor(const BattleModel& record, bool isAlly);

// A fighter ready for the field: stats with its side's buffs, and the skill rows of the character's three
// skills. Throws BalanceError when the character's stat row or one of its skills is missing.
FighterPtr MakeFighter(const CharacterInstanceModel& character, const BalanceTables& tables, int slotIndex,
                       bool isAlly, const SideBuffs& buffs, std::span<const int> templeBuffValueTable);

// The skills of every fighter that the battle may field, allies of every bout and enemies of every wave,
// each once, in the order met; characters without a stat row have none.
std::vector<std::string> SkillIdsOf(const BattleModel& record, const BalanceTables& tables);

}  // namespace lumenfort
