/*
 * Checks how a frame turns real time into game time, fixed steps, updates and waits, and in which
 * order its phases run. Most tests count steps and updates on a component in the world and compare
 * them with the time passed in. Game time is real time multiplied by the scale and then capped per
 * frame, and fixed steps fall on multiples of 0.02 s of it, the first at 0.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/time/routine.h"
#include "engine/world_fixture.h"

namespace lumenfort::engine {
namespace {

class StepCounter : public Component {
 public:
  int steps = 0;
  int updates = 0;

 protected:
  void OnFixedStep() override { ++steps; }
  void OnUpdate() override { ++updates; }
};

class FrameTest : public WorldTest {
 protected:
  // The flag is held by reference across the wait, so it must outlive the routine.
  static Routine WaitThenNote(float seconds, bool& waited) {
    co_await Seconds(seconds);
    waited = true;
  }

  StepCounter& counter = world.CreateNode("Counter").AddComponent<StepCounter>();
};

TEST_F(FrameTest, TheTimeScaleChangesTheNumberOfFixedStepsNotTheirLength) {
  struct Case {
    float scale;
    float realSeconds;
    float frameSeconds;
    int steps;
  };
  // Steps are the game time divided by 0.02, rounded down, plus the one at 0. For 0.25 s that is
  // 12 + 1 = 13; at scale 1.5, 2 s give 3 s of game time and 150 + 1 = 151. At scale 0 not even
  // the first step runs.
  const Case cases[] = {
      {1, 0.25f, 1.0f / 60, 13}, {1, 1, 0.05f, 51},     {1, 3, 0.1f, 151},        {1, 3, 0.02f, 151},
      {2, 1.5f, 0.05f, 151},     {1.5f, 2, 0.05f, 151}, {1.5f, 1, 1.0f / 30, 76}, {0, 1, 0.05f, 0},
  };
  for (const Case& test : cases) {
    // Each case gets a fresh world, hiding the fixture's, so that time and steps start from 0.
    ManualClock clock;
    Random random;
    World world(clock, random);
    auto& counter = world.CreateNode("Counter").AddComponent<StepCounter>();
    world.SetTimeScale(test.scale);
    // Rounded, since a quotient such as 0.25 / (1 / 60) may fall just below 15 and lose a frame
    // when cut.
    const int frames = static_cast<int>(std::lround(test.realSeconds / test.frameSeconds));
    for (int i = 0; i < frames; ++i) world.RunFrame(test.frameSeconds);
    EXPECT_EQ(counter.steps, test.steps) << "scale " << test.scale << " over " << test.realSeconds << " s";
    EXPECT_EQ(counter.updates, frames);
    EXPECT_EQ(world.Time().fixedDelta, kFixedStepSeconds);
  }
}

TEST_F(FrameTest, AFrameIsAtMostATenthOfASecondOfGameTime) {
  world.SetTimeScale(2);
  // Scaled, this would be 1 s of game time; the cap cuts it to 0.1, while real time keeps the full
  // 0.5.
  world.RunFrame(0.5f);
  EXPECT_FLOAT_EQ(world.Time().delta, kMaxFrameSeconds);
  EXPECT_FLOAT_EQ(world.Time().realDelta, 0.5f);
  EXPECT_FLOAT_EQ(world.Time().time, kMaxFrameSeconds);
  EXPECT_DOUBLE_EQ(world.Time().realTime, 0.5);
  EXPECT_EQ(counter.steps, 6);  // at 0, 0.02, ... 0.1

  world.SetTimeScale(0);
  world.RunFrame(0.25f);
  // Adds nothing to real time, which stays at 0.5 + 0.25, but still counts as a frame and gives an
  // update.
  world.RunFrame(-1);  // a clock that went back
  EXPECT_EQ(world.Time().delta, 0);
  EXPECT_FLOAT_EQ(world.Time().time, kMaxFrameSeconds);
  EXPECT_DOUBLE_EQ(world.Time().realTime, 0.75);
  EXPECT_EQ(world.Time().frameCount, 3);
  EXPECT_EQ(counter.steps, 6);
  EXPECT_EQ(counter.updates, 3);
}

// After a week of game time a frame still adds its tenth of a second and reaches its fixed steps, and a wait
// for seconds still ends: summed in single precision, the steps stopped moving after six days and the
// frame never ended.
TEST_F(FrameTest, AWeekOfGameTimeStillStepsAndWaits) {
  // Ten frames to the second for seven days, 6,048,000 in all.
  constexpr int kWeekOfFrames = 7 * 24 * 3600 * 10;
  for (int frame = 0; frame < kWeekOfFrames; ++frame) world.RunFrame(kMaxFrameSeconds);
  const double weekStart = world.Time().time;
  EXPECT_NEAR(weekStart, kWeekOfFrames * double{kMaxFrameSeconds}, 1);
  const int stepsBefore = counter.steps;
  bool waited = false;
  counter.StartRoutine(WaitThenNote(0.5f, waited));
  for (int frame = 0; frame < 10; ++frame) world.RunFrame(kMaxFrameSeconds);
  EXPECT_NEAR(world.Time().time - weekStart, 1, 1e-6);
  // One second holds 50 steps. The extra one at 0 belongs to the start of the world, not to this
  // stretch.
  EXPECT_EQ(counter.steps - stepsBefore, 50);
  EXPECT_TRUE(waited);
}

TEST_F(FrameTest, PhasesRunInOrder) {
  world.SetInputHandler(
      [&](const InputEvents& input) { log.push_back("input " + std::to_string(input.size())); });
  world.SetPoseHandler([&] { log.push_back("pose"); });
  world.SetDrawHandler([&] { log.push_back("draw"); });
  world.CreateNode("Recorder").AddComponent<Recorder>(log, "r");
  log.clear();
  // Steps at 0, 0.02 and 0.04 make three in this frame, between the start and the single update.
  world.RunFrame(0.04f, {BackKey{}});
  EXPECT_THAT(log, ::testing::ElementsAre("input 1", "r:started", "r:fixed", "r:fixed", "r:fixed", "r:update",
                                          "pose", "r:late", "draw", "r:end"));
  world.SetTargetFrameRate(30);
  EXPECT_EQ(world.TargetFrameRate(), 30);
}

}  // namespace
}  // namespace lumenfort::engine
