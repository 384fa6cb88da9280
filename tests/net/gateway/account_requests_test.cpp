// The account and profile requests through the real gateway and the embedded backend.
#include <gmock/gmock.h>

#include <SQLiteCpp/Database.h>

#include "net/gateway/account_requests.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/inventory_requests.h"

namespace lumenfort {
namespace {

// Every test begins signed in. Succeeds turns a request's pair of callbacks into one bool, and
// Relogin replaces the gateway, so that what is read afterwards does not come from the old one's
// fields.
class AccountTest : public GatewayTest {
 protected:
  void SetUp() override { ASSERT_EQ(Login(), ""); }

  // Runs a request that takes a success and a failure callback; true on success.
  bool Succeeds(const std::function<void(Reply<>, Reply<>)>& request) {
    // Stays empty until a callback runs, which keeps a refusal apart from no answer at all. The
    // latter records a failure and then counts as false too.
    std::optional<bool> outcome;
    request([&] { outcome = true; }, [&] { outcome = false; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    return outcome.value_or(false);
  }
  // Signs in again on a new gateway, to see what the backend kept.
  void Relogin() {
    gateway_->SignIn().Logout();
    MakeGateway();
    ASSERT_EQ(Login(), "");
  }
};

TEST_F(AccountTest, TheServerAndThePushSwitchAreKeptAndAFailedMovePutsTheServerBack) {
  EXPECT_EQ(gateway_->User()->ServerId, "");
  EXPECT_TRUE(Succeeds([&](auto ok, auto fail) { gateway_->Account().JoinVirtualServer("02", ok, fail); }));
  EXPECT_EQ(gateway_->User()->ServerId, "02");
  // Server "99" is refused, and the player must still be on "02" afterwards.
  EXPECT_FALSE(Succeeds([&](auto ok, auto fail) { gateway_->Account().JoinVirtualServer("99", ok, fail); }));
  EXPECT_EQ(gateway_->User()->ServerId, "02");

  EXPECT_TRUE(
      Succeeds([&](auto ok, auto fail) { gateway_->Account().SetPushNotificationOff(true, ok, fail); }));
  EXPECT_TRUE(services_.isPushOff);
  faults_.FailNext("pushNotificationSetting");
  EXPECT_FALSE(
      Succeeds([&](auto ok, auto fail) { gateway_->Account().SetPushNotificationOff(false, ok, fail); }));
  EXPECT_TRUE(services_.isPushOff) << "a refused switch leaves the option";

  // Set to the wrong value by hand, so the true seen after the new login can only have been
  // brought back by it.
  services_.isPushOff = false;
  Relogin();
  EXPECT_EQ(gateway_->User()->ServerId, "02");
  EXPECT_TRUE(services_.isPushOff);
}

TEST_F(AccountTest, TheNameTheTutorialStepAndTheLinkedKeyAreKept) {
  EXPECT_TRUE(Succeeds([&](auto ok, auto fail) { gateway_->Account().SetPlayerName("Lantern", ok, fail); }));
  // A copy, because it is compared after Relogin has replaced the gateway. The stored name may
  // carry a tail after "Lantern", so only its beginning is checked.
  const std::string stored = gateway_->User()->NickName;
  EXPECT_TRUE(stored.starts_with("Lantern"));
  EXPECT_EQ(gateway_->User()->NickNameWithoutTail(), "Lantern");

  gateway_->Account().UpdateTutorialProgress(6);
  EXPECT_EQ(gateway_->TutorialProgress(), 6) << "at once, before the backend answers";

  faults_.FailNext("link");
  EXPECT_FALSE(Succeeds(
      [&](auto ok, auto fail) { gateway_->Account().LinkAccountWithCustomAuthkey("new-key", ok, fail); }));
  EXPECT_EQ(gateway_->AuthKey, "device-one") << "a failed link puts the old key back";
  EXPECT_TRUE(Succeeds(
      [&](auto ok, auto fail) { gateway_->Account().LinkAccountWithCustomAuthkey("new-key", ok, fail); }));
  EXPECT_EQ(gateway_->AuthKey, "new-key");

  // The tutorial update gave no callback to wait for, so what is still under way is finished here
  // before the logout.
  Drain();
  Relogin();
  EXPECT_EQ(gateway_->User()->NickName, stored);
  EXPECT_EQ(gateway_->TutorialProgress(), 6);
}

TEST_F(AccountTest, PushRegistrationWaitsForTheLoginAndTriesARefusalOnceMore) {
  // The count runs on through the whole test. The two pushes made to fail further down do not add
  // to it.
  const auto pushes = [&] { return std::ranges::count(SentNames(), std::string("push")); };
  // Game time passes frame by frame, with every answer handed out.
  const auto play = [&](float seconds) {
    // One second is about 50 frames of 0.02 s. This is game time, so a wait of 30 s passes without
    // the test sleeping that long.
    for (float elapsed = 0; elapsed < seconds; elapsed += 0.02f) {
      client_.DeliverAnswers();
      world_.RunFrame(0.02f);
    }
    Drain();
  };
  gateway_->Account().RegisterForPush();
  play(31);
  EXPECT_EQ(pushes(), 0) << "without a device token nothing is sent or retried";

  gateway_->SignIn().Logout();
  gateway_->PushToken = "device-push-token";
  gateway_->Account().RegisterForPush();
  play(1);
  EXPECT_EQ(pushes(), 0) << "not before the login";
  ASSERT_EQ(Login(), "");
  // Together with the second played before the login this makes 31 s since the registration, just
  // past the retry at 30 s.
  play(30);
  EXPECT_EQ(pushes(), 1) << "the retry after 30 s finds the player signed in";
  EXPECT_EQ(services_.preferences["push_registered"], "1");
  // Opened read-only to look straight into the backend's file, so the token is seen as stored and
  // not as the gateway remembers it.
  SQLite::Database stored((folder_.Path() / "world.db").string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(stored.execAndGet("SELECT value FROM internal_data WHERE key = 'push_device_token'").getString(),
            "device-push-token");

  // A refusal tries once more, and never again in the gateway's life: two failures are spent and nothing
  // else is sent, so the next registration goes through.
  services_.preferences.erase("push_registered");
  // One failure is for the first attempt and one for its retry.
  faults_.FailNext("push");
  faults_.FailNext("push");
  gateway_->Account().RegisterForPush();
  // Long enough for two waits of 30 s. A second retry would find no failure left, go through and
  // raise the count to 2.
  play(70);
  EXPECT_EQ(pushes(), 1);
  EXPECT_TRUE(gateway_->isFailedBefore);
  EXPECT_FALSE(services_.preferences.contains("push_registered"));
  gateway_->Account().RegisterForPush();
  play(1);
  EXPECT_EQ(pushes(), 2) << "the retry spent the second failure";
  EXPECT_EQ(services_.preferences["push_registered"], "1");
}

TEST_F(AccountTest, TheNewsComesNewestFirstAndNoMoreThanTheSettingsAllow) {
  gateway_->setting->MaxNoticeListCount = 2;
  // The answer is held back so that it cannot fill the list before the check that asking has
  // emptied it. The entry added below gives the request something to clear.
  faults_.Hold(true);
  bool done = false;
  gateway_->noticeList.push_back({});
  gateway_->Account().GetTitleNews([&] { done = true; }, nullptr);
  EXPECT_TRUE(gateway_->NoticeList().empty()) << "emptied while the news is asked for";
  // Holding is switched off for calls to come, and the one already held is then let through.
  faults_.Hold(false);
  faults_.ReleaseAll();
  ASSERT_TRUE(Pump([&] { return done; }));
  const std::vector<NoticeModel>& news = gateway_->NoticeList();
  EXPECT_LE(news.size(), 2u);
  // Compares each entry with the one before it. Equal times are allowed, and a list of one or none
  // has nothing to compare.
  for (std::size_t i = 1; i < news.size(); ++i) EXPECT_GE(news[i - 1].TimeSeconds, news[i].TimeSeconds);
}

}  // namespace
}  // namespace lumenfort
