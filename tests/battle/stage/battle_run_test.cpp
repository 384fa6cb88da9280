#include <gmock/gmock.h>

#include <array>
#include <utility>
#include <vector>

#include "battle/combat/battlefield.h"
#include "core/managers/option_manager.h"
#include "stage_fixture.h"

namespace lumenfort::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

const std::vector<std::string> kHeroes = {"character_001", "character_002", "character_009", "character_010"};
const std::vector<std::string> kRivals = {"character_005", "character_013", "character_018", "character_017"};

class BattleRunTest : public StageTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    SetSpeed(GetParam());
    SetAuto(true);
  }
  void ExpectPoolsBack() {
    EXPECT_THAT(pooledLeft, Each(0)) << "pooled effects still out after the result";
    EXPECT_THAT(madeDuringBattle, Each(0)) << "pools grew during the battle";
    EXPECT_GT(peakPooled, 0);
  }
  // A champion match on the map of `dungeon`: bout k sets our team k against their team k, each team of
  // the four heroes at a level and a star.
  using Teams = std::array<std::pair<int, int>, 3>;
  void SetChampionMatch(int dungeon, const Teams& ours, const Teams& theirs) {
    BattleModel& battle = handOver->BattleData;
    battle = BattleModel{.DungeonIndex = dungeon, .FloorIndex = 1, .IsChampionArena = true};
    for (const auto& [level, star] : ours) battle.CharacterList.push_back(Team(kHeroes, level, star));
    battle.BuildEnemyLists(Team(kRivals, theirs[0].first, theirs[0].second),
                           Team(kRivals, theirs[1].first, theirs[1].second),
                           Team(kRivals, theirs[2].first, theirs[2].second));
  }
  // A champion match's result, in order: each bout won, the match played to its end, and won.
  std::vector<bool> ChampionOutcome() const {
    const BattleResultModel& result = handOver->BattleResult;
    return {result.didChampionArenaFirstBattleWin, result.didChampionArenaSecondBattleWin,
            result.didChampionArenaThirdBattleWin, result.fullCompletion, result.didWin};
  }
};

TEST_P(BattleRunTest, DungeonOfThreeWavesIsWonAndHealsBetweenWaves) {
  handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 1};
  handOver->BattleData.CharacterList = {Team(kHeroes, 30, 5)};
  handOver->BattleData.BuildEnemyLists(balance->Tables());
  ASSERT_EQ(handOver->BattleData.EnemyList.size(), 3u);
  EXPECT_EQ(RunToMenu(), 1);
  EXPECT_TRUE(handOver->BattleResult.didWin);
  EXPECT_TRUE(handOver->BattleResult.validCompletion);
  EXPECT_GE(handOver->BattleResult.survivedHeros, 1);
  EXPECT_THAT(log.results, ElementsAre(1));
  ExpectPoolsBack();
}

TEST_P(BattleRunTest, TowerFloorIsLostToAStrongerGuard) {
  handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 5, .IsTowerBattle = true};
  handOver->BattleData.CharacterList = {Team(kHeroes, 1, 1)};
  handOver->BattleData.BuildEnemyLists(Team(kRivals, 60, 5));
  EXPECT_EQ(RunToMenu(), 1);
  EXPECT_FALSE(handOver->BattleResult.didWin);
  EXPECT_EQ(handOver->BattleResult.survivedHeros, 0);
  ExpectPoolsBack();
}

// The end of a battle shakes the device once, when the options allow it; a give-up, shown no page, does not.
TEST_F(StageTest, TheEndOfABattleIsFeltWhenVibrationIsOn) {
  auto& options = world.FindNode("Managers")->AddComponent<OptionManager>(services);
  for (const bool on : {true, false}) {
    options.SetIsVibrationOn(on);
    vibrations = 0;
    handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 5, .IsTowerBattle = true};
    handOver->BattleData.CharacterList = {Team(kHeroes, 1, 1)};
    handOver->BattleData.BuildEnemyLists(Team(kRivals, 60, 5));
    RunToMenu();
    EXPECT_EQ(vibrations, on ? 1 : 0) << (on ? "on" : "off");
  }
  options.SetIsVibrationOn(true);
  vibrations = 0;
  world.LoadScene(kBattleSceneName);
  for (int frame = 0; frame < 300; ++frame) world.RunFrame(kFrame);
  IngameController::Instance()->GiveUp();
  EXPECT_EQ(vibrations, 0);
}

TEST_P(BattleRunTest, ArenaAndMineFightsRunToAResult) {
  for (bool mine : {false, true}) {
    handOver->BattleData =
        BattleModel{.DungeonIndex = 1, .FloorIndex = 1, .IsArena = !mine, .IsMineBattle = mine};
    handOver->BattleData.CharacterList = {Team(kHeroes, 40, 5)};
    handOver->BattleData.BuildEnemyLists(Team(kRivals, 10, 2));
    EXPECT_EQ(RunToMenu(), 1);
    EXPECT_TRUE(handOver->BattleResult.didWin) << (mine ? "mine" : "arena");
  }
  ExpectPoolsBack();
}

TEST_P(BattleRunTest, ChampionMatchOfThreeBoutsReloadsTheSceneForEachBout) {
  // Bout 1 strong, bout 2 weak, bout 3 strong: won, lost, won.
  SetChampionMatch(2, {{{50, 5}, {1, 1}, {50, 5}}}, {{{20, 3}, {40, 5}, {20, 3}}});
  // A second way out asked for while the first is under way, as a confirm pressed twice, skips no bout.
  onFrame = [&](int) {
    if (controller && controller->IsQuitting()) controller->OnQuit(false);
  };
  EXPECT_EQ(RunToMenu(), 3);
  EXPECT_THAT(ChampionOutcome(), ElementsAre(true, false, true, true, true));
  // The score page after bouts 1 and 2, then the final page.
  EXPECT_THAT(log.results, ElementsAre(10, 11, 1));
  ExpectPoolsBack();
}

// Giving up the second bout after a won first one ends the match as a loss, unfinished, and goes back to
// the menu without a third bout.
TEST_P(BattleRunTest, ChampionMatchGivenUpInTheSecondBoutGoesBackToTheMenu) {
  SetChampionMatch(1, {{{50, 5}, {50, 5}, {50, 5}}}, {{{5, 1}, {5, 1}, {5, 1}}});
  onFrame = [&](int) {
    if (controller && handOver->BattleData.BattleNumber == 2 && controller->HasField() &&
        controller->Field().IsFighting())
      controller->GiveUp();
  };
  EXPECT_EQ(RunToMenu(), 2);
  EXPECT_THAT(ChampionOutcome(), ElementsAre(true, false, false, false, false));
  EXPECT_TRUE(handOver->BattleResult.validCompletion);
  // Only the first bout's score page was shown.
  EXPECT_THAT(log.results, ElementsAre(10));
}

TEST_P(BattleRunTest, GuildBattleRunsItsFullMinuteAndScoresTheCrystal) {
  handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 1, .IsGuildArena = true};
  handOver->BattleData.CharacterList = {Team(kHeroes, 50, 5)};
  handOver->BattleData.BuildEnemyLists(Team(kRivals, 5, 1));
  float endedAt = -1;
  onFrame = [&](int) {
    if (endedAt < 0 && controller && controller->IsBattleEnded()) endedAt = controller->Field().timePassed;
  };
  EXPECT_EQ(RunToMenu(), 1);
  EXPECT_TRUE(handOver->BattleResult.didWin);
  EXPECT_GT(handOver->BattleResult.propDamage, 0);
  // The clock also runs through the intro before the fight.
  EXPECT_GE(endedAt, 60.0f);
  ExpectPoolsBack();
}

TEST_P(BattleRunTest, RaidLostOnTimeEndsWithTheBossBlowOnEveryAlly) {
  facts.guildRaidBossTier = 16;
  facts.guildRaidTimeDecrement = 20;
  handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 1, .IsGuildRaid = true};
  handOver->BattleData.CharacterList = {Team(kHeroes, 20, 3)};
  handOver->BattleData.BossId = "boss_002";
  handOver->BattleData.BossMaxHP = 5'000'000;
  handOver->BattleData.BossHP = 4'000'000;
  std::vector<int> allyHp;
  onFrame = [&](int) {
    if (controller && controller->IsBattleEnded() && allyHp.empty() && log.results.size() == 1) {
      for (const FighterPtr& ally : controller->Field().allies) allyHp.push_back(ally->Identity.HP);
    }
  };
  EXPECT_EQ(RunToMenu(), 1);
  const BattleResultModel& result = handOver->BattleResult;
  EXPECT_FALSE(result.didWin);
  EXPECT_GT(result.propDamage, 0);
  EXPECT_THAT(allyHp, Each(0));
  EXPECT_FALSE(log.bossHp.empty());
  EXPECT_EQ(log.bossHp.front(), 4'000'000);
  ExpectPoolsBack();
}

TEST_P(BattleRunTest, RaidBossWithFewHitPointsFallsAndWins) {
  handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 1, .IsGuildRaid = true};
  handOver->BattleData.CharacterList = {Team(kHeroes, 30, 4)};
  handOver->BattleData.BossId = "boss_001";
  handOver->BattleData.BossMaxHP = 5'000'000;
  handOver->BattleData.BossHP = 2'000;
  EXPECT_EQ(RunToMenu(), 1);
  EXPECT_TRUE(handOver->BattleResult.didWin);
  EXPECT_GE(handOver->BattleResult.propDamage, 2'000);
  ExpectPoolsBack();
}

// With the automatic choice off, the player picks every ally's skill as soon as the HUD would offer it:
// second skill first, once it is paid for and cooled down.
TEST_P(BattleRunTest, DungeonTowerAndRaidFoughtByHand) {
  SetAuto(false);
  onFrame = [&](int) {
    if (controller == nullptr || !controller->HasField() || !controller->Field().IsFighting()) return;
    EXPECT_FALSE(controller->IsAutoOn());
    for (const FighterPtr& ally : controller->Field().allies) {
      const CharacterAction& action = ally->Action;
      if (!ally->IsUp() || action.IsUsingSkill || action.CurrentTargetSkillIndex > 0) continue;
      for (int slot : {2, 1}) {
        if (action.GetCooldownLeft(slot) == 0 && action.CanAfford(slot)) {
          controller->OnSkillSelect(*ally, slot);
          break;
        }
      }
    }
  };
  handOver->BattleData = BattleModel{.DungeonIndex = 2, .FloorIndex = 2};
  handOver->BattleData.CharacterList = {Team(kHeroes, 30, 5)};
  handOver->BattleData.BuildEnemyLists(balance->Tables());
  EXPECT_EQ(RunToMenu(), 1);
  EXPECT_TRUE(handOver->BattleResult.didWin) << "dungeon";
  const int dungeonSkills = log.allySkills;
  EXPECT_GT(dungeonSkills, 0);

  handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 3, .IsTowerBattle = true};
  handOver->BattleData.CharacterList = {Team(kHeroes, 40, 5)};
  handOver->BattleData.BuildEnemyLists(Team(kRivals, 10, 2));
  EXPECT_EQ(RunToMenu(), 1);
  EXPECT_TRUE(handOver->BattleResult.didWin) << "tower";
  const int towerSkills = log.allySkills - dungeonSkills;
  EXPECT_GT(towerSkills, 0);

  handOver->BattleData = BattleModel{.DungeonIndex = 3, .FloorIndex = 99, .IsGuildRaid = true};
  handOver->BattleData.CharacterList = {Team(kHeroes, 30, 4)};
  handOver->BattleData.BossId = "boss_003";
  handOver->BattleData.BossMaxHP = 5'000'000;
  handOver->BattleData.BossHP = 20'000;
  EXPECT_EQ(RunToMenu(), 1);
  EXPECT_TRUE(handOver->BattleResult.didWin) << "raid";
  EXPECT_GT(log.allySkills - dungeonSkills - towerSkills, 0);
  ExpectPoolsBack();
}

INSTANTIATE_TEST_SUITE_P(AtEverySpeed, BattleRunTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace lumenfort::testing

namespace lumenfort::testing {
namespace {

// A battle scene of its own, on a fresh world.
struct FreshStage : StageTest {
  void TestBody() override {}
  std::pair<std::string, int> Run() {
    SetAuto(true);
    handOver->BattleData = BattleModel{.DungeonIndex = 3, .FloorIndex = 4};
    handOver->BattleData.CharacterList = {Team(kHeroes, 12, 3)};
    handOver->BattleData.BuildEnemyLists(balance->Tables());
    EXPECT_EQ(RunToMenu(), 1);
    return {handOver->BattleResult.ToJson(), log.numbers};
  }
};

// Two runs of one record from a fresh start, at one frame time, end alike to the last number shown.
TEST(StageRunTest, SameRecordFightsTheSameBattleTwice) {
  const auto first = FreshStage().Run();
  EXPECT_EQ(FreshStage().Run(), first);
}

}  // namespace
}  // namespace lumenfort::testing
