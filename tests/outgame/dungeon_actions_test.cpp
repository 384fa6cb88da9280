/*
 * Checks the dungeon actions from the menu: opening the maps, starting and sweeping floors, and
 * what follows a finished battle. Each test starts from a logged-in player with empty records,
 * sets the gateway cache or a backend answer, and then reads the order of screen calls and of sent
 * requests. Later steps of a test often build on state left by earlier ones, such as the battle
 * count or the reopen data, so their order matters.
 */
#include "outgame/dungeon_actions.h"

#include <gmock/gmock.h>

#include "outgame/outgame_fixture.h"

namespace lumenfort {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class DungeonActionsTest : public OutgameTest {
 protected:
  void SetUp() override {
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return Has("home.ShowMainMenu"); }));
    // The start-up requests must finish before the records are cleared below, or they would turn
    // up in the exact lists of sent names.
    Drain();
    calls.clear();
    ForgetSent();
  }
  DungeonActions& Dungeons() { return controller->Dungeons(); }
};

TEST_F(DungeonActionsTest, ANormalMapOpensAtOnceAndHardAndSpecialMapsLoadTheirDailyLimitsFirst) {
  Dungeons().ShowDungeonWorldMapPopup(2, false, false);
  // The map is there when the call returns, and nothing was sent for it.
  EXPECT_THAT(calls, ElementsAre("map.Open 2", "home.HideMainMenu"));
  EXPECT_THAT(SentNames(), IsEmpty());

  calls.clear();
  bool completed = false;
  Dungeons().ShowDungeonWorldMapPopup(1, true, false, [&] { completed = true; });
  EXPECT_TRUE(Covered());
  // The callback is what tells that the limits have arrived and the map has been opened, so the
  // test waits for it and not for a number of frames.
  ASSERT_TRUE(Pump([&] { return completed; }));
  EXPECT_THAT(Screens(), ElementsAre("map.Open 1 hard", "home.HideMainMenu"));
  EXPECT_THAT(SentNames(), ElementsAre("dailyAllowedCountAndUsedCounts"));

  calls.clear();
  completed = false;
  // The callback has to run on failure as well, or a caller waiting for it would wait forever. It
  // is reset above so that the earlier run cannot satisfy the wait.
  faults_.FailNext("dailyAllowedCountAndUsedCounts");
  Dungeons().ShowDungeonWorldMapPopup(1, false, true, [&] { completed = true; });
  ASSERT_TRUE(Pump([&] { return completed; }));
  EXPECT_THAT(Alerts(), ElementsAre("message_dungeon_init_fail"));
  EXPECT_THAT(Screens(), ElementsAre("home.ShowMainMenu"));  // no map: the menu stays usable
}

TEST_F(DungeonActionsTest, AStartRefusedForTheDailyLimitReloadsTheLimitsAndRedrawsTheMap) {
  CannedScript("dungeonStart", R"({"error": true, "reasonOfError": "exceeded_daily_limit"})");
  Dungeons().DungeonStart(1, 1, true, false);
  ASSERT_TRUE(Pump([&] { return !Alerts().empty(); }));
  EXPECT_FALSE(Covered());
  EXPECT_THAT(Alerts(), ElementsAre("message_dungeon_start_fail_exceeded_daily_limit"));
  // A floor counts as recent only when its start was accepted, so a refusal must leave no trace in
  // the preferences.
  EXPECT_FALSE(preferences.Has("recent_hard_dungeon"));
  // The limits are asked for after the player accepts the alert. The list of sent names below
  // shows the start first and the reload second.
  world_.FindComponent<UIPopupAlert>()->OnAcceptButton();
  ASSERT_TRUE(Pump([&] { return Has("map.Refresh"); }));
  EXPECT_THAT(SentNames(), ElementsAre("dungeonStart", "dailyAllowedCountAndUsedCounts"));
  EXPECT_EQ(world_.ActiveSceneName(), kMenuScene);
}

TEST_F(DungeonActionsTest, AfterTheResultAReplayedFloorReopensWithItsMapAndTheBattleIsCounted) {
  gateway_->tutorialProgress = 6;
  // A reference to the shared data, so that changing IsChallenging further down is seen by the
  // next call.
  ReOpenModel& reopen = InterSceneManager::Instance()->ReOpenData;
  reopen = {.DungeonIndex = 3, .FloorIndex = 4, .IsChallenging = false};
  Dungeons().OnDungeonResultComplete();
  // The menu is hidden twice because each of the two popups, the map and then the floor, hides it
  // on opening.
  EXPECT_THAT(calls, ElementsAre("home.ShowMainMenu", "map.Open 3", "home.HideMainMenu", "floor.Open 3-4",
                                 "home.HideMainMenu"));
  EXPECT_EQ(preferences.GetInt("stat_play_count"), 1);

  calls.clear();
  reopen.IsChallenging = true;  // a first clear moves on: only the map comes back
  Dungeons().OnDungeonResultComplete();
  EXPECT_THAT(calls, Not(Contains("floor.Open 3-4")));
  EXPECT_EQ(preferences.GetInt("stat_play_count"), 2);

  calls.clear();
  gateway_->tutorialProgress = 4;  // in the tutorial only its hook runs
  Dungeons().OnDungeonResultComplete();
  EXPECT_THAT(calls, ElementsAre("home.ShowMainMenu"));
  // The count stays at 2: with progress at 4 the action ends before the battle is counted or a map
  // is opened.
  EXPECT_EQ(preferences.GetInt("stat_play_count"), 2);
}

class FakeOffer final : public FakePopup<OfferView> {
 public:
  void OpenWithValues(const std::string& id) override { Record("offer.Open " + id); }
};

// The count after each battle brings the special offer at its round numbers, and at the multiples of 31
// only after a lost battle.
TEST_F(DungeonActionsTest, TheBattleCountBringsTheSpecialOffer) {
  controller->views.specialOffer = &Popup<FakeOffer>("offer");
  // The packages are listed with b before a, while the test expects a, so the offer cannot simply
  // be the first one in the list.
  gateway_->catalog->NormalPackageList = {
      {.Id = "bundle_package_special_b", .IsSpecial = true, .IsAvailable = true},
      {.Id = "bundle_package_special_a", .IsSpecial = true, .IsAvailable = true}};
  BattleResultModel& last = InterSceneManager::Instance()->BattleResult;
  // Takes the count stored before the battle, and the action adds one to it. Storing 9 therefore
  // tests battle 10.
  const auto offeredAfter = [&](int storedCount, bool didWin) {
    preferences.SetInt("stat_play_count", storedCount);
    last.didWin = didWin;
    calls.clear();
    Dungeons().OnLogicAfterBattleComplete();
    return Has("offer.Open bundle_package_special_a");
  };
  // The counts reached are 10 and 200, which are round numbers, and 62, which is 2 x 31 and brings
  // the offer only after a loss. Battle 11 is neither, so even a loss brings nothing.
  EXPECT_TRUE(offeredAfter(9, true));
  EXPECT_TRUE(offeredAfter(199, true));
  EXPECT_TRUE(offeredAfter(61, false));
  EXPECT_FALSE(offeredAfter(61, true));
  EXPECT_FALSE(offeredAfter(10, false));
}

TEST_F(DungeonActionsTest, ASweepReportsTheStartThenTheSkippedRunsAndShowsTheirTotals) {
  CannedScript("dungeonStart", "{}");
  CannedScript(
      "dungeonEndSkipped",
      R"({"rewardTotalExp": 5, "rewardTotalGold": 300, "rewardItemsList": {"DungeonClearRewardList": []}})");
  bool done = false;
  // Dungeon 2, floor 3, on hard, swept 4 times; the 4 comes back as the tickets in the popup's
  // record.
  Dungeons().DungeonSkip(2, 3, true, false, 4, [&] { done = true; });
  EXPECT_TRUE(Covered());
  // An alert ends the wait too, so a failed sweep is caught by the checks below and does not run
  // into the time limit.
  ASSERT_TRUE(Pump([&] { return done || !Alerts().empty(); }));
  EXPECT_FALSE(Covered());
  EXPECT_THAT(calls, Contains("skip.Open tickets 4 gold 300"));
  EXPECT_EQ(preferences.GetInt("recent_hard_dungeon"), 2);
  const std::vector<std::string> sent = SentNames();
  // Stops here if nothing was sent, because the first and last names are read below.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], "dungeonStart");
  EXPECT_THAT(sent, Contains("dungeonEndSkipped"));
  EXPECT_EQ(sent.back(), "dailyAllowedCountAndUsedCounts");  // the hard limits, redrawn after the sweep
  EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(DungeonActionsTest, TheBoosterTurnsOnOnlyWithATicket) {
  // With no ticket the request to turn the booster on is ignored and the flag stays false. One
  // ticket is enough, and turning it off again clears the flag.
  gateway_->inventory->BoosterTicket.Count = 0;
  Dungeons().SetRewardBooster(true);
  EXPECT_FALSE(gateway_->isUseRewardBoosterTicket);
  gateway_->inventory->BoosterTicket.Count = 1;
  Dungeons().SetRewardBooster(true);
  EXPECT_TRUE(gateway_->IsUseRewardBoosterTicket());
  Dungeons().SetRewardBooster(false);
  EXPECT_FALSE(gateway_->isUseRewardBoosterTicket);
}

}  // namespace
}  // namespace lumenfort
