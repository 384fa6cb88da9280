#include <algorithm>

#include "backend/economy/grants.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxIdUnits = 64;
// The price code of offers sold for real money.
const std::string kRealMoney = "RM";
const std::string kGemBundlePrefix = "bundle_gem_";
// Gem offers bought for real money, whose first-purchase bonus the shop may then ask for.
const std::string kPaidGemBundlesKey = "paid_gem_bundles";

// An offer the platform's store says was paid for. Only the id travels: what the account receives is the
// catalogue's bundle of that offer. A world that does not take store purchases refuses every one.
Json GrantStorePurchase(ScriptCall& call) {
  const std::string itemId = call.arguments.Text("itemId", kMaxIdUnits);
  if (!call.title.grantsStorePurchases) throw Refusal("store_purchases_closed");
  const CatalogEntry* entry = call.title.FindItem(itemId);
  if (!entry || !entry->prices.contains(kRealMoney)) throw Refusal("not_a_store_offer");
  const std::vector<ItemInstance> granted = GrantBundle(call.player, call.title, *entry, call.now);
  if (itemId.starts_with(kGemBundlePrefix)) {
    const auto stored = call.player.Data(DataStore::kInternal, kPaidGemBundlesKey);
    Json paid = stored ? ParseJson(*stored) : Json::array();
    if (std::ranges::find(paid, Json(itemId)) == paid.end()) paid.push_back(itemId);
    call.player.SetData(DataStore::kInternal, kPaidGemBundlesKey, DumpJson(paid));
  }
  Json items = Json::array();
  for (const ItemInstance& instance : granted) items.push_back(instance.itemId);
  return {{"itemId", itemId}, {"grantedItems", items}};
}

}  // namespace

void AddStoreScripts(ScriptRegistry& registry) {
  registry.Add("grantStorePurchase", GrantStorePurchase);
}

}  // namespace lumenfort::backend
