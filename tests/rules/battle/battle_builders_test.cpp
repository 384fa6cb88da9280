/*
 * Checks that each battle builder fills the battle model for its mode: map and floor, mode flags,
 * teams, and the buffs of both sides. All builders take the same `kAlly` support, so differences
 * between the results come from the mode and its own arguments. Most tests build small teams of
 * numbered heroes and look just at the model; the dungeon test also needs balance tables, from
 * which the waves of enemies are generated.
 */
#include "rules/battle/battle_builders.h"

#include <gmock/gmock.h>

#include "rules/balance_sheets.h"

namespace lumenfort {
namespace {

// Ids are the prefix and the index, so Team(12, "e") runs from e0 to e11 and an id tells which
// place a hero came from.
Characters Team(int count, const std::string& prefix) {
  Characters team;
  for (int i = 0; i < count; ++i) {
    team.push_back(std::make_shared<CharacterInstanceModel>(prefix + std::to_string(i)));
  }
  return team;
}

// The adventure group level counts double as buff power, so 7 gives the 14 expected below; the
// guild level is taken over unchanged as 4.
const AllySupport kAlly{
    .adventureGroupLevel = 7, .templeData = TempleListModel{{{.Level = 3}}}, .guildLevel = 4};

TEST(BattleBuilders, FightRaidBossesOnTheirOwnMaps) {
  // The last case has no boss id and falls back to map 3, the same as boss_003.
  const std::pair<const char*, int> cases[] = {{"boss_001", 5}, {"boss_002", 2}, {"boss_003", 3}, {"", 3}};
  for (const auto& [bossId, map] : cases) {
    const BattleModel raid = BuildGuildRaid(kAlly, Team(4, "a"), bossId, 900, 800, 2, 30);
    EXPECT_EQ(raid.DungeonIndex, map) << bossId;
    EXPECT_EQ(raid.FloorIndex, 99);
    EXPECT_TRUE(raid.IsGuildRaid);
    EXPECT_TRUE(raid.EnemyList.empty());
    EXPECT_EQ(raid.AllyGuildBuffPower, 4);
    EXPECT_EQ(raid.AllyAdventureGroupBuffPower, 14);
    // Joins the five boss values into one text, such as boss_001,900,800,2,30, so a pair of
    // swapped arguments shows up in a single comparison.
    EXPECT_EQ(raid.BossId + "," + std::to_string(raid.BossMaxHP) + "," + std::to_string(raid.BossHP) + "," +
                  std::to_string(raid.BossTraitIndex) + "," + std::to_string(raid.BossTraitPower),
              std::string(bossId) + ",900,800,2,30");
  }
}

TEST(BattleBuilders, SplitTheChampionOpponentIntoThreeTeams) {
  Characters enemies = Team(12, "e");
  const BattleModel battle =
      BuildChampionArenaBattle(kAlly, Team(4, "a"), Team(4, "b"), Team(4, "c"), enemies, 3, std::nullopt);
  // The battle must keep its own lists of enemies: emptying the source afterwards may not change
  // the teams checked below.
  enemies.clear();
  ASSERT_EQ(battle.EnemyList.size(), 3u);
  ASSERT_EQ(battle.CharacterList.size(), 3u);
  // Twelve enemies are cut into fours in their given order, so e4 opens the second team and e11
  // closes the third.
  EXPECT_EQ(battle.EnemyList[1][0]->CharacterId, "e4");
  EXPECT_EQ(battle.EnemyList[2][3]->CharacterId, "e11");
  EXPECT_EQ(battle.CharacterList[2][0]->CharacterId, "c0");
  EXPECT_EQ(battle.EnemyAdventureGroupBuffPower, 6);
  EXPECT_TRUE(battle.IsChampionArena);
  // Eleven enemies cannot fill three teams of four, and the builder throws instead of making a
  // short one.
  EXPECT_THROW(BuildChampionArenaBattle(kAlly, {}, {}, {}, Team(11, "e"), 0, std::nullopt),
               std::invalid_argument);
}

// The guild buffs apply in the guild arena but are 0 in the tower, mine and arena battles,
// although `kAlly` has a guild level. The tower has no enemy adventure group; elsewhere its level
// is doubled, so 5 in the mine gives 10.
TEST(BattleBuilders, SetEachModesNumbersFlagsAndBuffs) {
  const TempleListModel enemyTemples{{{.Level = 9}}};
  const BattleModel tower = BuildTowerBattle(kAlly, Team(4, "a"), Team(4, "t"), 25, 12);
  const BattleModel mine = BuildMineBattle(kAlly, Team(4, "a"), Team(3, "m"), 5, enemyTemples, 4);
  const BattleModel guild = BuildGuildArenaBattle(kAlly, Team(4, "a"), Team(4, "g"), 6, 2, enemyTemples);
  const BattleModel arena = BuildArenaBattle(kAlly, Team(4, "a"), Team(4, "r"), 1, std::nullopt);
  const struct {
    const BattleModel& battle;
    int dungeon;
    int floor;
    std::string flags;
    int enemyAdventure;
    int allyGuild;
    int enemyGuild;
  } cases[] = {
      {tower, 1, 12, "tower", 0, 0, 0},
      {mine, 1, 4, "mine", 10, 0, 0},
      {guild, 2, 1, "guild", 4, 4, 6},
      {arena, 1, 1, "arena", 2, 0, 0},
  };
  for (const auto& [battle, dungeon, floor, flags, enemyAdventure, allyGuild, enemyGuild] : cases) {
    // Gathers the names of all raised flags, so a battle marked as two modes at once fails as
    // surely as one with no mark.
    std::string set;
    for (const auto& [flag, name] : {std::pair{battle.IsTowerBattle, "tower"},
                                     {battle.IsMineBattle, "mine"},
                                     {battle.IsGuildArena, "guild"},
                                     {battle.IsArena, "arena"},
                                     {battle.IsHard, "hard"},
                                     {battle.IsSpecial, "special"}}) {
      if (flag) set += name;
    }
    EXPECT_EQ(set, flags);
    EXPECT_EQ(battle.DungeonIndex, dungeon) << flags;
    EXPECT_EQ(battle.FloorIndex, floor) << flags;
    EXPECT_EQ(battle.AllyAdventureGroupBuffPower, 14) << flags;
    EXPECT_EQ(battle.AllyTempleData->TempleList.at(0).Level, 3) << flags;
    EXPECT_EQ(battle.EnemyAdventureGroupBuffPower, enemyAdventure) << flags;
    EXPECT_EQ(battle.AllyGuildBuffPower, allyGuild) << flags;
    EXPECT_EQ(battle.EnemyGuildBuffPower, enemyGuild) << flags;
    EXPECT_EQ(battle.EnemyList.size(), 1u) << flags;
    EXPECT_EQ(battle.CharacterList.size(), 1u) << flags;
  }
  EXPECT_EQ(tower.EnemyTowerBuffPower, 25);
  EXPECT_EQ(mine.EnemyTempleData->TempleList.at(0).Level, 9);
  // Passing no enemy temples must leave the field unset, which is not the same as an empty list.
  EXPECT_FALSE(arena.EnemyTempleData.has_value());
}

TEST(BattleBuilders, GenerateTheDungeonsWaves) {
  testing::BalanceSheets sheets;
  // The growth row has the short id, under which character_mob from the slots is found.
  sheets.growth.CharacterGrowthInfo = {{{.Id = "mob"}}};
  // The numbers 2 and 1 passed to the builders below must lead to dungeon_02 and special_01, the
  // only rows here.
  sheets.dungeon.DungeonMobInfo = {
      {{.DungeonId = "dungeon_02", .Slot1 = "character_mob", .Slot1EndLevel = 15},
       {.DungeonId = "special_01", .Slot1 = "character_mob", .Slot1EndLevel = 15}}};
  DungeonMobPatternInfoModel pattern;
  // Every position of every wave points to Slot1, and the fifteen rows are alike, so whichever row
  // is picked, the same enemy stands there and just its level varies.
  pattern.VisitFields([](auto&... positions) { ((positions = "Slot1"), ...); });
  sheets.dungeon.MobPattern1 = std::vector<DungeonMobPatternInfoModel>(15, pattern);
  const BalanceTables tables = sheets.Load();
  const BattleModel hard = BuildDungeonMainBattle(kAlly, Team(4, "a"), 2, 1, true, tables);
  ASSERT_EQ(hard.EnemyList.size(), 3u);
  EXPECT_TRUE(hard.IsHard);
  EXPECT_FALSE(hard.IsSpecial);
  // Hard mode doubles the level: the slot ends at level 15, floor 5 of 15 gives 5, and twice that
  // is 10.
  EXPECT_EQ(hard.EnemyList[0][0]->GrowthInfo.Level, 10) << "floor 5 of 15, doubled";
  const BattleModel special = BuildDungeonSpecialBattle(kAlly, Team(4, "a"), 1, 2, tables);
  ASSERT_EQ(special.EnemyList.size(), 3u);
  EXPECT_TRUE(special.IsSpecial);
  EXPECT_FALSE(special.IsChampionArena);
  EXPECT_EQ(special.EnemyList[1][0]->GrowthInfo.Level, 7);
}

}  // namespace
}  // namespace lumenfort
