#pragma once

#include <optional>

#include "rules/models/character_instance_model.h"

namespace lumenfort {

class OutgameController;
struct TowerInfoModel;

// The tower, climbed one floor at a time: its popup at the next floor, the start report and the way out
// to the battle, and the end report, after which the tower shows the floor to climb next.
class TowerActions {
 public:
  explicit TowerActions(OutgameController& root) : root_(root) {}

  void ShowTowerPopup();
  std::optional<Characters> GetTowerEnemyList(int floor) const;
  // A floor the tower has no enemies for is refused before anything is sent.
  void TowerStart(int floor);
  void TowerEnd(bool didWin);

 private:
  OutgameController& root_;
};

// The floor's four enemies from the tower's table, or none when the tower has no such floor.
std::optional<Characters> TowerEnemies(const TowerInfoModel& tower, int floor);

}  // namespace lumenfort
