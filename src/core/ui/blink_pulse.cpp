/*
 * Sweeps an image's shine across it over `duration` seconds of world time, once or in a loop.
 * Pulse stops the running sweep before it starts another, so two never drive the same offset.
 */
#include "core/ui/blink_pulse.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace lumenfort {

void BlinkPulse::OnStarted() {
  blinkMaterial = GetNode().GetComponent<engine::ui::Image>();
  if (blinkMaterial && blinkMaterial->shineStrength == 0)
    blinkMaterial->shineStrength = kDefaultShineStrength;
  if (autoPulse) Pulse(autoPulseRepeat);
}

void BlinkPulse::Pulse(bool repeat) {
  if (!blinkMaterial) blinkMaterial = GetNode().GetComponent<engine::ui::Image>();
  StopRoutine(pulse_);
  pulse_ = StartRoutine(Sweep(repeat));
}

engine::Routine BlinkPulse::Sweep(bool repeat) {
  for (bool again = true; again; again = repeat) {
    float elapsed = 0;
    while (elapsed < duration) {
      elapsed += GetWorld().Time().delta;
      // Rises by 2 over a sweep: halfway through it stands 1 above originalOffset. The time is
      // added first, so the last step can go slightly past the end.
      if (blinkMaterial) blinkMaterial->shineOffset = elapsed * 2 / duration + originalOffset;
      co_await engine::NextFrame();
    }
  }
}

}  // namespace lumenfort
