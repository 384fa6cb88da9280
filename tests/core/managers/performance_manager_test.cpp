/*
 * Checks the battle resolution and the frame rate cap that PerformanceManager derives from the
 * screen and from a 30-second count of frames. AdjustDPIAndFramerate applies the battle settings
 * and begins the count; ResetDPIAndFramerate or a return to the menu brings back 30 frames a
 * second.
 */
#include "core/managers/performance_manager.h"

#include "core/core_fixture.h"

namespace lumenfort {
namespace {

TEST_F(CoreTest, ADenseTallScreenFightsAt1080Lines) {
  Load(kMenuSceneName);
  PerformanceManager& performance = *PerformanceManager::Instance();
  EXPECT_EQ(OptionManager::Instance()->TargetDPI(), 240);
  EXPECT_EQ(performance.CurrentHeight(), 1080);
  // Scaling 2960 lines by 240/480 would leave 1480, so the limit of 1080 decides. The width keeps
  // the aspect ratio: 1440 * 1080 / 2960 = 525.4, passed to the screen as 525.
  EXPECT_NEAR(performance.CurrentWidth(), 525.4f, 0.05f);
  performance.AdjustDPIAndFramerate();
  ASSERT_EQ(screen.resolutions.size(), 1u);
  EXPECT_EQ(screen.resolutions[0], std::make_pair(525, 1080));
  EXPECT_EQ(world.TargetFrameRate(), 60);
  performance.ResetDPIAndFramerate();
  EXPECT_EQ(screen.resolutions.back(), std::make_pair(1440, 2960));
  EXPECT_EQ(world.TargetFrameRate(), 30);
}

TEST_F(CoreTest, AScreenAtTheTargetDensityKeepsItsSize) {
  // A density of 160 has 160 as its default target, so there is nothing to scale and the width is
  // never worked out.
  screen.dpi = 160;
  Load(kMenuSceneName);
  PerformanceManager::Instance()->AdjustDPIAndFramerate();
  EXPECT_TRUE(screen.resolutions.empty());
  EXPECT_EQ(PerformanceManager::Instance()->CurrentWidth(), PerformanceManager::kUnmeasured);
}

TEST_F(CoreTest, FramesMeasuredIn30SecondsGiveTheCap) {
  // The limits are averages over 30 s: 1350 frames are 45 a second and 3450 are 115.
  for (const auto& [frames, cap] : {std::pair{0, 30}, {1349, 30}, {1350, 60}, {3449, 60}, {3450, 120}})
    EXPECT_EQ(FrameRateCapFor(frames), cap) << frames;
}

TEST_F(CoreTest, ASlowBattleLowersTheCapForGood) {
  Load(kBattleSceneName);
  // 1/32 is exact in binary, so 960 frames add up to 30 s without rounding error and the
  // measurement ends on the last one.
  constexpr float kFrame = 1.0f / 32;  // 960 frames in 30 s, below what 60 needs
  // The second round shows that the lowered cap still holds when another battle starts.
  for (int battle = 0; battle < 2; ++battle) {
    PerformanceManager::Instance()->AdjustDPIAndFramerate();
    Frames(960, kFrame);
    EXPECT_EQ(world.TargetFrameRate(), 30);
    EXPECT_EQ(preferences->GetInt("frame_rate_cap"), 30);
    EXPECT_EQ(PerformanceManager::Instance()->FrameRateCap(), 30);
  }
}

TEST_F(CoreTest, LeavingTheBattleEndsTheMeasurementWithoutAResult) {
  Load(kBattleSceneName);
  PerformanceManager::Instance()->AdjustDPIAndFramerate();
  // Ten seconds of battle, then 30 in the menu: had the count gone on, it would have finished and
  // stored a cap.
  Frames(320, 1.0f / 32);
  SceneChangeManager::Instance()->LoadOutGame(false, false);
  Frames(960, 1.0f / 32);
  EXPECT_FALSE(preferences->Has("frame_rate_cap"));
  EXPECT_EQ(world.TargetFrameRate(), 30);
  EXPECT_EQ(PerformanceManager::Instance()->FrameRateCap(), 60);
}

}  // namespace
}  // namespace lumenfort
