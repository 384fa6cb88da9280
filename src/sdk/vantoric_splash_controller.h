#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace lumenfort::engine::ui {
class GroupOpacity;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort::sdk {

// Runs the first scene of the game: the maker's mark fades in, stays a moment and fades out, and then the
// sign-in scene loads. It is shown once per start.
class VantoricSplashController : public engine::Component {
 public:
  static constexpr std::string_view kLayoutFile = "sdk/splash.xml";
  static constexpr std::string_view kNextScene = "VantoricLogin";
  static constexpr float kFadeSeconds = 0.6f;
  static constexpr float kHoldSeconds = 1.4f;

  void Bind(const engine::ui::Layout& layout);

 protected:
  void OnStarted() override;

 private:
  engine::Routine PlayLogo();
  engine::Routine FadeLogo(float from, float to);

  engine::Handle<engine::ui::GroupOpacity> logo_;
  engine::Handle<engine::ui::Label> makerText_;
};

}  // namespace lumenfort::sdk
