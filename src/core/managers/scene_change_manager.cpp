/*
 * Replaces the main scene or swaps the battle map, and keeps the record of what was loaded before.
 * Both main loads go through LoadMainScene, which also applies the keep-awake option again.
 */
#include "core/managers/scene_change_manager.h"

#include "base/format.h"
#include "core/managers/option_manager.h"
#include "core/managers/performance_manager.h"
#include "core/managers/scene_names.h"
#include "engine/scene/world.h"

namespace lumenfort {

std::string MapSceneName(std::string_view mapId, int variationIndex) {
  return std::string(mapId) + "_" + TwoDigits(variationIndex);
}

const std::string& SceneChangeManager::SceneName() const {
  return GetWorld().ActiveSceneName();
}

void SceneChangeManager::LoadOutGame(bool forceRestart, bool forceIncrementNumberOfChanges) {
  if (SceneName() == kMenuSceneName && !forceRestart) return;
  // A plain restart leaves the count alone: going from battle to menu adds 1, while a forced
  // reload adds 1 only when asked to.
  if (!forceRestart || forceIncrementNumberOfChanges) ++numberOfSceneChanges_;
  if (PerformanceManager* performance = PerformanceManager::Instance()) performance->ResetDPIAndFramerate();
  LoadMainScene(kMenuSceneName);
}

void SceneChangeManager::LoadInGame(bool forceRestart, bool forceIncrementNumberOfChanges) {
  if (SceneName() == kBattleSceneName && !forceRestart) return;
  if (!forceRestart || forceIncrementNumberOfChanges) ++numberOfSceneChanges_;
  // Loading the battle scene replaces the old map too, so the name is forgotten; otherwise the
  // next LoadMap would try to unload a scene that is gone.
  previousMapName_.reset();
  LoadMainScene(kBattleSceneName);
}

void SceneChangeManager::LoadMainScene(std::string_view name) {
  // Taken before LoadScene, while the active scene is still the one being left.
  previousSceneName_ = SceneName();
  GetWorld().LoadScene(name);
  ApplyScreenSleep();
}

void SceneChangeManager::ApplyScreenSleep() {
  OptionManager* options = OptionManager::Instance();
  // Without an option manager the screen may turn off.
  if (services_.screen) services_.screen->SetKeepAwake(options && options->IsPreventScreenTurnOff());
}

void SceneChangeManager::LoadMap(std::string_view mapId, int variationIndex) {
  if (SceneName() != kBattleSceneName) return;
  std::string name = MapSceneName(mapId, variationIndex);
  if (previousMapName_ && *previousMapName_ != name) GetWorld().UnloadScene(*previousMapName_);
  GetWorld().LoadSceneAdditive(name);
  // The name is moved only here, after its last use.
  previousMapName_ = std::move(name);
}

}  // namespace lumenfort
