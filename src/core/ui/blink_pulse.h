#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace lumenfort::engine::ui {
class Image;
}

namespace lumenfort {

// A shine that sweeps once across its image, or again and again, in game time.
class BlinkPulse : public engine::Component {
 public:
  // How bright the sweep is on an image that has no shine of its own.
  static constexpr float kDefaultShineStrength = 0.6f;

  bool autoPulse = false;
  bool autoPulseRepeat = false;
  float originalOffset = -1;
  float duration = 0.5f;

  // Replaces the running sweep with a new one.
  void Pulse(bool repeat);

 protected:
  void OnStarted() override;

 private:
  engine::Routine Sweep(bool repeat);

  engine::Handle<engine::ui::Image> blinkMaterial;
  engine::RoutineHandle pulse_;
};

}  // namespace lumenfort
