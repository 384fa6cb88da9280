/*
 * Checks the account menu's sign-in behaviour against local game services. The fixture installs
 * its own services in the constructor, and SetUp marks the gateway as logged in before calling
 * Enter, so a test that swaps the services has to call Enter again. Each test starts with a
 * remembered sign-out: a successful sign-in removes that preference, a failed one leaves it.
 */
#include "outgame/account_actions.h"

#include <gmock/gmock.h>

#include "outgame/login_flow.h"
#include "outgame/outgame_fixture.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AccountActionsTest : public OutgameTest {
 protected:
  AccountActionsTest() {
    social_ = &social;
    gameServices_ = &games;
  }
  void SetUp() override {
    gateway_->isLoggedIn = true;
    gateway_->user = std::make_shared<UserModel>();
    preferences.SetInt("explicit_sign_out", 1);
    Enter();
  }
  void Seconds(float seconds) {
    // Advances in frames of 0.05 seconds rather than one long step, so 0.5 seconds is about ten
    // frames.
    for (float t = 0; t < seconds; t += 0.05f) world_.RunFrame(0.05f);
  }

  // Must stay declared before social, which is constructed from it.
  sdk::LocalGameServices games{preferences};
  sdk::SocialPlatformManager social{games};
};

class FakeSignInMethods final : public FakePopup<SignInMethodView> {
 public:
  void OpenWithValues(bool isInitial) override {
    Record(isInitial ? "relogin.Open initial" : "relogin.Open");
  }
};

class SignInMethodTest : public AccountActionsTest {
 protected:
  void SetUp() override {
    // Added before LoadData so that the loaded texts include this message. Text and id are the
    // same, so the alert can be matched by its id.
    extraTexts.UI.push_back({.Id = "message_guest_mode", .English = "message_guest_mode"});
    LanguageManager::Instance()->LoadData();
    AccountActionsTest::SetUp();
  }
};

// A guest is warned before choosing another way in, unless the platform has signed the player in.
TEST_F(SignInMethodTest, AnotherSignInMethodWarnsOnlyAGuestWithoutThePlatform) {
  controller->views.relogin = &Popup<FakeSignInMethods>("relogin");
  OptionManager::Instance()->SaveLoginMode(LoginModeType::GUEST);
  calls.clear();
  controller->Account().ShowReloginPopup();
  EXPECT_THAT(Alerts(), ElementsAre("message_guest_mode"));
  EXPECT_THAT(Screens(), IsEmpty());

  games.Authenticate([](bool) {});
  ASSERT_TRUE(games.IsAuthenticated());
  controller->Account().ShowReloginPopup();
  EXPECT_THAT(Screens(), ElementsAre("relogin.Open"));
  // Still the one alert from the first call, since the recorded calls were not cleared in between.
  EXPECT_THAT(Alerts(), ElementsAre("message_guest_mode"));
}

TEST_F(AccountActionsTest, TheAchievementsWaitForTheSignInAndForgetTheSignOut) {
  controller->Account().ShowAchievement();
  Seconds(0.5f);
  EXPECT_FALSE(Covered());
  EXPECT_THAT(Alerts(), IsEmpty());
  EXPECT_FALSE(preferences.Has("explicit_sign_out"));
  EXPECT_FALSE(controller->Login().ExplicitSocialSignout());
  EXPECT_EQ(controller->Account().RefocusLimit(), AccountActions::kLongRefocusLimit);
}

TEST_F(AccountActionsTest, NoSignInWithinSevenSecondsEndsInOneAlert) {
  sdk::LocalGameServices absent{preferences, false};
  sdk::SocialPlatformManager absentSocial{absent};
  social_ = &absentSocial;
  gameServices_ = &absent;
  Enter();
  controller->Account().ShowLeaderBoard();
  // The two waits stop at 6.5 and 7.5 seconds, on either side of the seven-second limit.
  Seconds(6.5f);
  EXPECT_TRUE(Covered());
  Seconds(1);
  EXPECT_FALSE(Covered());
  EXPECT_THAT(Alerts(), ElementsAre("message_link_fail"));
  EXPECT_TRUE(preferences.Has("explicit_sign_out"));
}

}  // namespace
}  // namespace lumenfort
