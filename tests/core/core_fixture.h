/*
 * Builds the world that the manager tests run in: fake devices that record what they are told, a
 * gateway with settable player state, and scenes whose loader creates the managers from a
 * template. A test first sets stored options, texts or screen values, then calls Load, which runs
 * the template against the shared CoreServices. After that it reaches the managers through their
 * Instance functions and reads the results back from the fakes. The managers' node persists across
 * scenes, so managersMade tells whether a load reused it or made another.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/random.h"
#include "core/fake_controllers.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/language_manager.h"
#include "core/managers/manager_loader.h"
#include "core/managers/nick_name_maker_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/performance_manager.h"
#include "core/managers/platform.h"
#include "core/managers/scene_change_manager.h"
#include "core/managers/scene_controllers.h"
#include "core/managers/scene_names.h"
#include "core/managers/sound_manager.h"
#include "core/managers/tutorial_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "support/temporary_folder.h"

namespace lumenfort {

// Resolution requests are recorded and leave width and height alone, so the native size stays what
// the test set, however often the managers resize.
class FakeScreen final : public Screen {
 public:
  int NativeWidth() const override { return width; }
  int NativeHeight() const override { return height; }
  float Dpi() const override { return dpi; }
  void SetResolution(int w, int h) override { resolutions.push_back({w, h}); }
  void SetKeepAwake(bool awake) override { keepAwake = awake; }

  int width = 1440;
  int height = 2960;
  float dpi = 480;
  std::vector<std::pair<int, int>> resolutions;
  // Empty until the first SetKeepAwake call, which lets a test tell "never asked" from "asked for
  // false".
  std::optional<bool> keepAwake;
};

class FakeSound final : public SoundOutput {
 public:
  struct Played {
    std::string clip;
    engine::VolumeGroup group;
    bool loop;
    bool stopped = false;
  };
  void SetGroupLevel(engine::VolumeGroup group, float decibels) override {
    levels[static_cast<int>(group)] = decibels;
  }
  float GroupLevel(engine::VolumeGroup group) const override { return levels[static_cast<int>(group)]; }
  // The id is the clip's position counted from 1: the first clip gets 1 and sits at played[0].
  SoundId Play(std::string_view clip, engine::VolumeGroup group, bool loop) override {
    played.push_back({std::string(clip), group, loop});
    return {static_cast<int>(played.size())};
  }
  void Stop(SoundId sound) override {
    // Ids of zero or below are ignored. Others must come from Play on this object. A stopped clip
    // is marked and kept, because removing it would shift the positions that later ids refer to.
    if (sound.value > 0) played[sound.value - 1].stopped = true;
  }

  // Indexed by the group's integer value, and 0 dB for each group until a level is set.
  std::array<float, engine::kVolumeGroupCount> levels{};
  std::vector<Played> played;
};

// The gateway's cached player state as the managers read it.
class FakeGateway final : public engine::Component, public GatewayState {
 public:
  int TutorialProgress() const override { return progress; }
  void UpdateTutorialProgress(int value) override { progress = value; }
  int AdventureGroupLevel() const override { return adventureGroupLevel; }
  std::optional<TempleListModel> TempleData() const override { return temples; }
  int GuildLevel() const override { return guildLevel; }

  int progress = 1;
  int adventureGroupLevel = 0;
  std::optional<TempleListModel> temples;
  int guildLevel = 0;
};

// A world with the persistent managers' template, the menu and battle scenes (each with a loader) and a
// few map scenes, on fake devices.
class CoreTest : public ::testing::Test {
 protected:
  static constexpr std::string_view kManagersTemplate = "Managers/managers";

  // Registers recipes without running them: no manager exists until a scene with a loader is
  // loaded. Tests can therefore still change services, preferences and texts at the start of their
  // body or in SetUp.
  CoreTest() {
    services.preferences = preferences.get();
    services.screen = &screen;
    services.sound = &sound;
    // Looks in the map at the moment of the call, so texts added after construction are found; an
    // unknown path gives nullopt, as for a missing file.
    services.texts = [this](std::string_view path) -> std::optional<std::string> {
      const auto found = texts.find(std::string(path));
      if (found == texts.end()) return std::nullopt;
      return found->second;
    };
    world.RegisterTemplate(std::string(kManagersTemplate), [this](engine::Node& node) {
      node.AddComponent<PersistAcrossScenes>();
      node.AddComponent<SceneChangeManager>(services);
      node.AddComponent<SoundManager>(services);
      node.AddComponent<PerformanceManager>(services);
      node.AddComponent<OptionManager>(services);
      node.AddComponent<LanguageManager>(services);
      node.AddComponent<InterSceneManager>();
      node.AddComponent<BalanceInfoManager>(services);
      node.AddComponent<TutorialManager>();
      node.AddComponent<NickNameMakerManager>(services);
      // Points at the newest gateway. After the managers' node is destroyed the pointer must not
      // be used until another load has run this template.
      gateway = &node.AddComponent<FakeGateway>();
      ++managersMade;
    });
    for (std::string_view scene : {kMenuSceneName, kBattleSceneName})
      world.RegisterScene(std::string(scene), [scene](engine::World& w) {
        // The view is captured by value because this runs long after the loop variable is gone.
        w.CreateNode("Loader").AddComponent<ManagerLoader>(std::string(kManagersTemplate));
        w.CreateNode(std::string(scene) + " Content");
      });
    for (std::string_view map : {"Forest_01", "Forest_02", "Forest_03"})
      world.RegisterScene(std::string(map),
                          [map](engine::World& w) { w.CreateNode(std::string(map) + " Map"); });
  }

  // Loads a scene and runs the frame in which it takes effect, and one more.
  void Load(std::string_view scene) {
    world.LoadScene(scene);
    Frames(2);
  }
  void Frames(int count, float seconds = 0.02f) {
    for (int i = 0; i < count; ++i) world.RunFrame(seconds);
  }

  TemporaryFolder folder;
  // CoreServices keeps the raw pointer taken in the constructor, so this object must stay in place
  // for the whole test.
  std::unique_ptr<engine::Preferences> preferences =
      std::make_unique<engine::Preferences>(folder.Path() / "preferences.json");
  FakeScreen screen;
  FakeSound sound;
  std::map<std::string, std::string> texts;
  CoreServices services;
  ManualClock clock;
  Random random{11};
  // Declared after the devices, services, clock and random source, so it is destroyed before them
  // and its components can still reach them while they are torn down.
  engine::World world{clock, random};
  // Null until the managers' template first runs, so a test must load a menu or battle scene
  // before it sets player state here.
  FakeGateway* gateway = nullptr;
  int managersMade = 0;
};

}  // namespace lumenfort
