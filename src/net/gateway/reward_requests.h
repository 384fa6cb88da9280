#pragma once

#include <string>

#include "net/gateway/reply.h"

namespace lumenfort {

class ServerNetworkManager;

// Rewards that are given, not bought: a coupon code, whose items reach the cache with the caller's
// inventory reload, and a one-time reward by its id (the tutorial's gems, the rating gift, a short typed
// code), whose currencies and tickets are added to the cached inventory at once.
class RewardRequests {
 public:
  explicit RewardRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void RedeemCoupon(const std::string& code, Reply<> onSuccess, Reply<> onFailure);
  void OneTimeReward(const std::string& id, Reply<> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
