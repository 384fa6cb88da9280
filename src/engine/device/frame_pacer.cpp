#include "engine/device/frame_pacer.h"

#include <algorithm>

namespace lumenfort::engine {

FramePacer::FramePacer(int framesPerSecond) {
  SetTargetFrameRate(framesPerSecond);
}

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
  framesPerSecond_ = std::clamp(framesPerSecond, 1, 1000);
}

FramePacer::Clock::duration FramePacer::FrameLength() const {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond_));
}

FramePacer::Clock::duration FramePacer::WaitBeforeNextFrame(Clock::time_point now) {
  const Clock::duration frame =
      Resting() ? std::max(FrameLength(), std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(1.0 / kRestingFramesPerSecond)))
                : FrameLength();
  if (!started_) {
    started_ = true;
    nextFrame_ = now + frame;
    return Clock::duration::zero();
  }
  if (now < nextFrame_) {
    const Clock::duration wait = nextFrame_ - now;
    nextFrame_ += frame;
    return wait;
  }
  // Late: a frame that is more than one frame late gives up on the old schedule.
  nextFrame_ = now - nextFrame_ >= frame ? now + frame : nextFrame_ + frame;
  return Clock::duration::zero();
}

bool FramePacer::TakeDraw(bool minimised) {
  if (minimised || !changed_) {
    stillFrames_ = std::min(stillFrames_ + 1, kStillFramesBeforeRest);
    return false;
  }
  changed_ = false;
  stillFrames_ = 0;
  return true;
}

void FramePacer::Wake() {
  if (Resting()) started_ = false;
  stillFrames_ = 0;
}

}  // namespace lumenfort::engine
