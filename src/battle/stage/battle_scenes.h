#pragma once

#include "battle/stage/battle_scene_kit.h"

namespace lumenfort::engine {
class World;
}

namespace lumenfort {

// Registers the battle scene "Ingame" and every battle map scene by name. `kit` is copied.
void RegisterBattleScenes(engine::World& world, const BattleSceneKit& kit);

}  // namespace lumenfort
