/*
 * Runs the arena and champion arena actions against a real gateway and backend and checks what the
 * player would see. Fake popups write each call to the shared list of calls, while alerts, request
 * names and the cached models are read from the fixture. A test usually prepares the cache,
 * scripts or fails a backend call by name, runs one action, lets it settle and then compares these
 * records. The scripted answer has to be in place before the action, and the records are cleared
 * between rounds, or one round's calls would satisfy the next round's checks.
 */
#include "outgame/arena_actions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "outgame/outgame_fixture.h"
#include "rules/models/user_model.h"

namespace lumenfort {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Opening is recorded and also carried out, while the two redraws leave only a record. That is
// enough to tell which part of the screen an action refreshed.
class FakeChampion final : public FakePopup<ChampionArenaView> {
 public:
  void OpenWithValues() override {
    Record("champion.Open");
    OpenUnrecorded();
  }
  void RefreshOpponentList() override { Record("champion.Opponents"); }
  void RefreshChampionArenaInformation() override { Record("champion.Information"); }
};

// The numbers are written in argument order, so an answer with receivedGem 40, win 7, recentWin 2,
// lose 3 and recentLose 1 is recorded as "defense.Open 40 7 2 3 1". The popup also opens for real,
// because a test checks that it is still open and then closes it.
class FakeDefenseResult final : public FakePopup<ArenaDefenseResultView> {
 public:
  void OpenWithValues(int gems, int wins, int addedWins, int loses, int addedLoses) override {
    Record(fmt::format("defense.Open {} {} {} {} {}", gems, wins, addedWins, loses, addedLoses));
    OpenUnrecorded();
  }
};

// Records how many battles it was handed and does not open, so nothing has to be closed after it.
class FakeRecord final : public FakePopup<ChampionArenaDefenceResultView> {
 public:
  void OpenWithValues(std::vector<ChampionArenaLogModel> record) override {
    Record(fmt::format("record.Open {}", record.size()));
  }
};

// Keeps the target it was opened with, because a retry after a paid reset presses this popup's
// start button and the record must then name the right floor. Opening leaves no record, and the
// callback passed in is ignored.
class FakeDeploy final : public FakePopup<DeployView> {
 public:
  DeployTarget target;
  void OpenWithValues(const DeployTarget& opened, std::function<void()>) override {
    target = opened;
    OpenUnrecorded();
  }
  const DeployTarget& Target() const override { return target; }
  void OnBattleStartButtonClicked() override { Record(fmt::format("deploy.Start {}", target.floorIndex)); }
};

// The arena actions over the real gateway and backend, with the arena screens as fakes.
class ArenaActionsTest : public OutgameTest {
 protected:
  void SetUp() override {
    // Each text equals its key, so an alert can be compared by key. They have to be added before
    // LoadData, which builds the texts the alerts use.
    for (const char* key : {"message_arena_init_fail", "message_arena_start_fail_unfinished_last_battle",
                            "message_arena_start_fail_unknown"})
      extraTexts.UI.push_back({.Id = key, .English = key});
    // The placeholder makes the price part of the alert: a price of 30 ends the text with " 30".
    for (const char* key :
         {"message_arena_start_fail_left_cooldown", "message_arena_start_fail_exceeded_daily_limit"})
      extraTexts.UI.push_back({.Id = key, .English = std::string(key) + " {0}"});
    LanguageManager::Instance()->LoadData();
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return Has("home.ShowMainMenu"); }));
    // Requests still under way once the menu shows are finished here, so that they cannot slip
    // into the records of the test itself.
    Drain();
    OutgameViews& views = controller->views;
    views.championArena = champion = &Popup<FakeChampion>("champion");
    views.arenaDefenseResult = &Popup<FakeDefenseResult>("defense");
    views.championArenaDefenceResult = &Popup<FakeRecord>("record");
    views.deploy = deploy = &Popup<FakeDeploy>("deploy");
    calls.clear();
    ForgetSent();
  }
  ArenaActions& Arena() { return controller->Arena(); }
  void CloseAlerts() {
    // Time passes before the closing so that an alert is not closed in the frame that opened it,
    // and after it so that the alert is gone when the next round reads the list.
    world_.RunFrame(0.5f);
    for (UIPopupAlert* alert : world_.FindComponents<UIPopupAlert>()) alert->Close();
    world_.RunFrame(0.5f);
  }
  // A reference into the gateway's own cache: writing through it changes what the actions see
  // without sending a request.
  ArenaModel& CachedArena() { return gateway_->arena; }
  // One of the player's heroes that is not `other`.
  std::string AnotherHero(const std::string& other) const {
    // The first hero with a different id wins. With no second hero the result is an empty string,
    // which still differs from a filled slot.
    for (const auto& hero : gateway_->inventory->PurchasedCharacterList)
      if (hero->CharacterId != other) return hero->CharacterId;
    return "";
  }

  FakeChampion* champion = nullptr;
  FakeDeploy* deploy = nullptr;
};

TEST_F(ArenaActionsTest, RefusesOnTheClientWhatTheCacheAlreadyRulesOut) {
  // Ten gems against a price of 50 rule the reset out on the client, with no need to ask the
  // backend.
  gateway_->inventory->Gem = 10;
  CachedArena().ResetPriceCooldown = 50;
  struct Case {
    const char* name;
    std::function<void(ArenaActions&)> act;
    std::vector<std::string> alerts;
  };
  const Case cases[] = {
      {"an arena opponent no longer listed", [](ArenaActions& a) { a.ArenaStart(0); }, {"message_etc"}},
      {"a negative index", [](ArenaActions& a) { a.ArenaStart(-1); }, {"message_etc"}},
      {"a champion opponent no longer listed",
       [](ArenaActions& a) { a.ChampionArenaStart(2); },
       {"message_etc"}},
      {"a reset dearer than the gems held",
       [](ArenaActions& a) { a.ResetArenaCooldown(); },
       {"message_not_enough_gem"}},
  };
  for (const Case& c : cases) {
    // There is no Settle between the action and the checks, so a refusal has to be complete when
    // the call returns: alert up, cover down, nothing sent.
    c.act(Arena());
    EXPECT_FALSE(Covered()) << c.name;
    EXPECT_EQ(Alerts(), c.alerts) << c.name;
    EXPECT_THAT(SentNames(), IsEmpty()) << c.name;
    CloseAlerts();
  }
}

TEST_F(ArenaActionsTest, ARefusedStartNamesItsReasonAndOffersThePaidResetsOnlyInTheArena) {
  // The two prices differ so that an alert quoting the wrong one would be noticed.
  CachedArena().ResetPriceCooldown = 30;
  CachedArena().ResetPriceDailyLimit = 80;
  struct Case {
    const char* reason;
    bool isChampion;
    std::string alert;
  };
  // The same daily limit reads differently by mode: the arena quotes its reset price of 80, while
  // the champion arena uses the dungeon text, which carries no price. An unfinished battle offers
  // no reset either.
  const Case cases[] = {
      {"left_cooldown", false, "message_arena_start_fail_left_cooldown 30"},
      {"exceeded_daily_limit", false, "message_arena_start_fail_exceeded_daily_limit 80"},
      {"unfinished_last_battle", false, "message_arena_start_fail_unfinished_last_battle"},
      {"exceeded_daily_limit", true, "message_dungeon_start_fail_exceeded_daily_limit"},
      {"unknown", true, "message_arena_start_fail_unknown"},
  };
  for (const Case& c : cases) {
    // The failure handlers are called directly with the reason, so no request has to be refused to
    // reach them.
    if (c.isChampion)
      Arena().OnChampionArenaStartFailure(c.reason);
    else
      Arena().OnArenaStartFailure(c.reason);
    Settle();
    EXPECT_EQ(Alerts(), std::vector<std::string>{c.alert}) << c.reason;
    CloseAlerts();
  }
}

TEST_F(ArenaActionsTest, APaidResetRetriesTheFightUnlessDefenceResultsCameWithIt) {
  gateway_->inventory->Gem = 500;
  CachedArena().ResetPriceCooldown = 30;
  // The deploy popup has to hold a target first, since the retry starts whatever it was opened
  // with; floor index 2 is what "deploy.Start 2" reports. The 500 gems cover the price of 30, so
  // the client lets the reset through.
  deploy->OpenWithValues({.dungeonIndex = 1, .floorIndex = 2, .isArena = true}, {});
  CannedScript("arenaUnlockLimit", "{}");
  Arena().ResetArenaCooldown();
  Settle();
  EXPECT_THAT(calls, Contains("deploy.Start 2"));
  EXPECT_THAT(calls, Contains("home.Refresh"));

  calls.clear();
  // This refresh answer carries new defence results. Their popup takes the place of the retry, so
  // the calls are cleared first to keep the earlier "deploy.Start 2" out of the check.
  CannedScript("arenaRefresh",
               R"({"win": 7, "recentWin": 2, "lose": 3, "recentLose": 1, "receivedGem": 40})");
  Arena().ResetArenaDailyLimit();
  Settle();
  EXPECT_THAT(calls, Contains("defense.Open 40 7 2 3 1"));
  EXPECT_THAT(calls, Not(Contains("deploy.Start 2")));
}

// Gems won by the defence are the player's as the answer comes: the home screen is redrawn with them while
// the popup that tells of them is still open, on opening the arena as on collecting the tokens.
TEST_F(ArenaActionsTest, GemsWonByTheDefenceShowOnTheHomeScreenBeforeTheirPopupCloses) {
  const int gems = gateway_->inventory->Gem;
  // Both ways of loading the arena are tried, each with the same 40 gems in its answer.
  for (const auto& load : std::vector<std::function<void()>>{
           [this] { Arena().ShowArenaPopup(1500, 1500, 0); }, [this] { Arena().RefreshArena(); }}) {
    calls.clear();
    CannedScript("arenaRefresh",
                 R"({"win": 7, "recentWin": 2, "lose": 3, "recentLose": 1, "receivedGem": 40})");
    load();
    Settle();
    EXPECT_THAT(calls, Contains("defense.Open 40 7 2 3 1"));
    EXPECT_THAT(calls, Contains("home.Refresh"));
    // The popup is still open here, after the home redraw was found in the calls, which proves
    // that the redraw did not wait for the closing.
    ASSERT_TRUE(controller->views.arenaDefenseResult->IsOpen());
    controller->views.arenaDefenseResult->Close();
    CloseAlerts();
  }
  // Two loads of 40 gems each make 80, so an answer credited twice, or not at all, would show up
  // here.
  EXPECT_EQ(gateway_->inventory->Gem, gems + 80);
  // Results without gems leave the home screen as it is.
  calls.clear();
  CannedScript("arenaRefresh", R"({"win": 7, "recentWin": 0, "lose": 4, "recentLose": 1, "receivedGem": 0})");
  Arena().RefreshArena();
  Settle();
  EXPECT_THAT(calls, Contains("defense.Open 0 7 0 4 1"));
  EXPECT_THAT(calls, Not(Contains("home.Refresh")));
}

// The picks are in the cache before the save is sent; a failed save puts back what the backend holds.
TEST_F(ArenaActionsTest, AFailedDefenceSaveSaysSoAndPutsBackTheStoredTeam) {
  CannedScript("setArenaDefenceTeam", R"({"error": true})");
  CannedScript("setChampionArenaDefenceTeam", R"({"error": true})");
  UserModel& user = *gateway_->user;
  // These are copies, not references: the lines below overwrite the models in the cache, and the
  // stored teams are needed for comparison afterwards.
  const CharacterSlotModel stored = user.ArenaDefenceSlotInfo;
  const ThreeTeamCharacterSlotModel storedChampion = user.ArenaChampionDefenceSlotInfo;
  user.ArenaDefenceSlotInfo = {AnotherHero(stored.Slot1), "", "", ""};
  user.ArenaChampionDefenceSlotInfo.Slot1 = AnotherHero(storedChampion.Slot1);
  // Pointers to members let one loop body check both saves. Each failure must end with the same
  // single alert and no cover.
  for (const auto& save : {&ArenaActions::SetDefenceTeam, &ArenaActions::SetChampionDefenceTeam}) {
    (Arena().*save)();
    Settle();
    EXPECT_EQ(Alerts(), std::vector<std::string>{"message_etc"});
    EXPECT_FALSE(Covered());
    CloseAlerts();
  }
  // Comparing the JSON covers the whole team and not just the slot that was changed. The arena
  // team had its other slots emptied as well, and those must come back too.
  EXPECT_EQ(user.ArenaDefenceSlotInfo.ToJson(), stored.ToJson());
  EXPECT_EQ(user.ArenaChampionDefenceSlotInfo.ToJson(), storedChampion.ToJson());
  EXPECT_THAT(calls, Not(Contains("arena.Information")));
  EXPECT_THAT(calls, Not(Contains("champion.Information")));
}

TEST_F(ArenaActionsTest, AFailedEndReportBringsTheMenuBackWithAnAlert) {
  CannedScript("arenaEnd", R"({"error": true})");
  CannedScript("championArenaEnd", R"({"error": true})");
  for (const auto& end : {&ArenaActions::ArenaEnd, &ArenaActions::ChampionArenaEnd}) {
    calls.clear();
    (Arena().*end)(true);
    Settle();
    // An exact list: the menu is hidden for the report and shown again once, with no arena popup
    // opened in between.
    EXPECT_THAT(Screens(), ElementsAre("home.HideMainMenu all", "home.ShowMainMenu"));
    EXPECT_EQ(Alerts(), std::vector<std::string>{"message_etc"});
    CloseAlerts();
  }
}

TEST_F(ArenaActionsTest, AFailedReopeningAfterABattleBringsTheMenuBack) {
  CannedScript("arenaRefresh", R"({"error": true})");
  CannedScript("championArenaRefresh", R"({"error": true})");
  const std::function<void(ArenaActions&)> reopenings[] = {
      [](ArenaActions& a) { a.ShowArenaPopup(1620, 1600, 20); },
      [](ArenaActions& a) { a.ShowChampionArenaPopup(); }};
  for (const auto& reopen : reopenings) {
    calls.clear();
    reopen(Arena());
    Settle();
    // Nothing but the menu appears, so neither arena screen was opened with data that failed to
    // load. Both modes share the same alert text.
    EXPECT_THAT(Screens(), ElementsAre("home.ShowMainMenu"));
    EXPECT_EQ(Alerts(), std::vector<std::string>{"message_arena_init_fail"});
    CloseAlerts();
  }
}

TEST_F(ArenaActionsTest, AFailedOpponentDrawEmptiesTheRowsRedrawsThemAndUncovers) {
  // A row is planted so that the emptying can be seen; with an empty list to begin with, the check
  // below would prove nothing.
  CachedArena().ArenaOpponentList.push_back(LeaderboardParticipantModel{.BackendId = "gone"});
  controller->views.arena->OpenWithValues();
  calls.clear();
  faults_.FailNext("leaderboard/around");
  Arena().RefreshOpponent();
  Settle();
  EXPECT_FALSE(Covered());
  EXPECT_TRUE(CachedArena().ArenaOpponentList.empty());
  EXPECT_THAT(calls, Contains("arena.Opponents"));
  // The old row's challenge is now refused before anything is sent.
  ForgetSent();
  // Index 0 pointed at the planted row before the failed draw. With the list empty it is out of
  // range, so the start stops on the client.
  Arena().ArenaStart(0);
  EXPECT_THAT(SentNames(), IsEmpty());
}

// A world where nobody else stands on the boards: the search finds nobody, and the cover still comes down.
TEST_F(ArenaActionsTest, AnOpponentSearchThatFindsNobodyLiftsTheCover) {
  controller->views.arena->OpenWithValues();
  champion->OpenWithValues();
  // No fault is set here, so this is a search that succeeds with an empty result, unlike the
  // failed draw in the previous test. The redraw is still expected, each mode on its own screen.
  for (const auto& refresh : {&ArenaActions::RefreshOpponent, &ArenaActions::RefreshChampionOpponent}) {
    calls.clear();
    (Arena().*refresh)();
    Settle();
    EXPECT_FALSE(Covered());
    EXPECT_THAT(calls, Contains(refresh == &ArenaActions::RefreshOpponent ? "arena.Opponents"
                                                                          : "champion.Opponents"));
  }
  EXPECT_TRUE(CachedArena().ArenaOpponentList.empty());
}

// A start that fails for no refusal of the arena's own puts back the attack teams that the backend holds;
// a refusal keeps the picks, for the paid reset that follows it.
TEST_F(ArenaActionsTest, AFailedStartPutsBackTheStoredAttackTeamsButARefusalKeepsThem) {
  UserModel& user = *gateway_->user;
  const CharacterSlotModel stored = user.ArenaSlotInfo;
  const ThreeTeamCharacterSlotModel storedChampion = user.ArenaChampionSlotInfo;
  // Changes both teams at once, which lets the checks below see whether a failure in one mode
  // touches the other mode's team.
  const auto pick = [&] {
    user.ArenaSlotInfo.Slot1 = AnotherHero(stored.Slot1);
    user.ArenaChampionSlotInfo.Slot1 = AnotherHero(storedChampion.Slot1);
  };
  pick();
  Arena().OnArenaStartFailure("left_cooldown");
  Arena().OnChampionArenaStartFailure("exceeded_daily_limit");
  Settle();
  EXPECT_EQ(user.ArenaSlotInfo.Slot1, AnotherHero(stored.Slot1));
  EXPECT_EQ(user.ArenaChampionSlotInfo.Slot1, AnotherHero(storedChampion.Slot1));
  CloseAlerts();
  for (const auto& fail : {&ArenaActions::OnArenaStartFailure, &ArenaActions::OnChampionArenaStartFailure}) {
    // The picks are made anew in each round because the round before put the stored teams back.
    // Both teams are compared after each handler, so a single failure in either mode has to
    // restore the two of them.
    pick();
    (Arena().*fail)("unknown");
    Settle();
    CloseAlerts();
    EXPECT_EQ(user.ArenaSlotInfo.ToJson(), stored.ToJson());
    EXPECT_EQ(user.ArenaChampionSlotInfo.ToJson(), storedChampion.ToJson());
  }
}

TEST_F(ArenaActionsTest, AStartFillsAnIncompleteDefenceWithTheAttackTeamAndForgetsTheOpponents) {
  UserModel& user = *gateway_->user;
  const std::string hero = gateway_->inventory->PurchasedCharacterList.front()->CharacterId;
  // The attack team has one hero and the defence has none, so the hero found in the defence
  // afterwards can only have come from the attack team.
  user.ArenaSlotInfo = {hero, "", "", ""};
  user.ArenaDefenceSlotInfo = {"", "", "", ""};
  // The start needs a listed opponent at index 0, or it would be refused before anything is sent.
  CachedArena().ArenaOpponentList.push_back(LeaderboardParticipantModel{.BackendId = "rival"});
  CannedScript("arenaStart", "{}");
  Arena().ArenaStart(0);
  Settle();
  EXPECT_EQ(user.ArenaDefenceSlotInfo.Slot1, hero);
  EXPECT_TRUE(CachedArena().ArenaOpponentList.empty());
  EXPECT_TRUE(InterSceneManager::Instance()->BattleData.IsArena);
}

TEST_F(ArenaActionsTest, TheChampionRecordOpensOnlyForBattlesNewerThanTheLastLook) {
  const auto refreshWith = [&](int newest) {
    // The record is JSON held as a string inside JSON, hence the escaped quotes; the doubled
    // braces are how fmt writes a single one. The result is a list with one battle stamped with
    // the given time.
    CannedScript(
        "championArenaRefresh",
        fmt::format(R"({{"battleRecord": "[{{\"Name\":\"Rivalabcd\",\"TimeStamp\":{}}}]"}})", newest));
    Arena().RefreshChampionArena();
    Settle();
  };
  // The first look stores 5000 without opening anything, the second brings the same time and stays
  // quiet, and 7200 is newer than the stored mark, so the record opens with its one battle and the
  // mark moves up.
  refreshWith(5000);
  EXPECT_THAT(calls, Not(Contains("record.Open 1")));
  EXPECT_EQ(preferences.GetInt("champion_arena_last_battle_record_time"), 5000);
  refreshWith(5000);
  EXPECT_THAT(calls, Not(Contains("record.Open 1")));
  refreshWith(7200);
  EXPECT_THAT(calls, Contains("record.Open 1"));
  EXPECT_EQ(preferences.GetInt("champion_arena_last_battle_record_time"), 7200);
}

}  // namespace
}  // namespace lumenfort
