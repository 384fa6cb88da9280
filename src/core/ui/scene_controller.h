#pragma once

#include <string_view>

#include "core/ui/popup_stack.h"
#include "engine/scene/component.h"

namespace lumenfort::engine {
class World;
}

namespace lumenfort {

// What the shell needs of the controller of the menu scene or of the battle scene: the scene's popup
// stack and its toast. The controllers themselves live in the rooms above and derive from this.
class SceneController : public engine::Component {
 public:
  enum class Kind { kMenu, kBattle };

  virtual Kind SceneKind() const = 0;
  virtual PopupStack& Popups() = 0;
  virtual void ShowToast(std::string_view text, bool isImportant) = 0;
};

// The menu scene's controller when one is loaded, otherwise the battle scene's, otherwise nullptr.
SceneController* FindSceneController(const engine::World& world);
// The controller of that kind, or nullptr.
SceneController* FindSceneController(const engine::World& world, SceneController::Kind kind);

}  // namespace lumenfort
