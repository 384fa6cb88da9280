/*
 * Checks the offer rules as plain functions over hand-built catalogue and inventory models, then
 * drives the menu's offer and purchase actions against the embedded backend. The fixture enters
 * the menu, waits for it to show and clears what was recorded, so that a test sees only its own
 * calls and events. A test starts an action, pumps until an alert appears and compares its text,
 * the cover and the stored inventory. Accept has to close an alert before the next is expected,
 * because Alerts lists whatever is still open.
 */
#include "outgame/offer_actions.h"

#include <gmock/gmock.h>

#include <SQLiteCpp/Database.h>

#include "outgame/account_actions.h"
#include "outgame/outgame_fixture.h"
#include "outgame/purchase_actions.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

NormalPackageModel Package(std::string id, bool isSpecial = false) {
  return {.Id = std::move(id), .IsSpecial = isSpecial, .IsAvailable = true};
}

TEST(OfferRulesTest, ThePromotionOffersWhatCanBeBoughtNow) {
  CatalogModel catalog;
  NormalPackageModel hero = Package("bundle_package_monthly_hero", true);
  hero.Name = "Hero of the Month";
  hero.CharacterReward = "character_032";
  NormalPackageModel off = Package("bundle_package_off");
  off.IsAvailable = false;
  catalog.NormalPackageList = {Package("bundle_package_first_purchase"),
                               Package("bundle_package_first_purchase_2"),
                               Package("bundle_package_first_purchase_3"),
                               Package("bundle_package_first_purchase_4"),
                               hero,
                               Package("bundle_package_starter"),
                               Package("bundle_package_special", true),
                               Package("bundle_package_bought"),
                               off};
  InventoryModel inventory;
  inventory.PurchasedNormalPackageList = {"bundle_package_bought"};
  // With booster and monthly at 0 and -1, the third and fourth first-purchase packages are
  // offered; the second stays out in both calls, while weekly stays at 10. Of the two special
  // packages only the hero one, which rewards a character, gets in.
  EXPECT_EQ(PromotionCandidates(catalog, inventory, {.weekly = 10, .weeklyBooster = 0, .monthly = -1}),
            (std::vector<std::string>{"bundle_package_first_purchase_3", "bundle_package_first_purchase_4",
                                      "bundle_package_monthly_hero", "bundle_package_starter"}));
  // Three things change the list: the token brings the first package in, amounts of 5 take the
  // third and fourth out, and owning character_032, the hero package's CharacterReward, takes that
  // package out although it was never bought.
  inventory.FirstPackagePurchaseToken = 1;
  inventory.PurchasedCharacterList = {std::make_shared<CharacterInstanceModel>()};
  inventory.PurchasedCharacterList[0]->CharacterId = "character_032";
  EXPECT_EQ(PromotionCandidates(catalog, inventory, {.weekly = 10, .weeklyBooster = 5, .monthly = 5}),
            (std::vector<std::string>{"bundle_package_first_purchase", "bundle_package_starter"}));
}

TEST(OfferRulesTest, TheSpecialOfferComesAtItsBattleCountsWithTheFirstSpecialPackage) {
  struct Case {
    int playCount;
    bool lost;
    bool offered;
  };
  // 10, 50, 100 and 300 count without a loss. 31 and 93, which is 3 x 31, count after a lost
  // battle, and 31 without one does not. 0 is a multiple of 31 too, yet must not bring the offer.
  const Case cases[] = {{10, false, true}, {50, false, true}, {100, false, true}, {300, false, true},
                        {31, true, true},  {93, true, true},  {31, false, false}, {11, true, false},
                        {99, true, false}, {0, true, false}};
  for (const Case& c : cases) EXPECT_EQ(IsSpecialOfferCount(c.playCount, c.lost), c.offered) << c.playCount;

  CatalogModel catalog;
  // Zeta stands before alpha in the list, so getting alpha first shows that the id decides and not
  // the place in the catalogue. Once both are bought the result is empty; the plain package does
  // not fill in for them.
  catalog.NormalPackageList = {Package("bundle_package_zeta", true), Package("bundle_package_alpha", true),
                               Package("bundle_package_plain")};
  InventoryModel inventory;
  EXPECT_EQ(SpecialOfferPackage(catalog, inventory), "bundle_package_alpha");
  inventory.PurchasedNormalPackageList = {"bundle_package_alpha"};
  EXPECT_EQ(SpecialOfferPackage(catalog, inventory), "bundle_package_zeta");
  inventory.PurchasedNormalPackageList.push_back("bundle_package_zeta");
  EXPECT_FALSE(SpecialOfferPackage(catalog, inventory));
}

TEST(OfferRulesTest, AHiddenPromotionReturnsAfterADay) {
  // A promotion with no hide time stored may show. The day is 24 x 3600 = 86400 s, and the last
  // second before it still hides.
  EXPECT_TRUE(IsOverHideTime(std::nullopt, 1000));
  EXPECT_FALSE(IsOverHideTime(1000, 1000 + 86399));
  EXPECT_TRUE(IsOverHideTime(1000, 1000 + 86400));
  EXPECT_EQ(PurchaseEventOf("bundle_gold_01"), "gemConsumption,goldExchange01");
  EXPECT_EQ(PurchaseEventOf("bundle_skip_02"), "gemConsumption,skipTicket x30");
  EXPECT_EQ(PurchaseEventOf("bundle_package_starter"), "");
}

class OfferActionsTest : public OutgameTest {
 protected:
  // The two preferences are stored before Enter, as the controller starts to work with the scene's
  // first frames. logEvent can be set only afterwards, because Enter creates the controller.
  void SetUp() override {
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return std::ranges::count(calls, "home.ShowMainMenu") > 0; }));
    Drain();
    Offers().logEvent = [this](std::string_view event) { events.emplace_back(event); };
    calls.clear();
    ForgetSent();
  }
  OfferActions& Offers() { return controller->Offers(); }
  InventoryModel& Cached() { return *gateway_->inventory; }
  // Presses a button of the last alert found, then runs ten frames of 0.02 s for the alert to
  // close and its handler to act. A failed ASSERT leaves only this helper, not the test that
  // called it.
  void Accept(bool isAccepted = true) {
    std::vector<UIPopupAlert*> alerts = world_.FindComponents<UIPopupAlert>();
    ASSERT_FALSE(alerts.empty());
    if (isAccepted)
      alerts.back()->OnAcceptButton();
    else
      alerts.back()->OnCancelButton();
    for (int frame = 0; frame < 10; ++frame) world_.RunFrame(0.02f);
  }
  int StoredSkipTickets() {
    int count = 0;
    for (const BackendItem& item : StoredInventory().items)
      if (item.itemId == "ticket_skip") count += item.uses.value_or(1);
    return count;
  }

  std::vector<std::string> events;
};

TEST_F(OfferActionsTest, SkipTicketsArePaidWithFeathersAndDeliveredWithTheirEvent) {
  // One feather below the price of 60: the refusal comes from the cached balance, before a request
  // is sent.
  Cached().Feather = 59;
  controller->Purchases().PurchaseSkipTicketBundle("bundle_skip_01");
  EXPECT_THAT(Alerts(), ElementsAre("message_dungeon_start_fail_not_enough_feather"));
  EXPECT_THAT(SentNames(), IsEmpty());
  Accept();

  const int ticketsBefore = StoredSkipTickets();
  Cached().Feather = 60;
  controller->Purchases().PurchaseSkipTicketBundle("bundle_skip_01");
  EXPECT_THAT(Alerts(), ElementsAre("message_confirm_purchase 10 item_skip"));
  Accept();
  ASSERT_TRUE(Pump([&] { return !Alerts().empty(); }));
  EXPECT_THAT(Alerts(), ElementsAre(StartsWith("message_purchase_success ")));
  EXPECT_FALSE(Covered());
  EXPECT_EQ(StoredSkipTickets(), ticketsBefore + 10);
  EXPECT_THAT(events, ElementsAre("gemConsumption,skipTicket x10"));
  EXPECT_GT(std::ranges::count(calls, "home.Refresh"), 0);
}

TEST_F(OfferActionsTest, AFailedFirstStepOfADeliveryShowsOneAlertAndTakesTheCoverAway) {
  struct Case {
    const char* itemId;
    const char* canned;
    const char* alert;
  };
  // The first case fails at the token step. The second gives that step a good answer, and the
  // delivery goes through to its success alert. A null answer leaves the embedded backend to reply
  // itself.
  const Case cases[] = {
      {"bundle_package_first_purchase", R"({"error": true})", "message_etc"},
      {"bundle_package_first_purchase", R"({"purchaseTokenId": "FP", "leftAmount": 0})",
       "message_purchase_success "},
      // The backend gives no bonus for a gem offer that was never paid for.
      {"bundle_gem_02", nullptr, "message_etc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.itemId) + " " + (c.canned ? c.canned : ""));
    if (c.canned) CannedScript("subtractPurchaseToken", c.canned);
    Offers().OnPurchseShopItem(c.itemId);
    EXPECT_TRUE(Covered());
    ASSERT_TRUE(Pump([&] { return !Alerts().empty(); }));
    EXPECT_THAT(Alerts(), ElementsAre(StartsWith(c.alert)));
    EXPECT_FALSE(Covered());
    Accept();
  }
}

TEST_F(OfferActionsTest, TheRefundOfferStartsForAPoorPlayerOutlivesARestartAndWaitsOutItsCoolDown) {
  SettingModel& setting = *gateway_->setting;
  setting.RefundlOfferMinLevel = 15;
  // Despite its name this is the most gems a player may hold: 101 is refused and 100 passes. The
  // level works the other way, as 15 passes and 14 does not.
  setting.RefundlOfferMinGem = 100;
  setting.RefundOfferPossibility = 99;  // every draw
  setting.RefundOfferDuration = 1000;
  setting.RefundOfferCoolTime = 5000;
  UserModel& user = *gateway_->user;
  user.Level = 15;
  Cached().Gem = 101;
  Offers().CheckRefundOffer();
  EXPECT_FALSE(user.IsRefundOfferOn) << "too many gems";
  Cached().Gem = 100;
  user.Level = 14;
  Offers().CheckRefundOffer();
  EXPECT_FALSE(user.IsRefundOfferOn) << "too low a level";

  user.Level = 15;
  const auto start = static_cast<std::int64_t>(clock_.Now());
  Offers().CheckRefundOffer();
  EXPECT_TRUE(user.IsRefundOfferOn);
  EXPECT_EQ(user.RefundOfferLeftTime, 1000);
  EXPECT_EQ(preferences.GetInt("refund_offer_finish_time"), start + 1000);
  // The cool-down is counted from the end of the offer: 1000 + 5000 = 6000 s after the start.
  EXPECT_EQ(preferences.GetInt("refund_offer_cool_end_time"), start + 6000);

  // A restart of the game 400 s later finds the offer running on.
  const auto restart = [&](double seconds) {
    clock_.Advance(seconds);
    // Only the user's fields are wiped, as a new process would find them. The preferences stay,
    // and CheckRefundOffer has to work the offer out from them.
    user.IsRefundOfferOn = false;
    user.RefundOfferLeftTime = 0;
    Offers().CheckRefundOffer();
  };
  restart(400);
  EXPECT_TRUE(user.IsRefundOfferOn);
  EXPECT_EQ(user.RefundOfferLeftTime, 600);
  // Once it ran out, none starts again before the cool-down ends, and then one does.
  restart(700);
  EXPECT_FALSE(user.IsRefundOfferOn);
  // 400 + 700 = 1100 s after the start, 100 s past the finish; the left time goes below zero and
  // is not cut off there.
  EXPECT_EQ(user.RefundOfferLeftTime, -100);
  // 1100 + 4899 = 5999 s, one second short of the cool-down's end; the next second reaches it and
  // a full offer starts.
  restart(4899);
  EXPECT_FALSE(user.IsRefundOfferOn);
  restart(1);
  EXPECT_TRUE(user.IsRefundOfferOn);
  EXPECT_EQ(user.RefundOfferLeftTime, 1000);

  // After the cash-back was taken, never again; nor with no chance at all.
  preferences.Delete("refund_offer_finish_time");
  // With both times gone, no cool-down can be the reason for the refusals that follow.
  preferences.Delete("refund_offer_cool_end_time");
  user.RegisteredGemCashback = true;
  restart(0);
  EXPECT_FALSE(user.IsRefundOfferOn);
  user.RegisteredGemCashback = false;
  setting.RefundOfferPossibility = -1;
  restart(0);
  EXPECT_FALSE(user.IsRefundOfferOn);
}

TEST_F(OfferActionsTest, ARealMoneyOfferWithoutAStoreIsRefusedPlainly) {
  Offers().PurchaseGemPackage("bundle_gem_01");
  EXPECT_THAT(Alerts(), ElementsAre("message_store_unavailable"));
  EXPECT_FALSE(Covered());
  Accept();
  Offers().PurchaseGemPackage("bundle_gem_99");
  EXPECT_THAT(Alerts(), IsEmpty());
}

// A watched ad pays the catalogue's free gems on the backend, and the thanks' OK brings them into the cache.
TEST_F(OfferActionsTest, AWatchedAdPaysTheFreeGemsAndTheThanksReloadsThem) {
  const int amount = gateway_->Catalog()->FreeGemRewardAmount;
  // With a reward of zero the balance checks below would pass without a payment.
  ASSERT_GT(amount, 0);
  // The ad pays for the gems with one ad ticket, which the backend gives a new player none of.
  SQLite::Database((folder_.Path() / "world.db").string(), SQLite::OPEN_READWRITE)
      .exec("INSERT INTO currencies SELECT player_id, 'AD', 1 FROM accounts WHERE true");
  const std::int64_t storedBefore = StoredInventory().currencies["GE"];
  std::string shownEvent;
  // The fake ad ends inside the call, so the cover is checked here, before the answer can take it
  // away.
  Offers().showAd = [&](const std::string& event, const std::function<void(bool)>& finished) {
    shownEvent = event;
    EXPECT_TRUE(Covered());
    finished(true);
  };
  Offers().ShowFreeCoinAds();
  EXPECT_EQ(shownEvent, "free_gem");
  EXPECT_EQ(controller->Account().RefocusLimit(), AccountActions::kLongRefocusLimit);
  ASSERT_TRUE(Pump([&] { return !Alerts().empty(); }));
  EXPECT_THAT(Alerts(), ElementsAre("message_thank_you_with_rewards " + std::to_string(amount)));
  EXPECT_FALSE(Covered());
  EXPECT_EQ(StoredInventory().currencies["GE"], storedBefore + amount);
  EXPECT_EQ(StoredInventory().currencies["AD"], 0);

  calls.clear();
  Accept();
  ASSERT_TRUE(Pump([&] { return !Covered(); }));
  EXPECT_EQ(Cached().Gem, storedBefore + amount);
  EXPECT_GT(std::ranges::count(calls, "home.Refresh"), 0);
}

TEST_F(OfferActionsTest, AnAdNotWatchedToTheEndPaysNothing) {
  // The round without showAd comes first, because showAd stays set for the rest of the test once
  // assigned.
  for (const bool withAds : {false, true}) {
    SCOPED_TRACE(withAds);
    if (withAds)
      Offers().showAd = [](const std::string&, const std::function<void(bool)>& finished) {
        finished(false);
      };
    Offers().ShowFreeCoinAds();
    EXPECT_THAT(Alerts(), ElementsAre("message_no_ad_avail"));
    EXPECT_FALSE(Covered());
    EXPECT_THAT(SentNames(), IsEmpty());
    Accept();
  }
}

}  // namespace
}  // namespace lumenfort
