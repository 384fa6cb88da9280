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

// A headless window of one size with its renderer, pictures and fonts.
struct Drawing {
  explicit Drawing(engine::Size pixels)
      : window(engine::WindowOptions{.title = "battle", .size = pixels, .headless = true}) {}
  engine::Window window;
  engine::Renderer& renderer = window.GetRenderer();
  engine::TextureStore textures{renderer, engine::JoinUnder(AssetFolder())};
  engine::Text text{renderer, engine::FindSystemFonts()};
};

struct Case {
  std::string language;
  ScreenShape shape;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.language << " " << c.shape.name; }
};

std::vector<Case> EveryCase() {
  std::vector<Case> cases;
  for (const std::string& language : kScreenLanguages)
    for (const ScreenShape& shape : kScreenShapes) cases.push_back({language, shape});
  return cases;
}

class BattleHudScreensTest : public ::testing::TestWithParam<Case> {};

// Every battle screen in every language and shape: no missing text or picture, no missing glyph, no text
// spilling out of its box, no button off the screen or too small to touch.
TEST_P(BattleHudScreensTest, EveryScreenShowsWhole) {
  Drawing drawing(GetParam().shape.pixels);
  const ScreenRegistry screens = HudScreens();
  for (const ScreenEntry& screen : screens.Entries()) {
    ScreenStageRig rig(GetParam().language, GetParam().shape.pixels, drawing.renderer, drawing.textures,
                       drawing.text);
    rig.Open(screen);
    EXPECT_EQ(rig.Faults(), std::vector<std::string>{}) << screen.name;
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, BattleHudScreensTest, ::testing::ValuesIn(EveryCase()),
                         [](const auto& info) { return info.param.language + "_" + info.param.shape.name; });

// With LUMENFORT_GALLERY_DIR set, a picture of every battle screen beside the others of the gallery.
TEST(BattleHudGallery, DrawsEveryScreen) {
  const char* folder = std::getenv("LUMENFORT_GALLERY_DIR");
  if (!folder) GTEST_SKIP() << "LUMENFORT_GALLERY_DIR names no folder";
  const char* language = std::getenv("LUMENFORT_GALLERY_LANGUAGE");
  const char* size = std::getenv("LUMENFORT_GALLERY_SIZE");
  engine::Size pixels{1920, 1080};
  if (size && std::sscanf(size, "%dx%d", &pixels.width, &pixels.height) != 2) FAIL() << "not WxH: " << size;
  std::filesystem::create_directories(folder);
  Drawing drawing(pixels);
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
