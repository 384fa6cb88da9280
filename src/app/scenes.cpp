#include "app/scenes.h"

#include <functional>
#include <string>

#include "app/ingame_scene.h"
#include "app/outgame_scene.h"
#include "app/sign_in_scene.h"
#include "app/splash_scene.h"
#include "battle/stage/battle_scenes.h"
#include "core/managers/scene_names.h"
#include "engine/scene/world.h"
#include "sdk/vantoric_panel.h"

namespace lumenfort {

namespace {

constexpr std::string_view kSplashSceneName = "Splash";

struct SceneEntry {
  std::string_view name;
  void (*build)(engine::World& world, const SceneKit& kit);
};

// The build order: the game opens with the first scene.
constexpr SceneEntry kScenes[] = {
    {kSplashSceneName, BuildSplashScene},
    {sdk::VantoricPanel::kSignInScene, BuildSignInScene},
    {kMenuSceneName, BuildOutgameScene},
    {kBattleSceneName, BuildIngameScene},
};

}  // namespace

void RegisterScenes(engine::World& world, const SceneKit& kit) {
  for (const SceneEntry& scene : kScenes)
    world.RegisterScene(std::string(scene.name),
                        [&kit, build = scene.build](engine::World& target) { build(target, kit); });
  // Each battle wave loads its map into the battle scene.
  RegisterMapScenes(world);
}

std::string_view FirstScene() {
  return kScenes[0].name;
}

}  // namespace lumenfort
