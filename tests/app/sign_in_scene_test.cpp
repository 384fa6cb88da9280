/*
 * Drives the sign-in scene by scripts and follows the account from the publisher's panel, through
 * the device's preferences, to the backend session that the menu opens. Most journeys begin with a
 * guest sign-in, press start and then look at the stored account, the client or the panel. A
 * restart or a change of scene brings a new panel, so the tests ask for its instance again instead
 * of keeping it. Runs answer with "" on success and otherwise with the driver's fault, whose
 * wording some tests check to see that a tap was refused.
 */
#include <gmock/gmock.h>

#include "app/game_fixture.h"
#include "base/files.h"
#include "base/log.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/option_manager.h"
#include "engine/device/preferences.h"
#include "engine/ui/input_field.h"
#include "net/backend_client.h"
#include "net/gateway/server_network_manager.h"
#include "sdk/vantoric_panel.h"

namespace lumenfort {
namespace {

// Pressing start is a script of its own because the tests use it both for taps that must pass and
// for taps that must be refused as disabled.
constexpr std::string_view kStart = R"(tap "Loading Initial Canvas 2/Button")";
constexpr const char* kName = "张小明";
constexpr const char* kIdNumber = "11010519491231002X";
constexpr const char* kPhone = "13800138000";

// The account the device keeps between starts.
struct Kept {
  // Stored() fills these by position, so their order must match its list; the defaulted comparison
  // then checks the whole account at once.
  std::int64_t logged, guest, apple;
  std::string id;
  bool operator==(const Kept&) const = default;
};

class SignInSceneTest : public GameTest {
 protected:
  // What the device and the backend keep on disk, as text.
  std::string KeptOnDisk() {
    // Preferences are written out first, so that the file holds what the game has in memory at
    // this moment.
    driver.GetGame().Preferences().Save();
    std::string kept;
    // SQLite may hold recent writes in the -wal file before they reach world.db, so both are read.
    // A file that does not exist adds nothing.
    for (const char* file : {"preferences.json", "world.db", "world.db-wal"})
      if (const auto text = ReadFile(folder.Path() / file)) kept += *text;
    return kept;
  }

  Kept Stored() {
    // Reads the live store, not the file, so no save is needed before comparing.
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

  // The restart must find the guest still signed in: the bar greets it and no choice of methods is
  // offered. The notification is then declined, which must leave the stored account as it was.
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
  // The key is compared after the consent has been given, and must be the same id that the device
  // stored at the guest's sign-in.
  ASSERT_NE(ServerNetworkManager::Instance(), nullptr);
  EXPECT_EQ(Run("wait 1\ntap \"Check Box\"\ntap \"OK Button\""), "");
  EXPECT_EQ(ServerNetworkManager::Instance()->AuthKey, guest.id);
}

TEST_F(SignInSceneTest, TheMenuLoginFillsTheBalanceTablesThatTheBattleReads) {
  ASSERT_EQ(Run(kGuestSignIn), "");
  ASSERT_EQ(Run(std::string(kStart) + "\nwait-for \"GDPR Panel\""), "");
  ASSERT_NE(BalanceInfoManager::Instance(), nullptr);
  // The manager already exists while its tables are still empty, so finding an instance does not
  // mean that a balance can be read.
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
  // Looking up one hero's growth shows that the tables hold rows, beyond the flag that says they
  // are loaded.
  EXPECT_NE(BalanceInfoManager::Instance()->Tables().GetCharacterGrowth("character_001"), nullptr);
}

TEST_F(SignInSceneTest, StartLoadsTheMenuOnceHoweverOftenItIsPressed) {
  ASSERT_EQ(Run(kGuestSignIn), "");
  EXPECT_EQ(Run(kStart), "");
  // The first press disables the button at once, so a second one cannot start another load.
  EXPECT_THAT(Run(kStart), testing::HasSubstr("is disabled"));
  EXPECT_EQ(Run("wait-for \"GDPR Panel\""), "");
  // The menu takes no tap until it has run for a moment.
  EXPECT_EQ(Run("expect \"PreventTouchCanvas\"\nwait 2\nexpect-gone \"PreventTouchCanvas\""), "");
  ASSERT_NE(OptionManager::Instance(), nullptr);
  EXPECT_TRUE(OptionManager::Instance()->IsVASkip()) << "the menu skips voice lines once it runs";
}

TEST_F(SignInSceneTest, SwitchingTheAccountSignsTheOldOneOutAndWaitsForTheNext) {
  ASSERT_EQ(Run(kGuestSignIn), "");
  const Kept guest = Stored();
  // Goes as far as the question whether to switch and stops there, so that the test can decline it
  // once and accept it once from the same point.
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

TEST_F(SignInSceneTest, AGuestUpgradedFromTheMenuSettingsKeepsItsSaveAndNothingKeepsTheSecrets) {
  // The capture is made before the first script, so that it covers the typing of the name and the
  // number as well as all that follows.
  const Log::Capture log;
  ASSERT_EQ(Run(fmt::format(R"(wait-for "Guest Button"
tap "Guest Button"
wait-for "Double Enter Button"
tap "Double Enter Button"
tap "Name Input"
type {}
tap "Id Card Input"
type {}
tap "IdCardVerify/Buttons/Enter Button"
expect-gone "IdCardVerify"
)",
                            kName, kIdNumber)),
            "");
  ASSERT_EQ(Run(kFirstStart), "");
  // Remembered before the upgrade, to be compared with the player found behind the phone number
  // later.
  const std::string guestPlayer = driver.GetGame().Client().PlayerId();
  ASSERT_FALSE(guestPlayer.empty());

  // The menu's options open the panel's settings, the way to the guest's upgrade.
  sdk::VantoricPanel::Instance()->OpenSetting();
  ASSERT_EQ(Run(fmt::format(R"(wait-for "VantoricSetting"
expect "Account Id" 账号: 游客
tap "Id Info Button"
tap "Upgrade Button"
tap "Phone Input"
type {}
tap "Get Code Button"
wait-for "Sms Banner"
tap "Sms Banner"
)",
                            kPhone)),
            "");
  // Tapping the banner has put the code into the input, and the test learns it from there.
  const std::string code = sdk::VantoricPanel::Instance()->View()->Input("Code Input").Text();
  // The length is checked before the code is searched for below, so that the search is for a whole
  // code.
  ASSERT_EQ(code.size(), 6u);
  ASSERT_EQ(Run(R"(tap "PhoneNumberLogin/Buttons/Login Button"
wait 1
wait-for "Account Bar Text"
expect "Account Bar Text" 欢迎， 13800138000
expect-gone "VantoricSetting"
expect-gone "Dungeon Button")"),
            "");
  EXPECT_FALSE(driver.GetGame().Client().IsLoggedIn()) << "the guest's session ends with the upgrade";
  // The upgrade replaces the device's id with the phone number and clears the guest mark, while
  // the verification made as a guest carries over.
  EXPECT_EQ(Stored(), (Kept{.logged = 1, .guest = 0, .apple = 0, .id = kPhone}));
  EXPECT_TRUE(sdk::VantoricPanel::Instance()->Account().LoggedIsVerified()) << "the number keeps the guest's";

  ASSERT_EQ(Run(std::string(kStart) + "\nwait-for \"Dungeon Button\"\nwait 2"), "");
  EXPECT_EQ(driver.GetGame().Client().PlayerId(), guestPlayer) << "the same save behind the number";

  // Read after the second sign-in, so that what the upgraded account writes is searched too.
  const std::string kept = KeptOnDisk();
  // The phone number is not among these, because it is now the account's id and is stored on
  // purpose.
  for (const std::string& secret : {std::string(kName), std::string(kIdNumber)}) {
    EXPECT_EQ(kept.find(secret), std::string::npos) << secret;
    EXPECT_EQ(log.Text().find(secret), std::string::npos) << secret;
  }
  EXPECT_EQ(log.Text().find(code), std::string::npos);
  EXPECT_EQ(kept.find(code), std::string::npos) << "the backend keeps no code on disk";
  driver.GetGame().Preferences().Save();
  EXPECT_EQ(ReadFile(folder.Path() / "preferences.json").value_or("").find(code), std::string::npos);
}

// A guest signs in with the device's id alone, so two installations never share one, even where every
// other draw of the game follows the same seed.
TEST(SignInDevice, TwoInstallationsWithTheSameSeedSignInDifferentGuests) {
  std::string ids[2];
  // A round has its own folder and its own game with the same seed, and leaves nothing but the id.
  // The driver is declared last and so is destroyed first, while its stream and folder still
  // exist.
  for (std::string& id : ids) {
    TemporaryFolder folder;
    GameSetup setup{.headless = true, .seed = 5};
    setup.options.dataDir = folder.Path();
    std::ostringstream out;
    drive::Driver driver{setup, out};
    ASSERT_EQ(driver.Run(drive::ParseScript(kGuestSignIn), "test.journey").value_or(""), "");
    id = driver.GetGame().Preferences().GetText("VT_LoggedAccountId");
    EXPECT_EQ(id.size(), 32u);
  }
  EXPECT_NE(ids[0], ids[1]);
}

// Neither the name nor the number waits in the form for the next account: a switch after a refused try
// and a passed verification both empty it.
TEST_F(SignInSceneTest, TheRealNameFormIsEmptiedByASwitchAndByASuccess) {
  // Returns the outcome of the taps, not of the verification: a refused number also gives "", so
  // the callers check afterwards what the panel made of it.
  const auto fillForm = [&](const std::string& number) {
    return Run(fmt::format(R"(tap "Account Button"
tap "Verify Button"
tap "Name Input"
type {}
tap "Id Card Input"
type {}
tap "IdCardVerify/Buttons/Enter Button"
)",
                           kName, number));
  };
  // Opens the form directly through the panel, whatever was on show before, and expects both
  // fields to be blank.
  const auto formIsEmpty = [&] {
    sdk::VantoricPanel::Instance()->OnIdCardNumberVerifyButtonClick();
    return Run("wait-for \"IdCardVerify\"\nexpect \"Name Input\" \"\"\nexpect \"Id Card Input\" \"\"");
  };

  ASSERT_EQ(Run(kGuestSignIn), "");
  // This is kIdNumber without its last two characters. It is refused with a warning, which leaves
  // a filled form for the switch to empty.
  ASSERT_EQ(fillForm("1101051949123100"), "");
  ASSERT_EQ(Run("expect \"Warning/Text\" 身份信息有误,请重试!"), "");
  sdk::VantoricPanel::Instance()->ShowAccountStatus();
  ASSERT_EQ(Run("tap \"Switch Button\"\ntap \"Double Enter Button\"\nwait-for \"Guest Button\""), "");
  EXPECT_EQ(formIsEmpty(), "") << "after a switch";

  // The second half starts afresh with a new guest sign-in, so that an empty form at its end is
  // owed to the success and not to the switch.
  ASSERT_EQ(Run("restart\n" + std::string(kGuestSignIn)), "");
  ASSERT_EQ(fillForm(kIdNumber), "");
  ASSERT_EQ(Run("expect-gone \"IdCardVerify\""), "");
  // Makes sure that the number was accepted before the form is opened again.
  ASSERT_TRUE(sdk::VantoricPanel::Instance()->Account().LoggedIsVerified());
  EXPECT_EQ(formIsEmpty(), "") << "after a success";
}

// What the publisher's panel shows takes every tap meant for what lies beside its dialog: the same dims
// stand over the menu when the panel shows there.
TEST_F(SignInSceneTest, ThePanelsDialogsCoverWhatLiesBeneath) {
  // The same tap is tried under three dialogs in turn: the notification, the account panel and the
  // real-name form.
  constexpr std::string_view kAccount = R"(tap "Account Button")";
  ASSERT_EQ(Run(R"(wait-for "Guest Button"
tap "Guest Button"
wait-for "Notification")"),
            "");
  EXPECT_THAT(Run(kAccount), testing::HasSubstr("is covered by"));
  ASSERT_EQ(Run(R"(tap "Notification/Buttons/Cancel Button")"), "");
  // With the notification cancelled the tap passes, which shows that the dialog was what stopped
  // it. It opens the account panel, and that covers the button in its turn.
  ASSERT_EQ(Run(kAccount), "");
  EXPECT_THAT(Run(kAccount), testing::HasSubstr("is covered by"));
  ASSERT_EQ(Run(R"(tap "Verify Button")"), "");
  EXPECT_THAT(Run(kAccount), testing::HasSubstr("is covered by"));
}

TEST_F(SignInSceneTest, ASwitchFromTheMenuSignsTheBackendOutAndOffersTheMethodsAgain) {
  ASSERT_EQ(Run(kGuestSignIn), "");
  ASSERT_EQ(Run(kFirstStart), "");
  // Asserted first, so that the signed-out state found below is a change made by the switch.
  ASSERT_TRUE(driver.GetGame().Client().IsLoggedIn());
  // A handle, unlike a plain pointer, can still be asked after its object is gone: it then tests
  // as false, and the check below relies on that.
  const engine::Handle<sdk::VantoricPanel> menuPanel = sdk::VantoricPanel::Instance();
  sdk::VantoricPanel::Instance()->OpenSetting();
  ASSERT_EQ(Run(R"(wait-for "VantoricSetting"
tap "Id Info Button"
tap "Switch Button"
wait-for "Double Enter Button"
tap "Double Enter Button"
wait-for "Guest Button"
expect-gone "VantoricSetting"
expect-gone "Dungeon Button")"),
            "");
  EXPECT_FALSE(driver.GetGame().Client().IsLoggedIn());
  EXPECT_EQ(Stored(), (Kept{.logged = 0, .guest = 1, .apple = 0, .id = ""}));
  EXPECT_FALSE(menuPanel) << "the menu's panel is gone";
  EXPECT_NE(sdk::VantoricPanel::Instance(), nullptr) << "the sign-in scene brings a panel of its own";
  EXPECT_THAT(Run(kStart), testing::HasSubstr("is disabled"));
  // The new panel signs in and starts as the first did.
  EXPECT_EQ(Run(std::string(kGuestSignIn) + std::string(kStart) + "\nwait-for \"Dungeon Button\""), "");
}

}  // namespace
}  // namespace lumenfort
