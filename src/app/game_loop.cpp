#include "app/game_loop.h"

#include "app/game.h"
#include "engine/device/window.h"
#include "engine/scene/world.h"

namespace lumenfort {

FrameLoop::FrameLoop(Game& game) : game_(game), last_(engine::FramePacer::Clock::now()) {}

float FrameLoop::WaitForFrame() {
  using Clock = engine::FramePacer::Clock;
  game_.Pacer().SetTargetFrameRate(game_.World().TargetFrameRate());
  game_.Window().WaitForEvent(game_.Pacer().WaitBeforeNextFrame(Clock::now()));
  const Clock::time_point now = Clock::now();
  const float elapsed = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return elapsed;
}

void RunUntilQuit(Game& game) {
  FrameLoop loop(game);
  while (!game.QuitRequested()) {
    const float elapsed = loop.WaitForFrame();
    game.Frame(elapsed, game.Window().PollEvents());
  }
}

}  // namespace lumenfort
