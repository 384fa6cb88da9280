#include "app/game_loop.h"

#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/device/window.h"
#include "engine/scene/world.h"

namespace lumenfort {

void RunUntilQuit(Game& game) {
  using Clock = engine::FramePacer::Clock;
  Clock::time_point last = Clock::now();
  while (!game.QuitRequested()) {
    game.Pacer().SetTargetFrameRate(game.World().TargetFrameRate());
    std::this_thread::sleep_for(game.Pacer().WaitBeforeNextFrame(Clock::now()));
    const Clock::time_point now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - last).count();
    last = now;
    game.Frame(elapsed, game.Window().PollEvents());
  }
}

}  // namespace lumenfort
