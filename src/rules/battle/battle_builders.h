#pragma once

#include <optional>
#include <string>

#include "rules/battle/battle_model.h"

namespace lumenfort {

class BalanceTables;

// What the player brings to every battle besides the team: the adventure group and temples, and the guild
// level for guild battles and raids.
struct AllySupport {
  int adventureGroupLevel = 0;
  std::optional<TempleListModel> templeData;
  int guildLevel = 0;
};

// A fresh battle record for each mode, with the mode's fixed map and floor numbers, its flag, both teams
// and the buffs of both sides. Adventure-group levels count twice as buffs; guild levels count once.
BattleModel BuildTowerBattle(const AllySupport& ally, Characters allyList, Characters enemyList,
                             int enemyBuffPower, int floorIndex);
BattleModel BuildMineBattle(const AllySupport& ally, Characters allyList, Characters enemyList,
                            int enemyAdventureGroupPower, std::optional<TempleListModel> enemyTempleData,
                            int floorIndex);
BattleModel BuildGuildRaid(const AllySupport& ally, Characters allyList, const std::string& bossId,
                           int bossMaxHP, int bossHP, int bossTraitIndex, int bossTraitPower);
BattleModel BuildGuildArenaBattle(const AllySupport& ally, Characters allyList, Characters enemyList,
                                  int enemyGuildPower, int enemyAdventureGroupPower,
                                  std::optional<TempleListModel> enemyTempleData);
BattleModel BuildArenaBattle(const AllySupport& ally, Characters allyList, Characters enemyList,
                             int enemyAdventureGroupPower, std::optional<TempleListModel> enemyTempleData);
// The twelve enemies are the opponent's three teams of four, in order; fewer throw std::invalid_argument.
BattleModel BuildChampionArenaBattle(const AllySupport& ally, Characters allyListFirst,
                                     Characters allyListSecond, Characters allyListThird,
                                     const Characters& enemyList, int enemyAdventureGroupPower,
                                     std::optional<TempleListModel> enemyTempleData);
// Dungeons generate their three waves from the balance tables (see BattleModel::BuildEnemyLists).
BattleModel BuildDungeonMainBattle(const AllySupport& ally, Characters characterList, int dungeonIndex,
                                   int floorIndex, bool isHard, const BalanceTables& tables);
BattleModel BuildDungeonSpecialBattle(const AllySupport& ally, Characters characterList, int dungeonIndex,
                                      int floorIndex, const BalanceTables& tables);

}  // namespace lumenfort
