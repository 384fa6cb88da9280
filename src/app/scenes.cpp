#include "app/scenes.h"

#include <functional>
#include <string>

#include "app/start_scene.h"
#include "engine/scene/world.h"

namespace lumenfort {

namespace {

struct SceneEntry {
  std::string_view name;
  void (*build)(engine::World& world, const SceneKit& kit);
};

// The build order: the game opens with the first scene. The sign-in scene "VantoricLogin", the menu
// "Outgame" and the battle "Ingame" take their places here as they are written, the sign-in first.
constexpr SceneEntry kScenes[] = {
    {kStartSceneName, BuildStartScene},
};

}  // namespace

void RegisterScenes(engine::World& world, const SceneKit& kit) {
  for (const SceneEntry& scene : kScenes)
    world.RegisterScene(std::string(scene.name),
                        [&kit, build = scene.build](engine::World& target) { build(target, kit); });
}

std::string_view FirstScene() {
  return kScenes[0].name;
}

}  // namespace lumenfort
