#pragma once

#include <optional>

#include "core/ui/ui_popup.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort {

// The tower at the floor the player is to climb next, with that floor's enemies when the tower has them.
class TowerView : public UIPopup {
 public:
  virtual void OpenWithValues(int floorIndex, int maxFloorIndex, std::optional<Characters> enemyList) = 0;
};

}  // namespace lumenfort
