/*
 * Drives a TimeController through simulated frames of 1/60 s and checks the time scale that held
 * keys leave in the world.
 */
#include "battle/stage/time_controller.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/random.h"
#include "engine/scene/world.h"

namespace lumenfort {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(TimeControllerTest, HeldKeysSlowDownSpeedUpAndReset) {
  ManualClock clock;
  Random random{1};
  engine::World world{clock, random};
  world.CreateNode("Time").AddComponent<TimeController>();
  // Sends the key events with the first frame and none with the rest, so a pressed key stays held
  // until a later call sends its release.
  auto frames = [&](int count, const engine::InputEvents& first = {}) {
    world.RunFrame(kFrame, first);
    for (int i = 1; i < count; ++i) world.RunFrame(kFrame);
  };
  frames(3);
  EXPECT_FLOAT_EQ(world.Time().timeScale, 1);
  // Ten held frames add 0.1, so 0.01 a frame; at that step the way from 1.1 down to 0 takes 110
  // frames, and the 200 below run well past it.
  frames(10, {engine::KeyChanged{'s', true}});
  EXPECT_NEAR(world.Time().timeScale, 1.1f, 1e-4f);
  frames(5, {engine::KeyChanged{'s', false}});
  EXPECT_NEAR(world.Time().timeScale, 1.1f, 1e-4f);
  // Held long enough, A stops the game and no further.
  frames(200, {engine::KeyChanged{'a', true}});
  EXPECT_FLOAT_EQ(world.Time().timeScale, 0);
  frames(1, {engine::KeyChanged{'a', false}, engine::KeyChanged{'d', true}});
  EXPECT_FLOAT_EQ(world.Time().timeScale, 1);
}

}  // namespace
}  // namespace lumenfort
