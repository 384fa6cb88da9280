#pragma once

#include <chrono>

namespace lumenfort {

class Game;

// The pace of a game in a real window: waits until the next frame is due at the world's target frame rate,
// or for less when the player acts, and measures the real time between frames by the system's steady
// clock. While nothing on screen changes it waits at the pacer's resting rate, or until the world next has
// something due, so a still screen costs next to nothing.
class FrameLoop {
 public:
  explicit FrameLoop(Game& game);

  // Waits for the next frame and gives the real seconds since the last one.
  float WaitForFrame();

 private:
  Game& game_;
  std::chrono::steady_clock::time_point last_;
};

// Runs the game in its window until the player quits.
void RunUntilQuit(Game& game);

}  // namespace lumenfort
