#include <cstdlib>
#include <filesystem>

#include "base/text.h"
#include "battle/hud/battle_hud_views.h"
#include "core/ui/screen_stage.h"
#include "engine/device/resolve_path.h"
#include "engine/device/window.h"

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
  const char* folder = std::getenv("LUMENFORT_GALLERY_DIR");
  if (!folder) GTEST_SKIP() << "LUMENFORT_GALLERY_DIR names no folder";
  const char* language = std::getenv("LUMENFORT_GALLERY_LANGUAGE");
  const char* size = std::getenv("LUMENFORT_GALLERY_SIZE");
  engine::Size pixels{1920, 1080};
  if (size && std::sscanf(size, "%dx%d", &pixels.width, &pixels.height) != 2) FAIL() << "not WxH: " << size;
  std::filesystem::create_directories(folder);
  ScreenDrawing drawing(pixels);
  const ScreenRegistry screens = HudScreens();
  for (const ScreenEntry& screen : screens.Entries()) {
    ScreenStageRig rig(language ? language : "zh_chs", pixels, drawing.renderer, drawing.textures,
                       drawing.text);
    rig.Open(screen);
    for (const std::string& fault : rig.Faults()) ADD_FAILURE() << screen.name << ": " << fault;
    std::string name = ToLower(screen.name);
    std::ranges::replace(name, ' ', '_');
    EXPECT_TRUE(engine::SavePng(rig.Shot(), std::filesystem::path(folder) / (name + ".png")));
  }
}

}  // namespace
}  // namespace lumenfort
