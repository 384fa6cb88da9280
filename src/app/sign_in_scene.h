#pragma once

#include <functional>

#include "app/scenes.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort {

namespace sdk {
struct VantoricPanelServices;
class VantoricPanelView;
}  // namespace sdk

// The sign-in scene "VantoricLogin": the persistent managers, the publisher's panel (made here the first
// time, kept from then on) and the scene's own view of it, with the start button that loads the menu.
void BuildSignInScene(engine::World& world, const SceneKit& kit);

// Builds the scene's view of the panel once the managers with their texts are there, and hands it to
// the panel.
class SignInSceneStart : public engine::Component {
 public:
  explicit SignInSceneStart(const engine::ui::LayoutLoader& layouts) : layouts_(layouts) {}

 protected:
  void OnStarted() override;

 private:
  const engine::ui::LayoutLoader& layouts_;
};

}  // namespace lumenfort
