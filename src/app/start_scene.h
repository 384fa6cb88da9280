#pragma once

#include <string_view>

#include "app/scenes.h"
#include "engine/scene/component.h"

namespace lumenfort {

inline constexpr std::string_view kStartSceneName = "Start";

// The scene the game opens in until the sign-in scene exists: it makes the persistent managers and shows
// the menu's loading screen over its backdrop, uncovered by a fade from black.
void BuildStartScene(engine::World& world, const SceneKit& kit);

// Fades the start scene in once it has been drawn for the first time.
class StartSceneOpening : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.75f;

 protected:
  void OnStarted() override;
};

}  // namespace lumenfort
