#pragma once

#include <string>

#include "net/gateway/reply.h"

namespace lumenfort {

class ServerNetworkManager;

// The account-wide progression: the adventure group's level and its gems for mastered heroes, prayers at
// the temple statues, the two growth-support packages and the supply box. Each answer is written into the
// cached models at once; none reloads the inventory.
class AdventureRequests {
 public:
  explicit AdventureRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void RefreshAdventureGroupData(Reply<> onSuccess, Reply<> onFailure);
  void RequestAdventureGroupLevelUp(Reply<> onSuccess, Reply<> onFailure);
  void RequestMasterCharacterReward(const std::string& characterId, Reply<> onSuccess, Reply<> onFailure);
  // Success with the statue's level, whether that is its top level, and whether this prayer raised it.
  void RequestTempleLevelUp(const std::string& templeId, Reply<int, bool, bool> onSuccess, Reply<> onFailure);
  void RequestGrowthSupportFristReward(const std::string& targetRewardId, Reply<> onSuccess,
                                       Reply<> onFailure);
  void RequestGrowthSupportSecondReward(const std::string& targetRewardId, Reply<> onSuccess,
                                        Reply<> onFailure);
  // Success with the gold and feathers received, together.
  void RequestSupplyBox(bool isAds, bool isGold, bool isFeather, Reply<int> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
