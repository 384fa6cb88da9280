#include "engine/time/routine.h"

#include <gmock/gmock.h>

#include <limits>
#include <vector>

#include "base/log.h"
#include "engine/world_fixture.h"

namespace lumenfort::engine {
namespace {

using ::testing::ElementsAre;

class RoutineTest : public WorldTest {
 protected:
  // Notes each wait as it ends, with the frame it ended in.
  Routine Steps(std::vector<Wait> waits) {
    log.push_back("begin");
    for (const Wait& wait : waits) {
      co_await wait;
      log.push_back("frame " + std::to_string(world.Time().frameCount));
    }
    log.push_back("done");
  }

  Node& owner = world.CreateNode("Owner");
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  const RoutineHandle routine = owner.StartRoutine(Steps({NextFrame()}));
  EXPECT_THAT(log, ElementsAre("begin"));
  EXPECT_TRUE(world.GetRoutines().IsRunning(routine));
  Frames(2);
  EXPECT_THAT(log, ElementsAre("begin", "frame 1", "done"));
  EXPECT_FALSE(world.GetRoutines().IsRunning(routine));
  EXPECT_EQ(world.GetRoutines().Count(), 0);
}

TEST_F(RoutineTest, WaitsEndOnTheirOwnClocks) {
  world.SetTimeScale(2);
  owner.StartRoutine(Steps({Seconds(0.5f), RealSeconds(0.5f), NextFixedStep(), EndOfFrame(), NextFrame()}));
  // 0.1 s of real time is 0.1 s of game time here: a frame holds at most that much.
  Frames(5, 0.05f);
  EXPECT_THAT(log, ElementsAre("begin", "frame 5"));
  world.SetTimeScale(0);
  Frames(9, 0.05f);
  EXPECT_THAT(log, ElementsAre("begin", "frame 5"));
  Frames(1, 0.05f);
  EXPECT_THAT(log, ElementsAre("begin", "frame 5", "frame 15"));
  Frames(1, 0.05f);  // no fixed step at scale 0
  world.SetTimeScale(1);
  Frames(1);
  // The fixed step, that frame's end, and the next frame.
  Frames(1);
  EXPECT_THAT(log, ElementsAre("begin", "frame 5", "frame 15", "frame 17", "frame 17", "frame 18", "done"));
}

TEST_F(RoutineTest, AwaitingARoutineGoesOnWhenItEnds) {
  const auto outer = [&](Routine inner) -> Routine {
    co_await std::move(inner);
    log.push_back("outer " + std::to_string(world.Time().frameCount));
  };
  owner.StartRoutine(outer(Steps({})));
  owner.StartRoutine(outer(Steps({NextFrame(), NextFrame()})));
  EXPECT_THAT(log, ElementsAre("begin", "done", "outer 0", "begin"));
  Frames(2);
  EXPECT_THAT(log, ElementsAre("begin", "done", "outer 0", "begin", "frame 1", "frame 2", "done", "outer 2"));

  // Stopping the outer routine stops the one it awaits.
  const RoutineHandle stopped = owner.StartRoutine(outer(Steps({NextFrame()})));
  owner.StopRoutine(stopped);
  EXPECT_EQ(world.GetRoutines().Count(), 0);
}

TEST_F(RoutineTest, StopsSinglyByOwnerAndFromInside) {
  RoutineHandle self;
  const auto stopsItself = [&]() -> Routine {
    co_await NextFrame();
    owner.StopRoutine(self);
    log.push_back("still in the step");
    co_await NextFrame();
    log.push_back("never");
  };
  self = owner.StartRoutine(stopsItself());
  const RoutineHandle single = owner.StartRoutine(Steps({NextFrame()}));
  owner.StopRoutine(single);
  auto& component = owner.AddComponent<Recorder>(log, "c");
  component.StartRoutine(Steps({NextFrame()}));
  const RoutineHandle kept = owner.StartRoutine(Steps({Seconds(10)}));
  component.StopAllRoutines();
  log.clear();
  Frames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "still in the step"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "done"), 0);
  EXPECT_TRUE(world.GetRoutines().IsRunning(kept));
  EXPECT_EQ(world.GetRoutines().Count(), 1);
}

TEST_F(RoutineTest, AFailingRoutineEndsAndTheFrameGoesOn) {
  const auto fails = [&]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("no such wave");
  };
  const Log::Capture capture;
  owner.StartRoutine(fails());
  owner.StartRoutine(Steps({NextFrame(), NextFrame()}));
  Frames(2);
  EXPECT_THAT(capture.Text(), ::testing::HasSubstr("no such wave"));
  EXPECT_THAT(log, ElementsAre("begin", "frame 1", "frame 2", "done"));
  EXPECT_EQ(world.GetRoutines().Count(), 0);
}

TEST_F(RoutineTest, EndsWithItsOwner) {
  Node& child = world.CreateNode("Child", &owner);
  auto& component = child.AddComponent<Recorder>(log, "c");
  const RoutineHandle byNode = child.StartRoutine(Steps({Seconds(1)}));
  const RoutineHandle byComponent = component.StartRoutine(Steps({Seconds(1)}));
  component.SetEnabled(false);  // disabling a component does not stop its routines
  EXPECT_TRUE(world.GetRoutines().IsRunning(byComponent));

  owner.SetActive(false);
  EXPECT_FALSE(world.GetRoutines().IsRunning(byNode));
  EXPECT_FALSE(world.GetRoutines().IsRunning(byComponent));
  EXPECT_FALSE(child.StartRoutine(Steps({})));  // refused on an inactive node

  owner.SetActive(true);
  const RoutineHandle again = component.StartRoutine(Steps({Seconds(1)}));
  component.Destroy();
  EXPECT_FALSE(world.GetRoutines().IsRunning(again));

  // A routine that destroys its own node finishes its step.
  const auto destroysOwner = [&]() -> Routine {
    co_await NextFrame();
    owner.Destroy();
    log.push_back("after destroy");
    co_await NextFrame();
    log.push_back("never");
  };
  child.StartRoutine(destroysOwner());
  log.clear();
  Frames(3);
  EXPECT_THAT(log, ElementsAre("after destroy", "c:destroyed"));
  EXPECT_EQ(world.GetRoutines().Count(), 0);
}

// How long a still screen may sleep: until the first wait for seconds ends, on its own clock, and not at all
// while a routine waits for the next frame or step.
TEST_F(RoutineTest, TellsWhenTheFirstWaitEnds) {
  const double kNever = std::numeric_limits<double>::infinity();
  const struct {
    float scale;
    std::vector<Wait> waits;  // each in a routine of its own
    double due;
  } cases[] = {
      {1, {}, kNever},
      {1, {Seconds(2), RealSeconds(3)}, 2},
      {0.5f, {Seconds(2), RealSeconds(3)}, 3},
      {4, {Seconds(2)}, 0.5},
      {0, {Seconds(2)}, kNever},
      {1, {Seconds(2), NextFrame()}, 0},
      {1, {Seconds(2), NextFixedStep()}, 0},
  };
  for (const auto& test : cases) {
    world.SetTimeScale(test.scale);
    for (const Wait& wait : test.waits) owner.StartRoutine(Steps({wait}));
    EXPECT_DOUBLE_EQ(world.SecondsUntilDue(), test.due) << "scale " << test.scale;
    world.GetRoutines().StopAll(owner);
  }
  world.SetTimeScale(1);
  const RoutineHandle stopped = owner.StartRoutine(Steps({NextFrame()}));
  owner.StartRoutine(Steps({Seconds(1)}));
  world.GetRoutines().Stop(stopped);
  Frames(10);  // a fifth of a second
  EXPECT_NEAR(world.SecondsUntilDue(), 0.8, 1e-6) << "a stopped routine is not waited for";
}

}  // namespace
}  // namespace lumenfort::engine
