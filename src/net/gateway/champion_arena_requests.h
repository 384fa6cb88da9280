#pragma once

#include <string>

#include "net/gateway/opponent_search.h"
#include "net/gateway/reply.h"
#include "net/gateway/stored_team.h"

namespace lumenfort {

class ServerNetworkManager;

// The champion arena, one board across all servers in weekly seasons: three teams of four a side. Its
// requests follow the arena's; a lone player on the board is offered their own defence or the house
// account's.
class ChampionArenaRequests {
 public:
  // What a refresh reports of the season that ended, and how much the rating moved since the last one.
  struct Refreshed {
    int lastSeasonEloRating = 0;
    int lastSeasonPosition = 0;
    int lastSeasonRecievedGems = 0;
    int recentEloChange = 0;
  };

  // The account whose stored teams stand in when nobody else can be found.
  static constexpr const char* kHouseBackendId = "0000000000000000";
  static constexpr const char* kHouseNickName = "Default1234";

  explicit ChampionArenaRequests(ServerNetworkManager& gateway) : gateway_(gateway), search_(gateway) {}

  void RefreshChampionArena(Reply<Refreshed> onSuccess, Reply<> onFailure);
  void GetChampionArenaOppponentList(Reply<int> onSuccess, Reply<> onFailure);
  void GetChampionArenaDefenceSlotCharacters(const std::string& backendId, int index,
                                             Reply<int, StoredTeam> onSuccess, Reply<> onFailure);
  void SetChampionArenaDefenceSlotCharacters(Reply<> onSuccess, Reply<> onFailure);
  void ReportChampionArenaStart(const std::string& opponentId, Reply<> onSuccess,
                                Reply<std::string> onFailure);
  // Passes the new rating.
  void ReportChampionArenaEnd(bool isWin, Reply<int> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
  OpponentSearch search_;
};

}  // namespace lumenfort
