/*
 * Checks how rewards are claimed from the mailbox, the growth packages, the supply box, the temple
 * and the daily quests. The fixture swaps the popups concerned for fakes that write to the shared
 * call log, so a test can compare the order in which screens open and refresh. Canned scripts
 * supply the server's answers where a test needs a certain one, and injected faults break a single
 * step. The cover over the screen is checked throughout, since a flow that ended without lifting
 * it would leave the player stuck.
 */
#include "outgame/reward_actions.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/outgame_fixture.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FakeReceived final : public FakePopup<ReceivedItemView> {
 public:
  void OpenWithValues(bool isFeatherLimit, const PostRewardListModel& received) override {
    // The limit flag is part of the record because the popup has to tell the player about it; fmt
    // writes a bool as true or false.
    Record(fmt::format("received.Open {} limit {}", received.ItemList.size(), isFeatherLimit));
  }
};

class RewardActionsTest : public OutgameTest {
 protected:
  // The popups are replaced after the home menu has appeared and entering has been drained.
  // Clearing the logs comes last, so nothing recorded on the way in reaches a test.
  void SetUp() override {
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return std::ranges::count(calls, "home.ShowMainMenu") > 0; }));
    Drain();
    OutgameViews& views = controller->views;
    views.inbox = &Popup<FakePopup<UIPopup>>("inbox");
    views.dailyQuest = &Popup<FakePopup<UIPopup>>("quests");
    views.supplyBox = &Popup<FakePopup<UIPopup>>("supply");
    views.receivedItem = &Popup<FakeReceived>("received");
    calls.clear();
    ForgetSent();
  }
  RewardActions& Rewards() { return controller->Rewards(); }
  bool SentAny(const std::string& name) const { return std::ranges::count(SentNames(), name) > 0; }
  // Answers every alert and lets them close.
  void DismissAlerts() {
    // Accepts them all, unlike a helper that answers just the top one, so the next case of a loop
    // starts with none open.
    for (UIPopupAlert* alert : world_.FindComponents<UIPopupAlert>()) alert->OnAcceptButton();
    for (int frame = 0; frame < 10; ++frame) world_.RunFrame(0.02f);
  }
};

// A booster mail shows ten times its count, so 3 reads as 30, while gold is shown as it is. Growth
// ids pad both numbers to two digits: package 1 at 5 gives 01_05, and 100 keeps its three digits.
TEST(RewardNamesTest, MailCountsQuestNamesAndGrowthIdsReadAsTheScreensShowThem) {
  EXPECT_EQ(MailCountShown("booster", 3), 30);
  EXPECT_EQ(MailCountShown("gold", 3), 3);
  // Gems have a name in the quest toast, as gold and skips have; unknown rewards none.
  EXPECT_EQ(QuestRewardNameKey("gem"), "item_gem");
  EXPECT_EQ(QuestRewardNameKey("arena_token"), "button_tab_arena_token");
  EXPECT_EQ(QuestRewardNameKey("ingredient_01_01"), "");
  EXPECT_EQ(GrowthSupportRewardId(1, 5), "growth_support_01_05");
  EXPECT_EQ(GrowthSupportRewardId(2, 10), "growth_support_02_10");
  EXPECT_EQ(GrowthSupportRewardId(2, 100), "growth_support_02_100");
}

// The feather limit matters in two ways. With nothing received it is the reason given in the
// alert; with something received there is no alert, and the limit is passed on to the popup
// instead. Nothing received and no limit is a plain failure.
TEST_F(RewardActionsTest, TakingAllMailSaysWhatCameOrWhyNothingDid) {
  struct Case {
    const char* answer;
    std::vector<std::string> alerts;
    std::vector<std::string> screens;
  };
  const Case cases[] = {
      {R"({"isFeatherLimit": true, "receiveItemList": "{\"ItemList\":[]}"})",
       {"message_mail_get_feather_limit"},
       {"inbox.Refresh", "home.Refresh"}},
      {R"({"isFeatherLimit": false, "receiveItemList": "{\"ItemList\":[]}"})",
       {"message_mail_get_fail"},
       {"inbox.Refresh", "home.Refresh"}},
      {R"({"isFeatherLimit": true, "receiveItemList": "{\"ItemList\":[{\"ItemId\":\"gem\",\"Count\":5}]}"})",
       {},
       {"received.Open 1 limit true", "inbox.Refresh", "home.Refresh"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.answer);
    CannedScript("requestAttachedItemAll", test.answer);
    calls.clear();
    Rewards().RequestAttachedItemAll();
    // The home refresh is the last entry expected in each case, so waiting for it means that the
    // screens before it are already in the log.
    ASSERT_TRUE(Pump([&] { return std::ranges::count(calls, "home.Refresh") > 0; }));
    EXPECT_FALSE(Covered());
    EXPECT_EQ(Alerts(), test.alerts);
    EXPECT_EQ(Screens(), test.screens);
    DismissAlerts();
  }
}

// A claim's gems are in the cache once its answer is read; when the mailbox reload after it fails, the home
// screen's wallet is still redrawn before the failure is told, for a single claim and for taking all.
TEST_F(RewardActionsTest, AClaimWhoseMailboxReloadFailsStillShowsItsGems) {
  CannedScript("requestAttachedItem", R"({"itemId": "gem", "count": 300})");
  CannedScript("requestAttachedItemAll",
               R"({"receiveItemList": "{\"ItemList\":[{\"ItemId\":\"gem\",\"Count\":300}]}"})");
  const std::function<void()> claims[] = {[&] { Rewards().RequestAttachedItem(7); },
                                          [&] { Rewards().RequestAttachedItemAll(); }};
  for (const auto& claim : claims) {
    // Read anew for each claim, because the gems of the first stay in the cache: the second starts
    // 300 higher and must add another 300.
    const int before = gateway_->inventory->Gem;
    // The claim itself succeeds from its canned script; the fault hits the read that follows it.
    faults_.FailNext("read-only-data");
    calls.clear();
    claim();
    ASSERT_TRUE(Pump([&] { return !Alerts().empty(); }));
    EXPECT_EQ(gateway_->inventory->Gem, before + 300);
    EXPECT_EQ(Alerts(), std::vector<std::string>{"message_mail_get_fail"});
    // Neither the inbox refresh nor the received popup may show up here, even though taking all
    // did bring an item.
    EXPECT_THAT(Screens(), ElementsAre("home.Refresh"));
    EXPECT_FALSE(Covered());
    DismissAlerts();
  }
}

TEST_F(RewardActionsTest, OnlyTheTwoGrowthPackagesAreClaimedEachUnderItsOwnScript) {
  // Package 3 does not exist, so the call must return before it raises the cover or sends a
  // request.
  Rewards().RequestGrowthSupportPackageReward(3, 5);
  EXPECT_FALSE(Covered());
  EXPECT_THAT(SentNames(), IsEmpty());

  CannedScript("requestGrowthSupportSecond", R"({"growthSupportSecondRewardList": "[]"})");
  Rewards().RequestGrowthSupportPackageReward(2, 10);
  EXPECT_TRUE(Covered());
  ASSERT_TRUE(Pump([&] { return !Covered(); }));
  ASSERT_FALSE(Sent().empty());
  // Just the first request is compared, as the claim may be followed by further reads.
  EXPECT_EQ(SentNames().front(), "requestGrowthSupportSecond");
  EXPECT_EQ(ParseJson(Sent().front().body).at("args").at("growthSupportRewardId"), "growth_support_02_10");
}

TEST_F(RewardActionsTest, ASupplyBoxAdNotWatchedToTheEndTakesTheCoverAwayWithOneAlert) {
  // Without the publisher's ads, and with an ad that did not finish.
  Rewards().RequestSupplyBoxReward(true, true, false);
  // No frame is run before this check: with `showAd` unset the refusal comes within the call
  // itself.
  EXPECT_FALSE(Covered());
  EXPECT_THAT(Alerts(), ElementsAre("message_no_ad_avail"));
  DismissAlerts();

  std::string shownEvent;
  Rewards().showAd = [&](const std::string& event, const std::function<void(bool)>& finished) {
    shownEvent = event;
    // Reports the unfinished ad at once, inside the request, so the cover must also come off when
    // the answer arrives before the call has returned.
    finished(false);
  };
  Rewards().RequestSupplyBoxReward(true, true, false);
  EXPECT_EQ(shownEvent, "ads_supply_box");
  EXPECT_FALSE(Covered());
  EXPECT_THAT(Alerts(), ElementsAre("message_no_ad_avail"));
  // Covers both attempts, since the request log is not cleared between them.
  EXPECT_FALSE(SentAny("requestSupplyBox"));
}

TEST_F(RewardActionsTest, APrayerNeedsTheTemplesPriceInGemsAndExactlyThatIsEnough) {
  const int price = gateway_->TempleBalanceInfo().RequireGem;
  // A price of zero would make the next line set -1 gems, and the test would no longer probe the
  // boundary between too little and just enough.
  ASSERT_GT(price, 0);
  gateway_->inventory->Gem = price - 1;
  Rewards().RequestTempleLevelUp("temple_patk", {});
  EXPECT_THAT(Alerts(), ElementsAre("message_not_enough_gem"));
  EXPECT_THAT(SentNames(), IsEmpty());
  DismissAlerts();

  gateway_->inventory->Gem = price;
  bool prayed = false;
  Rewards().RequestTempleLevelUp("temple_patk", [&](int, bool, bool) { prayed = true; });
  ASSERT_TRUE(Pump([&] { return !Covered(); }));
  EXPECT_TRUE(SentAny("templeLevelUp"));
  EXPECT_TRUE(prayed);
}

TEST_F(RewardActionsTest, TheQuestsReportABeatenRaidBossBeforeTheyOpen) {
  // A fresh guild leaves the boss id and its HP as the values set here; 0 HP is what counts as
  // beaten.
  gateway_->guild = std::make_shared<GuildModel>();
  gateway_->guild->GuildRaidData.BossId = "boss_01";
  gateway_->guild->GuildRaidData.BossHP = 0;
  Rewards().ShowDailyQuestPopup();
  ASSERT_TRUE(Pump([&] { return std::ranges::count(calls, "quests.Open") > 0; }));
  ASSERT_FALSE(Sent().empty());
  // The report goes out before anything else, so that the progress shown in the popup can already
  // include it.
  EXPECT_EQ(SentNames().front(), "updateDailyQuestProgress");
  EXPECT_EQ(ParseJson(Sent().front().body).at("args").at("questId"), "quest_007");

  // A living boss only loads the progress.
  gateway_->guild->GuildRaidData.BossHP = 10;
  ForgetSent();
  Rewards().ShowDailyQuestPopup();
  // Waits for the cover, not for quests.Open, which is still in the log from the first opening.
  ASSERT_TRUE(Pump([&] { return !Covered(); }));
  EXPECT_EQ(SentNames().front(), "dailyQuestProgress");
}

// Each quest in progress leads to where it is played; the arena quest to the arena.
TEST_F(RewardActionsTest, TheArenaQuestLeadsIntoTheArena) {
  Rewards().GuideDailyQuest("quest_005");
  ASSERT_TRUE(Pump([&] { return std::ranges::count(calls, "arena.Open") > 0; }));
  EXPECT_EQ(SentNames().front(), "arenaRefresh");
  EXPECT_FALSE(controller->views.dailyQuest->IsOpen());
}

}  // namespace
}  // namespace lumenfort
