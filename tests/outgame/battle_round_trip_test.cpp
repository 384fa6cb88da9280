/*
 * Follows a battle from the menu to the battle scene and back. An action fills the battle data in
 * the InterSceneManager and changes the scene, the fixture then stands in for the fight by writing
 * a result there, and the reloaded menu reports that result and shows the outcome. The dungeon
 * tests send their reports through the gateway, while the tower tests answer them from a fake.
 * Each return builds a new menu, so the controller must be fetched again after it.
 */
#include <gmock/gmock.h>

#include "net/gateway/account_requests.h"
#include "outgame/battle_trip.h"
#include "outgame/dungeon_actions.h"
#include "outgame/outgame_fixture.h"
#include "outgame/team_editor.h"
#include "outgame/tower_actions.h"
#include "sdk/native/social_platform_manager.h"

namespace lumenfort {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr char kFirstClear[] = "achievement_first_dungeon_clear";

// The tower's reports, answered at once as the test decides.
class FakeTowerReports final : public TowerReports {
 public:
  // Success is called before this function returns and the failure reply is never used, so a tower
  // start is always accepted.
  void ReportTowerStart(int floor, Reply<> onSuccess, Reply<std::string>) override {
    Record(fmt::format("towerStart {}", floor));
    onSuccess();
  }
  void ReportTowerEnd(bool isWin, Reply<int, int> onSuccess, Reply<>) override {
    Record(fmt::format("towerEnd {}", isWin));
    onSuccess(10, 20);
  }
};

class BattleRoundTrip : public OutgameTest {
 protected:
  // This is done in the constructor because the derived classes call Enter in their SetUp, and the
  // preferences and the tower reports must be in place by then.
  BattleRoundTrip() {
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    tower = &towerReports;
  }

  // The battle scene ends with this result and loads the menu again.
  void FightAndReturn(bool didWin, int survivors) {
    // A result only makes sense once the battle scene is active, so callers wait for that scene
    // first.
    ASSERT_EQ(world_.ActiveSceneName(), "Ingame");
    InterSceneManager& handOver = *InterSceneManager::Instance();
    // validCompletion marks a result that still has to be reported. The menu clears it when it
    // takes the result up, which keeps a later load from reporting the same battle again.
    handOver.BattleResult = {.didWin = didWin, .survivedHeros = survivors, .validCompletion = true};
    calls.clear();
    SceneChangeManager::Instance()->LoadOutGame(false, false);
    // The frames let the scene change happen and the new menu start. Only then is the controller
    // read again, as the old pointer belongs to the scene that was left.
    world_.RunFrame(0.02f);
    world_.RunFrame(0.02f);
    controller = OutgameController::Instance();
  }
  void WaitForBattleScene() {
    ASSERT_TRUE(Pump([&] { return world_.ActiveSceneName() == "Ingame"; }));
  }

  FakeTowerReports towerReports;
};

class DungeonRoundTrip : public BattleRoundTrip {
 protected:
  DungeonRoundTrip() { social_ = &social; }
  void SetUp() override {
    Enter();
    ASSERT_TRUE(Pump([&] { return Has("home.ShowMainMenu"); }));
    Drain();
    LoadBalance();
    games.Authenticate([](bool) {});
    UserModel& user = *gateway_->user;
    // A start needs a hero in the first slot. An existing team is left as it is, and the check
    // below stops the test early if the slot could not be filled.
    if (user.DungeonSlotInfo.Slot1.empty())
      controller->Teams().PutSlot(gateway_->inventory->PurchasedCharacterList.at(0)->CharacterId,
                                  SlotType::DUNGEON);
    ASSERT_FALSE(user.DungeonSlotInfo.Slot1.empty());
  }
  void Start() {
    controller->Dungeons().DungeonStart(1, 1, false, false);
    // The cover has to be up as soon as the call returns, before the backend has answered.
    EXPECT_TRUE(Covered());
    WaitForBattleScene();
  }

  // Declared before the platform manager because that one is initialised from it, and members are
  // built in the order of their declaration.
  sdk::LocalGameServices games{preferences};
  sdk::SocialPlatformManager social{games};
};

TEST_F(DungeonRoundTrip, AStartBuildsTheBattleAndTheReturnReportsItsResultOnce) {
  Start();
  const BattleModel& battle = InterSceneManager::Instance()->BattleData;
  EXPECT_EQ(battle.DungeonIndex, 1);
  EXPECT_EQ(battle.FloorIndex, 1);
  EXPECT_FALSE(battle.IsHard || battle.IsSpecial || battle.IsTowerBattle);
  ASSERT_EQ(battle.CharacterList.size(), 1u);
  std::vector<std::string> allies;
  for (const CharacterPtr& ally : battle.CharacterList[0]) allies.push_back(ally->CharacterId);
  const CharacterSlotModel& team = gateway_->user->DungeonSlotInfo;
  // All four slots are compared, in any order, so an empty slot must appear in the battle as an
  // ally with an empty id.
  EXPECT_THAT(allies, ::testing::UnorderedElementsAre(team.Slot1, team.Slot2, team.Slot3, team.Slot4));
  EXPECT_EQ(battle.EnemyList.size(), 3u);
  EXPECT_EQ(preferences.GetInt("recent_normal_dungeon"), 1);

  // A loss: reported, shown, and no first-clear achievement.
  FightAndReturn(false, 0);
  ASSERT_TRUE(Pump([&] { return result->shown.dungeonIndex == 1; }));
  EXPECT_FALSE(result->shown.isCleared);
  // The result has been used up, so loading the menu once more would not send it again.
  EXPECT_FALSE(InterSceneManager::Instance()->BattleResult.validCompletion);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(games.Progress(kFirstClear), 0);
  EXPECT_EQ(gateway_->user->GetDungeonStarNormal(1, 1), 0);

  // A win with three survivors: two stars, the achievement, and the clear kept.
  controller->Dungeons().DungeonStart(1, 1, false, false);
  WaitForBattleScene();
  FightAndReturn(true, 3);
  // The gold is known only when the answer arrives, so the expected text is built anew on each
  // check from what the popup was shown with.
  ASSERT_TRUE(Pump(
      [&] { return Has("result.Open gold " + std::to_string(result->shown.rewardGold) + " cleared true"); }));
  EXPECT_GT(result->shown.rewardGold, 0);
  EXPECT_EQ(result->shown.characterIdList.at(0), gateway_->user->DungeonSlotInfo.Slot1);
  EXPECT_EQ(gateway_->user->GetDungeonStarNormal(1, 1), 2);
  EXPECT_EQ(games.Progress(kFirstClear), 100);
  EXPECT_THAT(Alerts(), IsEmpty());
  // One report for the loss and one for the win. A third would mean that a result was sent twice.
  EXPECT_EQ(std::ranges::count(SentNames(), "dungeonEnd"), 2);
}

TEST_F(DungeonRoundTrip, AFailedEndReportBringsTheMainMenuBackUnderOneAlert) {
  Start();
  // Set after the start has gone through, so that the fault meets the report and not the request
  // before it.
  faults_.FailNext("dungeonEnd");
  FightAndReturn(true, 4);
  ASSERT_TRUE(Pump([&] { return !Alerts().empty(); }));
  EXPECT_THAT(Alerts(), ElementsAre("message_etc"));
  EXPECT_FALSE(Covered());
  // The menu, hidden for the report, is shown again after it.
  const auto last = [&](const std::string& call) {
    // Searching from the back finds the latest such call, and a smaller reverse iterator means a
    // later one. With hide followed by show, show is at distance 0 and hide at 1, so "less than"
    // reads as "came after".
    return std::ranges::find(calls.rbegin(), calls.rend(), call);
  };
  ASSERT_NE(last("home.ShowMainMenu"), calls.rend());
  EXPECT_LT(last("home.ShowMainMenu"), last("home.HideMainMenu all"));
  EXPECT_THAT(calls, Not(Contains(::testing::StartsWith("result.Open"))));
}

TEST_F(DungeonRoundTrip, TheTutorialsGemsComeOnceAndItsStepMovesOnWithOrWithoutThem) {
  constexpr int kTutorialGems = 300;  // as the title's one-time reward gives them
  gateway_->Account().UpdateTutorialProgress(4);
  Drain();
  const int gems = gateway_->inventory->Gem;
  calls.clear();
  controller->AskTutorialReward();
  // The cover comes down when the reward has been answered, which makes it the sign to wait for
  // here.
  ASSERT_TRUE(Pump([&] { return !Covered(); }));
  EXPECT_EQ(gateway_->inventory->Gem, gems + kTutorialGems);
  EXPECT_EQ(gateway_->TutorialProgress(), 5);
  EXPECT_THAT(calls, Contains("home.Refresh"));

  // Asked again, the backend refuses: the step still moves on, quietly, and nothing is added.
  gateway_->Account().UpdateTutorialProgress(4);
  Drain();
  calls.clear();
  controller->AskTutorialReward();
  ASSERT_TRUE(Pump([&] { return !Covered(); }));
  EXPECT_EQ(gateway_->inventory->Gem, gems + kTutorialGems);
  EXPECT_EQ(gateway_->TutorialProgress(), 5);
  EXPECT_THAT(Alerts(), IsEmpty());
  EXPECT_THAT(calls, Not(Contains("home.Refresh")));
}

TEST_F(DungeonRoundTrip, AStartAnsweredAfterTheMenuHasGoneFindsNothingToCall) {
  // Answers are held back while the scene reloads, so the reply arrives when the controller that
  // asked for it is gone. It must neither change the scene nor fill the battle data, whose floor
  // index stays 0.
  faults_.Hold(true);
  controller->Dungeons().DungeonStart(1, 1, false, false);
  Enter();  // the scene reloads before the answer comes
  faults_.Hold(false);
  Drain();
  world_.RunFrame(1);
  EXPECT_EQ(world_.ActiveSceneName(), kMenuScene);
  EXPECT_EQ(InterSceneManager::Instance()->BattleData.FloorIndex, 0);
}

TEST(DungeonStar, IsTheSurvivorsLessOneAndNeverBelowOne) {
  // Four survivors give 4 - 1 = 3 stars. One survivor would give 0 and none would give -1, and
  // both are raised to 1.
  const std::pair<int, int> cases[] = {{4, 3}, {3, 2}, {2, 1}, {1, 1}, {0, 1}};
  for (const auto& [survivors, stars] : cases) EXPECT_EQ(DungeonStar(survivors), stars) << survivors;
}

class TowerRoundTrip : public BattleRoundTrip {
 protected:
  void SetUp() override {
    // The tower needs no account here: the login state, an empty user and the floor table are
    // written straight into the gateway before the menu starts. The table allows two floors but
    // describes only the first.
    gateway_->isLoggedIn = true;
    gateway_->user = std::make_shared<UserModel>();
    TowerMobInfoModel row{.Floor = 1, .Buff = 30, .Level = 7, .Slot1 = "a", .Slot1Rank = 2, .Slot1Star = 3};
    gateway_->towerBalanceInfo = {.MaxFloor = 2, .MonsterTable = {row}};
    Enter();
  }
};

TEST_F(TowerRoundTrip, AFloorWithoutARowIsRefusedBeforeAnythingIsSent) {
  // Floor 2 is within MaxFloor but has no row. The checks follow without waiting, so the refusal
  // has to happen inside the call.
  controller->Tower().TowerStart(2);
  EXPECT_THAT(Alerts(), ElementsAre("message_etc"));
  EXPECT_FALSE(Covered());
  EXPECT_THAT(calls, Not(Contains("towerStart 2")));
  EXPECT_EQ(InterSceneManager::Instance()->BattleData.FloorIndex, 0);
}

TEST_F(TowerRoundTrip, AWonFloorComesBackThroughTheSameWayAndShowsTheTower) {
  controller->Tower().TowerStart(1);
  const BattleModel& battle = InterSceneManager::Instance()->BattleData;
  EXPECT_TRUE(battle.IsTowerBattle);
  EXPECT_EQ(battle.FloorIndex, 1);
  EXPECT_EQ(battle.EnemyTowerBuffPower, 30);
  ASSERT_EQ(battle.EnemyList.size(), 1u);
  // Only the first slot is named in the row, yet the wave holds four entries.
  ASSERT_EQ(battle.EnemyList[0].size(), 4u);
  const CharacterInstanceModel& enemy = *battle.EnemyList[0][0];
  EXPECT_EQ(enemy.CharacterId, "a");
  EXPECT_EQ(enemy.GrowthInfo.Rank, 2);
  EXPECT_EQ(enemy.GrowthInfo.Star, 3);
  EXPECT_EQ(enemy.GrowthInfo.Level, 7);
  // The row gives a single level of 7, and the skills take it too. In the same way Slot6 holds 2,
  // the same number as the rank.
  EXPECT_EQ(enemy.SkillGrowthInfo.Skill3Level, 7);
  EXPECT_EQ(enemy.SlotInfo.Slot6, 2);
  WaitForBattleScene();

  // The fake reports do not touch the gateway, so the cleared floor is set by hand. With floor 1
  // cleared the tower opens at 2 of 2, and with no enemies, since floor 2 has no row.
  gateway_->lastClearTowerFloor = 1;  // what the gateway does on a won floor
  FightAndReturn(true, 4);
  EXPECT_THAT(calls, Contains("towerEnd true"));
  EXPECT_THAT(calls, Contains("tower.Open 2/2 enemies 0"));
  EXPECT_FALSE(Covered());
  EXPECT_FALSE(InterSceneManager::Instance()->BattleResult.validCompletion);
}

}  // namespace
}  // namespace lumenfort
