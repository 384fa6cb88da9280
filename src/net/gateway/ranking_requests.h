#pragma once

#include <string>
#include <vector>

#include "net/gateway/reply.h"
#include "rules/models/arena_models.h"

namespace lumenfort {

class ServerNetworkManager;

// The ranking screens' boards: the top of the arena, power and champion boards, the player's own champion
// place, the report of the player's total power and the guild battle ranking. Each list is replaced by
// its answer, so two requests for one list never double it.
class RankingRequests {
 public:
  explicit RankingRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void GetArenaRankingLeaderboardList(Reply<> onSuccess, Reply<> onFailure);
  void GetPlayerPowerRankingLeaderboardList(Reply<> onSuccess, Reply<> onFailure);
  void GetChampionArenaRankingLeaderboardList(Reply<> onSuccess, Reply<> onFailure);
  // Passes the player's place counted from 1 and rating, or (0, 0) when the board has neither.
  void GetMyChampionArenaRanking(Reply<int, int> onSuccess, Reply<> onFailure);
  void SetPlayerPowerRankingLeaderboardList(int power, Reply<> onSuccess, Reply<> onFailure);
  void GetGuildArenaRankingLeaderboardList(Reply<> onSuccess, Reply<> onFailure);

  // A statistic's name on the player's server: the name, "_" and the server id, or the bare name on the
  // first server.
  std::string Scoped(const std::string& statistic) const;

 private:
  using RankingList = std::vector<LeaderboardParticipantModel> LeaderboardModel::*;
  void GetTop(const std::string& method, const std::string& statistic, int count, RankingList list,
              Reply<> onSuccess, Reply<> onFailure);

  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
