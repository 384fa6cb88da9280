#pragma once

#include <string>

#include "net/gateway/reply.h"
#include "rules/models/shop_models.h"

namespace lumenfort {

class ServerNetworkManager;

// Buying with in-game currency: the free gems of an ad ticket, the catalogue's offers for gold or gems,
// and what follows a granted package or gem offer: spending the first-purchase token and taking a gem
// offer's bonus. The purchases leave the inventory to the caller's reload; the token and the bonus are
// added up here.
class PurchaseRequests {
 public:
  explicit PurchaseRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void ReceiveFreeGem(Reply<> onSuccess, Reply<> onFailure);
  // Success with the instance id of the first item granted.
  void PurchaseNonInAppProduct(const std::string& itemId, GoodsPriceType priceType, int price,
                               Reply<std::string> onSuccess, Reply<> onFailure);
  // The cached "FP" token reads as spent on every outcome but a refusal.
  void SubtractPurchaseToken(const std::string& purchaseTokenId, int amount, Reply<> onSuccess,
                             Reply<> onFailure);
  void RequestGemBonus(const std::string& purchasedGemBundleId, Reply<> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

// The currency code of a price type: "GD" for gold, "GE" for gems, "" for any other.
std::string CurrencyCodeOf(GoodsPriceType priceType);

}  // namespace lumenfort
