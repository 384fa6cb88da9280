/*
 * Drives the purchase flows of the outgame controller and checks their effects together: alerts
 * shown, requests sent, screens redrawn and gems left. SetUp enters the game, waits for the home
 * menu and wipes the recorded calls and requests, so a test sees just its own traffic. The
 * holdings exist twice: tests set the cached copy to reach a price boundary, while the stored copy
 * shows what the backend charged. Checks made before a test pumps or runs frames show what a call
 * did on its own; the later ones show the state once the answer has arrived.
 */
#include "outgame/purchase_actions.h"

#include <gmock/gmock.h>

#include "base/json.h"

#include "outgame/outgame_fixture.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The reveal notes what it was opened with, and is closed by the test through `Finish`.
class FakeReveal final : public FakePopup<GachaResultView> {
 public:
  std::function<void()> onComplete;
  void OpenWithValues(const GachaResultListModel& result, std::function<void()> complete) override {
    Record(fmt::format("reveal.Open {}", result.GachaResultList.size()));
    onComplete = std::move(complete);
  }
  // The callback stays set after it has run, so a non-null `onComplete` tells that the reveal
  // opened at least once, not that it is open now. Before the first opening it is empty, and
  // calling an empty std::function would throw.
  void Finish() {
    if (onComplete) onComplete();
  }
};

class PurchaseActionsTest : public OutgameTest {
 protected:
  // The preferences go in before Enter. Draining after the home menu appears lets the work of
  // entering finish before the logs are cleared; otherwise its late requests would be counted as
  // the test's own. A failed ASSERT here skips the test body.
  void SetUp() override {
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return std::ranges::count(calls, "home.ShowMainMenu") > 0; }));
    Drain();
    controller->views.gachaResult = reveal = &Popup<FakeReveal>("reveal");
    calls.clear();
    ForgetSent();
  }
  PurchaseActions& Purchases() { return controller->Purchases(); }
  // Changing this copy does not touch the stored inventory, so a test can pose as rich or poor
  // without the backend knowing.
  InventoryModel& Cached() { return *gateway_->inventory; }
  int StoredGems() { return StoredInventory().currencies["GE"]; }
  // Answers the alert on top and lets it close.
  void Accept(bool isAccepted = true) {
    // The last alert found counts as the one on top. With none open, ASSERT_FALSE ends just this
    // helper: the failure is recorded, but the calling test runs on.
    std::vector<UIPopupAlert*> alerts = world_.FindComponents<UIPopupAlert>();
    ASSERT_FALSE(alerts.empty());
    if (isAccepted)
      alerts.back()->OnAcceptButton();
    else
      alerts.back()->OnCancelButton();
    // Ten frames of 0.02 give the answered alert 0.2 seconds to close, so that the next look at
    // the open alerts does not find it again.
    for (int frame = 0; frame < 10; ++frame) world_.RunFrame(0.02f);
  }
  bool SentAny(const std::string& name) const { return std::ranges::count(SentNames(), name) > 0; }

  FakeReveal* reveal = nullptr;
};

// The cases sit on both sides of each limit. A single normal summon passes with 150 gems and fails
// with 149, but one ticket replaces the gems. A ten-fold summon ignores tickets: 2699 gems and 5
// tickets are refused, 2700 gems and none are enough. The advert summon needs neither.
TEST_F(PurchaseActionsTest, ASummonIsPaidWithGemsOrForASingleWithATicketAndOtherwiseRefused) {
  struct Case {
    const char* gachaId;
    int gems;
    int tickets;
    bool sent;
  };
  const Case cases[] = {
      {"bundle_gacha_normal_01", 150, 0, true},   {"bundle_gacha_normal_01", 149, 0, false},
      {"bundle_gacha_normal_01", 0, 1, true},     {"bundle_gacha_special_01", 0, 1, true},
      {"bundle_gacha_normal_10", 1349, 5, false}, {"bundle_gacha_special_10", 2699, 5, false},
      {"bundle_gacha_special_10", 2700, 0, true}, {"bundle_gacha_advert", 0, 0, true},
  };
  // The canned answer keeps the cases independent of the stored gems, which the loop never
  // changes. Its `result` is JSON text inside a JSON string, hence the escaped quotes.
  CannedScript("gacha", R"({"result": "{\"GachaResultList\":[{\"CharacterId\":\"character_003\"}]}"})");
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} with {} gems and {} tickets", test.gachaId, test.gems, test.tickets));
    Cached().Gem = test.gems;
    Cached().GachaTicket.Count = test.tickets;
    // Without this, a summon sent by an earlier case would still be found by SentAny and a refusal
    // would look like a request.
    ForgetSent();
    Purchases().Gacha(test.gachaId, {});
    Drain();
    EXPECT_EQ(SentAny("gacha"), test.sent);
    if (!test.sent) {
      EXPECT_THAT(Alerts(), ElementsAre("message_not_enough_gem"));
      Accept();
    }
  }
}

// No canned answer is set here, so the backend charges for the summon itself, and the stored and
// the cached gems must both fall by the same 150.
TEST_F(PurchaseActionsTest, ASummonOpensTheRevealOverTheHiddenBarsAndTheRevealReopensTheCaller) {
  const int gemsBefore = StoredGems();
  int reopened = 0;
  Purchases().Gacha("bundle_gacha_normal_01", [&] { ++reopened; });
  EXPECT_TRUE(Covered());
  ASSERT_TRUE(Pump([&] { return reveal->onComplete != nullptr; }));
  EXPECT_FALSE(Covered());
  // The order matters: the wallet is redrawn first, then the reveal opens, and the main menu is
  // hidden last.
  EXPECT_THAT(Screens(), ElementsAre("home.Refresh", "reveal.Open 1", "home.HideMainMenu all"));
  EXPECT_EQ(StoredGems(), gemsBefore - 150);
  EXPECT_EQ(Cached().Gem, gemsBefore - 150);
  EXPECT_EQ(reopened, 0);
  reveal->Finish();
  EXPECT_EQ(reopened, 1);

  calls.clear();
  faults_.FailNext("gacha");
  Purchases().Gacha("bundle_gacha_normal_01", {});
  // Waits for the alert rather than for `onComplete`, which is still set from the first summon and
  // would end the wait too early.
  ASSERT_TRUE(Pump([&] { return !Alerts().empty(); }));
  EXPECT_FALSE(Covered());
  EXPECT_THAT(Alerts(), ElementsAre("message_etc"));
  EXPECT_THAT(Screens(), ElementsAre("home.Refresh"));
}

TEST_F(PurchaseActionsTest, TheRefundSummonRegistersTheCashBackAndThenSummonsTenPickupHeroes) {
  CannedScript("registerGemCashback", "{}");
  CannedScript("gacha", R"({"result": "{\"GachaResultList\":[{\"CharacterId\":\"character_003\"}]}"})");
  // One gem short must stop the flow before the cash back is registered, not just before the
  // summon; the empty request list below shows both.
  Cached().Gem = gateway_->Catalog()->SpecialGacha10Price - 1;
  Purchases().RefundGacha();
  EXPECT_THAT(Alerts(), ElementsAre("message_not_enough_gem"));
  EXPECT_THAT(SentNames(), IsEmpty());
  Accept();

  Cached().Gem = gateway_->Catalog()->SpecialGacha10Price;
  Purchases().RefundGacha();
  ASSERT_TRUE(Pump([&] { return std::ranges::count(calls, "reveal.Open 1") > 0; }));
  const std::vector<std::string> sent = SentNames();
  // Other requests may follow these two, so just the head of the list is compared. The cash back
  // has to come first.
  EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 2), ElementsAre("registerGemCashback", "gacha"));
  EXPECT_EQ(ParseJson(Sent()[1].body).at("args").at("gachaId"), "bundle_gacha_special_10");
  EXPECT_TRUE(gateway_->User()->RegisteredGemCashback);
}

TEST_F(PurchaseActionsTest, ABundleIsConfirmedByWhatItGivesAndRefusedInTheCurrencyOfItsPrice) {
  CatalogModel& catalog = *gateway_->catalog;
  // A FREE price type with no price set still ends in the refusal that names gold.
  catalog.FeatherBundleList.push_back({.ItemId = "feather_free", .PriceType = GoodsPriceType::FREE});
  catalog.ExpPotionBundleList.push_back(
      {.ItemId = "potion_gems", .GivingAmount = 10, .PriceType = GoodsPriceType::GEM, .Price = 100000});
  catalog.FeatherBundleList.push_back(
      {.ItemId = "feather_1200", .GivingAmount = 1200, .PriceType = GoodsPriceType::GEM, .Price = 1});
  struct Case {
    // A pointer to member lets one loop run the feather, potion and gold purchases through the
    // same checks.
    void (PurchaseActions::*purchase)(const std::string&);
    const char* id;
    const char* alert;
  };
  const Case cases[] = {
      {&PurchaseActions::PurchaseFeatherBundle, "feather_free", "message_not_enough_gold"},
      // Potions priced in gems name the gems that are short.
      {&PurchaseActions::PurchaseExpPotionBundle, "potion_gems", "message_not_enough_gem"},
      {&PurchaseActions::PurchaseExpPotionBundle, "bundle_exp_potion_03", "message_not_enough_gold"},
      {&PurchaseActions::PurchaseFeatherBundle, "feather_1200",
       "message_confirm_purchase 1,200 item_feather"},
      {&PurchaseActions::PurchaseGoldBundle, "bundle_gold_01", "message_confirm_purchase Pouch of Coins"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.id);
    (Purchases().*test.purchase)(test.id);
    EXPECT_THAT(Alerts(), ElementsAre(test.alert));
    // Cancelling closes a confirmation without buying, which is why the request list is still
    // empty at the end of the test.
    Accept(false);
    EXPECT_FALSE(Covered());
  }
  // An id the catalog does not hold is passed over silently, with neither an alert nor a request.
  Purchases().PurchaseGoldBundle("bundle_gold_99");
  EXPECT_THAT(Alerts(), IsEmpty());
  EXPECT_THAT(SentNames(), IsEmpty());
}

TEST_F(PurchaseActionsTest, AConfirmedBundleIsBoughtFromTheBackendAndTheHoldingsReadAgain) {
  const int gemsBefore = StoredGems();
  Purchases().PurchaseFeatherBundle("bundle_feather_01");
  Accept();
  // Accept has already run ten frames, so the cover seen here belongs to the purchase still under
  // way.
  EXPECT_TRUE(Covered());
  ASSERT_TRUE(Pump([&] { return std::ranges::count(calls, "home.Refresh") > 0; }));
  EXPECT_EQ(StoredGems(), gemsBefore - 50);
  EXPECT_EQ(Cached().Gem, gemsBefore - 50);
  // The delivery names what was bought.
  EXPECT_THAT(Alerts(), ElementsAre(::testing::StartsWith("message_purchase_success ")));
  EXPECT_FALSE(Covered());
  Accept();

  faults_.FailNext("purchase");
  Purchases().PurchaseFeatherBundle("bundle_feather_01");
  Accept();
  // The confirmation was closed by Accept, so the alert awaited here is the one that reports the
  // failure.
  ASSERT_TRUE(Pump([&] { return !Alerts().empty(); }));
  EXPECT_THAT(Alerts(), ElementsAre("message_purchase_fail"));
  EXPECT_FALSE(Covered());
}

TEST_F(PurchaseActionsTest, ThePickupClaimThanksByNameAndRedrawsTheCallerAtOnce) {
  // Fixing the price at 300 makes 299 points the highest refused amount and 300 the lowest
  // accepted one.
  gateway_->pickupCharacterExchagePrice = 300;
  Cached().GachaPoint = 299;
  bool redrawn = false;
  Purchases().ClaimPickupCharacter([&] { redrawn = true; });
  EXPECT_THAT(Alerts(), ElementsAre("message_not_enough_gacha_point"));
  Accept();

  CannedScript("gainCharacter", R"({"gachaPointLevel": 2})");
  Cached().GachaPoint = 300;
  Purchases().ClaimPickupCharacter([&] { redrawn = true; });
  ASSERT_TRUE(Pump([&] { return redrawn; }));
  // The thanks are still on screen when the caller has been redrawn: the callback does not wait
  // for the player to close the alert.
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_THAT(Alerts()[0], ::testing::StartsWith("message_thank_you_with_pick_up_character "));
  EXPECT_FALSE(Covered());
}

TEST_F(PurchaseActionsTest, TokenShopsCheckTheirOwnTokensAndStampOnlyTheArenaAndGuildShops) {
  // Moves the clock to 3 seconds or more, so that a stamp taken later cannot be mistaken for the
  // initial 0.
  world_.RunFrame(3.0f);
  Cached().ArenaToken = 10;
  Purchases().PurchaseTokenShopItem("Arena", "character_008", 1, 150, {});
  EXPECT_THAT(Alerts(), ElementsAre("message_not_enough_arena_token"));
  Accept();

  CannedScript("tokenShopPurchaseItem", "{}");
  CannedScript("gachaTokenShopList", "{}");
  CannedScript("tokenShopList", "{}");
  std::vector<std::string> order;
  Purchases().PurchaseTokenShopItem("Gacha", "character_008", 1, 0, [&] {
    // Notes which alert is up at the moment of the callback, which proves that the thanks are
    // shown before the caller is told.
    order.push_back(Alerts().empty() ? "no alert" : Alerts().back());
  });
  ASSERT_TRUE(Pump([&] { return !order.empty(); }));
  EXPECT_THAT(order, ElementsAre("message_thank_you"));
  Purchases().GetTokenShopInfo("Gacha", [&] { order.push_back("listed"); });
  // A shop of unknown name has no token check: the purchase goes through at a price of 1,048,576.
  Purchases().PurchaseTokenShopItem("Elsewhere", "x", 1, 1 << 20, [&] { order.push_back("bought"); });
  ASSERT_TRUE(Pump([&] { return order.size() == 3; }));
  EXPECT_EQ(Purchases().TimeArenaTokenShopRefreshForOtherReasons, 0);
  EXPECT_EQ(Purchases().TimeGuildTokenShopRefreshForOtherReasons, 0);

  Purchases().GetTokenShopInfo("Guild", [&] { order.push_back("guild"); });
  ASSERT_TRUE(Pump([&] { return order.size() == 4; }));
  // The stamp is the real time cut to whole seconds, so 3.4 would be stored as 3.
  EXPECT_EQ(Purchases().TimeGuildTokenShopRefreshForOtherReasons, static_cast<int>(world_.Time().realTime));
  EXPECT_GE(Purchases().TimeGuildTokenShopRefreshForOtherReasons, 3);
  EXPECT_EQ(Purchases().TimeArenaTokenShopRefreshForOtherReasons, 0);
}

}  // namespace
}  // namespace lumenfort
