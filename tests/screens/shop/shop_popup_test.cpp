/*
 * Drives the shop and its offer, promotion and received-item popups against a recording menu.
 * ShopPopupTest owns the inventory and catalogue, and Links gives popups pointers to them, so a
 * test can change a model and refresh or press again. Build opens a layout through the rig and
 * sets the links before the popup's own opening call runs. Results are read from cells and texts,
 * from the menu's lists of requests, toasts and events, and from the alerts open in the world.
 */
#include "screens/shop/ui_popup_shop.h"

#include <gmock/gmock.h>

#include "core/ui/screen_stage.h"
#include "core/ui/ui_popup_alert.h"
#include "screens/shop/offer_popups.h"
#include "screens/shop/ui_popup_received_item.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes what the shop asks of the menu; token-shop loads answer only while `answerLoads` holds.
class RecordingMenu final : public ShopMenu {
 public:
  int RealTimeSeconds() const override { return now; }
  int TimeArenaTokenShopRefreshForOtherReasons() const override { return arenaStamp; }
  int TimeGuildTokenShopRefreshForOtherReasons() const override { return 0; }
  void PurchaseNormalPackage(const std::string& id) override { asked.push_back("normal " + id); }
  void PurchaseSubscriptionPackage(const std::string& id) override { asked.push_back("vip " + id); }
  void PurchaseGrowthPackage(const std::string&) override {}
  void PurchaseGemPackage(const std::string&) override {}
  void PurchaseFeatherBundle(const std::string&) override {}
  void PurchaseGoldBundle(const std::string& id) override { asked.push_back("gold " + id); }
  void PurchaseExpPotionBundle(const std::string&) override {}
  void PurchaseSkipTicketBundle(const std::string&) override {}
  // The request is noted whether or not it is answered. With `answerLoads` off, the callback is
  // dropped and not kept for later, so setting the flag again completes nothing by itself; the
  // test has to ask once more.
  void GetTokenShopInfo(const std::string& tokenId, Action onSuccess) override {
    asked.push_back("load " + tokenId);
    if (answerLoads) onSuccess();
  }
  void PurchaseTokenShopItem(const std::string&, const std::string&, int, int, Action) override {}
  // Noted under a different word than a load, so a paid reroll and a free reload cannot be
  // confused in `asked`.
  void RefreshTokenShop(const std::string& tokenId, Action) override { asked.push_back("reroll " + tokenId); }
  int GoldBundleTimes() const override { return goldBundleTimes; }
  // Answers at once, so cells that ask for ad state have it before the call returns.
  void GetAdInfo(const std::string&, std::function<void(AdState)> callback) override {
    callback({.times = 2});
  }
  void ShowAd(const std::string&, std::function<void(AdState)>) override {}
  void SetRewardGold(int) override {}
  int StoredAdCoolDown(const std::string&) const override { return 0; }
  void StoreAdCoolDown(const std::string&, int) override {}
  bool HasPicture(std::string_view) const override { return false; }
  void ShowToast(std::string_view text, bool) override { toasts.emplace_back(text); }
  void ShowGenericInfo(std::string_view) override {}
  void LogEvent(std::string_view event) override { events.emplace_back(event); }
  void CloseScreensUnderShop() override {}
  void ShowHomeMenu() override {}
  void ShowShopPopup(int tabId, bool) override { asked.push_back("shop " + std::to_string(tabId)); }
  void ShowSpecialGachaPopup() override {}
  void SetTimeForHidePromotionPackage() override {}
  void SetTimeForHidePromotionPickUp() override {}

  int now = 100;
  int arenaStamp = 0;
  int goldBundleTimes = 5;
  bool answerLoads = true;
  std::vector<std::string> asked;
  std::vector<std::string> toasts;
  std::vector<std::string> events;
};

class ShopPopupTest : public ::testing::Test {
 protected:
  ShopPopupTest() {
    catalog_.SubscriptionPackageList = {
        {.Id = "bundle_package_daily_30", .IsAvailable = true, .RealMoneyPrice = "$30.00"}};
    catalog_.GoldBundleList = {
        {.ItemId = "bundle_gold_01", .GivingAmount = 10000, .Price = 50},
        {.ItemId = "bundle_gold_02", .SkipTicketAmount = 3, .GivingAmount = 55000, .Price = 1500}};
    catalog_.ArenaTokenShopInfo.ItemList = {{"ingredient_01_01", 90, true}};
    // In seconds: 3725.6 is one hour, two minutes and 5.6 seconds. The token tab shows 01:02:05,
    // with the fraction dropped.
    catalog_.ArenaTokenShopNextRefreshTime = 3725.6;
  }

  template <typename T>
  T& Build(std::string_view file, const std::function<void(T&)>& open) {
    return rig_.Open<T>(file, [&](T& built) {
      // Popups without a `links` member go through the same helper; for them this assignment is
      // left out at compile time. For the others it has to come before `open`, which may already
      // use the menu and the cache.
      if constexpr (requires { built.links; }) built.links = Links();
      open(built);
    });
  }
  ShopLinks Links() {
    // A new ShopCache is made on each call. Inventory and catalogue are pointers, so edits made
    // after opening reach the next refresh; the price of 50 is the one named in the refresh
    // question.
    return {.menu = &menu_, .cache = [this] {
              return ShopCache{.inventory = &inventory_, .catalog = &catalog_, .tokenShopRefreshPrice = 50};
            }};
  }
  UIPopupShop& OpenShop(int tab) {
    return Build<UIPopupShop>("shop/shop.xml", [tab](UIPopupShop& shop) { shop.OpenWithValues(tab, false); });
  }
  // Collects the texts of alerts that are open and have a text field. An alert that a test leaves
  // open is found again by a later call.
  std::vector<std::string> Alerts() {
    std::vector<std::string> texts;
    for (UIPopupAlert* alert : world().FindComponents<UIPopupAlert>())
      if (alert->IsOpen() && alert->contentText) texts.push_back(alert->contentText->text);
    return texts;
  }
  engine::World& world() { return rig_.World(); }

  PopupRig rig_{{640, 360}};
  RecordingMenu menu_;
  InventoryModel inventory_;
  CatalogModel catalog_;
};

TEST_F(ShopPopupTest, RefreshesKeepOneAdGoldCellFirstAndOneVipCellPerPass) {
  UIPopupShop& shop = OpenShop(2);
  // Opening fills the lists once and two refreshes fill them again, so cells that were added
  // without removing the old ones would be counted three times below.
  shop.Refresh();
  shop.Refresh();
  // Runs a frame before counting, so that any removal left to the frame is done too.
  world().RunFrame(0.02f);
  const std::vector<engine::Node*> gold = shop.GoldList().Children();
  // Stops here when the list is empty, since front() on an empty vector is undefined.
  ASSERT_FALSE(gold.empty());
  EXPECT_EQ(gold.front()->Name(), "List Item AD Gold(Copy)");
  // The last argument is a projection: it calls Name on each node, and the results are compared
  // with the text.
  EXPECT_EQ(std::ranges::count(gold, std::string("List Item AD Gold(Copy)"), &engine::Node::Name), 1);
  const std::vector<engine::Node*> packages = shop.PackageList().Children();
  EXPECT_EQ(std::ranges::count(packages, std::string("List Item VIP(Copy)"), &engine::Node::Name), 1);

  // A running pass hides the pass from the shop.
  inventory_.DailyThirty = 12;
  shop.Refresh();
  world().RunFrame(0.02f);
  // The pass is still available in the catalogue; the change in the inventory alone must take its
  // cell away.
  EXPECT_EQ(std::ranges::count(shop.PackageList().Children(), std::string("List Item VIP(Copy)"),
                               &engine::Node::Name),
            0);
}

TEST_F(ShopPopupTest, TheLimitedGoldBundleNamesItsPurchasesLeftAndRefusesAtNone) {
  // Set before the shop opens, so the cells are built with no purchases left.
  menu_.goldBundleTimes = 0;
  UIPopupShop& shop = OpenShop(2);
  ASSERT_EQ(shop.GoldCells().size(), 2u);
  ListItemGold& limited = *shop.GoldCells()[0];
  ListItemGold& other = *shop.GoldCells()[1];
  EXPECT_EQ(limited.LessText(), "Today: 0");
  // The daily limit belongs to the first bundle; the second has no such text even though the menu
  // reports zero.
  EXPECT_EQ(other.LessText(), "");
  EXPECT_EQ(other.SkipTicketText(), "3");
  limited.OnPurchaseButton();
  other.OnPurchaseButton();
  // Both buttons were pressed, but the list must match exactly: the limited bundle sends no
  // purchase and raises the alert checked next, while the other goes through.
  EXPECT_THAT(menu_.asked, ElementsAre("gold bundle_gold_02"));
  EXPECT_THAT(Alerts(), ElementsAre("No more pouches today: come back tomorrow."));
}

TEST_F(ShopPopupTest, TheTokenTabOpensOnlyOnceItsShopHasLoaded) {
  UIPopupShop& shop = OpenShop(1);
  menu_.answerLoads = false;
  shop.OnTabButtonClicked(UIPopupShop::kTokenTab);
  // The press has sent its load, but without an answer the shop stays on the tab it had.
  EXPECT_EQ(shop.currentTabId, 1);
  menu_.answerLoads = true;
  // An unanswered load must not block the next press, which asks again and now switches the tab.
  shop.OnTabButtonClicked(UIPopupShop::kTokenTab);
  EXPECT_EQ(shop.currentTabId, UIPopupShop::kTokenTab);
  EXPECT_EQ(shop.RefreshTimeText(), "01:02:05");
  ASSERT_EQ(shop.TokenCells(0).size(), 1u);
  EXPECT_TRUE(shop.TokenCells(0)[0]->IsSoldOut());
  EXPECT_FALSE(shop.TokenCells(0)[0]->ShowsPieceMark());
  // The guild shop changes the sub-tab alone.
  shop.OnTokenTabButtonClicked(1);
  EXPECT_EQ(shop.currentTabId, UIPopupShop::kTokenTab);
  EXPECT_EQ(shop.currentTokenTabId, 1);
  // The third sub-tab has neither a renewal time nor a refresh button, so what the arena sub-tab
  // showed must be gone.
  shop.OnTokenTabButtonClicked(2);
  EXPECT_EQ(shop.RefreshTimeText(), "");
  EXPECT_FALSE(shop.ShowsRefreshButton());
}

TEST_F(ShopPopupTest, TheRefreshButtonRestsTwoSecondsAndAShopThatRenewedItselfReloadsFree) {
  UIPopupShop& shop = OpenShop(0);
  shop.OnTabButtonClicked(UIPopupShop::kTokenTab);
  // Opening the token tab has already asked for a load, which would otherwise stand in the lists
  // compared below.
  menu_.asked.clear();
  menu_.arenaStamp = 100;
  // With the last refresh stamped at 100, presses at 100 and 101 are zero and one second later.
  // Both are answered by a toast and send nothing. At 102 two seconds have passed and the press is
  // accepted.
  for (const int now : {100, 101}) {
    menu_.now = now;
    shop.OnTokenShopRefreshButtonClicked();
  }
  EXPECT_EQ(menu_.toasts.size(), 2u);
  EXPECT_THAT(menu_.asked, IsEmpty());
  menu_.now = 102;
  shop.OnTokenShopRefreshButtonClicked();
  // While the shop's own renewal is ahead, a refresh costs gems and asks first.
  EXPECT_THAT(Alerts(), ElementsAre("Bring new arena offers now for 50 gems?"));
  // A renewal time of zero means the shop's own renewal has come. The press then loads the new
  // offers instead of asking for gems. The earlier question was never confirmed, so no reroll
  // appears in the list.
  catalog_.ArenaTokenShopNextRefreshTime = 0;
  shop.OnTokenShopRefreshButtonClicked();
  EXPECT_THAT(menu_.asked, ElementsAre("load Arena"));
}

TEST_F(ShopPopupTest, ASpecialOfferShowsOnlyWhatItsOwnPackageHas) {
  NormalPackageModel rich{.Id = "bundle_package_rich",
                          .PackageValue = "900%",
                          .IsHot = true,
                          .IsSpecial = true,
                          .IsAvailable = true,
                          .GemReward = 300,
                          .SkipTicketReward = 3,
                          .FeatherReward = 500,
                          .RealMoneyPrice = "$4.99"};
  NormalPackageModel plain{
      .Id = "bundle_package_plain", .IsSpecial = true, .IsAvailable = true, .GemReward = 100};
  catalog_.NormalPackageList = {rich, plain, {.Id = "bundle_package_daily_30", .IsAvailable = true}};
  UIPopupSpecialOffer& offer = Build<UIPopupSpecialOffer>(
      "shop/special_offer.xml",
      [](UIPopupSpecialOffer& popup) { popup.OpenWithValues("bundle_package_rich"); });
  EXPECT_TRUE(offer.ShowsBadge());
  EXPECT_EQ(offer.ExtraRewardText(), "500 Feathers");
  // The number is kept and the dollar sign of the stored price is shown as ¥.
  EXPECT_EQ(offer.PriceText(), "¥4.99");

  // The same popup is opened again for a package with no badge value and no feathers, so whatever
  // the rich package switched on has to be switched off.
  offer.OpenWithValues("bundle_package_plain");
  EXPECT_EQ(offer.PackageId(), "bundle_package_plain");
  EXPECT_FALSE(offer.ShowsBadge());
  EXPECT_FALSE(offer.ShowsExtraReward());

  offer.OnCloseButtonClicked();
  // Closing raises one alert first. The purchase that follows must name the plain package, the one
  // opened last, and not the rich one.
  EXPECT_EQ(Alerts().size(), 1u);
  offer.OnPurchaseButtonClicked();
  EXPECT_THAT(menu_.asked, ElementsAre("normal bundle_package_plain"));
}

TEST_F(ShopPopupTest, ThePassIsNeverASpecialOfferAndAnUnknownPromotionStaysClosed) {
  catalog_.NormalPackageList = {{.Id = "bundle_package_daily_30", .IsSpecial = true, .IsAvailable = true}};
  UIPopupSpecialOffer& offer = Build<UIPopupSpecialOffer>(
      "shop/special_offer.xml",
      [](UIPopupSpecialOffer& popup) { popup.OpenWithValues("bundle_package_daily_30"); });
  // The package is in the catalogue, special and available, so its id alone is what keeps the
  // popup closed.
  EXPECT_FALSE(offer.IsOpen());
  UIPopupPromotion& promotion = Build<UIPopupPromotion>(
      "shop/promotion.xml", [](UIPopupPromotion& popup) { popup.OpenWithValues("bundle_package_none"); });
  // This id is not in the catalogue at all, and the promotion must stay closed instead of opening
  // without content.
  EXPECT_FALSE(promotion.IsOpen());
}

// The promotion's button takes the home screen's way into the shop, on its package tab, and buys nothing.
TEST_F(ShopPopupTest, ThePromotionLeadsToThePackageTabAsTheShopButtonDoes) {
  catalog_.NormalPackageList = {{.Id = "bundle_package_plain", .IsAvailable = true}};
  UIPopupPromotion& promotion = Build<UIPopupPromotion>(
      "shop/promotion.xml", [](UIPopupPromotion& popup) { popup.OpenWithValues("bundle_package_plain"); });
  ASSERT_TRUE(promotion.IsOpen());
  promotion.OnPurchaseButton();
  EXPECT_FALSE(promotion.IsOpen());
  // An exact match, so a purchase request beside the shop visit would fail here.
  EXPECT_THAT(menu_.asked, ElementsAre("shop 0"));
  EXPECT_THAT(menu_.events, ElementsAre("Click,store"));
}

TEST_F(ShopPopupTest, ReceivedItemsShowTheirIconAndBoosterRuns) {
  PostRewardListModel received;
  received.ItemList = {{.ItemId = "booster", .Count = 2}, {.ItemId = "ingredient_01_01", .Count = 3}};
  UIPopupReceivedItem& popup = Build<UIPopupReceivedItem>(
      "shop/received_item.xml", [&](UIPopupReceivedItem& list) { list.OpenWithValues(true, received); });
  ASSERT_EQ(popup.Rows().size(), 2u);
  // Boosters are counted tenfold, so two read as x 20, while three ingredients stay at x 3.
  EXPECT_EQ(popup.Rows()[0]->CountText(), "x 20");
  EXPECT_EQ(popup.Rows()[0]->ShownIcon(), 5);
  EXPECT_EQ(popup.Rows()[1]->CountText(), "x 3");
  // The ingredient has none of the row's numbered icons, which is told as -1.
  EXPECT_EQ(popup.Rows()[1]->ShownIcon(), -1);
  EXPECT_EQ(Alerts().size(), 1u);
}

}  // namespace
}  // namespace lumenfort
