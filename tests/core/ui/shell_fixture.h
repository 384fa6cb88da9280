#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/installation.h"
#include "base/random.h"
#include "core/fake_controllers.h"
#include "core/ui/popup_layout.h"
#include "core/ui/shell_services.h"
#include "core/ui/shell_templates.h"
#include "core/ui/ui_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/theme.h"
#include "support/temporary_folder.h"

namespace lumenfort {

// The menu scene with its popup canvas, its controller and a manager, built from the real layout files
// and theme, with texts from a small table: "<table>:<key>" rows, tags under "tag:<key>".
class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    SetShell({.text = [this](TextTable table, std::string_view key) { return Look(table, key, false); },
              .tag = [this](TextTable table, std::string_view key) { return Look(table, key, true); },
              .language = [this] { return language; },
              .preferences = &preferences,
              .playSound = [this](std::string_view sound) { sounds.emplace_back(sound); },
              .userLevel = [this] { return userLevel; },
              .loginPhaseText = [this] { return loginPhase; },
              .openPublisherSettings = [this] { publisher.push_back("open"); },
              .closePublisherSettings = [this] { publisher.push_back("close"); },
              .screen = [this] { return screen; }});
    RegisterShellTemplates(world, loader);
    world.RegisterScene(std::string(kMenuScene), [this](engine::World& w) {
      engine::Node& canvas = w.CreateNode(std::string(kPopupCanvas));
      canvas.AddComponent<engine::ui::Canvas>();
      popupCanvas = &canvas;
      w.CreateNode("Controller").AddComponent<FakeMenu>();
      w.CreateNode("UI Manager").AddComponent<UIManager>();
    });
    world.LoadScene(kMenuScene);
    world.RunFrame(0);
    controller = world.FindComponent<FakeMenu>();
  }
  ~ShellTest() override { SetShell({}); }

  std::string Look(TextTable table, std::string_view key, bool isTag) const {
    static const char* const kTables[] = {"entity", "ui", "narrative", "vantoric"};
    const std::string name =
        (isTag ? std::string("tag") : kTables[static_cast<int>(table)]) + ":" + std::string(key);
    const auto found = texts.find(name);
    return found == texts.end() ? std::string() : found->second;
  }

  // Frames of real time; game time follows the world's time scale.
  void Frames(int count, float seconds = 0.02f) {
    for (int i = 0; i < count; ++i) world.RunFrame(seconds);
  }
  void Seconds(float seconds, float step = 0.02f) {
    for (float t = 0; t < seconds - step / 2; t += step) world.RunFrame(step);
  }

  template <typename T>
  T& Build(std::string_view file, std::string name) {
    return BuildScreen<T>(loader, file, std::move(name), *popupCanvas);
  }

  ManualClock clock;
  Random random{3};
  engine::World world{clock, random};
  TemporaryFolder folder;
  engine::Preferences preferences{folder.Path() / "preferences.json"};
  engine::ui::Theme theme = engine::ui::Theme::Load(AssetFolder() / "layouts/theme.xml");
  engine::ui::LayoutLoader loader{world, theme, AssetFolder() / "layouts",
                                  [](std::string_view) { return ""; }};

  std::map<std::string, std::string, std::less<>> texts = {
      {"ui:title_alert", "Notice"},
      {"ui:button_common_ok", "OK"},
      {"ui:button_common_yes", "Yes"},
      {"ui:button_common_no", "No"},
      {"ui:button_common_cancel", "Cancel"},
      {"ui:loading_loading", "Loading"},
      {"ui:message_avail_after_level", "From level {0}"}};
  std::string language = "en";
  std::vector<std::string> sounds;
  std::optional<int> userLevel;
  std::string loginPhase;
  std::vector<std::string> publisher;
  engine::ui::Vec2 screen{1920, 1080};

  engine::Node* popupCanvas = nullptr;
  FakeMenu* controller = nullptr;
};

}  // namespace lumenfort
