#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/gateway/opponent_search.h"
#include "net/gateway/reply.h"
#include "rules/models/mine_models.h"

namespace lumenfort {

class ServerNetworkManager;

// The mine: the four teams' floors, gems and timers, the number of teams on each floor, opponents on the
// floor above a team with their teams there, and placing, withdrawing, advancing and fighting. Refreshes
// that are not urgent are held back for a while after the last one, by the clock of the current scene.
class MineRequests {
 public:
  explicit MineRequests(ServerNetworkManager& gateway) : gateway_(gateway), search_(gateway) {}

  void RefreshMine(bool isImportant, Reply<> onSuccess, Reply<> onFailure);
  // Counts the teams of `floor` and of every floor above it, then reports once.
  void RefreshMineFloors(int floor, Reply<> onSuccess);
  // Passes the number of candidates once per team fetch, loaded or failed; 0 when nobody stands above.
  // When every fetch fails, the last one runs `onFailure` instead.
  void GetMineOpponentList(int teamNumber, Reply<int> onSuccess, Reply<> onFailure);
  void GetMineTeam(int index, const std::string& opponentId, int floor, const std::string& nickName,
                   Reply<int, std::vector<MineBattleOpponentModel>> onSuccess, Reply<> onFailure);
  void SetMineTeam(int teamNumber, Reply<> onSuccess, Reply<> onFailure);
  void RetreatMineTeam(int teamNumber, Reply<> onSuccess, Reply<> onFailure);
  void AdvanceMineWithNoBattle(int teamNumber, Reply<> onSuccess, Reply<> onFailure);
  void ReportMineBattleStart(int teamNumber, const std::string& opponentId, int opponentTeamNumber,
                             Reply<> onSuccess, Reply<std::string> onFailure);
  void ReportMineBattleEnd(bool isWin, Reply<> onSuccess, Reply<> onFailure);
  void ResetMineBattleCooldown(Reply<> onSuccess, Reply<> onFailure);

  // Seconds since the current scene was loaded; the scene controller sets it.
  void SetSceneClock(std::function<float()> sceneSeconds) { sceneSeconds_ = std::move(sceneSeconds); }

 private:
  std::string FloorBoard(int floor) const;

  ServerNetworkManager& gateway_;
  OpponentSearch search_;  // orders the board as every opponent search does
  std::function<float()> sceneSeconds_;
};

}  // namespace lumenfort
