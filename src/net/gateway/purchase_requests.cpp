/*
 * Sends purchases to the backend and, for two follow-up scripts, writes their effect straight into
 * the gateway's cached state. The purchase calls only forward success or failure and leave the
 * cache alone, so a caller sees new balances only after reloading the inventory. Spending a token
 * and taking a gem bonus run after a purchase has been granted and change the cached inventory in
 * their own answers. All callbacks are wrapped by the gateway's WhileAlive, because they reach
 * through it when the answer arrives.
 */
#include "net/gateway/purchase_requests.h"

#include "base/json.h"
#include "base/log.h"
#include "net/backend_client.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

// The one token id whose spending is copied into the cached inventory; other ids are spent on the
// backend only.
const std::string kFirstPackageToken = "FP";

}  // namespace

std::string CurrencyCodeOf(GoodsPriceType priceType) {
  if (priceType == GoodsPriceType::GOLD) return "GD";
  if (priceType == GoodsPriceType::GEM) return "GE";
  return "";
}

// Sent as an ordinary purchase of one item at a price of 1 in the ad currency. The granted items
// are ignored, so success says only that the backend accepted the purchase.
void PurchaseRequests::ReceiveFreeGem(Reply<> onSuccess, Reply<> onFailure) {
  gateway_.Client().PurchaseItem(
      "free_gem_ad", "AD", 1,
      gateway_.WhileAlive([onSuccess = std::move(onSuccess)](const std::vector<BackendItem>&) {
        Log::Info("ServerNetworkManager.ReceiveFreeGem");
        onSuccess();
      }),
      gateway_.WhileAlive(OnBackendError(DropReason(std::move(onFailure)))));
}

// The failure reply is copied into the first callback and again into the second, since an empty
// grant and a backend error both end in it. The price is passed along with the item id, and
// nothing is compared with the cached balance beforehand.
void PurchaseRequests::PurchaseNonInAppProduct(const std::string& itemId, GoodsPriceType priceType, int price,
                                               Reply<std::string> onSuccess, Reply<> onFailure) {
  gateway_.Client().PurchaseItem(
      itemId, CurrencyCodeOf(priceType), price,
      gateway_.WhileAlive(
          [onSuccess = std::move(onSuccess), onFailure](const std::vector<BackendItem>& granted) {
            // A purchase always grants its item; an answer without one cannot be told apart from a fault.
            if (granted.empty()) {
              Log::Error("ServerNetworkManager.PurchaseItem: the answer names no granted item");
              return onFailure();
            }
            Log::Info("ServerNetworkManager.PurchaseItem: {}", granted.front().itemId);
            onSuccess(granted.front().instanceId);
          }),
      gateway_.WhileAlive(OnBackendError(DropReason(onFailure))));
}

// Handles its answer itself instead of going through RunScript, which reports a refusal and a
// missing or unreadable result through the same failure reply. Here the two must be told apart,
// because only a refusal leaves the cached token as it was.
void PurchaseRequests::SubtractPurchaseToken(const std::string& purchaseTokenId, int amount,
                                             Reply<> onSuccess, Reply<> onFailure) {
  // The token is written off unless the backend refused outright, so that a granted package's offer never
  // shows again while the answer is in doubt.
  const auto mirror = [this, purchaseTokenId, amount] {
    // Assigned rather than added up, so repeating it changes nothing: an amount of 1 leaves -1 in
    // the cache whatever was there before.
    if (purchaseTokenId == kFirstPackageToken) gateway_.inventory->FirstPackagePurchaseToken = -amount;
  };
  gateway_.Client().ExecuteScript(
      "subtractPurchaseToken", DumpJson(Json{{"purchaseTokenId", purchaseTokenId}, {"amount", amount}}), true,
      gateway_.WhileAlive([mirror, onSuccess = std::move(onSuccess), onFailure,
                           purchaseTokenId](const BackendScriptAnswer& answer) {
        Log::Info("ServerNetworkManager.SubtractPurchaseToken.{}", purchaseTokenId);
        for (const std::string& line : answer.log) Log::Info("   >>>>>> {}", line);
        Log::Info("   >>>>>> Subtract Purchase Token Result: {}", answer.result.value_or(""));
        // Without a result nobody knows whether the script spent the token, so the cache is
        // written before the failure is reported.
        if (!answer.result) {
          Log::Info("ServerNetworkManager.SubtractPurchaseToken: No json result exists");
          mirror();
          return onFailure();
        }
        // Stays a JSON null when parsing throws. A null is no refusal, so an unreadable answer
        // passes the next check, marks the token as spent and then fails for not being an object.
        Json result;
        try {
          result = ParseJson(*answer.result);
        } catch (const JsonError& fault) {
          Log::Error("ServerNetworkManager.SubtractPurchaseToken: {}", fault.what());
        }
        // Must come before the cache is written: this is the only path on which the token remains
        // available.
        if (IsRefusal(result)) return onFailure();
        mirror();
        if (!result.is_object()) return onFailure();
        onSuccess();
      }),
      gateway_.WhileAlive([mirror, onFailure](const BackendFailure& failure) {
        // A backend error is in doubt too, as the script may have run before the error arose, so
        // the token is written off here as well.
        Log::Info("{}", failure.message);
        mirror();
        onFailure();
      }));
}

void PurchaseRequests::RequestGemBonus(const std::string& purchasedGemBundleId, Reply<> onSuccess,
                                       Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "requestGemBonus",
       .arguments = DumpJson(Json{{"purchasedGemBundleId", purchasedGemBundleId}}),
       .entryLine = "ServerNetworkManager.RequestGemBonus." + purchasedGemBundleId,
       .label = "Request Gem Bonus",
       .noResultLine = "ServerNetworkManager.RequestGemBonus: No json result exists"},
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // Kept optional so that an absent list leaves the cached one alone, while a present but
        // empty list replaces it.
        std::optional<std::vector<std::string>> bought;
        if (const auto list = result.Nested("updatedPurchasedGemBundleList"))
          bought = FromJsonText<std::vector<std::string>>(*list);
        // Read before anything is stored: a bonus of the wrong kind throws here, and neither the
        // bundle list nor the gems have changed by then. An absent bonus counts as 0.
        const int bonus = result.Int("bonusGemAmount", 0);
        if (bought) gateway_.purchasedGemPackageList = std::move(*bought);
        // Counted twice on purpose; the reload that follows a purchase puts the true balance back.
        gateway_.inventory->Gem += 2 * bonus;
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
