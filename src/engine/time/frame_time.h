#pragma once

#include <cstdint>

namespace lumenfort::engine {

// The simulation advances in steps of this much game time, however fast the frames come.
inline constexpr float kFixedStepSeconds = 0.02f;
// However long a frame took, it moves game time by no more than this.
inline constexpr float kMaxFrameSeconds = 0.1f;

// The clocks as they stand during one frame. Game time follows the time scale; real time does not.
struct FrameTime {
  float delta = 0;      // game seconds of this frame
  float realDelta = 0;  // real seconds since the last frame
  float fixedDelta = kFixedStepSeconds;
  float timeScale = 1;
  double time = 0;      // game seconds since start-up, summed frame by frame (a float would stop adding
                        // a frame's tenth of a second after some days of play)
  double realTime = 0;  // real seconds since start-up
  std::int64_t frameCount = 0;
  std::int64_t fixedStepCount = 0;
};

}  // namespace lumenfort::engine
