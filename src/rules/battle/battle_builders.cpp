/*
 * Assembles the battle record of each game mode. The builders start from NewBattle, which sets the
 * floor, the map and the ally's buffs, then add the ally teams, the mode's flag and the opponent's
 * side. Modes with a given opponent hand ready teams to BuildEnemyLists. The dungeon builders hand
 * it the balance tables instead, and the record generates its waves from the floor, dungeon and
 * flags set so far, so that call must come last.
 */
#include "rules/battle/battle_builders.h"

#include <stdexcept>

namespace lumenfort {
namespace {

constexpr int kRaidFloor = 99;
constexpr int kChampionTeamSize = 4;
constexpr int kChampionTeamCount = 3;

// The map each raid boss is fought on; other bosses use the default.
struct RaidMap {
  std::string_view bossId;
  int dungeonIndex;
};
constexpr RaidMap kRaidMaps[] = {{"boss_001", 5}, {"boss_002", 2}};
constexpr int kDefaultRaidMap = 3;

// Leaves the mode flags and team lists at their defaults, so a builder sets only what its mode
// adds. An adventure-group level of 10 is stored as 20. The guild level is not applied here,
// because only the guild modes use it.
BattleModel NewBattle(const AllySupport& ally, int floorIndex, int dungeonIndex) {
  BattleModel battle;
  battle.FloorIndex = floorIndex;
  battle.DungeonIndex = dungeonIndex;
  battle.AllyAdventureGroupBuffPower = ally.adventureGroupLevel * 2;
  battle.AllyTempleData = ally.templeData;
  return battle;
}

// Doubles the opponent's value just as NewBattle doubles the ally's, so callers pass it undoubled:
// 7 is stored as 14.
void SetOpponent(BattleModel& battle, int enemyAdventureGroupPower, std::optional<TempleListModel> temples) {
  battle.EnemyAdventureGroupBuffPower = enemyAdventureGroupPower * 2;
  battle.EnemyTempleData = std::move(temples);
}

}  // namespace

// The enemy buff is stored as given, without doubling. SetOpponent is not called, so the enemy's
// adventure-group and temple fields keep their defaults.
BattleModel BuildTowerBattle(const AllySupport& ally, Characters allyList, Characters enemyList,
                             int enemyBuffPower, int floorIndex) {
  BattleModel battle = NewBattle(ally, floorIndex, 1);
  battle.CharacterList.push_back(std::move(allyList));
  battle.IsTowerBattle = true;
  battle.EnemyTowerBuffPower = enemyBuffPower;
  battle.BuildEnemyLists(std::move(enemyList));
  return battle;
}

BattleModel BuildMineBattle(const AllySupport& ally, Characters allyList, Characters enemyList,
                            int enemyAdventureGroupPower, std::optional<TempleListModel> enemyTempleData,
                            int floorIndex) {
  BattleModel battle = NewBattle(ally, floorIndex, 1);
  battle.CharacterList.push_back(std::move(allyList));
  battle.IsMineBattle = true;
  SetOpponent(battle, enemyAdventureGroupPower, std::move(enemyTempleData));
  battle.BuildEnemyLists(std::move(enemyList));
  return battle;
}

// EnemyList stays empty in a raid: the boss is described by its id, hit points and trait fields
// alone.
BattleModel BuildGuildRaid(const AllySupport& ally, Characters allyList, const std::string& bossId,
                           int bossMaxHP, int bossHP, int bossTraitIndex, int bossTraitPower) {
  // A boss missing from the list keeps the default: "boss_002" is fought on map 2, "boss_003" on
  // map 3.
  int map = kDefaultRaidMap;
  for (const RaidMap& raidMap : kRaidMaps) {
    if (bossId == raidMap.bossId) map = raidMap.dungeonIndex;
  }
  BattleModel battle = NewBattle(ally, kRaidFloor, map);
  battle.CharacterList.push_back(std::move(allyList));
  battle.IsGuildRaid = true;
  battle.AllyGuildBuffPower = ally.guildLevel;
  battle.BossId = bossId;
  battle.BossMaxHP = bossMaxHP;
  battle.BossHP = bossHP;
  battle.BossTraitIndex = bossTraitIndex;
  battle.BossTraitPower = bossTraitPower;
  return battle;
}

BattleModel BuildGuildArenaBattle(const AllySupport& ally, Characters allyList, Characters enemyList,
                                  int enemyGuildPower, int enemyAdventureGroupPower,
                                  std::optional<TempleListModel> enemyTempleData) {
  // Map 2 keeps the guild arena apart from the other two arenas: all three build an "arena_" id
  // from this number, and the others pass 1.
  BattleModel battle = NewBattle(ally, 1, 2);
  battle.CharacterList.push_back(std::move(allyList));
  battle.IsGuildArena = true;
  battle.AllyGuildBuffPower = ally.guildLevel;
  battle.EnemyGuildBuffPower = enemyGuildPower;
  SetOpponent(battle, enemyAdventureGroupPower, std::move(enemyTempleData));
  battle.BuildEnemyLists(std::move(enemyList));
  return battle;
}

BattleModel BuildArenaBattle(const AllySupport& ally, Characters allyList, Characters enemyList,
                             int enemyAdventureGroupPower, std::optional<TempleListModel> enemyTempleData) {
  BattleModel battle = NewBattle(ally, 1, 1);
  battle.CharacterList.push_back(std::move(allyList));
  battle.IsArena = true;
  SetOpponent(battle, enemyAdventureGroupPower, std::move(enemyTempleData));
  battle.BuildEnemyLists(std::move(enemyList));
  return battle;
}

BattleModel BuildChampionArenaBattle(const AllySupport& ally, Characters allyListFirst,
                                     Characters allyListSecond, Characters allyListThird,
                                     const Characters& enemyList, int enemyAdventureGroupPower,
                                     std::optional<TempleListModel> enemyTempleData) {
  // Checked before the list is cut, since the iterators below would run past the end of a shorter
  // one. A longer list is accepted and its tail ignored: of 14 enemies, entries 12 and 13 are not
  // used.
  if (enemyList.size() < std::size_t{kChampionTeamSize * kChampionTeamCount}) {
    throw std::invalid_argument("a champion-arena opponent needs three teams of four");
  }
  BattleModel battle = NewBattle(ally, 1, 1);
  battle.CharacterList.push_back(std::move(allyListFirst));
  battle.CharacterList.push_back(std::move(allyListSecond));
  battle.CharacterList.push_back(std::move(allyListThird));
  battle.IsChampionArena = true;
  SetOpponent(battle, enemyAdventureGroupPower, std::move(enemyTempleData));
  // Team k takes entries 4k to 4k + 3, so team 2 takes entries 8 to 11.
  const auto team = [&](int k) {
    const auto first = enemyList.begin() + k * kChampionTeamSize;
    return Characters(first, first + kChampionTeamSize);
  };
  battle.BuildEnemyLists(team(0), team(1), team(2));
  return battle;
}

BattleModel BuildDungeonMainBattle(const AllySupport& ally, Characters characterList, int dungeonIndex,
                                   int floorIndex, bool isHard, const BalanceTables& tables) {
  BattleModel battle = NewBattle(ally, floorIndex, dungeonIndex);
  battle.CharacterList.push_back(std::move(characterList));
  battle.IsHard = isHard;
  // Reads IsHard, which raises the floor used for growth and doubles the levels; setting the flag
  // after this call would give normal-mode enemies.
  battle.BuildEnemyLists(tables);
  return battle;
}

BattleModel BuildDungeonSpecialBattle(const AllySupport& ally, Characters characterList, int dungeonIndex,
                                      int floorIndex, const BalanceTables& tables) {
  BattleModel battle = NewBattle(ally, floorIndex, dungeonIndex);
  battle.CharacterList.push_back(std::move(characterList));
  // Must be set before the waves are built: it selects both the growth floor and the "special_"
  // monster row. Without it the enemies would come from a "dungeon_" row.
  battle.IsSpecial = true;
  battle.BuildEnemyLists(tables);
  return battle;
}

}  // namespace lumenfort
