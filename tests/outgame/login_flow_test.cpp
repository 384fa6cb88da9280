/*
 * Plays the way from a cold start to the main menu, then the per-second countdowns and the back
 * key that run once the menu is there. Stored preferences decide whether a start asks for consent
 * and tells the story or goes straight to the login, so most tests set them before Enter() and
 * then pump frames until the expected call is recorded. A logout followed by Enter() stands for
 * the next start of the game, while ReloadMenu() keeps the session, as a return from a battle
 * does. The welcome popups depend on that difference.
 */
#include "outgame/login_flow.h"

#include <gmock/gmock.h>

#include "net/gateway/account_requests.h"
#include "outgame/account_actions.h"
#include "outgame/outgame_fixture.h"
#include "outgame/second_ticker.h"

namespace lumenfort {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Ignores which offer was asked for and records a plain opening, so both offers can be counted by
// their popup name alone.
class FakeOffer final : public FakePopup<OfferView> {
 public:
  void OpenWithValues(const std::string&) override { Open(); }
};

class FakeHallOfFame final : public FakePopup<HallOfFameView> {
 public:
  void HideLoading() override {}
};

class LoginFlowTest : public OutgameTest {
 protected:
  // Counts exact matches, which shows a popup opened twice where Has() would not.
  long Count(const std::string& call) const { return std::ranges::count(calls, call); }
  // The popups that may welcome the player after a login.
  void AddWelcomePopups() {
    OutgameViews& views = controller->views;
    views.promotion = &Popup<FakeOffer>("promotion");
    views.pickupPromotion = &Popup<FakeOffer>("pickup");
    views.hallOfFame = &Popup<FakeHallOfFame>("fame");
    views.hallOfFame2 = &Popup<FakeHallOfFame>("guildFame");
    views.dailyReward = &Popup<FakePopup<UIPopup>>("daily");
  }
  // Loads the menu again as a return from a battle would, the gateway still signed in.
  void ReloadMenu() {
    calls.clear();
    // The first frame carries out the scene change; the popups are attached before the second, so
    // they are in place when the menu decides whom to welcome.
    SceneChangeManager::Instance()->LoadOutGame(true, true);
    world_.RunFrame(0.02f);
    AddWelcomePopups();
    world_.RunFrame(0.02f);
    Drain();
  }
};

TEST_F(LoginFlowTest, ANewPlayerConsentsReadsTheStorySignsInWithThePublisherAccountAndPicksAServer) {
  Enter();
  EXPECT_THAT(calls, ElementsAre("consent.Open"));
  // Consent sets the sign-in account and opens the story within the same call; the checks below
  // run without a frame in between.
  controller->Login().SetGDPRAgree();
  EXPECT_EQ(gateway_->AuthKey, "publisher-account");
  EXPECT_TRUE(Has("opening.Open"));
  controller->Login().SetOpeningSeen();
  controller->Login().SetOpeningSeen();  // a second tap on the story's last step
  ASSERT_TRUE(Pump([&] { return Has("home.ShowMainMenu"); }));
  EXPECT_TRUE(gateway_->IsLoggedIn());
  EXPECT_TRUE(Has("home.Refresh"));
  EXPECT_TRUE(Has("servers.Open"));  // level 1 and no tutorial yet: a server is chosen first
  // Two taps on the last step must still lead to a single login request.
  EXPECT_EQ(std::ranges::count(SentNames(), "login"), 1);

  // The cover stays up until the backend has answered, and the server popup closes only then.
  // Index 3 is stored as id "03", the form ServerIdOfIndex gives.
  controller->Login().SelectServer(3);
  EXPECT_TRUE(Covered());
  ASSERT_TRUE(Pump([&] { return Has("servers.ForceClose"); }));
  EXPECT_FALSE(Covered());
  EXPECT_EQ(gateway_->user->ServerId, "03");
  EXPECT_THAT(Alerts(), IsEmpty());
  Drain();
  EXPECT_EQ(preferences.GetInt("is_server_lanugage_set"), 1);

  // Consent and the story are stored: the next start goes straight to the login.
  gateway_->SignIn().Logout();
  calls.clear();
  Enter();
  EXPECT_THAT(calls, Not(Contains("consent.Open")));
  EXPECT_THAT(calls, Not(Contains("opening.Open")));
  ASSERT_TRUE(Pump([&] { return Has("home.ShowMainMenu"); }));
}

TEST_F(LoginFlowTest, TheFirstMenuAfterTheTutorialWelcomesWithAnOfferAHallOfFameAndTheDailyReward) {
  preferences.SetInt("is_agree_gdpr", 1);
  preferences.SetInt("is_opening_seen", 1);
  Enter();
  ASSERT_TRUE(Pump([&] { return Has("home.ShowMainMenu"); }));
  Drain();
  EXPECT_THAT(calls, Not(Contains("fame.Open")));  // still in the tutorial
  EXPECT_THAT(calls, Not(Contains("guildFame.Open")));
  EXPECT_FALSE(preferences.Has("last_total_power"));
  // Moves the player past the tutorial on the backend, so the next login is the first one allowed
  // to welcome them.
  gateway_->Account().UpdateTutorialProgress(6);
  Drain();

  gateway_->SignIn().Logout();
  calls.clear();
  Enter();
  // The popups must be in the views before the login completes, since the welcome comes with the
  // menu.
  AddWelcomePopups();
  ASSERT_TRUE(Pump([&] { return Has("home.ShowMainMenu"); }));
  Drain();
  // The daily reward has a reason to open only while a ticket is left, so the count below would
  // mean nothing without one.
  ASSERT_GT(gateway_->inventory->DailyRewardTicket, 0);
  // Either offer and either hall of fame may be picked, so the test adds up each pair and expects
  // one of the two.
  EXPECT_EQ(Count("promotion.Open") + Count("pickup.Open"), 1);
  EXPECT_EQ(Count("fame.Open") + Count("guildFame.Open"), 1);
  EXPECT_EQ(Count("daily.Open"), 1);
  EXPECT_THAT(Alerts(), IsEmpty());
  // The power ranking has the heroes' power, which the hall of fame shows as the player's own.
  const int power =
      OwnedTotalPower(*gateway_->inventory, gateway_->adventureGroup.Level, gateway_->templeData.get(),
                      gateway_->templeBalanceInfo.BuffValueTable, gateway_->Services().Balance());
  // Guards the comparison below: a sum of zero could match a ranking that was never given the
  // heroes.
  EXPECT_GT(power, 0);
  EXPECT_EQ(preferences.GetText("last_total_power"), std::to_string(power));

  // Back from a battle nothing welcomes the player, unless the menu was asked to.
  ReloadMenu();
  EXPECT_TRUE(Has("home.ShowMainMenu"));
  for (const char* popup : {"promotion.Open", "pickup.Open", "fame.Open", "guildFame.Open", "daily.Open"})
    EXPECT_THAT(calls, Not(Contains(popup)));
  // The request holds for one menu: the reload welcomes the player and takes the flag back, so
  // later returns are quiet again.
  SceneChangeManager::Instance()->ForceShowPromotion = true;
  ReloadMenu();
  EXPECT_EQ(Count("fame.Open") + Count("guildFame.Open"), 1);
  EXPECT_FALSE(SceneChangeManager::Instance()->ForceShowPromotion);
}

TEST_F(LoginFlowTest, AFailedLoginAlertsOverTheFadeAndQuitsFromItsButton) {
  preferences.SetInt("is_agree_gdpr", 1);
  preferences.SetInt("is_opening_seen", 1);
  // Fails the login request once. The menu never comes, so the test waits for the alert instead,
  // and accepting it is what quits the game.
  faults_.FailNext("login");
  Enter();
  ASSERT_TRUE(Pump([&] { return !Alerts().empty(); }));
  EXPECT_THAT(Alerts(), ElementsAre("message_etc"));
  world_.FindComponent<UIPopupAlert>()->OnAcceptButton();
  ASSERT_TRUE(Pump([&] { return Has("quit"); }));
}

// Ids have two digits: index 3 is padded to "03", while 10 is used as it is.
TEST_F(LoginFlowTest, ServerIdsOfTheListRows) {
  EXPECT_EQ(ServerIdOfIndex(1), "");
  EXPECT_EQ(ServerIdOfIndex(3), "03");
  EXPECT_EQ(ServerIdOfIndex(10), "10");
}

TEST_F(LoginFlowTest, TheSecondRoutineCountsNothingBeforeTheLoginAndClampsAStallAtZero) {
  preferences.SetInt("is_agree_gdpr", 1);
  preferences.SetInt("is_opening_seen", 1);
  // Without a cached user the routine has no countdowns to work on and must leave the screens
  // alone.
  gateway_->user = nullptr;
  Enter();
  world_.RunFrame(0.1f);
  world_.RunFrame(1.0f);  // a second passes while nothing is cached yet
  EXPECT_THAT(calls, Not(Contains("arena.RefreshCooldown")));

  ASSERT_TRUE(Pump([&] { return gateway_->IsLoggedIn() && gateway_->user; }));
  // The stall below takes three seconds off each countdown: 2 and 1.5 stop at zero instead of
  // going negative, 5 becomes 2. The refund offer's 3 reaches zero exactly, which also switches
  // the offer off and removes its stored finish time.
  gateway_->arena.CooldownLeft = 2;
  gateway_->MineCooldownLeft = 5;
  gateway_->catalog->ArenaTokenShopNextRefreshTime = 1.5;
  gateway_->user->IsRefundOfferOn = true;
  gateway_->user->RefundOfferLeftTime = 3;
  preferences.SetInt("refund_offer_finish_time", 99);
  calls.clear();
  world_.RunFrame(0.1f);  // game time is capped per frame, real time is not
  world_.RunFrame(3.0f);  // a stall of three seconds
  EXPECT_EQ(gateway_->arena.CooldownLeft, 0);
  EXPECT_EQ(gateway_->MineCooldownLeft, 2);
  EXPECT_EQ(gateway_->catalog->ArenaTokenShopNextRefreshTime, 0.0);
  EXPECT_FALSE(gateway_->user->IsRefundOfferOn);
  EXPECT_EQ(gateway_->user->RefundOfferLeftTime, 0);
  EXPECT_FALSE(preferences.Has("refund_offer_finish_time"));
  EXPECT_THAT(calls, Contains("arena.RefreshCooldown"));
  EXPECT_THAT(calls, Contains("home.RefreshRefundOffer"));
}

TEST_F(LoginFlowTest, TheBackKeyClosesTheTopPopupAsksToQuitWithoutOneAndWaitsUnderTheCover) {
  preferences.SetInt("is_agree_gdpr", 1);
  preferences.SetInt("is_opening_seen", 1);
  Enter();
  ASSERT_TRUE(Pump([&] { return gateway_->IsLoggedIn(); }));
  Drain();
  UIPopup& servers = *controller->views.serverSelection;
  UIPopup& map = *controller->views.dungeonMap;
  // A new player may already have the server list open after the login; either way it ends up
  // below the map.
  if (!servers.IsOpen()) servers.Open();
  map.Open();
  ASSERT_EQ(controller->Popups().Top(), &map);

  controller->Shell().ShowLoading();
  backKey = true;
  world_.RunFrame(0.02f);
  EXPECT_TRUE(map.IsOpen());  // nothing closes under a running request
  controller->Shell().HideLoading();

  // One press closes one popup, the top one first, so the server list needs a press of its own.
  backKey = true;
  world_.RunFrame(0.02f);
  EXPECT_FALSE(map.IsOpen());
  EXPECT_TRUE(servers.IsOpen());
  backKey = true;
  world_.RunFrame(0.02f);
  EXPECT_FALSE(servers.IsOpen());

  world_.RunFrame(0.02f);
  // With no popup left, the same key asks whether to quit instead of closing something.
  backKey = true;
  world_.RunFrame(0.02f);
  EXPECT_THAT(Alerts(), ElementsAre("message_quit_check"));
}

}  // namespace
}  // namespace lumenfort
