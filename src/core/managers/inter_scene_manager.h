#pragma once

#include <optional>
#include <string>

#include "core/managers/instance.h"
#include "engine/scene/component.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

// What the menu and the battle scene hand each other across a scene change: the battle to fight, how it
// ended, and which menu popups to open again afterwards. Each battle mode has a builder that makes a
// fresh battle record with the player's own buffs, read from the gateway at the moment of building.
// Before the first battle the record has floor 0, which the battle reads as no battle at all.
class InterSceneManager : public engine::Component, public Reachable<InterSceneManager> {
 public:
  ReOpenModel ReOpenData;
  BattleModel BattleData;
  BattleResultModel BattleResult;

  void BuildTowerBattle(Characters allyList, Characters enemyList, int enemyBuffPower, int floorIndex);
  void BuildMineBattle(Characters allyList, Characters enemyList, int enemyAdventureGroupPower,
                       std::optional<TempleListModel> enemyTempleData, int floorIndex);
  void BuildGuildRaid(Characters allyList, const std::string& bossId, int bossMaxHP, int bossHP,
                      int bossTraitIndex, int bossTraitPower);
  void BuildGuildArenaBattle(Characters allyList, Characters enemyList, int enemyGuildPower,
                             int enemyAdventureGroupPower, std::optional<TempleListModel> enemyTempleData);
  void BuildArenaBattle(Characters allyList, Characters enemyList, int enemyAdventureGroupPower,
                        std::optional<TempleListModel> enemyTempleData);
  // Needs the opponent's twelve characters; fewer throw std::invalid_argument.
  void BuildChampionArenaBattle(Characters allyListFirst, Characters allyListSecond, Characters allyListThird,
                                const Characters& enemyList, int enemyAdventureGroupPower,
                                std::optional<TempleListModel> enemyTempleData);
  // Dungeons generate their waves from the balance tables; missing rows throw BalanceError.
  void BuildDungeonMainBattle(Characters characterList, int dungeonIndex, int floorIndex, bool isHard);
  void BuildDungeonSpecialBattle(Characters characterList, int dungeonIndex, int floorIndex);
};

}  // namespace lumenfort
