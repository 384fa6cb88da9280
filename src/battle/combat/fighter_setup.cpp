/*
 * Turns the battle record and the balance tables into fighters that can take the field. The buffs
 * picked for a side feed into the building of its fighters, where the stat row leads to three
 * skill rows and both fill one new Fighter. The listing of skill ids reads the same tables but
 * passes over gaps that make the building throw.
 */
#include "battle/combat/fighter_setup.h"

#include <algorithm>
#include <memory>

#include "battle/combat/fighter.h"
#include "rules/balance/balance_tables.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

SideBuffs BuffsFor(const BattleModel& record, bool isAlly) {
  const auto& temples = isAlly ? record.AllyTempleData : record.EnemyTempleData;
  // The temple pointer leads into the record's own data, so the record must outlive these buffs.
  SideBuffs buffs{
      .adventureGroupBuff = isAlly ? record.AllyAdventureGroupBuffPower : record.EnemyAdventureGroupBuffPower,
      .templeData = temples ? &*temples : nullptr};
  if (record.IsGuildArena || record.IsGuildRaid) {
    // The guild check comes first, so a record flagged as both guild and tower battle gets no
    // tower buff.
    buffs.guildBuff = isAlly ? record.AllyGuildBuffPower : record.EnemyGuildBuffPower;
  } else if (record.IsTowerBattle && !isAlly) {
    buffs.enemyTowerBuff = record.EnemyTowerBuffPower;
  }
  return buffs;
}

FighterPtr MakeFighter(const CharacterInstanceModel& character, const BalanceTables& tables, int slotIndex,
                       bool isAlly, const SideBuffs& buffs, std::span<const int> templeBuffValueTable) {
  const CharacterStatInfoModel* stat = tables.GetCharacterStat(character.CharacterId);
  if (stat == nullptr) throw BalanceError("no stat row for " + character.CharacterId);
  std::vector<SkillInfoModel> skills;
  for (const std::string* skillId : {&stat->Skill1, &stat->Skill2, &stat->Skill3}) {
    const SkillInfoModel* skill = tables.GetSkill(*skillId);
    if (skill == nullptr) throw BalanceError("no skill row " + *skillId + " for " + character.CharacterId);
    // The row is copied, and index 0 holds Skill1, so the order of the ids above sets the slots.
    skills.push_back(*skill);
  }
  auto fighter = std::make_shared<Fighter>();
  fighter->Identity.Init(character, tables, slotIndex, isAlly, buffs, templeBuffValueTable);
  fighter->Action.Init(std::move(skills));
  return fighter;
}

std::vector<std::string> SkillIdsOf(const BattleModel& record, const BalanceTables& tables) {
  std::vector<std::string> ids;
  for (const auto* teams : {&record.CharacterList, &record.EnemyList})
    for (const Characters& team : *teams)
      for (const CharacterPtr& character : team) {
        const CharacterStatInfoModel* stat =
            character ? tables.GetCharacterStat(character->CharacterId) : nullptr;
        if (!stat) continue;
        // Teams with skills a, b, c and then b, c, d yield a, b, c, d; an empty id is dropped.
        for (const std::string* skillId : {&stat->Skill1, &stat->Skill2, &stat->Skill3})
          if (!skillId->empty() && std::ranges::find(ids, *skillId) == ids.end()) ids.push_back(*skillId);
      }
  return ids;
}

}  // namespace lumenfort
