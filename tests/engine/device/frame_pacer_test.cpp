#include "engine/device/frame_pacer.h"

#include <gtest/gtest.h>

namespace lumenfort::engine {
namespace {

using std::chrono::milliseconds;

TEST(FramePacerTest, WaitsForTheNextFrameAndStartsAgainWhenFarBehind) {
  FramePacer pacer(50);  // 20 ms frames
  const FramePacer::Clock::time_point start{};
  const struct {
    int at;    // ms since start when the loop asks
    int wait;  // ms it should sleep
  } frames[] = {
      {0, 0},    // first frame at once; next due at 20
      {5, 15},   // early: sleep until 20; next due at 40
      {45, 0},   // a little late: keeps the schedule, next due at 60
      {50, 10},  // next due at 80
      {200, 0},  // far behind: starts again, next due at 220
      {210, 10},
  };
  for (const auto& frame : frames) {
    EXPECT_EQ(
        std::chrono::duration_cast<milliseconds>(pacer.WaitBeforeNextFrame(start + milliseconds(frame.at))),
        milliseconds(frame.wait))
        << frame.at;
  }
}

TEST(FramePacerTest, DrawsOnlyChangedFramesAndNothingWhileMinimised) {
  FramePacer pacer;
  EXPECT_TRUE(pacer.TakeDraw(false));  // the first frame
  EXPECT_FALSE(pacer.TakeDraw(false));
  pacer.Invalidate();
  EXPECT_FALSE(pacer.TakeDraw(true));
  EXPECT_FALSE(pacer.TakeDraw(true));
  EXPECT_TRUE(pacer.TakeDraw(false));  // the change waited for the restore
  EXPECT_FALSE(pacer.TakeDraw(false));
}

// Still frames slow the loop down to the resting rate; a change or the player's input brings it back at
// once.
TEST(FramePacerTest, RestsAfterStillFramesUntilAChangeOrInput) {
  FramePacer pacer(50);  // 20 ms frames
  FramePacer::Clock::time_point now{};
  const auto wait = [&] {
    const auto slept = std::chrono::duration_cast<milliseconds>(pacer.WaitBeforeNextFrame(now));
    now += slept;
    return slept;
  };
  wait();
  EXPECT_TRUE(pacer.TakeDraw(false));
  for (int frame = 0; frame < FramePacer::kStillFramesBeforeRest; ++frame) {
    EXPECT_FALSE(pacer.Resting());
    EXPECT_EQ(wait(), milliseconds(20));
    EXPECT_FALSE(pacer.TakeDraw(false));
  }
  EXPECT_TRUE(pacer.Resting());
  wait();
  EXPECT_EQ(wait(), milliseconds(100));
  pacer.Wake();  // input: the next frame comes at once, then the full rate again
  EXPECT_FALSE(pacer.Resting());
  EXPECT_EQ(wait(), milliseconds(0));
  EXPECT_EQ(wait(), milliseconds(20));
  for (int frame = 0; frame < FramePacer::kStillFramesBeforeRest; ++frame) pacer.TakeDraw(true);
  EXPECT_TRUE(pacer.Resting()) << "a minimised window rests as well";
  pacer.Invalidate();
  EXPECT_FALSE(pacer.Resting());
  EXPECT_FALSE(pacer.TakeDraw(true));
}

// Resting, the loop sleeps until something is due, at most a second; one change, a timer's tick, wakes it
// for a single frame at the full rate, two in a row for good.
TEST(FramePacerTest, RestsUntilSomethingIsDueAndAgainAfterATick) {
  FramePacer pacer(50);  // 20 ms frames
  FramePacer::Clock::time_point now{};
  const auto wait = [&](int dueMs) {
    const auto slept =
        std::chrono::duration_cast<milliseconds>(pacer.WaitBeforeNextFrame(now, milliseconds(dueMs)));
    now += slept;
    return slept.count();
  };
  const auto rest = [&] {
    while (!pacer.Resting()) {
      wait(0);
      pacer.TakeDraw(false);
    }
  };
  wait(0);
  pacer.TakeDraw(false);
  rest();
  EXPECT_EQ(wait(350), 350);
  EXPECT_EQ(wait(5000), 1000) << "what is polled is seen at least once a second";
  EXPECT_EQ(wait(0), 100) << "something runs every frame: the resting rate";
  EXPECT_EQ(wait(30), 30);

  pacer.Invalidate();
  EXPECT_TRUE(pacer.TakeDraw(false));
  EXPECT_FALSE(pacer.Resting());
  EXPECT_EQ(wait(500), 20);
  EXPECT_FALSE(pacer.TakeDraw(false));
  EXPECT_TRUE(pacer.Resting()) << "a single change rests again after one still frame";
  EXPECT_EQ(wait(500), 500);

  pacer.Invalidate();
  EXPECT_TRUE(pacer.TakeDraw(false));
  wait(500);
  pacer.Invalidate();
  EXPECT_TRUE(pacer.TakeDraw(false));
  wait(500);
  EXPECT_FALSE(pacer.TakeDraw(false));
  EXPECT_FALSE(pacer.Resting()) << "a screen that moves keeps the full rate";
  EXPECT_EQ(wait(500), 20);
}

TEST(FramePacerTest, KeepsTheRateWithinReason) {
  FramePacer pacer;
  pacer.SetTargetFrameRate(30);
  EXPECT_EQ(pacer.TargetFrameRate(), 30);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(pacer.FrameLength()).count(), 33333);
  pacer.SetTargetFrameRate(0);
  EXPECT_EQ(pacer.TargetFrameRate(), 1);
}

}  // namespace
}  // namespace lumenfort::engine
