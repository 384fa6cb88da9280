#include <gtest/gtest.h>

#include <cstdlib>

#include "base/text.h"
#include "core/ui/screen_stage.h"
#include "engine/device/resolve_path.h"
#include "engine/device/window.h"
#include "screens/characters/character_screens.h"
#include "screens/home/home_screens.h"
#include "screens/home/summon/summon_screens.h"
#include "screens/modes/dungeon/dungeon_screens.h"

namespace lumenfort {
namespace {

// Every screen of the menu opened with its sample data in every language and shape, checked as the shell's
// screens are: no missing text or picture, no missing glyph, no spilling text, no button off the screen.
// With LUMENFORT_GALLERY_DIR set, each picture is also written there.
class MenuScreensTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MenuScreensTest, EveryScreenShowsWhole) {
  ScreenRegistry registry;
  AddHomeScreens(registry);
  AddSummonScreens(registry);
  AddCharacterScreens(registry);
  AddDungeonScreens(registry);
  for (const ScreenShape& shape : kScreenShapes) {
    engine::Window window(engine::WindowOptions{.title = "screens", .size = shape.pixels, .headless = true});
    engine::TextureStore textures{window.GetRenderer(), engine::JoinUnder(AssetFolder())};
    engine::Text text{window.GetRenderer(), engine::FindSystemFonts()};
    for (const ScreenEntry& screen : registry.Entries()) {
      ScreenStageRig rig(GetParam(), shape.pixels, window.GetRenderer(), textures, text);
      rig.Open(screen);
      EXPECT_EQ(rig.Faults(), std::vector<std::string>{}) << screen.name << " at " << shape.name;
      if (const char* folder = std::getenv("LUMENFORT_GALLERY_DIR")) {
        std::string name = ToLower(screen.name);
        std::ranges::replace(name, ' ', '_');
        std::filesystem::create_directories(folder);
        engine::SavePng(rig.Shot(), std::filesystem::path(folder) /
                                        (name + "_" + GetParam() + "_" + shape.name + ".png"));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuScreensTest, ::testing::ValuesIn(kScreenLanguages),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace lumenfort
