#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/device/preferences.h"
#include "sdk/native/apple_sign_in.h"
#include "sdk/native/desktop_native_call.h"
#include "sdk/native/social_platform_manager.h"
#include "sdk/native/vantoric_interface.h"
#include "support/temporary_folder.h"

namespace lumenfort::sdk {
namespace {

// A presenter whose ad the test finishes or dismisses, or that has none to show.
struct TestPresenter final : AdPresenter {
  // A refusal leaves `end` as it was and drops the new callback, so after false the presenter
  // itself reports nothing more.
  bool Present(std::function<void(bool)> ended) override {
    if (!hasAd) return false;
    end = std::move(ended);
    return true;
  }
  bool hasAd = true;
  std::function<void(bool)> end;
};

class DesktopNativeTest : public ::testing::Test {
 protected:
  // The callbacks capture the fixture, not copies of its fields, so a test can change openWorks or
  // the presenter after the call object is made.
  DesktopNativeCall Make(DesktopNativeSettings settings) {
    return DesktopNativeCall(
        std::move(settings),
        [this](std::string_view url) {
          opened.emplace_back(url);
          return openWorks;
        },
        presenter, [this](const std::string& message) { messages.push_back(message); });
  }
  // Shared with the native call, so the test ends the same ad that the call has shown.
  std::shared_ptr<TestPresenter> presenter = std::make_shared<TestPresenter>();
  std::vector<std::string> opened;
  std::vector<std::string> messages;
  bool openWorks = true;
};

TEST_F(DesktopNativeTest, MailAndGroupOpenTheirSetAddressesAndFailWithoutOne) {
  DesktopNativeCall unset = Make({});
  EXPECT_FALSE(unset.SendMail());
  EXPECT_FALSE(unset.JoinGroup());
  EXPECT_TRUE(opened.empty());

  DesktopNativeCall set = Make({.supportMailUrl = "https://support.example/write",
                                .groupUrl = "https://group.example",
                                .titleId = "AB12C"});
  EXPECT_TRUE(set.SendMail());
  EXPECT_TRUE(set.JoinGroup());
  EXPECT_EQ(opened, (std::vector<std::string>{"https://support.example/write", "https://group.example"}));
  EXPECT_EQ(set.GetTitleId(), "AB12C");
  // With the address still set, only the failed opening can make SendMail return false, so its
  // result covers the opening too.
  openWorks = false;
  EXPECT_FALSE(set.SendMail());
}

TEST_F(DesktopNativeTest, AdsAnswerInALaterFrame) {
  DesktopNativeCall native = Make({});
  ASSERT_TRUE(native.ShowRewardAd());
  presenter->end(true);
  // The ad has ended, but its message stays queued until DeliverMessages, so game code is never
  // entered from inside the presenter's callback.
  EXPECT_TRUE(messages.empty());
  native.DeliverMessages();
  ASSERT_TRUE(native.ShowRewardAd());
  presenter->end(false);
  presenter->hasAd = false;
  // Having no ad is reported twice: at once by the false result, and later by a queued
  // kAdLoadFail. The second delivery therefore brings two messages, the failed reward and then the
  // failed load.
  EXPECT_FALSE(native.ShowRewardAd());
  native.DeliverMessages();
  EXPECT_EQ(messages, (std::vector<std::string>{kAdRewardSuccess, kAdRewardFail, kAdLoadFail}));
}

TEST_F(DesktopNativeTest, AnalyticsGoToTheLogAndAdEventsAreDroppedWhileThePassIsHeld) {
  DesktopNativeCall native = Make({});
  EXPECT_FALSE(native.LogEvent("no comma"));
  bool holdsPass = false;
  // The pass is asked for through a callback at each event, so flipping holdsPass takes effect
  // without building a new facade.
  VantoricInterface facade(native, [&] { return holdsPass; });
  const Log::Capture log;
  facade.LogEvent("Ads_Click,ShopGold");
  holdsPass = true;
  facade.LogEvent("Ads_Click,SupplyBox");
  // Holding the pass drops the Ads_Click event but not this one, so the filter looks at the event
  // and does not silence the whole log.
  facade.LogEvent("Click,store");
  EXPECT_NE(log.Text().find("Ads_Click,ShopGold"), std::string::npos);
  EXPECT_EQ(log.Text().find("SupplyBox"), std::string::npos);
  EXPECT_NE(log.Text().find("vt: skip ad"), std::string::npos);
  EXPECT_NE(log.Text().find("Click,store"), std::string::npos);
}

TEST(NativeCallback, DispatchesTheThreeAdMessagesAndIgnoresOthers) {
  struct Ads final : AdResults {
    void GetAdReward() override { heard += "reward "; }
    void RewardFail() override { heard += "fail "; }
    void LoadFail() override { heard += "load "; }
    std::string heard;
  } ads;
  // Five messages go in and three words come out: "Other" and the empty string reach no handler.
  for (const char* message : {kAdRewardSuccess, "Other", kAdRewardFail, kAdLoadFail, ""})
    OnNativeCallback(message, ads);
  EXPECT_EQ(ads.heard, "reward fail load ");
}

TEST(LocalGameServices, KeepAchievementsAndScoresOnlyForASignedInUser) {
  TemporaryFolder folder;
  engine::Preferences preferences(folder.Path() / "preferences");
  LocalGameServices services(preferences);
  SocialPlatformManager manager(services);
  const GameServicesIds ids;

  manager.CompleteAchievement(0, 100);
  EXPECT_EQ(services.Progress(ids.achievements[0]), 0) << "nothing before sign-in";

  int signedIn = 0;
  const Log::Capture log;
  // Signing in again while signed in still calls the success callback, hence the count of 2.
  manager.LoginSocialService([&] { ++signedIn; }, nullptr);
  manager.LoginSocialService([&] { ++signedIn; }, nullptr);
  EXPECT_EQ(signedIn, 2);
  EXPECT_EQ(log.Text().find("id =>"), std::string::npos);

  manager.CompleteAchievement(static_cast<int>(AchievemenType::SUMMON), 100);
  manager.CompleteAchievement(5, 100);
  manager.UploadLeaderBoard(LeaderBoardType::USER_LEVEL, 12);
  // The lower score comes second on purpose: 12 must survive a later 7, so the board keeps the
  // best score and not the latest.
  manager.UploadLeaderBoard(LeaderBoardType::USER_LEVEL, 7);
  EXPECT_EQ(services.Progress(ids.achievements[2]), 100);
  EXPECT_EQ(services.BestScore(ids.userLevelBoard), 12);

  // Uses the same preferences as the signed-in service, so the earlier sign-in must not carry over
  // to a service that is switched off.
  LocalGameServices off(preferences, false);
  SocialPlatformManager offManager(off);
  bool failed = false;
  offManager.LoginSocialService(nullptr, [&] { failed = true; });
  EXPECT_TRUE(failed);
}

TEST(DesktopAppleSignIn, SaysItIsUnavailable) {
  DesktopAppleSignIn apple;
  AppleSignInResult result;
  apple.SignIn([&](const AppleSignInResult& answer) { result = answer; });
  EXPECT_EQ(result.error, "unavailable");
  EXPECT_TRUE(result.userId.empty());
  // Starts from the opposite answer, so NotFound can only have come from the callback, which must
  // run before the call returns.
  AppleCredentialState state = AppleCredentialState::Authorized;
  apple.GetCredentialState("001234.x.0001", [&](AppleCredentialState answer) { state = answer; });
  EXPECT_EQ(state, AppleCredentialState::NotFound);
}

}  // namespace
}  // namespace lumenfort::sdk
