#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/managers/instance.h"
#include "core/managers/platform.h"
#include "engine/scene/component.h"

namespace lumenfort {

// The one place that changes scenes: the menu and the battle scene replace whatever is loaded, and the
// map of each battle wave is loaded beside the battle scene. It lives on the persistent managers and
// counts the scene changes since they were made, so that the menu can tell its first load.
class SceneChangeManager : public engine::Component, public Reachable<SceneChangeManager> {
 public:
  explicit SceneChangeManager(const CoreServices& services) : services_(services) {}

  const std::string& SceneName() const;
  const std::string& PreviousSceneName() const { return previousSceneName_; }
  int NumberOfSceneChanges() const { return numberOfSceneChanges_; }
  // The map scene loaded last since the battle scene was loaded.
  const std::optional<std::string>& PreviousMapName() const { return previousMapName_; }

  // Without forceRestart, a load of the scene that is already active does nothing. A load counts when it
  // is not forced, or when forceIncrementNumberOfChanges asks for it.
  void LoadOutGame(bool forceRestart, bool forceIncrementNumberOfChanges);
  void LoadInGame(bool forceRestart, bool forceIncrementNumberOfChanges);
  // Loads "<mapId>_<variation in two digits>" beside the battle scene and unloads the previous map.
  void LoadMap(std::string_view mapId, int variationIndex);

  // Set by the menu to have the promotions shown at its next load.
  bool ForceShowPromotion = false;

 private:
  void LoadMainScene(std::string_view name);
  void ApplyScreenSleep();

  CoreServices services_;
  std::string previousSceneName_;
  int numberOfSceneChanges_ = 0;
  std::optional<std::string> previousMapName_;
};

// The name of a battle map scene: "forest_03" for map "forest", variation 3.
std::string MapSceneName(std::string_view mapId, int variationIndex);

}  // namespace lumenfort
