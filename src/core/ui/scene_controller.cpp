/*
 * Walks the world's scene controllers and returns the first of the wanted kind. Without a kind it
 * asks for the menu first, so the menu wins when both are present.
 */
#include "core/ui/scene_controller.h"

#include "engine/scene/world.h"

namespace lumenfort {

SceneController* FindSceneController(const engine::World& world, SceneController::Kind kind) {
  for (SceneController* controller : world.FindComponents<SceneController>())
    if (controller->SceneKind() == kind) return controller;
  return nullptr;
}

SceneController* FindSceneController(const engine::World& world) {
  if (SceneController* menu = FindSceneController(world, SceneController::Kind::kMenu)) return menu;
  return FindSceneController(world, SceneController::Kind::kBattle);
}

}  // namespace lumenfort
