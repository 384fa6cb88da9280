/*
 * Checks the battle descriptions that InterSceneManager builds for the battle scene from teams,
 * enemy figures and the gateway's player state. The fixture loads the menu first, which creates
 * the managers and the gateway, and then sets the player's levels. Each builder's result is read
 * from BattleData, which the next build call fills again.
 */
#include "core/managers/inter_scene_manager.h"

#include "base/files.h"
#include "base/installation.h"
#include "core/core_fixture.h"

namespace lumenfort {
namespace {

// Ids run from character_0 to character_(count - 1), so a test can tell from an id which position
// a character came from.
Characters Team(int count) {
  Characters team;
  for (int i = 0; i < count; ++i) {
    auto character = std::make_shared<CharacterInstanceModel>();
    character->CharacterId = "character_" + std::to_string(i);
    team.push_back(character);
  }
  return team;
}

class HandOverTest : public CoreTest {
 protected:
  // The load must come first because it creates the gateway. Setting levels afterwards also proves
  // that the builders do not rely on values from start-up.
  void SetUp() override {
    Load(kMenuSceneName);
    gateway->adventureGroupLevel = 7;
    gateway->guildLevel = 4;
    gateway->temples = TempleListModel{{TempleModel{.Level = 3}}};
  }
  InterSceneManager& HandOver() { return *InterSceneManager::Instance(); }
};

TEST_F(HandOverTest, BuildersReadThePlayersBuffsAtTheMomentOfBuilding) {
  // The 9 is the enemy's guild level and the 5 its adventure group level. Group power is twice the
  // level, so 7 gives 14 and 5 gives 10, while guild power equals the level.
  HandOver().BuildGuildArenaBattle(Team(4), Team(4), 9, 5, std::nullopt);
  const BattleModel& battle = HandOver().BattleData;
  EXPECT_TRUE(battle.IsGuildArena);
  EXPECT_EQ(battle.AllyAdventureGroupBuffPower, 14);
  EXPECT_EQ(battle.EnemyAdventureGroupBuffPower, 10);
  EXPECT_EQ(battle.AllyGuildBuffPower, 4);
  EXPECT_EQ(battle.EnemyGuildBuffPower, 9);
  ASSERT_TRUE(battle.AllyTempleData.has_value());
  EXPECT_EQ(battle.AllyTempleData->TempleList.at(0).Level, 3);
}

TEST_F(HandOverTest, RaidBossesPickTheirMap) {
  for (const auto& [boss, dungeon] : {std::pair{"boss_001", 5}, {"boss_002", 2}, {"boss_003", 3}}) {
    HandOver().BuildGuildRaid(Team(4), boss, 1000, 800, 2, 10);
    EXPECT_EQ(HandOver().BattleData.DungeonIndex, dungeon) << boss;
    EXPECT_EQ(HandOver().BattleData.FloorIndex, 99);
    EXPECT_TRUE(HandOver().BattleData.EnemyList.empty());
  }
}

TEST_F(HandOverTest, TheChampionArenaSplitsTwelveEnemiesIntoThreeTeams) {
  Characters enemies = Team(12);
  HandOver().BuildChampionArenaBattle(Team(4), Team(4), Team(4), enemies, 1, std::nullopt);
  // Emptying the caller's list shows that the battle holds its own. The last enemy, index 11, must
  // be at team 2, place 3, since 2 * 4 + 3 = 11.
  enemies.clear();
  const BattleModel& battle = HandOver().BattleData;
  ASSERT_EQ(battle.EnemyList.size(), 3u);
  EXPECT_EQ(battle.EnemyList[2].at(3)->CharacterId, "character_11");
  EXPECT_EQ(battle.CharacterList.size(), 3u);
}

TEST_F(CoreTest, ABattleStartedOnItsOwnUsesTheSampleBalanceSheets) {
  for (std::string_view sheet : BalanceInfoManager::kSampleSheets)
    texts[std::string(sheet)] = ReadFile(AssetFolder() / (std::string(sheet) + ".json")).value();
  Load(kMenuSceneName);
  EXPECT_FALSE(BalanceInfoManager::Instance()->Tables().IsLoaded());
  // Removing the managers makes the battle scene's loader create new ones, as when the game starts
  // there. Managers born in the menu have no tables loaded, even with the sheets at hand.
  world.FindNode(kManagersName)->Destroy();
  Load(kBattleSceneName);
  ASSERT_TRUE(BalanceInfoManager::Instance()->Tables().IsLoaded());
  InterSceneManager::Instance()->BuildDungeonMainBattle(Team(4), 1, 1, false);
  EXPECT_EQ(InterSceneManager::Instance()->BattleData.EnemyList.size(), 3u);
}

}  // namespace
}  // namespace lumenfort
