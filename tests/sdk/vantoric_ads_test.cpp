/*
 * Follows rewarded ads from the request to the reward, against a test backend with a real login,
 * inventory and ad catalogue. ShowAd goes through the native layer to a fake ad network; the
 * ending comes back as a queued message, which makes the ad manager ask the backend for the reward
 * and then update the menu. Tests end the ad by calling the presenter's stored callback and then
 * call Settle to carry the answers through. The remaining tests cover waiting times, red points
 * and the change to another account.
 */
#include "sdk/vantoric_ads.h"

#include <gmock/gmock.h>

#include "engine/device/preferences.h"
#include "net/gateway/gateway_fixture.h"
#include "sdk/interstitial_rewarded_manager.h"
#include "sdk/native/desktop_native_call.h"

namespace lumenfort::sdk {
namespace {

using ::testing::ElementsAre;

// A network whose ad the test finishes or abandons, or that has none to show.
struct TestPresenter final : AdPresenter {
  bool Present(std::function<void(bool)> ended) override {
    // Counted before the check for an ad, so `shown` tells how often the network was asked, even
    // when it had nothing.
    ++shown;
    if (!hasAd) return false;
    end = std::move(ended);
    return true;
  }
  bool hasAd = true;
  int shown = 0;
  std::function<void(bool)> end;
};

// The menu as the ad manager sees it, writing down what it was asked to do.
struct TestMenu final : AdMenu {
  // A counter and not a flag: 0 at the end of a test means that every cover shown was also hidden.
  void ShowLoading() override { ++loading; }
  void HideLoading() override { --loading; }
  void ShowAlert(const std::string& text) override { alerts.push_back(text); }
  void RefreshHome() override { ++homeRefreshes; }
  void CloseNormalGacha() override { ++gachaCloses; }
  void ShowAdSummonResult(const GachaResultListModel& results) override { summons.push_back(results); }
  void VantoricMissionReward(const std::string&) override {}
  // Stays empty until the first call, so a test can tell "not reported yet" from "both off".
  void ShowAdRedPoints(bool summon, bool shop, bool) override { redPoints = {summon, shop}; }
  void ReportSummonAchievement() override {}

  int loading = 0;
  int homeRefreshes = 0;
  int gachaCloses = 0;
  std::vector<std::string> alerts;
  std::vector<GachaResultListModel> summons;
  std::optional<std::pair<bool, bool>> redPoints;
};

class AdsTest : public GatewayTest {
 protected:
  // The order matters: the menu is in place before anything can report to it, and the login comes
  // before the update that starts loading the catalogue. Tests begin only once IsInit is true.
  AdsTest() {
    ads_.SetMenu(&menu_);
    EXPECT_EQ(Login(), "");
    ads_.Update(0);
    EXPECT_TRUE(Pump([&] { return ads_.IsInit(); }));
  }

  // The native layer's answers arrive, and every backend answer after them.
  void Settle() {
    // Messages go first, because the reward request starts only when the ad's message is handled.
    // Draining more than once leaves room for requests that an earlier answer sets off.
    native_.DeliverMessages();
    Drain();
    Drain();
    Drain();
  }
  int Potions() {
    for (const BackendItem& item : StoredInventory().items)
      if (item.itemId == "exp_potion_normal") return item.uses.value_or(0);
    return 0;
  }

  engine::Preferences preferences_{folder_.Path() / "preferences.json"};
  std::shared_ptr<TestPresenter> presenter_ = std::make_shared<TestPresenter>();
  // The callback names ads_, which is declared later. That works because it runs only from
  // DeliverMessages, when the whole fixture is built.
  DesktopNativeCall native_{
      {}, nullptr, presenter_, [this](const std::string& message) { OnNativeCallback(message, ads_); }};
  // Reads gateway_ at each question, so it follows both a changed DailyThirty and a gateway
  // replaced during the test.
  VantoricInterface vantoric_{native_, [this] { return gateway_->inventory->DailyThirty > 0; }};
  TestMenu menu_;
  VantoricAds ads_{{.preferences = &preferences_,
                    .native = &vantoric_,
                    .client = &client_,
                    .gateway = [this] { return gateway_; },
                    .text = [](std::string_view key) { return "text of " + std::string(key); }}};
};

TEST_F(AdsTest, AWatchedAdPaysOnceAndTellsItsRowTheViewsLeft) {
  std::vector<std::pair<int, int>> told;
  const int potions = Potions();
  ads_.ShowAd("FreeExp", VantoricAds::ViewsCallback(
                             [&](int cooldown, int times) { told.emplace_back(cooldown, times); }));
  ASSERT_TRUE(presenter_->end);
  presenter_->end(true);
  Settle();
  // After one view the row hears of a wait of 900 seconds and 2 views left.
  EXPECT_THAT(told, ElementsAre(std::pair(900, 2)));
  EXPECT_THAT(menu_.alerts, ElementsAre("text of notice_FreeExp"));
  EXPECT_EQ(menu_.loading, 0);
  EXPECT_EQ(menu_.homeRefreshes, 1);
  EXPECT_EQ(Potions(), potions + 2);

  // A second success report with no ad showing pays nothing.
  ForgetSent();
  // Calls the success handler directly with no ad behind it. The reward belongs to one shown ad
  // and is used up by it, so nothing is requested and the alert count stays at 1.
  ads_.GetAdReward();
  Settle();
  EXPECT_THAT(SentNames(), ::testing::Not(::testing::Contains("getAdReward")));
  EXPECT_EQ(menu_.alerts.size(), 1u);
}

TEST_F(AdsTest, AnAdThatIsNotWatchedShowsOneAlertOrTellsTheSupplyBox) {
  struct Case {
    bool hasAd;
    bool watched;
    const char* alert;
  };
  for (const Case& c :
       {Case{false, false, "text of ad_load_fail"}, Case{true, false, "text of ad_play_fail"}}) {
    presenter_->hasAd = c.hasAd;
    menu_.alerts.clear();
    ads_.ShowAd("FreeSkip");
    // Taking the callback out leaves `end` empty, so the next check sees a callback only if a new
    // ad was really shown. Without an ad it stays empty and only the load failure is delivered.
    if (presenter_->end) std::exchange(presenter_->end, nullptr)(c.watched);
    Settle();
    EXPECT_THAT(menu_.alerts, ElementsAre(c.alert));

    // The supply box's caller hears the failure and says why itself.
    menu_.alerts.clear();
    std::vector<ShowResult> results;
    InterstitialRewardedManager::Instance().ShowAds("ads_supply_box",
                                                    [&](ShowResult result) { results.push_back(result); });
    if (presenter_->end) std::exchange(presenter_->end, nullptr)(c.watched);
    Settle();
    // The caller gets the same kFailed for a missing ad and for one left early, and exactly once.
    EXPECT_THAT(results, ElementsAre(ShowResult::kFailed));
    EXPECT_TRUE(menu_.alerts.empty());
  }
  presenter_->hasAd = true;
  std::vector<ShowResult> results;
  InterstitialRewardedManager::Instance().ShowAds("free_gem",
                                                  [&](ShowResult result) { results.push_back(result); });
  std::exchange(presenter_->end, nullptr)(true);
  Settle();
  EXPECT_THAT(results, ElementsAre(ShowResult::kFinished));
}

TEST_F(AdsTest, AFailedOrRefusedRewardHidesTheCoverAndSaysWhy) {
  int told = 0;
  const auto watch = [&](const std::string& id) {
    menu_.alerts.clear();
    ads_.ShowAd(id, VantoricAds::ViewsCallback([&](int, int) { ++told; }));
    std::exchange(presenter_->end, nullptr)(true);
    Settle();
  };
  // Three ways for the reward to fail after a watched ad: the request itself, an error answer, and
  // a reached limit. The first two share one alert, while the limit has its own.
  faults_.FailNext("getAdReward");
  watch("FreeExp");
  EXPECT_THAT(menu_.alerts, ElementsAre("text of ad_network_fail"));
  CannedScript("getAdReward", R"({"error": true})");
  watch("FreeExp");
  EXPECT_THAT(menu_.alerts, ElementsAre("text of ad_network_fail"));
  CannedScript("getAdReward", R"({"messageValue": "times_limit"})");
  watch("FreeExp");
  EXPECT_THAT(menu_.alerts, ElementsAre("text of ad_times_out"));
  // No failure reports a new wait or view count, so the row keeps what it showed before.
  EXPECT_EQ(told, 0);
  EXPECT_EQ(menu_.loading, 0);
}

TEST_F(AdsTest, AGoldAdAsksForTheShopsAmountOnceAndTheHolderOfThePassSkipsTheAd) {
  const int gold = StoredInventory().currencies.at("GD");
  // Must be set before ShowAd, which takes the amount and sets it back to 0. It is already 0
  // before Settle, so a later ad cannot ask for the same 550 again.
  ads_.rewardGold = 550;
  // Any value above 0 counts as holding the pass: the reward is requested without the network
  // being asked for an ad.
  gateway_->inventory->DailyThirty = 3;
  ads_.ShowAd("ShopGold", VantoricAds::ViewsCallback([](int, int) {}));
  EXPECT_EQ(presenter_->shown, 0);
  EXPECT_EQ(ads_.rewardGold, 0);
  Settle();
  EXPECT_THAT(menu_.alerts, ElementsAre("text of get_gold"));
  // Without a clear the backend grants no more than 500.
  EXPECT_EQ(StoredInventory().currencies.at("GD"), gold + 500);
}

TEST_F(AdsTest, AnAdSummonClosesThePopupRevealsTheDrawAndShowsTheWait) {
  std::vector<std::pair<int, int>> told;
  ads_.ShowAd("NormalSummon", VantoricAds::ViewsCallback(
                                  [&](int cooldown, int times) { told.emplace_back(cooldown, times); }));
  std::exchange(presenter_->end, nullptr)(true);
  Settle();
  EXPECT_EQ(menu_.gachaCloses, 1);
  // Stops the test here if nothing was revealed, because the next line reads the first element.
  ASSERT_EQ(menu_.summons.size(), 1u);
  EXPECT_EQ(menu_.summons[0].GachaResultList.size(), 1u);
  EXPECT_THAT(told, ElementsAre(std::pair(3600, 1)));
  EXPECT_EQ(menu_.loading, 0);
}

TEST_F(AdsTest, WaitsCountDownEachSecondAndRedPointsFollowTheCatalogue) {
  preferences_.SetInt("ShopGold_CD", 2);
  preferences_.SetInt("FreeExp_CD", -3);
  preferences_.SetInt("HighSummon_CD", 5);  // not one of the waits counted here
  // Two updates of 0.6 add up to 1.2 seconds, which is one whole step: ShopGold goes from 2 to 1.
  // The negative wait becomes 0, and the remaining time carries over to later updates.
  ads_.Update(0.6f);
  ads_.Update(0.6f);
  EXPECT_EQ(ads_.StoredCoolDown("ShopGold"), 1);
  EXPECT_EQ(ads_.StoredCoolDown("FreeExp"), 0);
  EXPECT_EQ(ads_.StoredCoolDown("HighSummon"), 5);

  // Red points wait for the end of the tutorial.
  ads_.CheckRedPointState();
  Settle();
  EXPECT_FALSE(menu_.redPoints);
  // The tutorial progress is the only thing changed between the two checks, so it alone held back
  // the first report.
  gateway_->tutorialProgress = 6;
  ads_.CheckRedPointState();
  Settle();
  EXPECT_EQ(menu_.redPoints, std::pair(true, false));  // the gold ad still waits a second
  // One more second brings the ShopGold wait to 0, which turns on the shop's point as well.
  ads_.Update(1);
  ads_.CheckRedPointState();
  Settle();
  EXPECT_EQ(menu_.redPoints, std::pair(true, true));
}

TEST_F(AdsTest, AnotherAccountGetsItsOwnCatalogueAndFlags) {
  AdItem item;
  ads_.GetAdInfo("FreeGem", [&](const AdItem& entry) { item = entry; });
  EXPECT_EQ(item.Times, 5);
  // Both fields get values that a fresh account would not have, so their return to true and 3
  // shows a reset. The flag changes as soon as the sign-out is noticed, the count once the new
  // catalogue is in.
  ads_.needShowFreeGem = false;
  ads_.battleGoldTimes = 99;

  client_.SignOut();
  // The sign-out is noticed in Update, not at the moment it happens.
  ads_.Update(1);
  EXPECT_FALSE(ads_.IsInit());
  EXPECT_TRUE(ads_.needShowFreeGem);
  // A row that asks now waits for the new account's catalogue.
  std::optional<AdItem> waited;
  ads_.GetAdInfo("Nope", [&](const AdItem& entry) { waited = entry; });
  EXPECT_FALSE(waited);
  MakeGateway();
  // The key has to differ before the login, or the same account would come back.
  gateway_->AuthKey = "device-two";
  EXPECT_EQ(Login(), "");
  ads_.Update(1);
  EXPECT_TRUE(Pump([&] { return ads_.IsInit(); }));
  EXPECT_EQ(ads_.battleGoldTimes, 3);
  // The question asked before the login is answered now. "Nope" is not in the catalogue, so it
  // gets an empty item with no views instead of being left without an answer.
  ASSERT_TRUE(waited);
  EXPECT_EQ(waited->ID, "");
  EXPECT_EQ(waited->Times, 0);
}

}  // namespace
}  // namespace lumenfort::sdk
