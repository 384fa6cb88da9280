/*
 * Checks how a battle turns its dungeon, floor and mode flags into a map id and a data id, and how
 * table rows and a converted floor then shape its enemies. One helper loads small balance tables
 * and another fills in a battle, so each case states only what it varies. BuildEnemyList makes a
 * single wave, while BuildEnemyLists adds three waves to the battle's own EnemyList. The last test
 * compares the JSON form as exact text, so key order and default values both count.
 */
#include "rules/battle/battle_model.h"

#include <gmock/gmock.h>

#include "rules/balance_sheets.h"

namespace lumenfort {
namespace {

// Every floor's first wave is four of the first monster; the second wave opens with the sixth, and the
// third names no place at all, which also means the sixth.
BalanceTables MonsterTables() {
  testing::BalanceSheets sheets;
  sheets.growth.CharacterGrowthInfo = {{{.Id = "mob", .SS = 2}, {.Id = "boss", .SS = 4}}};
  // Only dungeon 1 gets a normal row, which lets a later test ask for dungeon 2 and expect a
  // refusal. Slot6 starts and ends at rank 2, so its rank holds still while its level climbs by 2
  // a floor, from 30 to 60.
  for (const char* id : {"dungeon_01", "special_01", "special_05"}) {
    sheets.dungeon.DungeonMobInfo->push_back({.DungeonId = id,
                                              .Slot1 = "character_mob",
                                              .Slot1StartRank = 0,
                                              .Slot1EndRank = 6,
                                              .Slot1StartLevel = 10,
                                              .Slot1EndLevel = 40,
                                              .Slot6 = "character_boss",
                                              .Slot6StartRank = 2,
                                              .Slot6EndRank = 2,
                                              .Slot6StartLevel = 30,
                                              .Slot6EndLevel = 60});
  }
  // Entry 1 is special_01. Its own range makes a lookup of the wrong row show: floor 7 gives 1 +
  // 15 x 7 / 15 = 8 here, but 24 with the range of the other two.
  sheets.dungeon.DungeonMobInfo->at(1).Slot1StartLevel = 1;
  sheets.dungeon.DungeonMobInfo->at(1).Slot1EndLevel = 16;
  // Each row holds twelve names, four per wave. "Slot9" and "slot1" match no place, the latter
  // because of its small letter, and fall back to the sixth just as the empty name does. Fifteen
  // rows mean that a converted floor above 15 has no pattern.
  for (int floor = 1; floor <= 15; ++floor) {
    sheets.dungeon.MobPattern1->push_back({"Slot1", "Slot1", "Slot1", "Slot1", "Slot6", "Slot1", "Slot1",
                                           "Slot1", "", "Slot9", "slot1", "Slot6"});
  }
  return sheets.Load();
}

BattleModel Dungeon(int dungeon, int floor, bool isHard = false, bool isSpecial = false) {
  return BattleModel{.DungeonIndex = dungeon, .FloorIndex = floor, .IsHard = isHard, .IsSpecial = isSpecial};
}

TEST(BattleModel, GrowsTheEnemiesWithTheFloor) {
  const BalanceTables tables = MonsterTables();
  // Levels and ranks run from start to end in fifteenths, with the fraction cut: rank on floor 7
  // is 6 x 7 / 15 = 2.8, so 2. A hard floor counts as five times its number, and only the level is
  // doubled: floor 2 becomes 10, level 30 becomes 60, rank stays 4. The case held at 99 uses wave
  // 2 because the boss leads it, and its 60 would double to 120.
  const struct {
    const char* what;
    BattleModel battle;
    int wave;
    int level;
    int rank;
  } cases[] = {
      {"normal floor 1: 10 + 30 / 15", Dungeon(1, 1), 1, 12, 0},
      {"normal floor 7", Dungeon(1, 7), 1, 24, 2},
      {"normal floor 15", Dungeon(1, 15), 1, 40, 6},
      {"hard floor 2 is floor 10, doubled", Dungeon(1, 2, true), 1, 60, 4},
      {"hard floor 3 is floor 15, doubled and held at 99", Dungeon(1, 3, true), 2, 99, 2},
      {"special floor 2 is floor 7", Dungeon(1, 2, false, true), 1, 8, 2},
      {"special floor 0 is floor 1", Dungeon(1, 0, false, true), 1, 2, 0},
      {"special floor 8 is floor 1 of the later rows", Dungeon(1, 8, false, true), 1, 12, 0},
  };
  for (const auto& [what, battle, wave, level, rank] : cases) {
    const Characters enemies = battle.BuildEnemyList(wave, tables);
    // This has to stop the test on a wrong size, since enemies[0] below must exist.
    ASSERT_EQ(enemies.size(), 4u) << what;
    const CharacterInstanceModel& enemy = *enemies[0];
    EXPECT_EQ(enemy.GrowthInfo.Level, level) << what;
    EXPECT_EQ(enemy.GrowthInfo.Rank, rank) << what;
    // All three skills take the enemy's level and all six gear places take its rank, so a change
    // to either formula moves these as well.
    EXPECT_EQ(enemy.SkillGrowthInfo.ToJson(), (SkillGrowthInfoModel{level, level, level}.ToJson())) << what;
    EXPECT_EQ(enemy.SlotInfo.ToJson(), (SlotInfoModel{rank, rank, rank, rank, rank, rank}.ToJson())) << what;
  }
}

TEST(BattleModel, LinesUpThreeWavesFromTheFloorsPattern) {
  const BalanceTables tables = MonsterTables();
  BattleModel battle = Dungeon(1, 15);
  battle.BuildEnemyLists(tables);
  ASSERT_EQ(battle.EnemyList.size(), 3u);
  std::vector<std::vector<std::string>> waves;
  for (const Characters& wave : battle.EnemyList) {
    std::vector<std::string> ids;
    // The star comes from the monster's growth row, 2 for the mob and 4 for the boss. Joining it
    // to the id lets one string check both.
    for (const CharacterPtr& enemy : wave)
      ids.push_back(enemy->CharacterId + ":" + std::to_string(enemy->GrowthInfo.Star));
    waves.push_back(ids);
  }
  EXPECT_THAT(waves, ::testing::ElementsAre(::testing::Each("character_mob:2"),
                                            ::testing::ElementsAre("character_boss:4", "character_mob:2",
                                                                   "character_mob:2", "character_mob:2"),
                                            ::testing::Each("character_boss:4")));
  // A second build on the same battle gives 3 + 3 waves, so code that wants a fresh set has to
  // empty EnemyList first.
  battle.BuildEnemyLists(tables);
  EXPECT_EQ(battle.EnemyList.size(), 6u) << "waves are appended";
}

TEST(BattleModel, RefusesFloorsAndDungeonsTheTablesLack) {
  const BalanceTables tables = MonsterTables();
  BattleModel hardFourth = Dungeon(1, 4, true);
  EXPECT_THROW(hardFourth.BuildEnemyLists(tables), BalanceError) << "hard floor 4 needs pattern row 20";
  EXPECT_TRUE(hardFourth.EnemyList.empty());
  // Floor 1 does have a pattern row, so this refusal comes from the monster table, which has no
  // dungeon_02.
  BattleModel second = Dungeon(2, 1);
  EXPECT_THROW(second.BuildEnemyLists(tables), BalanceError);
}

TEST(BattleModel, NamesItsMapAndData) {
  // Indexes are padded to two digits but not cut, as 105 shows. For special battles of index 2 the
  // map cycles through three dungeons by (floor - 1) % 3 + 1, so floor 5 gives dungeon_02, while
  // the data id moves on in steps of two. The last row sets two flags at once: the champion arena
  // wins over special.
  const struct {
    BattleModel battle;
    const char* map;
    const char* data;
  } cases[] = {
      {Dungeon(1, 3), "dungeon_01", "dungeon_01"},
      {Dungeon(12, 3, true), "dungeon_12", "dungeon_12"},
      {Dungeon(105, 1), "dungeon_105", "dungeon_105"},
      {Dungeon(2, 1, false, true), "dungeon_01", "special_02"},
      {Dungeon(2, 3, false, true), "dungeon_03", "special_02"},
      {Dungeon(2, 4, false, true), "dungeon_01", "special_04"},
      {Dungeon(2, 5, false, true), "dungeon_02", "special_04"},
      {Dungeon(2, 7, false, true), "dungeon_01", "special_06"},
      {Dungeon(1, 4, false, true), "special_01", "special_03"},
      {Dungeon(1, 5, false, true), "special_01", "special_03"},
      {Dungeon(1, 6, false, true), "special_01", "special_05"},
      {{.DungeonIndex = 1, .FloorIndex = 3, .IsMineBattle = true}, "dungeon_01", "dungeon_01"},
      {{.DungeonIndex = 5, .FloorIndex = 99, .IsGuildRaid = true}, "dungeon_05", "dungeon_05"},
      {{.DungeonIndex = 1, .FloorIndex = 7, .IsTowerBattle = true}, "ordeal_01", "ordeal_01"},
      {{.DungeonIndex = 1, .IsArena = true}, "arena_01", "arena_01"},
      {{.DungeonIndex = 2, .IsGuildArena = true}, "arena_02", "arena_02"},
      {{.DungeonIndex = 1, .IsSpecial = true, .IsChampionArena = true}, "arena_01", "arena_01"},
  };
  for (const auto& [battle, map, data] : cases) {
    EXPECT_EQ(battle.ConvertedDungeonId(), map) << battle.ToJson();
    EXPECT_EQ(battle.ConvertedDungeonIdForData(), data) << battle.ToJson();
  }
}

TEST(BattleModel, StartsEmptyAndReadsItsJsonForm) {
  // The temple data is optional and leaves no key behind when unset. BattleNumber starts at 1 and
  // enemyGuildPropPower at the largest 32-bit int, so neither can be taken for zero.
  EXPECT_EQ(BattleModel().ToJson(),
            R"({"DungeonIndex":0,"FloorIndex":0,"IsHard":false,"IsSpecial":false,"IsArena":false,)"
            R"("IsChampionArena":false,"IsGuildArena":false,"IsGuildRaid":false,"IsMineBattle":false,)"
            R"("IsTowerBattle":false,"CharacterList":[],"EnemyList":[],"BattleNumber":1,)"
            R"("enemyGuildPropPower":2147483647,"AllyGuildBuffPower":0,"EnemyGuildBuffPower":0,)"
            R"("AllyAdventureGroupBuffPower":0,"EnemyAdventureGroupBuffPower":0,"EnemyTowerBuffPower":0,)"
            R"("BossId":"","BossMaxHP":0,"BossHP":0,"BossTraitIndex":0,"BossTraitPower":0})");
  EXPECT_EQ(
      BattleResultModel().ToJson(),
      R"({"didWin":false,"didChampionArenaFirstBattleWin":false,"didChampionArenaSecondBattleWin":false,)"
      R"("didChampionArenaThirdBattleWin":false,"survivedHeros":4,"propDamage":0,"fullCompletion":false,)"
      R"("validCompletion":false})");
  // Reading fills nested lists and the optional ally temples from the keys present. The enemy
  // temples have no key here and must stay unset rather than become an empty list.
  const BattleModel sample = FromJsonText<BattleModel>(
      R"({"DungeonIndex":1,"FloorIndex":2,"CharacterList":[[{"CharacterId":"character_a","GrowthInfo":{"Level":4}}]],)"
      R"("AllyTempleData":{"TempleList":[{"Level":2}]}})");
  ASSERT_EQ(sample.CharacterList.size(), 1u);
  ASSERT_EQ(sample.CharacterList[0].size(), 1u);
  EXPECT_EQ(sample.CharacterList[0][0]->GrowthInfo.Level, 4);
  EXPECT_EQ(sample.AllyTempleData->TempleList.at(0).Level, 2);
  EXPECT_FALSE(sample.EnemyTempleData.has_value());
}

}  // namespace
}  // namespace lumenfort
