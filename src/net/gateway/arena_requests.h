#pragma once

#include <string>

#include "net/gateway/opponent_search.h"
#include "net/gateway/reply.h"
#include "net/gateway/stored_team.h"

namespace lumenfort {

class ServerNetworkManager;

// The arena of one server: its state with the tokens and defence results it brings, the player's defence
// team, an opponent's stored defence, the battle's start and end, buying off the daily limit or the
// cooldown, and the choice of opponents from the board around the player.
class ArenaRequests {
 public:
  // The six values of a refresh: tokens and gems received, the defence record and what it gained since the
  // last refresh.
  struct Refreshed {
    int receivedTokens = 0;
    int receivedGems = 0;
    int wins = 0;
    int recentWins = 0;
    int loses = 0;
    int recentLoses = 0;
  };
  struct Ended {
    int newRating = 0;
    int previousBestRating = 0;
    int rewardGems = 0;
  };

  explicit ArenaRequests(ServerNetworkManager& gateway) : gateway_(gateway), search_(gateway) {}

  void RefreshArena(Reply<Refreshed> onSuccess, Reply<> onFailure);
  void GetArenaDefenceSlotCharacters(const std::string& backendId, int index,
                                     Reply<int, StoredTeam> onSuccess, Reply<> onFailure);
  void SetArenaDefenceSlotCharacters(Reply<> onSuccess, Reply<> onFailure);
  void ReportArenaStart(const std::string& opponentId, Reply<> onSuccess, Reply<std::string> onFailure);
  void ReportArenaEnd(bool isWin, Reply<Ended> onSuccess, Reply<> onFailure);
  void UnlockArenaLimit(bool isDailyLimitUnlock, bool isCooldownUnlock, Reply<> onSuccess, Reply<> onFailure);
  // Buys off the limit, then refreshes the arena and the inventory, which brings the gems after the charge.
  void ResetArenaDailyLimit(Reply<Refreshed> onSuccess, Reply<> onFailure);
  void ResetArenaCooldown(Reply<Refreshed> onSuccess, Reply<> onFailure);
  // Offers up to three opponents, each with its index in ArenaOpponentList.
  void GetArenaOppponentList(Reply<int> onSuccess, Reply<> onFailure);

  // The arena board of the player's server.
  std::string Statistic() const;

 private:
  void ResetLimit(bool isDailyLimit, Reply<Refreshed> onSuccess, Reply<> onFailure);

  ServerNetworkManager& gateway_;
  OpponentSearch search_;
};

}  // namespace lumenfort
