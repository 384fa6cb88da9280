#pragma once

#include <functional>
#include <string>

#include "rules/models/mine_models.h"

namespace lumenfort {

class OutgameController;

// The mine, where up to four teams hold places on five floors and dig gems by the hour: opening and
// reloading its screen, the floors' team counts, placing a team, calling it back with its gems, looking
// for opponents on the floor above, climbing into a floor with room, and a mine battle's start report,
// paid cooldown reset, way out and end report.
//
// Every action that the controller takes of its own accord stamps the second it happened, by which the
// mine screens hold back a repeated tap for a few seconds.
class MineActions {
 public:
  using Action = std::function<void()>;

  explicit MineActions(OutgameController& root);

  void ShowMinePopup(bool resetRefreshForOtherReasons);
  // The mine's state behind the cover; a failure alerts and leaves the screens as they are.
  void RefreshMine(Action onSuccess);
  void RefreshMineBackground();
  void RefreshMineFloors();
  void ShowMineDetailedPopup(int teamNumber);
  // Reloads the mine and the team's opponents, then offers them when the floor above is full, or else
  // climbs without a fight.
  void RefreshMineOpponentList(int teamNumber);
  void SetMineTeam(int teamNumber);
  void RetreatMineTeam(int teamNumber);
  void AdvanceMineWithNoBattle(int teamNumber);
  void MineBattleStart(int teamNumber, const MineBattleOpponentModel& opponentModel);
  void OnMineBattleStartFailure(const std::string& reason, int teamNumber,
                                const MineBattleOpponentModel& opponentModel);
  void ResetMineBattleCooldown(int teamNumber, const MineBattleOpponentModel& opponentModel);
  void MineBattleEnd(bool isWin);

 private:
  void Stamp();
  void RefreshAfterAction();
  void OpenMinePopup(bool resetRefreshForOtherReasons, Action onFailure);
  void DecideAfterOpponents(int teamNumber);

  OutgameController& root_;
};

// Whether a team climbs without a fight: the floor above has room, or nobody to fight was found there.
bool ClimbsWithoutBattle(const MineFloorModel& above, const MineModel& team);

}  // namespace lumenfort
