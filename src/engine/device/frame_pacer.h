#pragma once

#include <chrono>

// Keeps frames to a target rate and lets the loop skip drawing when nothing changed or the window is
// minimised. Once a while of frames has shown nothing new (or the window is minimised), it rests: frames
// come at a slow rate, or only when something is due (a timer's next tick), up to a second apart, until
// something changes or the player acts. One change while it rests, such as a tick, is drawn, and the
// pacer rests again after the next frame unless that one changes too. Time is handed in, so that a stepped
// clock drives it as well as the real one.
namespace lumenfort::engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(int framesPerSecond = 60);

  void SetTargetFrameRate(int framesPerSecond);
  int TargetFrameRate() const { return framesPerSecond_; }
  Clock::duration FrameLength() const;

  // How long to sleep at `now` before the next frame is due. Called once a frame; a loop that fell behind
  // starts again from now rather than rushing to catch up. While resting, the frame comes once `dueIn`
  // has passed, the time until the game next has something to do by itself, or after kLongestRest; when
  // that is due at once (something runs every frame) it comes at the resting rate.
  Clock::duration WaitBeforeNextFrame(Clock::time_point now, Clock::duration dueIn = Clock::duration::zero());

  // Something that shows has changed: the next frame is drawn.
  void Invalidate() {
    if (Resting()) changedWhileResting_ = true;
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
  // The longest a resting loop sleeps without anything due: what the game polls rather than schedules
  // is seen at least this often.
  static constexpr std::chrono::seconds kLongestRest{1};

 private:
  int framesPerSecond_ = 60;
  Clock::time_point nextFrame_{};
  bool started_ = false;
  bool changed_ = true;
  bool changedWhileResting_ = false;
  int stillFrames_ = 0;
};

}  // namespace lumenfort::engine
