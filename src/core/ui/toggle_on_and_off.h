#pragma once

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace lumenfort {

// Blinks its object: every `frequency` seconds of game time it shows the object while
// sin(t × frequency) > 0 for the game time t since start-up, and hides it otherwise. It keeps going
// while its object is hidden.
class ToggleOnAndOff : public engine::Component {
 public:
  float frequency = 1;

  void Toggling();

 protected:
  void OnStarted() override;
};

}  // namespace lumenfort
