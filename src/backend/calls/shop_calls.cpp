/*
 * Lists the catalogue and the player's inventory, and hands out items for a currency price or a
 * coupon. Purchases and coupons first check the request against the title, then bring the feathers
 * up to date, and only then change what the player holds. Items in the answers take their form
 * from ItemsJson.
 */
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "backend/calls/calls.h"
#include "backend/economy/feathers.h"
#include "backend/economy/grants.h"
#include "backend/errors.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxIdUnits = 64;

Json CatalogEntryJson(const CatalogEntry& entry) {
  return {{"itemId", entry.itemId},
          {"displayName", entry.displayName},
          {"customData", entry.customData},
          {"bundleItems", entry.bundleItems},
          {"bundleCurrencies", entry.bundleCurrencies},
          {"prices", entry.prices}};
}

}  // namespace

Json ItemsJson(const std::vector<ItemInstance>& items) {
  Json list = Json::array();
  for (const ItemInstance& item : items) list.push_back(ParseJson(ToJsonText(item)));
  return list;
}

// Accrual comes first because the currencies listed below must include the feathers just earned,
// and because SecondsToNextFeather counts from the clock that accrual stores. Reading the
// inventory therefore also writes to the player's data.
Json InventoryJson(PlayerStore& player, const Title& title, std::int64_t now) {
  AccrueFeathers(player, title, now);
  Json recharge = Json::object();
  if (const auto seconds = SecondsToNextFeather(player, title, now)) recharge["FR"] = *seconds;
  return {{"items", ItemsJson(player.Items(now))},
          {"currencies", player.Currencies()},
          {"rechargeSeconds", std::move(recharge)}};
}

Json CatalogCall(CallContext& call) {
  Json items = Json::array();
  for (const CatalogEntry& entry : call.title.catalog) items.push_back(CatalogEntryJson(entry));
  return {{"items", std::move(items)}};
}

Json InventoryCall(CallContext& call) {
  PlayerStore player = call.Player();
  return InventoryJson(player, call.title, call.now);
}

// Buys one catalogue entry with a virtual currency, at the price the catalogue asks in it.
Json PurchaseCall(CallContext& call) {
  const std::string itemId = call.body.Text("itemId", kMaxIdUnits);
  const std::string currency = call.body.Text("currency", kMaxIdUnits);
  const std::int64_t price = call.body.Integer("price", 0, kMaxAmount);
  if (!IsCurrencyCode(currency)) throw InvalidArgument("\"currency\" is not a virtual currency");
  const CatalogEntry* entry = call.title.FindItem(itemId);
  if (!entry) throw Refusal("unknown_item");
  const auto asked = entry->prices.find(currency);
  if (asked == entry->prices.end()) throw Refusal("not_sold_for_this_currency");
  // The price sent must equal the catalogue's. A player who was shown 100 when the catalogue asks
  // 120 is refused, not charged 120.
  if (asked->second != price) throw Refusal("wrong_price");
  PlayerStore player = call.Player();
  // Accrue before charging, or time spent at the limit would earn feathers: with a limit of 30, a
  // full stock and an hour on the clock, paying 5 first would open room for that hour to refill.
  AccrueFeathers(player, call.title, call.now);
  player.AddCurrency(currency, -price);
  return {{"items", ItemsJson(GrantBundle(player, call.title, *entry, call.now))}};
}

Json CouponCall(CallContext& call) {
  const std::string code = call.body.Text("code", kMaxIdUnits);
  const auto coupon = std::ranges::find(call.title.coupons, code, &CouponEntry::code);
  if (coupon == call.title.coupons.end()) throw Refusal("unknown_coupon");
  // An `until` of 0 means no expiry; otherwise the coupon still works in the second `until`
  // itself.
  if (coupon->until != 0 && call.now > coupon->until) throw Refusal("coupon_expired");
  PlayerStore player = call.Player();
  // Claimed after the checks above, so an unknown or expired code does not use up a claim.
  if (!player.ClaimOnce(code, call.now)) throw Refusal("coupon_already_redeemed");
  AccrueFeathers(player, call.title, call.now);
  std::vector<ItemInstance> granted;
  for (const std::string& itemId : coupon->items) {
    // A hero the player already owns gives no item and is left out of the answer, while the rest
    // of the coupon is still granted.
    if (auto item = GrantItem(player, call.title, itemId, call.now)) granted.push_back(std::move(*item));
  }
  GrantCurrencies(player, coupon->currencies);
  return {{"items", ItemsJson(granted)}};
}

}  // namespace lumenfort::backend
