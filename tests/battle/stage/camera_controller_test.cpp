/*
 * Measures how long a CameraController keeps the map hidden, in a world stepped by hand at sixty
 * frames a second. ShownAfter plays a list of darkenings against real time and reports when the
 * hiding ended; one test runs a table through it, the other combines it with direct calls around a
 * pause. One camera serves a whole test, so what a case leaves running is still there for the
 * next.
 */
#include "battle/stage/camera_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "base/random.h"
#include "engine/scene/world.h"

namespace lumenfort {
namespace {

constexpr float kFrame = 1.0f / 60;

// One area skill's darkening, at a moment of real time: the map hides, and a length is asked for; a
// length alone is what an effect without its asset asks.
struct Darkening {
  float at = 0;
  float length = 1;
  bool hides = true;
};

class CameraControllerTest : public ::testing::Test {
 protected:
  CameraControllerTest() : camera(world.CreateNode("Camera").AddComponent<CameraController>()) {
    world.RunFrame(kFrame);
  }

  // Runs the darkenings at the speed and gives the real seconds from the first of them until the map
  // shows again, or nothing when it still hides after `limit` seconds.
  std::optional<float> ShownAfter(const std::vector<Darkening>& darkenings, float speed, float limit = 20) {
    world.SetTimeScale(speed);
    std::size_t next = 0;
    for (float t = 0; t < limit; t += kFrame) {
      // Half a frame of slack lets a request fall on its nearest frame although t gathers rounding
      // error: one at 0.5 is made on the thirtieth step, not a frame late.
      while (next < darkenings.size() && darkenings[next].at <= t + kFrame / 2) {
        if (darkenings[next].hides) camera.HideBackground();
        camera.ShowBackgroundAfter(darkenings[next].length);
        ++next;
      }
      world.RunFrame(kFrame);
      // Showing counts only once every request has been made, or a gap between two darkenings
      // would end the measure early. The frame just run is part of the time.
      if (next == darkenings.size() && !camera.IsHiding()) return t + kFrame;
    }
    return std::nullopt;
  }

  // The order of these members matters: the world is built from the clock and the random source,
  // and the camera lives in the world.
  ManualClock clock;
  Random random{1};
  engine::World world{clock, random};
  CameraController& camera;
};

TEST_F(CameraControllerTest, TheMapComesBackWhenTheLongestDarknessAskedForHasRun) {
  struct Case {
    const char* what;
    std::vector<Darkening> darkenings;
    float speed;
    float shownAfter;
  };
  std::vector<Darkening> howls;
  // The last howl comes at about 4.8 seconds, so the map is due back at about 5.8.
  for (float at = 0; at < 5; at += 0.3f) howls.push_back({at, 1});
  const Case cases[] = {
      {"one area skill", {{0, 1}}, 1, 1},
      {"a second one half a second later stretches it", {{0, 1}, {0.5f, 1}}, 1, 1.5f},
      {"a shorter one during a darkness leaves it be", {{0, 1.3f}, {0.5f, 0.5f}}, 1, 1.3f},
      {"at double speed it runs on the battle's time", {{0, 1}}, 2, 0.5f},
      {"a darkness of no length still ends", {{0, 0}}, 1, 0},
      {"skills cast over and over end a second after the last", howls, 1, howls.back().at + 1},
  };
  for (const Case& c : cases) {
    const std::optional<float> shown = ShownAfter(c.darkenings, c.speed);
    ASSERT_TRUE(shown) << c.what << ": the map never came back";
    EXPECT_NEAR(*shown, c.shownAfter, 2.5f * kFrame) << c.what;
    // Gives the fade after one case time to run before the next case starts.
    for (int i = 0; i < 60; ++i) world.RunFrame(kFrame);
  }
  EXPECT_EQ(ShownAfter({{0, 1, false}}, 1, 0.5f), kFrame) << "asking for a length alone hides nothing";
}

TEST_F(CameraControllerTest, APausedBattleKeepsItsDarknessAndTheDarknessFadesInAndOut) {
  camera.HideBackground();
  camera.ShowBackgroundAfter(1);
  for (float t = 0; t < CameraController::kDarkenSeconds + kFrame; t += kFrame) world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(camera.Darkness(), 1) << "the stage is fully dark soon after the skill";
  world.SetTimeScale(0);
  // Five real seconds, well past the one second asked for, so a darkness counted in real time
  // would have ended here.
  for (int i = 0; i < 300; ++i) world.RunFrame(kFrame);
  EXPECT_TRUE(camera.IsHiding()) << "a pause holds the darkness";
  world.SetTimeScale(1);
  // With no darkenings to play, this just waits for the hiding already under way.
  const std::optional<float> shown = ShownAfter({}, 1);
  ASSERT_TRUE(shown);
  EXPECT_NEAR(*shown, 1 - CameraController::kDarkenSeconds, 3 * kFrame) << "then the rest of it runs";
  EXPECT_GT(camera.Darkness(), 0) << "the map fades back rather than cutting in";
  for (float t = 0; t < CameraController::kBrightenSeconds + kFrame; t += kFrame) world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(camera.Darkness(), 0);
}

}  // namespace
}  // namespace lumenfort
