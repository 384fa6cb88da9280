#include <gtest/gtest.h>

#include "core/ui/screen_stage.h"
#include "sdk/ui/sdk_screens.h"

namespace lumenfort::sdk {
namespace {

class SdkScreensTest : public ::testing::TestWithParam<ScreenShape> {};

// Every sign-in screen, in every language, shows whole: no missing text, glyph or picture, nothing
// spilling out of its box or off the screen.
TEST_P(SdkScreensTest, EveryScreenShowsWholeInEveryLanguage) {
  ScreenDrawing drawing(GetParam().pixels);
  ScreenRegistry screens;
  AddSdkScreens(screens);
  for (const std::string& language : kScreenLanguages)
    for (const ScreenEntry& screen : screens.Entries()) {
      ScreenStageRig rig(language, GetParam().pixels, drawing.renderer, drawing.textures, drawing.text);
      rig.Open(screen);
      EXPECT_EQ(rig.Faults(), std::vector<std::string>{}) << screen.name << " " << language;
      if (const char* folder = std::getenv("LUMENFORT_GALLERY_DIR"); folder && language == "zh_chs") {
        engine::SavePng(rig.Shot(), std::filesystem::path(folder) /
                                        (PictureName(screen.name) + "_" + GetParam().name + ".png"));
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SdkScreensTest, ::testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lumenfort::sdk
