/*
 * Checks the rule for climbing a floor without a battle, then follows a mine team through the
 * actions that use it. Opening a team's detail reads the rivals from the board of the floor above,
 * loads a team for each and then either offers a fight or climbs at once. The mine's own state and
 * the rivals' teams are canned, while the boards are real rows in the backend's database, so the
 * number of teams written there decides which way the action goes. Tests tell the outcomes apart
 * by the requests sent, the recorded screen calls and the alerts. The later tests cover the battle
 * and its return, failed reports and the paid cooldown reset.
 */
#include "outgame/mine_actions.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include "backend/leaderboards.h"
#include "outgame/outgame_fixture.h"
#include "outgame/second_ticker.h"

namespace lumenfort {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// A battle needs both conditions: the floor above holds at least as many teams as it has places,
// and the list has an opponent. 12 of 10 therefore counts as full, and -1 falls below any number
// of places and climbs.
TEST(ClimbsWithoutBattle, FightsOnlyForAFullFloorWithSomebodyToFight) {
  struct Case {
    int onFloor, places;
    bool hasOpponents, climbs;
  };
  const Case cases[] = {
      {9, 10, true, true},    // room above, though opponents were found
      {10, 10, true, false},  // full and somebody to fight
      {12, 10, true, false},  // more than the places, as the boards may count
      {10, 10, false, true},  // full, but nobody found
      {-1, 10, true, true},   // not yet counted
  };
  for (const Case& c : cases) {
    MineModel team;
    if (c.hasOpponents) team.MineBattleOpponentList.push_back({.BackendId = "rival"});
    // This is the floor the team would move to, not the one it mines on.
    const MineFloorModel above{.Floor = 2, .MaxAllowedTeamNumber = c.places, .CurrentTeamNumber = c.onFloor};
    EXPECT_EQ(ClimbsWithoutBattle(above, team), c.climbs) << c.onFloor << "/" << c.places;
  }
}

// The mine's actions over the real gateway, with the mine's state answered as the test decides and rival
// players written straight into the backend's floor boards.
class MineActionsTest : public OutgameTest {
 protected:
  void SetUp() override {
    extraTexts.UI.push_back({.Id = "message_mine_empty", .English = "message_mine_empty"});
    // The text repeats its key and adds a placeholder, so a test sees both which alert came up and
    // the price filled into it.
    extraTexts.UI.push_back({.Id = "message_arena_start_fail_left_cooldown",
                             .English = "message_arena_start_fail_left_cooldown {0}"});
    LanguageManager::Instance()->LoadData();
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return Has("home.ShowMainMenu"); }));
    Drain();
    LoadBalance();
    // Team 1 mines on floor 1.
    CannedScript("mineRefresh", R"({"collectedGemsList": "[1.5,0,0,0]", "currentFloorList": "[1,0,0,0]",
        "minutesLeftList": "[600,0,0,0]", "rewardRateList": "[1,0,0,0]", "defenceRecordsList": "[[],[],[],[]]",
        "cooldownLeft": 0})");
    // Every rival holds one team of four on the floor asked about.
    CannedScript("getMineTeam", R"({"teamNumbers": "[2]", "subStarsList": "[[0,0,0,0]]",
        "slotItemsList": "[[{\"itemId\":\"character_001\"},{\"itemId\":\"character_002\"},{\"itemId\":\"character_003\"},{\"itemId\":\"character_004\"}]]",
        "adventureGroupLevel": 3})");
    // The mine screen is open, as it is whenever its teams act.
    Mine().ShowMinePopup(false);
    ASSERT_TRUE(Pump([&] { return Has("mine.RefreshFloors"); }));
    // The canned lists have four entries, one per team. Later tests read MineList()[0], the team
    // that the actions address as number 1.
    ASSERT_EQ(gateway_->MineList().size(), 4u);
    calls.clear();
    ForgetSent();
  }

  MineActions& Mine() { return controller->Mine(); }
  // Counts requests sent, unlike the record in calls, which holds what the screens were told to
  // do.
  long Count(const std::string& name) const { return std::ranges::count(SentNames(), name); }
  // Skips alerts that are already closed but still in the scene. The half second lets the accepted
  // one finish closing, since its action runs only after that.
  void AcceptAlert() {
    for (UIPopupAlert* alert : world_.FindComponents<UIPopupAlert>())
      if (alert->IsOpen()) alert->OnAcceptButton();
    world_.RunFrame(0.5f);
  }

  // Rival players on floor 2, holding that many teams each.
  void RivalsOnFloorTwo(std::initializer_list<int> teams) {
    // Writes through a connection of its own to the file the backend uses, so the gateway later
    // reads the rivals like any other players.
    SQLite::Database raw((folder_.Path() / "world.db").string(), SQLite::OPEN_READWRITE);
    const std::string& serverId = gateway_->user->ServerId;
    // A player with a server id has boards of their own: id "03" would lead to mine_floor_2_03.
    // Rivals written to the wrong board would not be found.
    const std::string board = serverId.empty() ? "mine_floor_2" : "mine_floor_2_" + serverId;
    int n = 0;
    for (const int count : teams) {
      // Numbering starts at rival1 on each call, so a second call in the same test would reuse the
      // ids.
      const std::string id = "rival" + std::to_string(++n);
      SQLite::Statement account(raw,
                                "INSERT INTO accounts(player_id, display_name, created) VALUES(?, ?, 0)");
      account.bind(1, id);
      account.bind(2, id + "abcd");
      account.exec();
      // The board's value is the number of teams a player holds on the floor, so the floor's total
      // is the sum over the rivals.
      backend::Leaderboards(raw).SetValue(board, id, count);
    }
  }

  // Matches what the fixture sets up elsewhere: the first rival's id, floor 2, and the team number
  // 2 of the canned getMineTeam answer.
  MineBattleOpponentModel Opponent() const { return {.BackendId = "rival1", .Floor = 2, .TeamNumber = 2}; }
};

// 4 + 3 + 3 = 10 teams fill floor 2, so the team has to fight for a place. Each of the three
// rivals costs one getMineTeam request before the offer opens.
TEST_F(MineActionsTest, AFullFloorAboveOffersItsTeamsAndARefreshOnlyRedrawsTheOpenOffer) {
  RivalsOnFloorTwo({4, 3, 3});
  Mine().ShowMineDetailedPopup(1);
  Settle();
  EXPECT_EQ(Count("getMineTeam"), 3);
  EXPECT_THAT(calls, Contains("mineDetail.Open 1"));
  EXPECT_EQ(gateway_->MineList()[0].MineBattleOpponentList.size(), 3u);
  EXPECT_EQ(Count("mineAdvanceWithNoBattle"), 0);
  EXPECT_NEAR(controller->Ticker().TimeMineRefreshedForOtherReasons, controller->Ticker().CurrentSecond(), 1);

  calls.clear();
  // The offer is still open from the step above, so the same loading ends in a redraw of its list
  // instead of a second opening.
  Mine().RefreshMineOpponentList(1);
  Settle();
  EXPECT_THAT(calls, Contains("mineDetail.RefreshOpponentList"));
  EXPECT_THAT(calls, Not(Contains("mineDetail.Open 1")));
}

TEST_F(MineActionsTest, AFloorAboveWithRoomIsClimbedWithoutAFightAndItsAlertReloadsTheMine) {
  // One team fewer than a full floor: 4 + 3 + 2 = 9 leaves a place free, and the rivals found do
  // not matter.
  RivalsOnFloorTwo({4, 3, 2});
  CannedScript("mineAdvanceWithNoBattle", "{}");
  Mine().ShowMineDetailedPopup(1);
  Settle();
  EXPECT_EQ(Count("mineAdvanceWithNoBattle"), 1);
  EXPECT_THAT(calls, Not(Contains("mineDetail.Open 1")));
  EXPECT_THAT(Alerts(), ElementsAre("message_mine_empty"));

  ForgetSent();
  calls.clear();
  // Accepting the alert is what reloads the mine; the records were cleared before it, so the
  // single mineRefresh counted below comes from here.
  AcceptAlert();
  ASSERT_TRUE(Pump([&] { return Has("mine.RefreshFloors"); }));
  EXPECT_EQ(Count("mineRefresh"), 1);
  EXPECT_THAT(calls, Contains("mine.Refresh"));
}

// A failed load must count as finished, or the cover would wait for it forever. One failure of
// three leaves two opponents to offer. When all three fail the list is empty, which
// ClimbsWithoutBattle would take for nobody found and answer with a climb, so that case has to end
// in an alert first.
TEST_F(MineActionsTest, FailedTeamLoadsAreCountedSoTheCoverComesDownAndOnlyAllFailedStopsTheClimb) {
  RivalsOnFloorTwo({4, 3, 3});
  faults_.FailNext("getMineTeam");
  Mine().ShowMineDetailedPopup(1);
  Settle();
  EXPECT_THAT(calls, Contains("mineDetail.Open 1"));
  EXPECT_EQ(gateway_->MineList()[0].MineBattleOpponentList.size(), 2u);
  EXPECT_THAT(Alerts(), IsEmpty());

  // With the offer still open the second run could end in a mere redraw; closed, it would have to
  // open again, which the last check rules out.
  controller->views.mineDetail->Close();
  world_.RunFrame(0.5f);
  calls.clear();
  for (int n = 0; n < 3; ++n) faults_.FailNext("getMineTeam");
  Mine().ShowMineDetailedPopup(1);
  Settle();
  EXPECT_THAT(Alerts(), ElementsAre("message_etc"));
  EXPECT_EQ(Count("mineAdvanceWithNoBattle"), 0);
  EXPECT_THAT(calls, Not(Contains("mineDetail.Open 1")));
}

// SetUp has already opened the mine, so showing it again reloads its state without a second
// opening and marks the time of the refresh.
TEST_F(MineActionsTest, TheOpenMineIsOnlyRedrawnByItsReload) {
  Mine().ShowMinePopup(true);
  Settle();
  EXPECT_THAT(calls, Not(Contains("mine.Open")));
  EXPECT_THAT(calls, Contains("mine.Refresh"));
  EXPECT_NEAR(controller->Ticker().TimeMineRefreshedForOtherReasons, controller->Ticker().CurrentSecond(), 1);
}

TEST_F(MineActionsTest, ABattleLeavesForTheFloorAboveAndComesBackStraightIntoTheMine) {
  CannedScript("mineBattleStart", "{}");
  CannedScript("mineBattleEnd", "{}");
  Mine().MineBattleStart(1, Opponent());
  ASSERT_TRUE(Pump([&] { return world_.ActiveSceneName() == "Ingame"; }));
  const BattleModel& battle = InterSceneManager::Instance()->BattleData;
  EXPECT_TRUE(battle.IsMineBattle);
  // The battle takes place on the opponent's floor, one above the floor 1 that team 1 mines on.
  EXPECT_EQ(battle.FloorIndex, 2);

  // Stands in for the battle scene, which leaves its result here for the menu to pick up.
  InterSceneManager::Instance()->BattleResult = {.didWin = true, .validCompletion = true};
  calls.clear();
  SceneChangeManager::Instance()->LoadOutGame(false, false);
  world_.RunFrame(0.02f);
  world_.RunFrame(0.02f);
  // The menu scene was loaded anew and has its own controller; the pointer from before the battle
  // must not be used any more.
  controller = OutgameController::Instance();
  // The mine reloads at once: no wait after the end report.
  ASSERT_TRUE(Pump([&] { return Has("mine.Open"); }));
  Settle();
  // The result is used up by the report, so another load of the menu does not report the same
  // battle again.
  EXPECT_FALSE(InterSceneManager::Instance()->BattleResult.validCompletion);
  EXPECT_EQ(Count("mineBattleEnd"), 1);
  EXPECT_THAT(Alerts(), IsEmpty());
}

// The first case fails the end report itself, the second has it accepted and fails the reload that
// follows. Both must look the same to the player: the menu hidden, then back, with one alert
// rather than one per step.
TEST_F(MineActionsTest, AFailedEndReportOrReloadBringsTheMenuBackUnderOneAlert) {
  struct Case {
    const char* name;
    const char* endAnswer;
    bool reloadFails;
  };
  for (const Case& c : {Case{"end report", R"({"error": true})", false}, Case{"reload", "{}", true}}) {
    CannedScript("mineBattleEnd", c.endAnswer);
    if (c.reloadFails) faults_.FailNext("mineRefresh");
    calls.clear();
    Mine().MineBattleEnd(true);
    Settle();
    EXPECT_THAT(Screens(), ElementsAre("home.HideMainMenu all", "home.ShowMainMenu")) << c.name;
    EXPECT_THAT(Alerts(), ElementsAre("message_etc")) << c.name;
    for (UIPopupAlert* alert : world_.FindComponents<UIPopupAlert>()) alert->Close();
    world_.RunFrame(0.5f);
  }
}

// The price of 30 comes from the cached arena data and appears in the alert. Accepting it pays for
// the reset and then starts the battle again without asking the player to choose an opponent anew.
TEST_F(MineActionsTest, ACooldownRefusalOffersThePaidResetAndRetriesTheSameOpponent) {
  gateway_->arena.ResetPriceCooldown = 30;
  CannedScript("mineBattleStart", R"({"error": true, "reasonOfError": "left_cooldown"})");
  CannedScript("mineBattleResetCooldown", "{}");
  Mine().MineBattleStart(1, Opponent());
  Settle();
  EXPECT_THAT(Alerts(), ElementsAre("message_arena_start_fail_left_cooldown 30"));
  AcceptAlert();
  std::vector<std::string> mineCalls;
  std::string retried;
  // The alert runs its OK once it has closed; the paid reset and the second start follow.
  ASSERT_TRUE(Pump([&] {
    // The condition runs again on each pumped frame and reads the whole list of requests, so the
    // names are gathered from scratch to avoid counting a request twice.
    mineCalls.clear();
    for (const HttpRequest& request : Sent()) {
      const std::string name = CallName(request);
      if (!name.starts_with("mine")) continue;
      mineCalls.push_back(name);
      // Ends up as the body of the latest mine request, which is the second start once three have
      // been sent.
      retried = request.body;
    }
    return mineCalls.size() >= 3;
  }));
  EXPECT_THAT(mineCalls, ElementsAre("mineBattleStart", "mineBattleResetCooldown", "mineBattleStart"));
  EXPECT_THAT(retried, ::testing::HasSubstr("rival1"));
}

}  // namespace
}  // namespace lumenfort
