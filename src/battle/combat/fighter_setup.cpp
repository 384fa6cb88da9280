#include "battle/combat/fighter_setup.h"

#include <memory>

#include "battle/combat/fighter.h"
#include "rules/balance/balance_tables.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

SideBuffs BuffsFor(const BattleModel& record, bool isAlly) {
  const auto& temples = isAlly ? record.AllyTempleData : record.EnemyTempleData;
  SideBuffs buffs{
      .adventureGroupBuff = isAlly ? record.AllyAdventureGroupBuffPower : record.EnemyAdventureGroupBuffPower,
      .templeData = temples ? &*temples : nullptr};
  if (record.IsGuildArena || record.IsGuildRaid) {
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
    skills.push_back(*skill);
  }
  auto fighter = std::make_shared<Fighter>();
  fighter->Identity.Init(character, tables, slotIndex, isAlly, buffs, templeBuffValueTable);
  fighter->Action.Init(std::move(skills));
  return fighter;
}

}  // namespace lumenfort
