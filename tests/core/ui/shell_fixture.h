/*
 * Builds a small running copy of the menu scene for the interface tests, with fakes where the real
 * program would reach outside. The constructor wires services and shell hooks, registers and loads
 * the scene, then runs one frame of zero length, so a test body starts with live managers and a
 * controller. Tests steer it by changing plain members such as the user level, login phase or
 * screen size, which the hooks read back at the moment they are called. Time moves when a test
 * runs frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/installation.h"
#include "base/random.h"
#include "core/core_fixture.h"
#include "core/fake_controllers.h"
#include "core/managers/language_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/sound_manager.h"
#include "core/models/language_data_model.h"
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

// The menu scene with its popup canvas, its controller, a manager and the managers of texts, options and
// sounds, built from the real layout files and theme, with texts from a small table: "<table>:<key>" rows,
// tags under "tag:<key>"; ReloadTexts after changing it.
class ShellTest : public ::testing::Test {
 protected:
  // Services and hooks are set before the scene loads, because the scene builder hands the
  // services to the managers it creates.
  ShellTest() {
    services.preferences = &preferences;
    services.sound = &sound;
    services.startLanguage = "en";
    // Answers for the language sheet and gives nullopt for other paths. The sheet is rebuilt on
    // request, so a reload sees the current table.
    services.texts = [this](std::string_view path) -> std::optional<std::string> {
      if (path != LanguageManager::kLanguageSheet) return std::nullopt;
      return Sheet();
    };
    // The hooks capture this and read the members when called, so a test can change a value
    // halfway through. The two publisher hooks just log their order.
    SetShell({.userLevel = [this] { return userLevel; },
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
      engine::Node& managers = w.CreateNode("Managers");
      // Keeps the managers alive when a test loads another scene; the popup canvas gets no such
      // protection here.
      w.KeepAcrossScenes(managers);
      managers.AddComponent<SoundManager>(services);
      managers.AddComponent<OptionManager>(services);
      languages = &managers.AddComponent<LanguageManager>(services);
    });
    world.LoadScene(kMenuScene);
    world.RunFrame(0);
    controller = world.FindComponent<FakeMenu>();
  }
  // Clears the hooks, since the ones set above point into this fixture and would otherwise outlive
  // it.
  ~ShellTest() override { SetShell({}); }

  // The text sheet of the table above, every text in English.
  std::string Sheet() const {
    LanguageDataModel sheet;
    const std::pair<std::string_view, std::vector<LocalizationModel>*> tables[] = {
        {"entity:", &sheet.Entity}, {"ui:", &sheet.UI}, {"narrative:", &sheet.Narrative}};
    // Rows under "tag:" match none of the three prefixes and so make no entry of their own.
    // "narrative:talk_01" becomes the Narrative entry "talk_01", with its tag looked up under
    // "tag:talk_01"; the same key in two tables would share one tag.
    for (const auto& [name, text] : texts)
      for (const auto& [prefix, rows] : tables)
        if (name.starts_with(prefix)) {
          const std::string key = name.substr(prefix.size());
          const auto tag = texts.find("tag:" + key);
          rows->push_back(
              {.Id = key, .Tag = tag == texts.end() ? std::string() : tag->second, .English = text});
        }
    return sheet.ToJson();
  }
  void ReloadTexts() { languages->LoadData(); }

  // Frames of real time; game time follows the world's time scale.
  void Frames(int count, float seconds = 0.02f) {
    for (int i = 0; i < count; ++i) world.RunFrame(seconds);
  }
  void Seconds(float seconds, float step = 0.02f) {
    // Stopping half a step early absorbs rounding in t: 0.2 s in steps of 0.02 gives ten frames,
    // not a stray eleventh.
    for (float t = 0; t < seconds - step / 2; t += step) world.RunFrame(step);
  }

  template <typename T>
  T& Build(std::string_view file, std::string name) {
    return BuildScreen<T>(loader, file, std::move(name), *popupCanvas);
  }

  // Declaration order matters here: the world is built from the clock and random source, the
  // preferences from the folder, the loader from the world and theme.
  ManualClock clock;
  Random random{3};
  engine::World world{clock, random};
  TemporaryFolder folder;
  engine::Preferences preferences{folder.Path() / "preferences.json"};
  FakeSound sound;
  CoreServices services;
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
  // Empty stands for no player signed in yet, which differs from a low level.
  std::optional<int> userLevel;
  std::string loginPhase;
  std::vector<std::string> publisher;
  engine::ui::Vec2 screen{1920, 1080};

  // These three point at objects the world owns, and are filled in by the constructor.
  engine::Node* popupCanvas = nullptr;
  FakeMenu* controller = nullptr;
  LanguageManager* languages = nullptr;
};

}  // namespace lumenfort
