#pragma once

#include "battle/stage/battle_scene_kit.h"

namespace lumenfort::engine {
class World;
}

namespace lumenfort {

// Registers the battle scene "Ingame" and every battle map scene by name. `kit` is copied.
void RegisterBattleScenes(engine::World& world, const BattleSceneKit& kit);

// The battle's own parts of a loading battle scene: the controller, the spawner, the camera, the effects
// and the stage's view, after what the kit's scene base adds.
void BuildBattleScene(engine::World& world, const BattleSceneKit& kit);

// Registers every battle map scene by name, each loaded into the battle scene for a wave.
void RegisterMapScenes(engine::World& world);

}  // namespace lumenfort
