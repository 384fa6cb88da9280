/*
 * Builds the battle record of each mode and leaves it in BattleData for the battle scene. Every
 * builder method gathers the player's support, hands it with the teams and the mode's numbers to
 * the free function of the same name, and replaces the previous record whole. The dungeon modes
 * pass the balance tables instead of an enemy list. When a free builder throws, the assignment is
 * not reached and the earlier record stays.
 */
#include "core/managers/inter_scene_manager.h"

#include "core/managers/balance_info_manager.h"
#include "core/managers/scene_controllers.h"
#include "rules/battle/battle_builders.h"

namespace lumenfort {
namespace {

// Without a gateway the support goes out with its default values.
AllySupport PlayerSupport() {
  AllySupport support;
  if (const GatewayState* gateway = GatewayState::Instance()) {
    support.adventureGroupLevel = gateway->AdventureGroupLevel();
    support.templeData = gateway->TempleData();
    support.guildLevel = gateway->GuildLevel();
  }
  return support;
}

// The result is a reference, so the fallback is static and outlives the call. With no manager the
// dungeon builders get these empty tables and run into missing rows.
const BalanceTables& CurrentTables() {
  static const BalanceTables kEmpty;
  const BalanceInfoManager* balance = BalanceInfoManager::Instance();
  return balance ? balance->Tables() : kEmpty;
}

}  // namespace

void InterSceneManager::BuildTowerBattle(Characters allyList, Characters enemyList, int enemyBuffPower,
                                         int floorIndex) {
  // The namespace prefix is needed: inside the class the bare name finds this method, which hides
  // the free function.
  BattleData = lumenfort::BuildTowerBattle(PlayerSupport(), std::move(allyList), std::move(enemyList),
                                           enemyBuffPower, floorIndex);
}

void InterSceneManager::BuildMineBattle(Characters allyList, Characters enemyList,
                                        int enemyAdventureGroupPower,
                                        std::optional<TempleListModel> enemyTempleData, int floorIndex) {
  // The enemy's temple data may be absent; an empty optional is passed on as it is.
  BattleData = lumenfort::BuildMineBattle(PlayerSupport(), std::move(allyList), std::move(enemyList),
                                          enemyAdventureGroupPower, std::move(enemyTempleData), floorIndex);
}

void InterSceneManager::BuildGuildRaid(Characters allyList, const std::string& bossId, int bossMaxHP,
                                       int bossHP, int bossTraitIndex, int bossTraitPower) {
  // Four plain ints follow the boss id, so swapping two of them, such as the maximum and the
  // current HP, would still compile.
  BattleData = lumenfort::BuildGuildRaid(PlayerSupport(), std::move(allyList), bossId, bossMaxHP, bossHP,
                                         bossTraitIndex, bossTraitPower);
}

void InterSceneManager::BuildGuildArenaBattle(Characters allyList, Characters enemyList, int enemyGuildPower,
                                              int enemyAdventureGroupPower,
                                              std::optional<TempleListModel> enemyTempleData) {
  // Guild power goes before adventure group power; both are ints, so only their order tells them
  // apart.
  BattleData =
      lumenfort::BuildGuildArenaBattle(PlayerSupport(), std::move(allyList), std::move(enemyList),
                                       enemyGuildPower, enemyAdventureGroupPower, std::move(enemyTempleData));
}

void InterSceneManager::BuildArenaBattle(Characters allyList, Characters enemyList,
                                         int enemyAdventureGroupPower,
                                         std::optional<TempleListModel> enemyTempleData) {
  BattleData = lumenfort::BuildArenaBattle(PlayerSupport(), std::move(allyList), std::move(enemyList),
                                           enemyAdventureGroupPower, std::move(enemyTempleData));
}

void InterSceneManager::BuildChampionArenaBattle(Characters allyListFirst, Characters allyListSecond,
                                                 Characters allyListThird, const Characters& enemyList,
                                                 int enemyAdventureGroupPower,
                                                 std::optional<TempleListModel> enemyTempleData) {
  // The ally teams arrive as three lists, the enemy's as one. With eleven enemies the builder
  // throws and BattleData keeps the battle before.
  BattleData = lumenfort::BuildChampionArenaBattle(
      PlayerSupport(), std::move(allyListFirst), std::move(allyListSecond), std::move(allyListThird),
      enemyList, enemyAdventureGroupPower, std::move(enemyTempleData));
}

void InterSceneManager::BuildDungeonMainBattle(Characters characterList, int dungeonIndex, int floorIndex,
                                               bool isHard) {
  // A BalanceError is not caught here, so the caller has to handle it.
  BattleData = lumenfort::BuildDungeonMainBattle(PlayerSupport(), std::move(characterList), dungeonIndex,
                                                 floorIndex, isHard, CurrentTables());
}

void InterSceneManager::BuildDungeonSpecialBattle(Characters characterList, int dungeonIndex,
                                                  int floorIndex) {
  BattleData = lumenfort::BuildDungeonSpecialBattle(PlayerSupport(), std::move(characterList), dungeonIndex,
                                                    floorIndex, CurrentTables());
}

}  // namespace lumenfort
