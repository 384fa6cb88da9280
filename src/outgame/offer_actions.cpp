/*
 * Decides which offers to show, takes purchases to the store and settles them with the backend.
 * The free functions hold the rules and work on what they are given, while the OfferActions
 * methods supply the cache, the clock, the stored times and the random draws. A purchase goes from
 * the catalogue through BuyFromStore to OnPurchseShopItem, which may settle a token or a bonus,
 * and ends in RefreshInventoryAfterPurchasShopItem. The free gem ad follows its own path: cover,
 * ad, reward, then a reload behind the thanks.
 */
#include "outgame/offer_actions.h"

#include <algorithm>
#include <charconv>

#include "base/format.h"
#include "base/log.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/purchase_requests.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/account_actions.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {

namespace {

// These ids are compared with the catalogue's as whole strings, and each has its own rule in
// PromotionCandidates.
constexpr std::string_view kFirstPurchase = "bundle_package_first_purchase";
constexpr std::string_view kWeekly = "bundle_package_first_purchase_2";
constexpr std::string_view kWeeklyBooster = "bundle_package_first_purchase_3";
constexpr std::string_view kMonthly = "bundle_package_first_purchase_4";
constexpr std::string_view kMonthlyHero = "bundle_package_monthly_hero";
// Looked for anywhere inside an item id, unlike the ids above.
constexpr std::string_view kGemBundleMark = "bundle_gem_";
constexpr std::string_view kLimitedGoldBundle = "bundle_gold_01";
constexpr std::string_view kPromotionPackageKey = "last_time_show_promotion_package";
constexpr std::string_view kPromotionPickupKey = "last_time_show_promotion_pickup";
constexpr std::string_view kRefundFinishKey = "refund_offer_finish_time";
constexpr std::string_view kRefundCoolEndKey = "refund_offer_cool_end_time";
constexpr std::string_view kFreeGemAdEvent = "free_gem";
// One day in seconds.
constexpr double kHideSeconds = 86400;
// Of a hundred draws after login, this many offer a package and the rest the pickup hero.
constexpr int kPackageChance = 70;

struct PurchaseEvent {
  std::string_view itemId;
  std::string_view event;
};
// Searched by exact item id. An item without a row is bought like the others but logs no event.
constexpr PurchaseEvent kPurchaseEvents[] = {
    {"bundle_feather_01", "gemConsumption,wingBundle01"},
    {"bundle_feather_02", "gemConsumption,wingBundle02"},
    {"bundle_gold_01", "gemConsumption,goldExchange01"},
    {"bundle_gold_02", "gemConsumption,goldExchange02"},
    {"bundle_gold_03", "gemConsumption,goldExchange03"},
    {"bundle_gacha_normal_01", "gemConsumption,summon x1"},
    {"bundle_gacha_normal_10", "gemConsumption,summon x10"},
    {"bundle_gacha_special_01", "gemConsumption,pickUpSummon x1"},
    {"bundle_gacha_special_10", "gemConsumption,pickUpSummon x10"},
    {"bundle_skip_01", "gemConsumption,skipTicket x10"},
    {"bundle_skip_02", "gemConsumption,skipTicket x30"},
};

bool Holds(const std::vector<std::string>& list, std::string_view value) {
  return std::ranges::find(list, value) != list.end();
}

bool OwnsHero(const InventoryModel& inventory, std::string_view characterId) {
  // The list may hold empty pointers, which are passed over.
  return std::ranges::any_of(inventory.PurchasedCharacterList, [&](const CharacterPtr& hero) {
    return hero && hero->CharacterId == characterId;
  });
}

// Nothing stored, no preferences and unreadable text all give none, which IsOverHideTime takes as
// permission to show.
std::optional<double> StoredTime(const engine::Preferences* preferences, std::string_view key) {
  if (!preferences || !preferences->Has(key)) return std::nullopt;
  const std::string text = preferences->GetText(key);
  double value = 0;
  // from_chars ignores the device's language settings, so the decimal point written by SetHideTime
  // reads back the same everywhere.
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A time that does not read as a number hides nothing.
  if (fault != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

// Walks the catalogue in order and keeps the ids that may be promoted now. The three windows hold
// the seconds until a package can be bought again: with 3600 left the weekly package is out, at 0
// it is in. Packages without a rule of their own qualify until bought, except special ones, which
// SpecialOfferPackage handles. An empty result is normal.
std::vector<std::string> PromotionCandidates(const CatalogModel& catalog, const InventoryModel& inventory,
                                             const OfferWindows& windows) {
  std::vector<std::string> candidates;
  for (const NormalPackageModel& package : catalog.NormalPackageList) {
    // Tested ahead of the rules, so an unavailable package is left out even when its window is
    // open.
    if (!package.IsAvailable) continue;
    const std::string& id = package.Id;
    bool isCandidate = false;
    if (id == kFirstPurchase)
      isCandidate = inventory.FirstPackagePurchaseToken > 0;
    else if (id == kWeekly)
      isCandidate = windows.weekly <= 0;
    else if (id == kWeeklyBooster)
      isCandidate = windows.weeklyBooster <= 0;
    else if (id == kMonthly)
      isCandidate = windows.monthly <= 0;
    else if (id == kMonthlyHero)
      isCandidate = !Holds(inventory.PurchasedNormalPackageList, package.Name) &&
                    !OwnsHero(inventory, package.CharacterReward);
    else
      isCandidate = !Holds(inventory.PurchasedNormalPackageList, id) && !package.IsSpecial;
    if (isCandidate) candidates.push_back(id);
  }
  return candidates;
}

bool IsSpecialOfferCount(int playCount, bool lastBattleLost) {
  // True at 10, 50, 100, 200 and so on, and after a lost battle also at 31, 62 and 93. The tests
  // for a positive count keep 0 out, since 0 divides evenly by both numbers.
  return playCount == 10 || playCount == 50 || (playCount > 0 && playCount % 100 == 0) ||
         (lastBattleLost && playCount > 0 && playCount % 31 == 0);
}

std::optional<std::string> SpecialOfferPackage(const CatalogModel& catalog, const InventoryModel& inventory) {
  std::optional<std::string> first;
  // Picks the smallest id in text order, whatever the catalogue's order. Text order is not number
  // order: an id ending in "10" comes before one ending in "2".
  for (const NormalPackageModel& package : catalog.NormalPackageList)
    if (package.IsSpecial && package.IsAvailable && !Holds(inventory.PurchasedNormalPackageList, package.Id))
      if (!first || package.Id < *first) first = package.Id;
  return first;
}

bool IsOverHideTime(std::optional<double> storedTime, double now) {
  // A time stored at 1000 hides the promotion up to 87399 and lets it show from 87400 on.
  return !storedTime || now >= *storedTime + kHideSeconds;
}

bool QualifiesForRefundOffer(const UserModel& user, int gem, const SettingModel& setting) {
  // Both bounds are inclusive, and RefundlOfferMinGem is the most gems a player may hold. With a
  // level of 10 and 100 gems set, level 10 with 100 gems qualifies and 101 gems does not.
  return user.Level >= setting.RefundlOfferMinLevel && gem <= setting.RefundlOfferMinGem &&
         !user.RegisteredGemCashback;
}

// The returned view points into the constant table, so it stays valid; an unknown item gives an
// empty one.
std::string_view PurchaseEventOf(std::string_view itemId) {
  for (const PurchaseEvent& entry : kPurchaseEvents)
    if (entry.itemId == itemId) return entry.event;
  return {};
}

void OfferActions::SetHideTime(std::string_view key) {
  // Written as text because StoredTime reads text; fmt's default form of a double reads back to
  // the same value.
  if (engine::Preferences* preferences = root_.Services().preferences)
    preferences->SetText(key, fmt::format("{}", root_.GetWorld().WallClock().Now()));
}

void OfferActions::SetTimeForHidePromotionPackage() {
  SetHideTime(kPromotionPackageKey);
}

void OfferActions::SetTimeForHidePromotionPickUp() {
  SetHideTime(kPromotionPickupKey);
}

// Joins the stored time and the wall clock for the rule in IsOverHideTime. The two promotions have
// separate keys, so hiding one leaves the other free to appear.
bool OfferActions::CheckOverHideTime(std::string_view key) const {
  return IsOverHideTime(StoredTime(root_.Services().preferences, key), root_.GetWorld().WallClock().Now());
}

void OfferActions::CheckPromotionPopup() {
  ServerNetworkManager& gateway = root_.Gateway();
  // The branch drawn is the only one tried, also when it has nothing to show.
  if (root_.GetWorld().Generator().Range(0, 100) < kPackageChance) {
    if (!CheckOverHideTime(kPromotionPackageKey) || !gateway.Catalog() || !gateway.Inventory()) return;
    const std::vector<std::string> candidates =
        PromotionCandidates(*gateway.Catalog(), *gateway.Inventory(),
                            {gateway.LeftAvailableWeeklyPackageTimeSeconds(),
                             gateway.LeftAvailableWeeklyBoosterPackageTimeSeconds(),
                             gateway.LeftAvailableMonthlyPackageTimeSeconds()});
    if (candidates.empty()) return;
    // The empty list has been turned away and the draw leaves out its upper bound, so the index is
    // in range. With three candidates it is 0, 1 or 2.
    const std::string& chosen =
        candidates[root_.GetWorld().Generator().Range(0, static_cast<int>(candidates.size()))];
    Redraw(root_.views.promotion, [&](OfferView& view) { view.OpenWithValues(chosen); });
    return;
  }
  const SettingModel* setting = gateway.Setting();
  // Needs the settings for the hero's id. This method writes no hide time itself; the two
  // SetTimeForHide methods do that.
  if (setting && CheckOverHideTime(kPromotionPickupKey))
    Redraw(root_.views.pickupPromotion,
           [&](OfferView& view) { view.OpenWithValues(setting->PickUpGachaCharacterId); });
}

// First takes up an offer that was stored earlier, then decides whether a new one may start. Both
// times are kept in the preferences as whole seconds of the wall clock, so they go on counting
// while the game is closed.
void OfferActions::CheckRefundOffer() {
  ServerNetworkManager& gateway = root_.Gateway();
  engine::Preferences* preferences = root_.Services().preferences;
  UserModel* user = gateway.user.get();
  if (!preferences || !user) return;
  const auto now = static_cast<std::int64_t>(root_.GetWorld().WallClock().Now());
  // A running offer lives on across restarts of the game; one that ran out leaves its time below zero.
  if (preferences->Has(kRefundFinishKey)) {
    // With a finish time of 5000 and a clock at 4400, 600 seconds are left and the offer is
    // switched on again.
    user->RefundOfferLeftTime = static_cast<int>(preferences->GetInt(kRefundFinishKey) - now);
    if (user->RefundOfferLeftTime > 0) user->IsRefundOfferOn = true;
  }
  // A device that has had no offer yet has no cooldown to wait for.
  const bool isCoolDownOver =
      !preferences->Has(kRefundCoolEndKey) || now >= preferences->GetInt(kRefundCoolEndKey);
  const SettingModel* setting = gateway.Setting();
  // Without an inventory the player counts as having no gems.
  const int gem = gateway.Inventory() ? gateway.Inventory()->Gem : 0;
  if (!setting || !isCoolDownOver || !QualifiesForRefundOffer(*user, gem, *setting)) return;
  // An offer that is already on stops here, as starting it again would push its finish time back.
  if (root_.GetWorld().Generator().Range(0, 100) > setting->RefundOfferPossibility || user->IsRefundOfferOn)
    return;
  user->IsRefundOfferOn = true;
  user->RefundOfferLeftTime = setting->RefundOfferDuration;
  preferences->SetInt(kRefundFinishKey, now + setting->RefundOfferDuration);
  // The cooldown starts when the offer ends, not when it begins. Starting at 1000 with a duration
  // of 600 and a cooldown of 3000, the offer finishes at 1600 and another may come from 4600.
  preferences->SetInt(kRefundCoolEndKey, now + setting->RefundOfferDuration + setting->RefundOfferCoolTime);
  Redraw(root_.views.home, [](HomeView& home) { home.RefreshRefundOffer(); });
}

void OfferActions::CheckSpecialOffer(int playCount, bool lastBattleLost) {
  // The count is tested first, so after most battles the catalogue is not searched at all.
  if (!IsSpecialOfferCount(playCount, lastBattleLost)) return;
  ServerNetworkManager& gateway = root_.Gateway();
  if (!gateway.Catalog() || !gateway.Inventory()) return;
  if (const std::optional<std::string> id = SpecialOfferPackage(*gateway.Catalog(), *gateway.Inventory()))
    Redraw(root_.views.specialOffer, [&](OfferView& view) { view.OpenWithValues(*id); });
}

namespace {
// A plain pointer that is not deleted here: whoever sets it keeps the store alive until it is
// replaced or set to null.
Store* gPlatformStore = nullptr;
}  // namespace

void SetPlatformStore(Store* store) {
  gPlatformStore = store;
}

Store* PlatformStore() {
  return gPlatformStore;
}

void OfferActions::BuyFromStore(const std::string& itemId, const std::string& price) {
  // A store set on this object goes before the platform's. With neither, the player gets an alert
  // and no purchase begins.
  Store* seller = store ? store : PlatformStore();
  if (!seller) {
    root_.Shell().Alert("message_store_unavailable");
    return;
  }
  // The item id is copied into the success action, which may run long after the caller's string is
  // gone.
  seller->Purchase(
      itemId, ShellText(LanguageDataType::ENTITY, itemId), price,
      root_.Shell().Alive([itemId](OutgameController& root) { root.Offers().OnPurchseShopItem(itemId); }),
      root_.Shell().Alive([](OutgameController& root) { root.Shell().Alert("message_purchase_fail"); }));
}

namespace {

// The price as the player reads it: every "$" a "¥".
std::string ShownPrice(const std::string& price) {
  std::string shown;
  // "$4.99" becomes "¥4.99". The new sign takes more than one byte in UTF-8, so the text is built
  // anew instead of being changed in place.
  for (const char c : price) shown += c == '$' ? std::string("¥") : std::string(1, c);
  return shown;
}

// The key is a member pointer that names the id field, since the offer types do not share one. The
// result points into the catalogue's list and is null for an unknown id, so it must be used before
// the catalogue is replaced.
template <typename List, typename Key>
const auto* FindOffer(const List& list, Key key, const std::string& id) {
  const auto found = std::ranges::find(list, id, key);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

// The caller gives just an id; the price comes from the catalogue. With no catalogue or an id that
// is not listed, nothing happens.
void OfferActions::PurchaseNormalPackage(const std::string& packageId) {
  const CatalogModel* catalog = root_.Gateway().Catalog().get();
  if (!catalog) return;
  if (const auto* offer = FindOffer(catalog->NormalPackageList, &NormalPackageModel::Id, packageId))
    BuyFromStore(offer->Id, ShownPrice(offer->RealMoneyPrice));
}

void OfferActions::PurchaseSubscriptionPackage(const std::string& packageId) {
  const CatalogModel* catalog = root_.Gateway().Catalog().get();
  if (!catalog) return;
  if (const auto* offer =
          FindOffer(catalog->SubscriptionPackageList, &SubscriptionPackageModel::Id, packageId))
    BuyFromStore(offer->Id, ShownPrice(offer->RealMoneyPrice));
}

void OfferActions::PurchaseGrowthPackage(const std::string& packageId) {
  const CatalogModel* catalog = root_.Gateway().Catalog().get();
  if (!catalog) return;
  if (const auto* offer = FindOffer(catalog->GrowthPackageList, &GrowthPackageModel::Id, packageId))
    BuyFromStore(offer->Id, ShownPrice(offer->RealMoneyPrice));
}

// Gem packages are found by ItemId, where the other three kinds use Id; that same ItemId is what
// the store receives.
void OfferActions::PurchaseGemPackage(const std::string& id) {
  const CatalogModel* catalog = root_.Gateway().Catalog().get();
  if (!catalog) return;
  if (const auto* offer = FindOffer(catalog->GemPackageList, &GemPackageModel::ItemId, id))
    BuyFromStore(offer->ItemId, ShownPrice(offer->RealMoneyPrice));
}

void OfferActions::ShowFreeCoinAds() {
  // The ad takes the player away from the game for a while; that is no reason to sign in again.
  root_.Account().AllowLongPause();
  root_.Shell().ShowLoading();
  // Without an ad hook this takes the same way as an ad that was not finished, so the cover comes
  // down and the player is told.
  if (!showAd) {
    OnShowFreeCoinAds(false);
    return;
  }
  showAd(std::string(kFreeGemAdEvent), root_.Shell().Alive([](OutgameController& root, bool finished) {
    root.Offers().OnShowFreeCoinAds(finished);
  }));
}

void OfferActions::OnShowFreeCoinAds(bool finished) {
  // Lifted for both outcomes: the alert needs a free screen, and ReceiveFreeCoin puts up its own
  // cover.
  root_.Shell().HideLoading();
  if (!finished) {
    root_.Shell().Alert("message_no_ad_avail");
    return;
  }
  ReceiveFreeCoin();
}

void OfferActions::ReceiveFreeCoin() {
  root_.Shell().ShowLoading();
  // The thanks are shown from the success action, so a failed request promises no gems.
  root_.Gateway().Purchase().ReceiveFreeGem(
      root_.Shell().Alive([](OutgameController& root) { root.Offers().OnReceiveFreeCoin(); }),
      root_.Shell().Covered([] {}));
}

void OfferActions::OnReceiveFreeCoin() {
  root_.Shell().HideLoading();
  const CatalogModel* catalog = root_.Gateway().Catalog().get();
  // Serves the message alone and is 0 without a catalogue; the stock itself comes from the reload.
  const int amount = catalog ? catalog->FreeGemRewardAmount : 0;
  const UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The OK reloads the stock the gems went into, unless the menu has gone by then.
  ui->ShowAlert(Format(ShellText(LanguageDataType::UI, "message_thank_you_with_rewards"), amount),
                root_.Shell().Alive([](OutgameController& root) {
                  root.Shell().Request(
                      [&root](auto onSuccess, auto onFailure) {
                        root.Gateway().Stock().GetInventory(true, std::move(onSuccess), std::move(onFailure));
                      },
                      [&root] { Redraw(root.views.home, [](HomeView& home) { home.Refresh(); }); }, [] {});
                }));
}

// Settles a purchase the store has completed. Two kinds need a backend step before the inventory
// is read, and both go on through the settled action; the rest go there directly.
void OfferActions::OnPurchseShopItem(const std::string& itemId) {
  OutgameShell& shell = root_.Shell();
  ServerNetworkManager& gateway = root_.Gateway();
  shell.ShowLoading();
  // The cover stays over both steps. The store has granted the goods before the first step, so when that
  // step fails what the backend holds is read back, and then one alert takes the cover away.
  const auto failed = shell.Covered(shell.ReadBackOnFailure());
  const auto settled = shell.Alive(
      [itemId](OutgameController& root) { root.Offers().RefreshInventoryAfterPurchasShopItem(itemId); });
  // The token spent here is the one PromotionCandidates looks at, so using it up ends that offer.
  // A gem bundle asks for its bonus while its id is missing from the purchased list; a later
  // purchase of the same bundle goes straight to the reload.
  if (itemId == kFirstPurchase) {
    gateway.Purchase().SubtractPurchaseToken("FP", 1, settled, failed);
  } else if (itemId.find(kGemBundleMark) != std::string::npos &&
             !Holds(gateway.PurchasedGemPackageList(), itemId)) {
    gateway.Purchase().RequestGemBonus(itemId, settled, failed);
  } else {
    RefreshInventoryAfterPurchasShopItem(itemId);
  }
}

void OfferActions::RefreshInventoryAfterPurchasShopItem(const std::string& itemId) {
  // Everything below waits for the new inventory, so the screens are redrawn from the stock that
  // includes the goods.
  root_.Gateway().Stock().GetInventory(false, root_.Shell().Covered([this, itemId] {
    if (const std::string_view event = PurchaseEventOf(itemId); !event.empty() && logEvent) logEvent(event);
    // Needs both hooks, to read and to write. The count stops at 0: 1 becomes 0, and 0 stays 0. It
    // is written before the shop is redrawn, which shows it.
    if (itemId == kLimitedGoldBundle && goldBundleTimes && setGoldBundleTimes)
      setGoldBundleTimes(std::max(goldBundleTimes() - 1, 0));
    // The shop's refresh writes the gold bundle's new count on its row.
    Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
    Redraw(root_.views.shop, [](ShopView& shop) { shop.Refresh(); });
    // Shown last, over screens that already have the new stock.
    if (const UIManager* ui = UIManager::Instance())
      ui->ShowAlert(Format(ShellText(LanguageDataType::UI, "message_purchase_success"),
                           ShellText(LanguageDataType::ENTITY, itemId)));
  }),
                                       root_.Shell().Covered([] {}));
}

}  // namespace lumenfort
