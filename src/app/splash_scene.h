#pragma once

#include "app/scenes.h"

namespace lumenfort {

// The first scene of the build: the persistent managers and the maker's mark, which hands over to the
// sign-in scene.
void BuildSplashScene(engine::World& world, const SceneKit& kit);

}  // namespace lumenfort
