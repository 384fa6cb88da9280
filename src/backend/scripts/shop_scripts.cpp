/*
 * Spends purchase tokens, pays out the bonus of paid gem offers and runs three token shops. A
 * token shop's state is one JSON record per player and shop. Listing and buying both reach it
 * through CurrentShop, which redraws and saves it once its time is up, while a paid refresh
 * replaces it at once. Buying then takes tokens, hands over the goods and saves the offer as used,
 * so what was listed, sold and stored stays in step.
 */
#include <algorithm>

#include "backend/economy/holdings.h"
#include "backend/economy/reward_grants.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxIdUnits = 64;
constexpr std::int64_t kMaxTokenSpend = 100;
constexpr std::int64_t kMaxShopAmount = 1000;
constexpr int kOffersPerShop = 4;
const std::string kGemBundlePrefix = "bundle_gem_";
// RequestGemBonus both checks and extends the list under this key; under another key, bonuses
// already given would not be found and could be claimed again.
const std::string kBoughtGemBundlesKey = "purchased_gem_bunlde_list";
// Gem offers bought for real money, which the shop's payment side notes here.
const std::string kPaidGemBundlesKey = "paid_gem_bundles";

// The purchase tokens that an account may spend: one per day for the first-purchase packages.
Json SubtractPurchaseToken(ScriptCall& call) {
  const std::string tokenId = call.arguments.Text("purchaseTokenId", kMaxIdUnits);
  const std::int64_t amount = call.arguments.Integer("amount", 1, kMaxTokenSpend);
  // The id doubles as the currency code below, so this check keeps the call from touching other
  // balances.
  if (tokenId != "FP") throw Refusal("unknown_purchase_token");
  call.player.AddCurrency(tokenId, -amount);
  return {{"purchaseTokenId", tokenId}, {"leftAmount", call.player.Currency(tokenId)}};
}

// The bonus gems of a gem offer ("300 +30" gives 30), once per offer and only after it was paid for.
Json RequestGemBonus(ScriptCall& call) {
  const std::string bundleId = call.arguments.Text("purchasedGemBundleId", kMaxIdUnits);
  const CatalogEntry* entry = call.title.FindItem(bundleId);
  if (!entry || !bundleId.starts_with(kGemBundlePrefix)) throw Refusal("not_a_gem_offer");
  Json bought = ReadOnlyJson(call.player, kBoughtGemBundlesKey, Json::array());
  // The id is wrapped in Json so that it is compared with the list's elements as a JSON string.
  if (std::ranges::find(bought, Json(bundleId)) != bought.end()) throw Refusal("bonus_already_received");
  const auto paid = call.player.Data(DataStore::kInternal, kPaidGemBundlesKey);
  const Json paidList = paid ? ParseJson(*paid) : Json::array();
  if (std::ranges::find(paidList, Json(bundleId)) == paidList.end()) throw Refusal("offer_not_bought");
  const std::string content =
      entry->customData.empty() ? "" : ParseJson(entry->customData).value("content", "");
  // For "300 +30" the plus is at index 4, so the text from index 5, "30", gives 30. Without a
  // plus, or with text that is no number after it, the bonus is 0.
  const auto plus = content.find('+');
  const std::int64_t bonus =
      plus == std::string::npos ? 0 : ParseNumber<std::int64_t>(Trim(content.substr(plus + 1))).value_or(0);
  if (bonus > 0) call.player.AddCurrency("GE", bonus);
  // Noted even when the bonus is 0, so a second request for the same offer is refused either way.
  bought.push_back(bundleId);
  SetReadOnlyJson(call.player, kBoughtGemBundlesKey, bought);
  return {{"bonusGemAmount", bonus}, {"updatedPurchasedGemBundleList", DumpJson(bought)}};
}

// --- Token shops ---
// Each shop's offers are drawn by weight from the title's stock and stay until the shop's refresh time,
// which the summoning level shortens. Kept in the internal data as {"refreshAt", "items": [{"Id", "Price",
// "Amount", "Used"}]}.

struct ShopRule {
  std::string_view shop;
  // A pointer to member, so that one Cooldown function can read a different column of the title's
  // table for each shop.
  std::vector<int> SummonLevelBenefitModel::*cooldowns;  // seconds, by summoning level
};
constexpr std::array<ShopRule, 3> kShops = {{{"Arena", &SummonLevelBenefitModel::ArenaTokenChopCooltime},
                                             {"Gacha", &SummonLevelBenefitModel::HeroTokenChopCooltime},
                                             {"Guild", &SummonLevelBenefitModel::GuildTokenShopCooltime}}};
constexpr std::int64_t kDefaultCooldown = 6 * 60 * 60;

// The reference points into the constant table and stays valid after the call.
const ShopRule& Shop(const std::string& tokenId) {
  const auto rule = std::ranges::find(kShops, tokenId, &ShopRule::shop);
  if (rule == kShops.end()) throw Refusal("unknown_token_shop");
  return *rule;
}

std::string StateKey(std::string_view shop) {
  return "token_shop_" + std::string(shop);
}

// Level 1 reads the first element of the column. A level below 1 or past its end gets the default
// six hours, and the floor of one second keeps a new refreshAt later than now.
std::int64_t Cooldown(ScriptCall& call, const ShopRule& rule) {
  const std::vector<int>& column = call.title.summonLevels.*(rule.cooldowns);
  const std::int64_t level = call.player.Number(DataStore::kReadOnly, "gacha_level", 1);
  if (level < 1 || static_cast<std::size_t>(level) > column.size()) return kDefaultCooldown;
  return std::max(1, column[static_cast<std::size_t>(level - 1)]);
}

// Draws without replacement from a local copy of the stock. Fewer than four offers come back when
// the stock runs out or no remaining row has a positive weight.
Json Draw(ScriptCall& call, const ShopRule& rule) {
  Json stock =
      ContentJson(call.title, "token_shops", Json::object()).value(std::string(rule.shop), Json::array());
  Json offers = Json::array();
  while (!stock.empty() && offers.size() < kOffersPerShop) {
    int total = 0;
    for (const Json& row : stock) total += std::max(0, row.value("Weight", 0));
    if (total <= 0) break;
    // With weights 5, 3 and 2 the total is 10. A pick of 6 becomes 1 after the first row and -2
    // after the second, so the second is chosen; picks 0 to 4 choose the first.
    int pick = call.random.Range(0, total);
    auto chosen = stock.begin();
    for (; chosen != stock.end(); ++chosen) {
      pick -= std::max(0, chosen->value("Weight", 0));
      if (pick < 0) break;
    }
    offers.push_back({{"Id", (*chosen)["Id"]},
                      {"Price", (*chosen)["Price"]},
                      {"Amount", (*chosen)["Amount"]},
                      {"Used", false}});
    // The row leaves the copy, so it cannot be drawn twice and its weight no longer counts in the
    // next total.
    stock.erase(chosen);
  }
  return offers;
}

Json RefreshedShop(ScriptCall& call, const ShopRule& rule) {
  return {{"refreshAt", call.now + Cooldown(call, rule)}, {"items", Draw(call, rule)}};
}

// The shop as it stands, drawn anew once its time has come.
Json CurrentShop(ScriptCall& call, const ShopRule& rule) {
  const auto stored = call.player.Data(DataStore::kInternal, StateKey(rule.shop));
  Json shop = stored ? ParseJson(*stored) : Json();
  // The null test must come first, because value() throws on anything but an object. A record
  // without refreshAt counts as due.
  if (shop.is_null() || shop.value("refreshAt", std::int64_t{0}) <= call.now) {
    shop = RefreshedShop(call, rule);
    // Saved at once, so that a later purchase finds the same offers that were listed.
    call.player.SetData(DataStore::kInternal, StateKey(rule.shop), DumpJson(shop));
  }
  return shop;
}

// The list travels as JSON text inside the answer, without the amounts. A refreshAt of 1000 at
// time 400 gives 600 seconds left.
Json ShopAnswer(ScriptCall& call, const Json& shop) {
  Json items = Json::array();
  for (const Json& offer : shop["items"])
    items.push_back({{"Id", offer["Id"]}, {"Price", offer["Price"]}, {"Used", offer["Used"]}});
  return {{"shopItemList", DumpJson(Json{{"ItemList", items}})},
          {"leftSeconds", shop.value("refreshAt", call.now) - call.now}};
}

Json TokenShopList(ScriptCall& call) {
  const ShopRule& rule = Shop(call.arguments.Text("tokenId", kMaxIdUnits));
  return ShopAnswer(call, CurrentShop(call, rule));
}

// Shares its stored state with TokenShopList called for "Gacha", so both show the same offers.
Json GachaTokenShopList(ScriptCall& call) {
  return ShopAnswer(call, CurrentShop(call, Shop("Gacha")));
}

// Sells an offer once per refresh. The arena and guild shops sell the offer's amount of memory pieces, or
// one ingredient, for its price; the summon shop prices its memory pieces one by one and sells as many of
// them as the player asks for.
Json TokenShopPurchaseItem(ScriptCall& call) {
  const ShopRule& rule = Shop(call.arguments.Text("tokenId", kMaxIdUnits));
  const std::string itemId = call.arguments.Text("itemId", kMaxIdUnits);
  const std::int64_t amount = call.arguments.Integer("itemAmount", 1, kMaxShopAmount);
  // This may redraw first, so an item from a list whose time has run out sells only if it is drawn
  // again.
  Json shop = CurrentShop(call, rule);
  // The iterator points into shop, so marking the offer as used below changes the record that is
  // saved.
  const auto offer =
      std::ranges::find_if(shop["items"], [&](const Json& row) { return row.value("Id", "") == itemId; });
  if (offer == shop["items"].end()) throw Refusal("not_on_offer");
  if (offer->value("Used", false)) throw Refusal("already_bought");
  const bool isPieces = Contains(itemId, "character");
  const bool isPricedByPiece = isPieces && rule.shop == "Gacha";
  // Pieces at a fixed price come only in the offer's whole amount, 1 if it names none. For an
  // ingredient the requested amount is ignored.
  if (isPieces && !isPricedByPiece && amount != offer->value("Amount", std::int64_t{1}))
    throw Refusal("wrong_amount");
  const std::int64_t price = offer->value("Price", std::int64_t{0});
  // At a price of 20, asking for 3 pieces costs 60 in the summon shop, but 20 for the whole offer
  // elsewhere. The refusals further down undo this payment along with everything else.
  AddTokens(call.player, std::string(rule.shop), -(isPricedByPiece ? price * amount : price));
  if (isPieces) {
    if (!call.title.FindHero(itemId)) throw Refusal("unknown_item");
    AddMemoryPieces(call.player, itemId, amount);
  } else if (Contains(itemId, "ingredient")) {
    AddIngredient(call.player, itemId, 1);
  } else {
    throw Refusal("not_sold_here");
  }
  (*offer)["Used"] = true;
  // refreshAt is saved unchanged, so the offer stays sold until the next redraw.
  call.player.SetData(DataStore::kInternal, StateKey(rule.shop), DumpJson(shop));
  Json answer = ShopAnswer(call, shop);
  answer["currentTokens"] = Tokens(call.player, std::string(rule.shop));
  answer["boughtItemId"] = itemId;
  return answer;
}

// Redraws whether or not the time has come: used offers give way to new ones and the cooldown
// starts again from now.
Json TokenShopRefresh(ScriptCall& call) {
  const ShopRule& rule = Shop(call.arguments.Text("tokenId", kMaxIdUnits));
  const auto price = TitleJson(call.title, "price_refresh_token_shop", Json(0));
  call.player.AddCurrency("GE", -price.get<std::int64_t>());
  const Json shop = RefreshedShop(call, rule);
  call.player.SetData(DataStore::kInternal, StateKey(rule.shop), DumpJson(shop));
  return ShopAnswer(call, shop);
}

}  // namespace

void AddShopScripts(ScriptRegistry& registry) {
  registry.Add("subtractPurchaseToken", SubtractPurchaseToken);
  registry.Add("requestGemBonus", RequestGemBonus);
  registry.Add("tokenShopList", TokenShopList);
  registry.Add("gachaTokenShopList", GachaTokenShopList);
  registry.Add("tokenShopPurchaseItem", TokenShopPurchaseItem);
  registry.Add("tokenShopRefresh", TokenShopRefresh);
}

}  // namespace lumenfort::backend
