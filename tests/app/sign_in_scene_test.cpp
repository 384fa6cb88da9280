#include <gmock/gmock.h>

#include "app/game_fixture.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/option_manager.h"
#include "engine/device/preferences.h"
#include "net/gateway/server_network_manager.h"
#include "sdk/vantoric_panel.h"

namespace lumenfort {
namespace {

constexpr std::string_view kGuestSignIn = R"(wait-for "Guest Button"
tap "Guest Button"
wait-for "Notification"
tap "Notification/Buttons/Cancel Button"
)";
constexpr std::string_view kStart = R"(tap "Loading Initial Canvas 2/Button")";

// The account the device keeps between starts.
struct Kept {
  std::int64_t logged, guest, apple;
  std::string id;
  bool operator==(const Kept&) const = default;
};

class SignInSceneTest : public GameTest {
 protected:
  Kept Stored() {
    const engine::Preferences& store = driver.GetGame().Preferences();
    return {store.GetInt("VT_AccountLogged"), store.GetInt("VT_IsGuest"), store.GetInt("VT_IsAppleID"),
            store.GetText("VT_LoggedAccountId")};
  }
};

TEST_F(SignInSceneTest, AGuestIsSignedInWithTheDeviceAndAgainAtTheNextStart) {
  ASSERT_EQ(Run("wait-for \"Guest Button\""), "");
  EXPECT_THAT(Run(kStart), testing::HasSubstr("is disabled")) << "start waits for a sign-in";
  ASSERT_EQ(Run(kGuestSignIn), "");
  const Kept guest = Stored();
  EXPECT_EQ(guest.logged, 1);
  EXPECT_EQ(guest.guest, 1);
  EXPECT_EQ(guest.apple, 0);
  EXPECT_EQ(guest.id.size(), 32u) << "the device's own id";

  EXPECT_EQ(Run(R"(restart
wait-for "Account Bar Text"
expect "Account Bar Text" 欢迎， 游客
expect-gone "LoginMode"
tap "Notification/Buttons/Cancel Button"
)"),
            "");
  EXPECT_EQ(Stored(), guest);
  // The menu signs in to the backend with the panel's account.
  EXPECT_EQ(Run(std::string(kStart) + "\nwait-for \"GDPR Panel\""), "");
  ASSERT_NE(ServerNetworkManager::Instance(), nullptr);
  EXPECT_EQ(Run("wait 1\ntap \"Check Box\"\ntap \"OK Button\""), "");
  EXPECT_EQ(ServerNetworkManager::Instance()->AuthKey, guest.id);
}

TEST_F(SignInSceneTest, TheMenuLoginFillsTheBalanceTablesThatTheBattleReads) {
  ASSERT_EQ(Run(kGuestSignIn), "");
  ASSERT_EQ(Run(std::string(kStart) + "\nwait-for \"GDPR Panel\""), "");
  ASSERT_NE(BalanceInfoManager::Instance(), nullptr);
  EXPECT_FALSE(BalanceInfoManager::Instance()->Tables().IsLoaded()) << "nothing before the login";
  EXPECT_EQ(Run(R"(wait 1
tap "Check Box"
tap "OK Button"
wait-for "Next Button"
wait 1
tap "Next Button"
wait 0.5
tap "Next Button"
wait 0.5
tap "Next Button"
wait-for "Start Button")"),
            "");
  EXPECT_TRUE(BalanceInfoManager::Instance()->Tables().IsLoaded());
  EXPECT_NE(BalanceInfoManager::Instance()->Tables().GetCharacterGrowth("character_001"), nullptr);
}

TEST_F(SignInSceneTest, StartLoadsTheMenuOnceHoweverOftenItIsPressed) {
  ASSERT_EQ(Run(kGuestSignIn), "");
  EXPECT_EQ(Run(kStart), "");
  EXPECT_THAT(Run(kStart), testing::HasSubstr("is disabled"));
  EXPECT_EQ(Run("wait-for \"GDPR Panel\""), "");
  ASSERT_NE(OptionManager::Instance(), nullptr);
  EXPECT_TRUE(OptionManager::Instance()->IsVASkip()) << "the menu skips voice lines once it runs";
}

TEST_F(SignInSceneTest, SwitchingTheAccountSignsTheOldOneOutAndWaitsForTheNext) {
  ASSERT_EQ(Run(kGuestSignIn), "");
  const Kept guest = Stored();
  const auto openSwitch = [&] {
    sdk::VantoricPanel::Instance()->ShowAccountStatus();
    return Run("tap \"Switch Button\"\nwait-for \"Double Enter Button\"");
  };

  ASSERT_EQ(openSwitch(), "");
  EXPECT_EQ(Run("tap \"Notification/Buttons/Cancel Button\"\nexpect-gone \"Notification\""), "");
  EXPECT_EQ(Stored(), guest) << "a declined switch keeps the account";

  ASSERT_EQ(openSwitch(), "");
  EXPECT_EQ(
      Run("tap \"Double Enter Button\"\nwait-for \"Guest Button\"\nwait 1.5\nexpect-gone \"Account Bar\""),
      "");
  // Signed out at once; the kind of account is only written by the next sign-in.
  EXPECT_EQ(Stored(), (Kept{.logged = 0, .guest = 1, .apple = 0, .id = ""}));
  EXPECT_THAT(Run(kStart), testing::HasSubstr("is disabled"));
  EXPECT_EQ(Run("restart\nwait-for \"Guest Button\""), "") << "the next start offers the methods again";
}

}  // namespace
}  // namespace lumenfort
