#pragma once

#include <vector>

#include "net/gateway/reply.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort {

class Random;
class ServerNetworkManager;

// Summoning: the summon itself, which also moves the summoning level, the claim of the pickup hero with
// summoning points, and the registration of the gem cash-back, which ends the refund offer. The summon and
// the claim answer once the inventory has been read again.
class SummonRequests {
 public:
  explicit SummonRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  // `gachaId` names the summon offer of the catalogue ("bundle_gacha_normal_10"). Success: the heroes in
  // the order of their reveal, and whether the summoning level rose.
  void Gacha(const std::string& gachaId, Reply<GachaResultListModel, bool> onSuccess, Reply<> onFailure);
  void ClaimPickupCharacter(Reply<> onSuccess, Reply<> onFailure);
  void RegisterGemCashback(Reply<> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

// The reveal order of a summon: a shuffled copy in which the repeats of a hero that gave no tokens come
// first, each group keeping its shuffled order.
std::vector<GachaResultModel> RevealOrder(const std::vector<GachaResultModel>& results, Random& random);

}  // namespace lumenfort
