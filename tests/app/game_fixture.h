#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/drive/driver.h"
#include "app/drive/script.h"
#include "app/saves/home_start.h"
#include "app/saves/prepared_save.h"
#include "base/installation.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/theme.h"
#include "support/temporary_folder.h"

namespace lumenfort {

using saves::kGuestSignIn;
// From the start button of a new player, through consent, the story, the title's news and the server list, to
// the home screen.
inline const std::string kFirstStart = std::string(saves::kConsentAndStory) + R"(wait-for "Start Button"
wait 1
tap-if "Notice Enter Button"
wait 0.3
tap "Start Button"
wait-for "Dungeon Button"
wait 1
)";

// The whole game, headless, on a fresh save, driven by the scripted driver; a test may open a screen of
// its own, written as a layout, in place of the start scene.
class GameTest : public ::testing::Test {
 protected:
  static constexpr std::string_view kTestScene = "Test Scene";

  GameTest() = default;

  GameSetup HeadlessSetup() const {
    GameSetup setup{.headless = true, .seed = 5};
    setup.options.dataDir = folder.Path();
    setup.options.windowWidth = 1280;
    setup.options.windowHeight = 720;
    return setup;
  }

  // Replaces the scenes with one canvas holding the layout, and runs the frames that load it.
  void Open(std::string layout) {
    engine::World& world = driver.GetGame().World();
    world.RegisterScene(std::string(kTestScene), [this, layout](engine::World& w) {
      engine::Node& canvas = w.CreateNode("Canvas");
      canvas.AddComponent<engine::ui::Canvas>().scaler.match = 1;
      loader.LoadText(layout, "test.xml", canvas);
    });
    world.LoadScene(kTestScene);
    driver.Step();
    driver.Step();
  }

  // Runs a script and gives its failure, or the empty text when it passed.
  std::string Run(std::string_view script) {
    return driver.Run(drive::ParseScript(script), "test.journey").value_or("");
  }

  TemporaryFolder folder;
  std::ostringstream out;
  drive::Driver driver{HeadlessSetup(), out};
  engine::ui::Theme theme = engine::ui::Theme::Load(AssetFolder() / "layouts/theme.xml");
  engine::ui::LayoutLoader loader{driver.GetGame().World(), theme, AssetFolder() / "layouts",
                                  [](std::string_view key) { return std::string(key); }};
};

// The whole game, headless, on the prepared midgame save in a folder of its own, already on the home screen.
class MidgameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(saves::PlaceSave(folder.Path(), saves::SaveKind::kMidgame, 1, saves::BuildSaveCache()),
              std::nullopt);
    GameSetup setup{.headless = true, .seed = 1};
    setup.options.dataDir = folder.Path();
    driver.emplace(setup, out);
    ASSERT_EQ(Run(saves::kReachHome), std::nullopt) << out.str();
  }

  // Runs a script and gives its failure, or nothing when it passed.
  std::optional<std::string> Run(std::string_view script) {
    return driver->Run(drive::ParseScript(script), "test.journey");
  }

  TemporaryFolder folder;
  std::ostringstream out;
  std::optional<drive::Driver> driver;
};

}  // namespace lumenfort
