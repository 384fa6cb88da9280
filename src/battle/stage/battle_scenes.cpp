/*
 * Tells the world how to build the battle scene and the map scenes when they are loaded by name.
 * Registering builds nothing yet: the stored functions run later, each with the world it is given.
 */
#include "battle/stage/battle_scenes.h"

#include <fmt/format.h>

#include "battle/stage/battle_view.h"
#include "battle/stage/camera_controller.h"
#include "battle/stage/effect_controller.h"
#include "battle/stage/ingame_controller.h"
#include "battle/stage/map_backdrop.h"
#include "battle/stage/spawn_controller.h"
#include "battle/stage/time_controller.h"
#include "core/managers/scene_names.h"
#include "engine/scene/world.h"

namespace lumenfort {

void BuildBattleScene(engine::World& world, const BattleSceneKit& kit) {
  if (kit.sceneBase) kit.sceneBase(world);
  world.CreateNode("IngameController").AddComponent<IngameController>(kit);
  world.CreateNode("SpawnController").AddComponent<SpawnController>();
  // Without an aspect function the camera is set up for a 16:9 screen.
  world.CreateNode("CameraController")
      .AddComponent<CameraController>(kit.aspect ? kit.aspect() : 16.0f / 9.0f);
  world.CreateNode("EffectController").AddComponent<EffectController>();
  world.CreateNode("BattleView").AddComponent<BattleView>();
#ifdef LUMENFORT_DEVELOPMENT
  world.CreateNode("TimeController").AddComponent<TimeController>();
#endif
}

void RegisterMapScenes(engine::World& world) {
  auto registerMap = [&world](const std::string& name, const std::string& place, int variation) {
    // Place and variation are captured by value, because this runs long after the loop's strings
    // are gone.
    world.RegisterScene(name, [place, variation](engine::World& w) {
      w.CreateNode("Map").AddComponent<MapBackdrop>(place, variation);
    });
  };
  for (const std::string& name : MapSceneNames()) {
    // A scene name ends in an underscore and two digits: "place_02" gives the place "place" and
    // variation 2. A name whose last two characters are not a number makes std::stoi throw.
    const std::string place = name.substr(0, name.size() - 3);
    const int variation = std::stoi(name.substr(name.size() - 2));
    registerMap(name, place, variation);
    // The wave rule picks a variation by floor in every mode, and the arenas carry the opponent in the
    // floor; a place drawn at one hour answers to every variation with that one.
    if (VariationCount(place) == 1)
      for (int other = 2; other <= kMapVariations; ++other)
        registerMap(fmt::format("{}_{:02}", place, other), place, 1);
  }
}

void RegisterBattleScenes(engine::World& world, const BattleSceneKit& kit) {
  // The kit is copied into the function, but its preferences member is a bare pointer, so that
  // object must outlive the registered scene.
  world.RegisterScene(std::string(kBattleSceneName), [kit](engine::World& w) { BuildBattleScene(w, kit); });
  RegisterMapScenes(world);
}

}  // namespace lumenfort
