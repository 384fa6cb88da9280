#pragma once

#include "net/gateway/reply.h"

namespace lumenfort {

class ServerNetworkManager;

// The guild raid: the boss and its log as the guild stands, the chests of the last boss, the start and
// end reports around a battle with the raid team, and the master's answer on the next boss's tier.
class GuildRaidRequests {
 public:
  explicit GuildRaidRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void GetGuildRaidData(Reply<> onSuccess, Reply<> onFailure);
  // Passes gold, tokens, half gold, half tokens, quarter gold and quarter tokens, credited at once.
  void GuildRaidReceiveReward(Reply<int, int, int, int, int, int> onSuccess, Reply<> onFailure);
  void ReportGuildRaidStart(Reply<> onSuccess, Reply<std::string> onFailure);
  void ReportGuildRaidEnd(int damage, Reply<> onSuccess, Reply<> onFailure);
  void UpgradeNextBossTier(bool isAgree, Reply<> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
