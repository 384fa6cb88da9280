#pragma once

#include "engine/scene/component.h"

namespace lumenfort {

// A development aid for watching a battle at any speed: while A is held the game's time scale falls by
// `difference` every frame (never below 0), while S is held it rises by as much, and D puts it back to 1.
// Only development builds place it in the battle scene.
class TimeController : public engine::Component {
 public:
  float difference = 0.01f;

 protected:
  void OnUpdate() override;
};

}  // namespace lumenfort
