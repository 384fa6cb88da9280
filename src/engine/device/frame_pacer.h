#pragma once

#include <chrono>

// Keeps frames to a target rate and lets the loop skip drawing when nothing changed or the window is
// minimised. Once a while of frames has shown nothing new (or the window is minimised), it rests: frames
// come at a slow rate, which still lets the game's time run in full, until something changes or the player
// acts. Time is handed in, so that a stepped clock drives it as well as the real one.
namespace lumenfort::engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(int framesPerSecond = 60);

  void SetTargetFrameRate(int framesPerSecond);
  int TargetFrameRate() const { return framesPerSecond_; }
  Clock::duration FrameLength() const;

  // How long to sleep at `now` before the next frame is due. Called once a frame; a loop that fell behind
  // starts again from now rather than rushing to catch up.
  Clock::duration WaitBeforeNextFrame(Clock::time_point now);

  // Something that shows has changed: the next frame is drawn.
  void Invalidate() {
    changed_ = true;
    stillFrames_ = 0;
  }
  // Whether to draw this frame; clears the change. A minimised window draws nothing and keeps the change
  // for when it is restored.
  bool TakeDraw(bool minimised);
  // The player did something, or an answer is awaited: the next frame comes at once and the rate is full.
  void Wake();
  bool Resting() const { return stillFrames_ >= kStillFramesBeforeRest; }

  // Frames that show nothing new before the pacer rests, and the rate at which it rests: one frame a tenth
  // of a second, the most game time that one frame may carry.
  static constexpr int kStillFramesBeforeRest = 30;
  static constexpr int kRestingFramesPerSecond = 10;

 private:
  int framesPerSecond_ = 60;
  Clock::time_point nextFrame_{};
  bool started_ = false;
  bool changed_ = true;
  int stillFrames_ = 0;
};

}  // namespace lumenfort::engine
