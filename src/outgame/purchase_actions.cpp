/*
 * Turns the buttons of the shop and summoning screens into gateway purchases. Bundle purchases
 * look the id up in the catalog, check the cached balance, ask for confirmation and only then
 * send, while summons and token shop calls go through OutgameShell::Request without a question.
 * Answers update the screens through Redraw, and token shop successes can also leave a time stamp.
 * Two tables, kSummonPrices and kTokenShops, use member pointers to tie an id to the catalog price
 * or inventory balance it is checked with.
 */
#include "outgame/purchase_actions.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/world.h"
#include "net/backend_client.h"
#include "net/gateway/purchase_requests.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/summon_requests.h"
#include "net/gateway/token_shop_requests.h"
#include "outgame/offer_actions.h"
#include "outgame/outgame_controller.h"
#include "sdk/native/social_platform_manager.h"

namespace lumenfort {

namespace {

constexpr std::string_view kNotEnoughGem = "message_not_enough_gem";
constexpr std::string_view kNotEnoughGold = "message_not_enough_gold";
constexpr std::string_view kPurchaseFail = "message_purchase_fail";
constexpr float kFullProgress = 100;
constexpr std::string_view kFeatherCurrency = "FE";

// A summon offer's gem price, and whether one summon ticket pays for it instead.
struct SummonPrice {
  std::string_view gachaId;
  // Points at a catalog member and not at a value, so the table can be constexpr while the price
  // is read from the current catalog at the moment of the tap.
  int CatalogModel::*price;
  bool ticketAllowed;
};
constexpr SummonPrice kSummonPrices[] = {
    {PurchaseActions::kNormalSingle, &CatalogModel::NormalGachaPrice, true},
    {PurchaseActions::kNormalTen, &CatalogModel::NormalGacha10Price, false},
    {PurchaseActions::kSpecialSingle, &CatalogModel::SpecialGachaPrice, true},
    {PurchaseActions::kSpecialTen, &CatalogModel::SpecialGacha10Price, false},
};

// A token shop: the balance it is paid from, the alert when that is short, and the stamp its changes
// write (none for the summoning tokens' shop).
struct TokenShop {
  std::string_view tokenId;
  int InventoryModel::*balance;
  std::string_view shortKey;
  // Null when the shop keeps no stamp; StampTokenShop tests it before writing through it.
  int PurchaseActions::*stamp;
};
constexpr TokenShop kTokenShops[] = {
    {"Arena", &InventoryModel::ArenaToken, "message_not_enough_arena_token",
     &PurchaseActions::TimeArenaTokenShopRefreshForOtherReasons},
    {"Gacha", &InventoryModel::GachaToken, "message_not_enough_gacha_token", nullptr},
    {"Guild", &InventoryModel::GuildToken, "message_not_enough_guild_token",
     &PurchaseActions::TimeGuildTokenShopRefreshForOtherReasons},
};
// Has to match the tokenId in the table above. Besides the lookup, this id selects a separate
// gateway call in GetTokenShopInfo and the thank-you alert in PurchaseTokenShopItem.
constexpr std::string_view kGachaTokenShop = "Gacha";

// Gives null for an id outside the table, which both callers test for. The pointer refers to the
// constexpr table, so it stays valid for the whole run.
const TokenShop* FindTokenShop(std::string_view tokenId) {
  for (const TokenShop& shop : kTokenShops)
    if (shop.tokenId == tokenId) return &shop;
  return nullptr;
}

void RefreshHome(OutgameController& root) {
  Redraw(root.views.home, [](HomeView& home) { home.Refresh(); });
}

}  // namespace

// How one kind of bundle is logged and named in its confirmation. A short balance names the currency
// of the price: gems for a gem price, gold for any other.
struct PurchaseActions::BundleFamily {
  std::string_view logPrefix;
  // The name of what the bundle gives, for the confirmation.
  std::function<std::string(const std::string& id, int givingAmount)> creditInfo;
};

// An equal balance is enough: 500 gold pays a price of 500, 499 does not. Free and cash prices
// give false whatever the amount. The inventory must be loaded before this is called.
bool PurchaseActions::IsValidatedUserCurrency(int price, GoodsPriceType priceType) const {
  const InventoryModel& inventory = *root_.Gateway().Inventory();
  switch (priceType) {
    case GoodsPriceType::GOLD: return inventory.Gold >= price;
    case GoodsPriceType::GEM: return inventory.Gem >= price;
    case GoodsPriceType::FREE:
    case GoodsPriceType::CASH: break;
  }
  return false;
}

// The cover stays down while the player decides. Confirming raises it before `onSuccess` runs, so
// whoever passes `onSuccess` has to lower it again in both answers; the bundle purchases do so by
// wrapping both in Covered. Without a UIManager nothing is asked and `onSuccess` does not run.
void PurchaseActions::ShowConfirmMessageBeforePurchase(const std::string& givingCreditInfo,
                                                       std::function<void()> onSuccess) {
  const UIManager* ui = UIManager::Instance();
  if (!ui) return;
  const std::string text =
      Format(ShellText(LanguageDataType::UI, "message_confirm_purchase"), givingCreditInfo);
  ui->ShowAlert(
      text,
      [this, onSuccess = std::move(onSuccess)] {
        root_.Shell().ShowLoading();
        if (onSuccess) onSuccess();
      },
      [] {});
}

// Shared path of the feather, gold and experience potion bundles; it needs only ItemId, Price,
// PriceType and GivingAmount from the bundle type. An id missing from the list ends the call
// silently. The balance is checked before the question, so the player is not asked to confirm what
// the cache already shows as too dear.
template <typename Bundle>
void PurchaseActions::PurchaseBundle(const BundleFamily& family, const std::vector<Bundle>& list,
                                     const std::string& id) {
  Log::Info("{}{}", family.logPrefix, id);
  const auto found = std::ranges::find(list, id, &Bundle::ItemId);
  if (found == list.end()) return;
  const Bundle& bundle = *found;
  if (!IsValidatedUserCurrency(bundle.Price, bundle.PriceType)) {
    root_.Shell().Alert(bundle.PriceType == GoodsPriceType::GEM ? kNotEnoughGem : kNotEnoughGold);
    return;
  }
  // `bundle` is a reference, but the capture copies the object, so the request sends the id and
  // price that were checked even if the catalog list is reloaded while the question is open.
  ShowConfirmMessageBeforePurchase(family.creditInfo(bundle.ItemId, bundle.GivingAmount), [this, bundle] {
    const OutgameShell& shell = root_.Shell();
    root_.Gateway().Purchase().PurchaseNonInAppProduct(
        bundle.ItemId, bundle.PriceType, bundle.Price,
        shell.Covered(
            [this, id = bundle.ItemId](const std::string&) { root_.Offers().OnPurchseShopItem(id); }),
        shell.Covered([this] { root_.Shell().Alert(kPurchaseFail); }));
  });
}

// The family is a static built on the first call and reused afterwards, which works because its
// lambdas capture nothing. A feather bundle is named by its amount, where gold and potion bundles
// are named by the text of their item id.
void PurchaseActions::PurchaseFeatherBundle(const std::string& id) {
  static const BundleFamily family{
      "OutgameController.PurchaseFeatherBundle: ", [](const std::string&, int amount) {
        return Format("{0:#,###0.#} ", amount) + ShellText(LanguageDataType::UI, "item_feather");
      }};
  PurchaseBundle(family, root_.Gateway().Catalog()->FeatherBundleList, id);
}

void PurchaseActions::PurchaseGoldBundle(const std::string& id) {
  static const BundleFamily family{
      "OutgameController.PurchaseGoldBundle: ",
      [](const std::string& itemId, int) { return ShellText(LanguageDataType::ENTITY, itemId); }};
  PurchaseBundle(family, root_.Gateway().Catalog()->GoldBundleList, id);
}

void PurchaseActions::PurchaseExpPotionBundle(const std::string& id) {
  static const BundleFamily family{
      "OutgameController.PurchaseExpPotionBundle: ",
      [](const std::string& itemId, int) { return ShellText(LanguageDataType::ENTITY, itemId); }};
  PurchaseBundle(family, root_.Gateway().Catalog()->ExpPotionBundleList, id);
}

// Follows the steps of PurchaseBundle by hand: IsValidatedUserCurrency has no case for feathers,
// and the request goes to the backend client with a currency code in place of a price type.
void PurchaseActions::PurchaseSkipTicketBundle(const std::string& id) {
  Log::Info("OutgameController.PurchaseSkipTicket: {}", id);
  const std::vector<GoldBundleModel>& list = root_.Gateway().Catalog()->SkipTicketBundleList;
  const auto found = std::ranges::find(list, id, &GoldBundleModel::ItemId);
  if (found == list.end()) return;
  const GoldBundleModel& bundle = *found;
  if (root_.Gateway().Inventory()->Feather < bundle.Price) {
    root_.Shell().Alert("message_dungeon_start_fail_not_enough_feather");
    return;
  }
  const std::string credit =
      Format("{0:#,###0.#} ", bundle.SkipTicketAmount) + ShellText(LanguageDataType::UI, "item_skip");
  ShowConfirmMessageBeforePurchase(credit, [this, bundle] {
    const OutgameShell& shell = root_.Shell();
    // Feathers are a currency of their own that no price type names.
    root_.Gateway().Client().PurchaseItem(bundle.ItemId, std::string(kFeatherCurrency), bundle.Price,
                                          shell.Covered([this](const std::vector<BackendItem>& granted) {
                                            // An answer without items counts as a failed purchase.
                                            // The test has to come before front(), which is
                                            // undefined on an empty vector.
                                            if (granted.empty()) return root_.Shell().Alert(kPurchaseFail);
                                            Log::Info("ServerNetworkManager.PurchaseItem: {}",
                                                      granted.front().itemId);
                                            root_.Offers().OnPurchseShopItem(granted.front().itemId);
                                          }),
                                          shell.Covered([this](const BackendFailure& failure) {
                                            Log::Info("{}", failure.message);
                                            root_.Shell().Alert(kPurchaseFail);
                                          }));
  });
}

// Checks the price itself instead of passing a Cost, because a ticket can stand in for gems. With
// a price of 300, 250 gems and one ticket, a single summon is sent, while a ten-summon at that
// price alerts. An id outside kSummonPrices is sent without this check.
void PurchaseActions::Gacha(const std::string& gachaId, std::function<void()> onComplete) {
  ServerNetworkManager& gateway = root_.Gateway();
  const auto price = std::ranges::find(kSummonPrices, gachaId, &SummonPrice::gachaId);
  if (price != std::end(kSummonPrices)) {
    const InventoryModel& inventory = *gateway.Inventory();
    const bool paidWithGems = inventory.Gem >= (*gateway.Catalog()).*(price->price);
    const bool paidWithTicket = price->ticketAllowed && inventory.GachaTicket.Count > 0;
    if (!paidWithGems && !paidWithTicket) {
      root_.Shell().Alert(kNotEnoughGem);
      return;
    }
  }
  root_.Shell().Request(
      [&gateway, gachaId](auto onSuccess, auto onFailure) {
        gateway.Summon().Gacha(gachaId, std::move(onSuccess), std::move(onFailure));
      },
      [this, onComplete = std::move(onComplete)](const GachaResultListModel& gachaResult,
                                                 const bool& isSummonLevelUp) {
        RefreshHome(root_);
        Redraw(root_.views.gachaResult,
               [&](GachaResultView& reveal) { reveal.OpenWithValues(gachaResult, onComplete); });
        Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(true); });
        if (isSummonLevelUp)
          root_.ShowToast(ShellText(LanguageDataType::UI, "message_summon_level_up"), true);
        if (sdk::SocialPlatformManager* social = root_.Services().social)
          social->CompleteAchievement(static_cast<int>(sdk::AchievemenType::SUMMON), kFullProgress);
      },
      [this] {
        root_.Shell().Alert(OutgameShell::kFailureKey);
        RefreshHome(root_);
      });
}

// Makes two requests in a row: only when the cash-back is registered does Gacha start the
// ten-summon, checking the balance again and raising the cover that the first answer lowered. The
// ten-summon's price is checked up front, so the cash-back is not registered for a player whose
// cached gems would not cover the summon.
void PurchaseActions::RefundGacha() {
  ServerNetworkManager& gateway = root_.Gateway();
  // Owned comes before price. Both are int, so a swapped pair would still compile and turn the
  // check round.
  const Cost cost{gateway.Inventory()->Gem, gateway.Catalog()->SpecialGacha10Price, kNotEnoughGem};
  root_.Shell().Request(
      [&gateway](auto onSuccess, auto onFailure) {
        gateway.Summon().RegisterGemCashback(std::move(onSuccess), std::move(onFailure));
      },
      [this] {
        RefreshHome(root_);
        Gacha(std::string(kSpecialTen), {});
      },
      std::string(OutgameShell::kFailureKey), cost);
}

// Redraws nothing itself; that is left to `onSuccess`, which may be empty.
void PurchaseActions::ClaimPickupCharacter(std::function<void()> onSuccess) {
  ServerNetworkManager& gateway = root_.Gateway();
  const Cost cost{gateway.Inventory()->GachaPoint, gateway.PickupCharacterExchagePrice(),
                  "message_not_enough_gacha_point"};
  root_.Shell().Request(
      [&gateway](auto ok, auto failed) {
        gateway.Summon().ClaimPickupCharacter(std::move(ok), std::move(failed));
      },
      [this, onSuccess = std::move(onSuccess)] {
        const SettingModel* setting = root_.Gateway().Setting();
        const std::string name =
            setting ? ShellText(LanguageDataType::ENTITY, setting->PickUpGachaCharacterId + "_name") : "";
        if (const UIManager* ui = UIManager::Instance())
          ui->ShowAlert(
              Format(ShellText(LanguageDataType::UI, "message_thank_you_with_pick_up_character"), name));
        // The caller redraws at once, under the alert.
        if (onSuccess) onSuccess();
      },
      std::string(OutgameShell::kFailureKey), cost);
}

// Keeps whole seconds: a real time of 12.9 is stored as 12. Unknown ids and shops without a stamp
// are passed over, so callers can call this after any success.
void PurchaseActions::StampTokenShop(std::string_view tokenId) {
  const TokenShop* shop = FindTokenShop(tokenId);
  if (shop && shop->stamp)
    this->*(shop->stamp) = static_cast<int>(std::trunc(root_.GetWorld().Time().realTime));
}

void PurchaseActions::GetTokenShopInfo(const std::string& tokenId, std::function<void()> onSuccess) {
  ServerNetworkManager& gateway = root_.Gateway();
  root_.Shell().Request(
      [&gateway, tokenId](auto ok, auto failed) {
        if (tokenId == kGachaTokenShop)
          gateway.TokenShop().GetGachaTokenShopItemList(std::move(ok), std::move(failed));
        else
          gateway.TokenShop().GetTokenShopItemList(tokenId, std::move(ok), std::move(failed));
      },
      [this, tokenId, onSuccess = std::move(onSuccess)] {
        // Stamped before `onSuccess`, so a redraw started there already reads the new time.
        StampTokenShop(tokenId);
        if (onSuccess) onSuccess();
      });
}

// The balance is compared with `tokenPrice` as given; `itemAmount` does not multiply it, so the
// price has to cover the whole purchase. For an id outside kTokenShops the cost stays empty, and
// Request then sends without comparing.
void PurchaseActions::PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId,
                                            int itemAmount, int tokenPrice, std::function<void()> onSuccess) {
  ServerNetworkManager& gateway = root_.Gateway();
  std::optional<Cost> cost;
  if (const TokenShop* shop = FindTokenShop(tokenId))
    cost = Cost{(*gateway.Inventory()).*(shop->balance), tokenPrice, shop->shortKey};
  root_.Shell().Request(
      [&gateway, tokenId, itemId, itemAmount](auto ok, auto failed) {
        gateway.TokenShop().PurchaseTokenShopItem(tokenId, itemId, itemAmount, std::move(ok),
                                                  std::move(failed));
      },
      [this, tokenId, onSuccess = std::move(onSuccess)] {
        if (tokenId == kGachaTokenShop) root_.Shell().Alert("message_thank_you");
        StampTokenShop(tokenId);
        if (onSuccess) onSuccess();
      },
      std::string(kPurchaseFail), cost);
}

// A refresh is checked against gems whichever shop it is for, not against that shop's token. The
// home screen is therefore redrawn as well, before the stamp and the caller's own redraw.
void PurchaseActions::RefreshTokenShop(const std::string& tokenId, std::function<void()> onSuccess) {
  ServerNetworkManager& gateway = root_.Gateway();
  const Cost cost{gateway.Inventory()->Gem, gateway.TokenShopRefreshPrice(), kNotEnoughGem};
  root_.Shell().Request(
      [&gateway, tokenId](auto ok, auto failed) {
        gateway.TokenShop().RefreshTokenShopItemList(tokenId, std::move(ok), std::move(failed));
      },
      [this, tokenId, onSuccess = std::move(onSuccess)] {
        RefreshHome(root_);
        StampTokenShop(tokenId);
        if (onSuccess) onSuccess();
      },
      std::string(OutgameShell::kFailureKey), cost);
}

void PurchaseActions::ShowNormalGachaPopup() {
  Redraw(root_.views.normalGacha, [](UIPopup& popup) { popup.Open(); });
}

void PurchaseActions::ShowSpecialGachaPopup() {
  Redraw(root_.views.specialGacha, [](UIPopup& popup) { popup.Open(); });
}

void PurchaseActions::ShowSummonLevelInfoPopup() {
  Redraw(root_.views.summonLevelInfo, [](UIPopup& popup) { popup.Open(); });
}

void PurchaseActions::ShowShopPopup(int tabId, bool showLastItems) {
  Redraw(root_.views.shop, [&](ShopView& shop) { shop.OpenWithValues(tabId, showLastItems); });
}

}  // namespace lumenfort
