#include "engine/device/frame_pacer.h"

#include <algorithm>
#include <utility>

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

FramePacer::Clock::duration FramePacer::WaitBeforeNextFrame(Clock::time_point now, Clock::duration dueIn) {
  const Clock::duration frame =
      Resting() ? std::max(FrameLength(), std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(1.0 / kRestingFramesPerSecond)))
                : FrameLength();
  if (started_ && Resting() && dueIn > Clock::duration::zero()) {
    // Nothing runs every frame: sleep until the next thing due, and keep the resting rate after it.
    const Clock::duration wait = std::min<Clock::duration>(dueIn, kLongestRest);
    nextFrame_ = now + wait + frame;
    return wait;
  }
  if (!started_) {
    started_ = true;
    nextFrame_ = now + frame;
    return Clock::duration::zero();
  }
  if (now < nextFrame_) {
    // A frame due later than one frame from now was set while resting: the full rate is back.
    nextFrame_ = std::min(nextFrame_, now + frame);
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
  stillFrames_ = std::exchange(changedWhileResting_, false) ? kStillFramesBeforeRest - 1 : 0;
  return true;
}

void FramePacer::Wake() {
  if (Resting()) started_ = false;
  stillFrames_ = 0;
  changedWhileResting_ = false;
}

}  // namespace lumenfort::engine
