#pragma once

#include "core/ui/ui_popup.h"

namespace lumenfort {

// The mine with the player's four teams and the five floors. `Refresh` redraws the teams and restarts the
// running gem count; `RefreshFloors` redraws only the floors, whose team counts arrive later.
class MineView : public UIPopup {
 public:
  virtual void RefreshFloors() = 0;
};

}  // namespace lumenfort
