/*
 * Registers the shop's tabs, its token shops and its offer popups as named screens fed from one
 * made-up player. When a registered function is given a stage, it builds the popup from its
 * layout, hands it the sample links and only then opens it, so the data is in place when the popup
 * first draws. The links pair a menu whose purchases do nothing with a cache function that points
 * into a single static sample, so the screens share the same unchanging inventory and catalogue.
 * The received-items popup takes no links and gets its list directly.
 */
#include "screens/shop/shop_screens.h"

#include <map>
#include <set>

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "screens/shop/offer_popups.h"
#include "screens/shop/ui_popup_received_item.h"
#include "screens/shop/ui_popup_shop.h"

namespace lumenfort {

namespace {

// Sets only the id and the stars; the other fields keep the model's defaults. Each call makes a
// new shared instance, so two entries never share one hero.
CharacterPtr OwnedHero(const std::string& id, int star) {
  auto hero = std::make_shared<CharacterInstanceModel>();
  hero->CharacterId = id;
  hero->SetCharacterStar(star);
  return hero;
}

// Fills what the sample's normal packages have in common and leaves flags, name and further
// rewards at their defaults, which the caller then sets on the returned copy. The price stays in
// "$" here, since DisplayedPrice changes the sign only for display.
NormalPackageModel Package(std::string id, std::string value, int gems, std::string price) {
  return {.Id = std::move(id),
          .Name = "",
          .PackageValue = std::move(value),
          .IsAvailable = true,
          .GemReward = gems,
          .RealMoneyPrice = std::move(price),
          .PriceType = GoodsPriceType::CASH};
}

// A player of a few weeks: the first-purchase gift bought, the weekly supplies resting, a few heroes
// climbing their stars and tokens from the arena, the guild and summoning.
struct SampleShop {
  SampleShop() {
    user.DungeonNormalClearInfo.ClearInfoList = {{"02_01", 3}, {"02_02", 3}, {"02_03", 2}};
    inventory.Gem = 2450;
    inventory.Gold = 186000;
    inventory.Feather = 84;
    inventory.FirstPackagePurchaseToken = 0;
    // 420 arena tokens pay for any single arena offer below (the dearest costs 200), while 90
    // guild tokens cover the offers at 40 and 80 but not those at 150 and 200.
    inventory.ArenaToken = 420;
    inventory.GuildToken = 90;
    inventory.GachaToken = 250;
    inventory.PurchasedCharacterList = {OwnedHero("character_008", 3), OwnedHero("character_021", 5),
                                        OwnedHero("character_013", 4), OwnedHero("character_002", 2),
                                        OwnedHero("character_019", 4)};
    // Ids here must match those of the heroes and the token offers, because the cells look counts
    // up by id. character_021 is owned but has no entry, so its cell counts 0 pieces held.
    inventory.OwnedMemoryPieceInfo.MemoryPieceList = {
        {"character_008", 12}, {"character_013", 7}, {"character_002", 30}, {"character_019", 48}};
    inventory.OwnedIngredientInfo.IngredientList = {{"ingredient_01_01", 14}, {"ingredient_01_02", 3}};

    NormalPackageModel first = Package("bundle_package_first_purchase", "2000%", 300, "$6.00");
    first.IsHot = true;
    first.GoldReward = 50000;
    NormalPackageModel weekly = Package("bundle_package_first_purchase_2", "700%", 200, "$12.00");
    weekly.FeatherReward = 200;
    NormalPackageModel booster = Package("bundle_package_first_purchase_3", "650%", 200, "$18.00");
    // The package cell shows ten times the tickets, so these 20 read 200.
    booster.BoosterTicketReward = 20;
    NormalPackageModel monthly = Package("bundle_package_first_purchase_4", "600%", 1500, "$98.00");
    monthly.GoldReward = 300000;
    NormalPackageModel hero = Package("bundle_package_monthly_hero", "800%", 680, "$68.00");
    hero.Name = "Hero of the Month";
    hero.IsNew = true;
    // This hero is not in PurchasedCharacterList; adding it there would count the package as
    // bought and take it off the package tab.
    hero.CharacterReward = "character_032";
    NormalPackageModel starter = Package("bundle_package_starter", "1000%", 500, "$30.00");
    // A special package is kept out of the package tab; the Special Offer screen opens this one by
    // its id instead.
    starter.IsSpecial = true;
    starter.IsNew = true;
    starter.GoldReward = 100000;
    // The order here does not reach the package tab, which sorts what it lists by id:
    // "..._purchase_2" comes before "..._purchase_4" although monthly stands before weekly in this
    // list.
    catalog.NormalPackageList = {starter, monthly, hero, booster, weekly, first};
    catalog.SubscriptionPackageList = {{.Id = "bundle_package_daily_30",
                                        .PackageValue = "900%",
                                        .IsHot = true,
                                        .IsAvailable = true,
                                        .GemReward = 300,
                                        .DailyGemReward = 100,
                                        .SubscriptionDays = 30,
                                        .RealMoneyPrice = "$30.00",
                                        .PriceType = GoodsPriceType::CASH}};
    // Growth packages keep this order on the tab, unlike the normal ones, so swapping the two
    // entries would swap their cells.
    catalog.GrowthPackageList = {{.Id = "bundle_package_growth_1",
                                  .PackageValue = "1500%",
                                  .IsHot = true,
                                  .IsAvailable = true,
                                  .GemReward = 680,
                                  .RealMoneyPrice = "$68.00"},
                                 {.Id = "bundle_package_growth_2",
                                  .PackageValue = "1200%",
                                  .IsNew = true,
                                  .IsAvailable = true,
                                  .GemReward = 1280,
                                  .RealMoneyPrice = "$128.00"}};
    const std::pair<int, const char*> gems[] = {{60, "$6.00"},     {330, "$30.00"},   {780, "$68.00"},
                                                {1500, "$128.00"}, {3900, "$328.00"}, {8000, "$648.00"}};
    // The index gives both the id and the row: index 0 becomes bundle_gem_01 with 60 gems at
    // "$6.00". The limit of 6 must equal the length of the array, as a larger one would read past
    // its end and a smaller one would drop bundles. HasPicture below counts the same six ids.
    for (int index = 0; index < 6; ++index)
      catalog.GemPackageList.push_back({.ItemId = "bundle_gem_0" + std::to_string(index + 1),
                                        .GivingAmount = gems[index].first,
                                        .PriceType = GoodsPriceType::CASH,
                                        .RealMoneyPrice = gems[index].second});
    // These must be ids made by the loop above, since the list holds plain strings that nothing
    // here checks against the catalogue.
    purchasedGems = {"bundle_gem_01", "bundle_gem_02"};
    // The first id equals kLimitedGoldBundle, which sets that bundle apart as the one with a daily
    // limit; renaming it here would lose that case from the sample.
    catalog.GoldBundleList = {
        {.ItemId = "bundle_gold_01", .GivingAmount = 10000, .PriceType = GoodsPriceType::GEM, .Price = 50},
        {.ItemId = "bundle_gold_02",
         .SkipTicketAmount = 2,
         .GivingAmount = 55000,
         .PriceType = GoodsPriceType::GEM,
         .Price = 240},
        {.ItemId = "bundle_gold_03",
         .SkipTicketAmount = 5,
         .GivingAmount = 120000,
         .PriceType = GoodsPriceType::GEM,
         .Price = 1500}};
    // Skip bundles carry their amount in SkipTicketAmount and leave GivingAmount and PriceType at
    // the model's defaults, unlike the other bundles.
    catalog.SkipTicketBundleList = {{.ItemId = "bundle_skip_01", .SkipTicketAmount = 10, .Price = 60},
                                    {.ItemId = "bundle_skip_02", .SkipTicketAmount = 30, .Price = 160}};
    catalog.FeatherBundleList = {
        {.ItemId = "bundle_feather_01", .GivingAmount = 60, .PriceType = GoodsPriceType::GEM, .Price = 50},
        {.ItemId = "bundle_feather_02", .GivingAmount = 200, .PriceType = GoodsPriceType::GEM, .Price = 150}};
    catalog.ExpPotionBundleList = {{.ItemId = "bundle_exp_potion_01",
                                    .GivingAmount = 10,
                                    .PriceType = GoodsPriceType::GOLD,
                                    .Price = 2700},
                                   {.ItemId = "bundle_exp_potion_02",
                                    .GivingAmount = 10,
                                    .PriceType = GoodsPriceType::GOLD,
                                    .Price = 12600},
                                   {.ItemId = "bundle_exp_potion_03",
                                    .GivingAmount = 10,
                                    .PriceType = GoodsPriceType::GOLD,
                                    .Price = 58500}};
    catalog.ArenaTokenShopInfo.ItemList = {{"character_008", 150, false},
                                           {"character_021", 150, false},
                                           {"ingredient_01_01", 90, true},
                                           {"character_013", 200, false}};
    // The catalogue keeps fractions of a second, while ConvertedTimeText takes whole ones.
    catalog.ArenaTokenShopNextRefreshTime = 3725.6;
    catalog.GuildTokenShopInfo.ItemList = {{"ingredient_01_01", 40, false},
                                           {"character_010", 80, false},
                                           {"character_003", 150, false},
                                           {"character_013", 200, true}};
    catalog.GuildTokenShopNextRefreshTime = 0;
    // The 250 summoning tokens pay for two pieces of character_002 (200, where three would cost
    // 300), for four of character_013 (240) and for not even one of character_021 at 300, so the
    // amount chooser meets different limits.
    catalog.GachaTokenShopInfo.ItemList = {{"character_002", 100, false},
                                           {"character_013", 60, false},
                                           {"character_019", 10, false},
                                           {"character_021", 300, false}};
  }

  // The result points into this object and its characterVisual captures `this`, so the sample must
  // outlive every cache made from it and must not be moved. The weekly window is 3 * 86400 =
  // 259200 seconds, so that package rests for three days, while the zeros leave the other two
  // open. In starPieces the general formula gives (4 - 1) * 10 = 30 for star 4; star 5 needs its
  // own branch because the formula would give 40 instead of 50.
  ShopCache Cache() const {
    return {.user = &user,
            .inventory = &inventory,
            .catalog = &catalog,
            .purchasedGemPackageList = &purchasedGems,
            .windows = {.weekly = 3 * 86400, .weeklyBooster = 0, .monthly = 0},
            .tokenShopRefreshPrice = 50,
            .tutorialProgress = 9,
            // Stars 2 to 5 cost 10, 20, 30 and 50 pieces.
            .starPieces = [](int star) { return star <= 1   ? 0
                                                : star == 5 ? 50
                                                            : (star - 1) * 10; },
            .characterVisual = [this](std::string_view id) -> const CharacterVisualInfoModel* {
              // Any id but the pickup hero's yields null, so whoever calls characterVisual has to
              // allow for a hero without a visual.
              return id == pickup.CharacterId ? &pickup : nullptr;
            }};
  }

  UserModel user;
  InventoryModel inventory;
  CatalogModel catalog;
  std::vector<std::string> purchasedGems;
  // The id must stay the one that the Pickup Promotion screen opens with, or the lookup above
  // finds nothing for it.
  CharacterVisualInfoModel pickup{.CharacterId = "character_012", .DisplayAnimation = "display", .Scale = 1};
};

// The sample menu answers at once and buys nothing: the pictures show the shop as it opens. Its ads are
// two resting and the others ready.
class SampleShopMenu final : public ShopMenu {
 public:
  // A fixed clock: every call gives the same reading, so nothing reckoned from it moves on between
  // two pictures.
  int RealTimeSeconds() const override { return 120; }
  int TimeArenaTokenShopRefreshForOtherReasons() const override { return 0; }
  int TimeGuildTokenShopRefreshForOtherReasons() const override { return 0; }
  void PurchaseNormalPackage(const std::string&) override {}
  void PurchaseSubscriptionPackage(const std::string&) override {}
  void PurchaseGrowthPackage(const std::string&) override {}
  void PurchaseGemPackage(const std::string&) override {}
  void PurchaseFeatherBundle(const std::string&) override {}
  void PurchaseGoldBundle(const std::string&) override {}
  void PurchaseExpPotionBundle(const std::string&) override {}
  void PurchaseSkipTicketBundle(const std::string&) override {}
  // Runs the callback before returning, as the offers are already in the catalogue. A caller must
  // therefore finish its own preparations before the call, and must pass a callback that can be
  // run.
  void GetTokenShopInfo(const std::string&, Action onSuccess) override { onSuccess(); }
  // The callback is dropped here and in RefreshTokenShop, so whatever a caller leaves for after a
  // purchase or refresh never happens in the sample.
  void PurchaseTokenShopItem(const std::string&, const std::string&, int, int, Action) override {}
  void RefreshTokenShop(const std::string&, Action) override {}
  int GoldBundleTimes() const override { return 3; }
  // Answers before returning. FreeSkip is one of the two resting ads, with 0 times left; the other
  // is FreeExp, which has times left but a stored cool-down of 754 seconds, or 00:12:34.
  void GetAdInfo(const std::string& adId, std::function<void(AdState)> callback) override {
    callback({.times = adId == "FreeSkip" ? 0 : 3});
  }
  void ShowAd(const std::string&, std::function<void(AdState)>) override {}
  void SetRewardGold(int) override {}
  int StoredAdCoolDown(const std::string& adId) const override { return adId == "FreeExp" ? 754 : 0; }
  void StoreAdCoolDown(const std::string&, int) override {}
  // Knows the currency pictures by exact name and takes anything under Faces/ or Items/ as present
  // without looking it up. Currency/bundle_exp_potion_01, for example, gets false. A bundle added
  // to the catalogue needs its number covered by the loops here too.
  bool HasPicture(std::string_view path) const override {
    // Built once, on the first call. The transparent std::less<> lets contains() take the
    // string_view directly; with the default comparator that call would not compile.
    static const std::set<std::string, std::less<>> shipped = [] {
      std::set<std::string, std::less<>> pictures;
      for (int gem = 1; gem <= 6; ++gem) pictures.insert("Currency/bundle_gem_0" + std::to_string(gem));
      for (int gold = 1; gold <= 3; ++gold) pictures.insert("Currency/bundle_gold_0" + std::to_string(gold));
      for (int feather = 1; feather <= 2; ++feather)
        pictures.insert("Currency/bundle_feather_0" + std::to_string(feather));
      for (int skip = 1; skip <= 2; ++skip) pictures.insert("Currency/bundle_skip_0" + std::to_string(skip));
      return pictures;
    }();
    return shipped.contains(path) || path.starts_with("Faces/") || path.starts_with("Items/");
  }
  void ShowToast(std::string_view, bool) override {}
  void ShowGenericInfo(std::string_view) override {}
  void LogEvent(std::string_view) override {}
  void CloseScreensUnderShop() override {}
  void ShowHomeMenu() override {}
  void ShowShopPopup(int, bool) override {}
  void ShowSpecialGachaPopup() override {}
  void SetTimeForHidePromotionPackage() override {}
  void SetTimeForHidePromotionPickUp() override {}
};

// Both objects are made on first use and live until the program ends, which the pointers inside
// the links and caches rely on. The lambda can name `save` without capturing it because it is
// static. Each call of cache() builds a new ShopCache over the same data.
ShopLinks SampleLinks() {
  static const SampleShop save;
  static SampleShopMenu menu;
  return {.menu = &menu, .cache = [] { return save.Cache(); }};
}

// Leaves the shop unopened, so the caller decides the tab; the links are set here because opening
// comes next.
UIPopupShop& BuildShop(const ScreenStage& stage) {
  UIPopupShop& shop =
      BuildScreen<UIPopupShop>(stage.loader, "shop/shop.xml", "Shop Popup", stage.popupCanvas);
  shop.links = SampleLinks();
  return shop;
}

// Opens the shop at a main tab, and for the token tab at one of its shops.
void AddShop(ScreenRegistry& registry, std::string name, int tabId, int tokenTabId = -1) {
  // The two numbers are captured by value, since the function is kept by the registry and can run
  // after AddShop has returned.
  registry.Add(std::move(name), [tabId, tokenTabId](const ScreenStage& stage) {
    UIPopupShop& shop = BuildShop(stage);
    // With a token shop given, tabId is ignored: the shop opens at tab 0 and then goes through the
    // same click handlers as a player. (kTokenTab, 1) thus opens tab 0, clicks the token tab and
    // clicks token shop 1.
    shop.OpenWithValues(tokenTabId < 0 ? tabId : 0, false);
    if (tokenTabId < 0) return;
    shop.OnTabButtonClicked(UIPopupShop::kTokenTab);
    // Token shop 0 gets no click of its own, so that screen shows whichever shop the token tab
    // opens with.
    if (tokenTabId > 0) shop.OnTokenTabButtonClicked(tokenTabId);
  });
}

// Works for any popup type with a `links` member that accepts ShopLinks. Opening is left to the
// caller because each offer takes its own id.
template <typename T>
T& BuildOffer(const ScreenStage& stage, std::string_view file, std::string name) {
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  popup.links = SampleLinks();
  return popup;
}

}  // namespace

// The package ids opened here must exist in SampleShop's catalogue, and the hero id must be that
// of its pickup.
void AddShopScreens(ScreenRegistry& registry) {
  registry.Add("Package Promotion", [](const ScreenStage& stage) {
    BuildOffer<UIPopupPromotion>(stage, "shop/promotion.xml", "Promotion Popup")
        .OpenWithValues("bundle_package_monthly_hero");
  });
  registry.Add("Pickup Promotion", [](const ScreenStage& stage) {
    BuildOffer<UIPopupPickupPromotion>(stage, "shop/pickup_promotion.xml", "Pickup Promotion Popup")
        .OpenWithValues("character_012");
  });
  registry.Add("Special Offer", [](const ScreenStage& stage) {
    BuildOffer<UIPopupSpecialOffer>(stage, "shop/special_offer.xml", "Special Offer Popup")
        .OpenWithValues("bundle_package_starter");
  });
  registry.Add("Received Items", [](const ScreenStage& stage) {
    PostRewardListModel received;
    // The type of the list is spelled out because a range-for cannot deduce one from nested
    // braces.
    for (const auto& [id, count] :
         std::initializer_list<std::pair<const char*, int>>{{"gem", 120},
                                                            {"gold", 25000},
                                                            {"skip", 5},
                                                            {"feather", 30},
                                                            {"gacha", 2},
                                                            {"booster", 2},
                                                            {"ingredient_01_01", 3}})
      received.ItemList.push_back({.ItemId = id, .Count = count});
    // `received` is local to this function, so the popup has to take what it needs from it while
    // opening.
    BuildScreen<UIPopupReceivedItem>(stage.loader, "shop/received_item.xml", "Received Item Popup",
                                     stage.popupCanvas)
        .OpenWithValues(false, received);
  });
  // Plain tabs go by their number in UIPopupShop; the last three share the token tab and differ
  // only in the token shop.
  AddShop(registry, "Shop Packages", 0);
  AddShop(registry, "Shop Gems", 1);
  AddShop(registry, "Shop Gold", 2);
  AddShop(registry, "Shop Items", 3);
  AddShop(registry, "Shop Arena Tokens", UIPopupShop::kTokenTab, 0);
  AddShop(registry, "Shop Guild Tokens", UIPopupShop::kTokenTab, 1);
  AddShop(registry, "Shop Summon Tokens", UIPopupShop::kTokenTab, 2);
}

}  // namespace lumenfort
