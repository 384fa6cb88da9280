/*
 * Drives the game one frame at a time: it sleeps on the window until the pacer's wait ends, then
 * hands the measured seconds and the polled input to the game.
 */
#include "app/game_loop.h"

#include <algorithm>

#include "app/game.h"
#include "engine/device/window.h"
#include "engine/scene/world.h"

namespace lumenfort {

FrameLoop::FrameLoop(Game& game) : game_(game), last_(engine::FramePacer::Clock::now()) {}

float FrameLoop::WaitForFrame() {
  using Clock = engine::FramePacer::Clock;
  game_.Pacer().SetTargetFrameRate(game_.World().TargetFrameRate());
  // Nothing due at all is as good as due after the longest rest.
  const double dueIn = std::min(game_.World().SecondsUntilDue(),
                                std::chrono::duration<double>(engine::FramePacer::kLongestRest).count());
  game_.Window().WaitForEvent(game_.Pacer().WaitBeforeNextFrame(
      Clock::now(), std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dueIn))));
  // The clock is read again after the wait, since input can end it early. last_ takes this same
  // reading, so time is neither lost nor counted twice.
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
