#include <cstdlib>
#include <filesystem>

#include "battle/hud/battle_hud_views.h"
#include "core/ui/screen_stage.h"

namespace lumenfort {
namespace {

ScreenRegistry HudScreens() {
  ScreenRegistry registry;
  AddBattleHudScreens(registry);
  return registry;
}

class BattleHudScreensTest : public ::testing::TestWithParam<ScreenCase> {};

// Every battle screen in every language and shape: no missing text or picture, no missing glyph, no text
// spilling out of its box, no button off the screen or too small to touch.
TEST_P(BattleHudScreensTest, EveryScreenShowsWhole) {
  EXPECT_EQ(FaultsOfEveryScreen(HudScreens(), GetParam()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, BattleHudScreensTest, ::testing::ValuesIn(EveryScreenCase()),
                         ScreenCaseName);

// With LUMENFORT_GALLERY_DIR set, a picture of every battle screen beside the others of the gallery.
TEST(BattleHudGallery, DrawsEveryScreen) {
  const GalleryOrder gallery = GalleryOrder::FromEnvironment();
  if (gallery.folder.empty()) GTEST_SKIP() << "LUMENFORT_GALLERY_DIR names no folder";
  ASSERT_EQ(gallery.fault, "");
  DrawGallery(HudScreens(), gallery);
}

}  // namespace
}  // namespace lumenfort
