/*
 * Steps the world's time scale while A or S is held, with D applied last so that it wins over
 * both.
 */
#include "battle/stage/time_controller.h"

#include "engine/scene/world.h"

namespace lumenfort {

void TimeController::OnUpdate() {
  engine::World& world = GetWorld();
  if (!world.IsKeyHeld('a') && !world.IsKeyHeld('s') && !world.IsKeyHeld('d')) return;
  float scale = world.Time().timeScale;
  if (world.IsKeyHeld('a')) scale -= difference;
  if (world.IsKeyHeld('s')) scale += difference;
  if (world.IsKeyHeld('d')) scale = 1;
  world.SetTimeScale(scale);
}

}  // namespace lumenfort
