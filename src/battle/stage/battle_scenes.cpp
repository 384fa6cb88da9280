#include "battle/stage/battle_scenes.h"

#include "battle/stage/battle_view.h"
#include "battle/stage/camera_controller.h"
#include "battle/stage/effect_controller.h"
#include "battle/stage/ingame_controller.h"
#include "battle/stage/map_backdrop.h"
#include "battle/stage/spawn_controller.h"
#include "core/managers/scene_names.h"
#include "engine/scene/world.h"

namespace lumenfort {

void RegisterBattleScenes(engine::World& world, const BattleSceneKit& kit) {
  world.RegisterScene(std::string(kBattleSceneName), [kit](engine::World& w) {
    if (kit.sceneBase) kit.sceneBase(w);
    w.CreateNode("IngameController").AddComponent<IngameController>(kit);
    w.CreateNode("SpawnController").AddComponent<SpawnController>();
    w.CreateNode("CameraController").AddComponent<CameraController>(kit.aspect ? kit.aspect() : 16.0f / 9.0f);
    w.CreateNode("EffectController").AddComponent<EffectController>();
    w.CreateNode("BattleView").AddComponent<BattleView>();
  });
  for (const std::string& name : MapSceneNames()) {
    const std::string place = name.substr(0, name.size() - 3);
    const int variation = std::stoi(name.substr(name.size() - 2));
    world.RegisterScene(name, [place, variation](engine::World& w) {
      w.CreateNode("Map").AddComponent<MapBackdrop>(place, variation);
    });
  }
}

}  // namespace lumenfort
