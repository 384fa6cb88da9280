/*
 * Plays the splash as one routine whose steps wait for each other, about 0.6 + 1.4 + 0.6 = 2.6
 * seconds before the next scene loads. Bind must have filled the handles before OnStarted, or the
 * text and the fades are skipped.
 */
#include "sdk/vantoric_splash_controller.h"

#include <algorithm>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "sdk/ui/vantoric_panel_view.h"

namespace lumenfort::sdk {

void VantoricSplashController::Bind(const engine::ui::Layout& layout) {
  logo_ = layout.Find("Logo").GetComponent<engine::ui::GroupOpacity>();
  makerText_ = &layout.Get<engine::ui::Label>("Maker Text");
}

void VantoricSplashController::OnStarted() {
  // The texts are there once the managers are.
  if (engine::ui::Label* text = makerText_.Get()) text->text = VantoricText("maker_name");
  StartRoutine(PlayLogo());
}

engine::Routine VantoricSplashController::PlayLogo() {
  co_await FadeLogo(0, 1);
  co_await engine::RealSeconds(kHoldSeconds);
  co_await FadeLogo(1, 0);
  GetWorld().LoadScene(kNextScene);
}

// Blends by real time passed: fading in, 0.3 of 0.6 seconds gives an alpha of 0.5. The last pass
// stops short of the end, so the target is set exactly afterwards.
engine::Routine VantoricSplashController::FadeLogo(float from, float to) {
  float passed = 0;
  while (passed < kFadeSeconds) {
    if (engine::ui::GroupOpacity* logo = logo_.Get())
      logo->alpha = from + (to - from) * passed / kFadeSeconds;
    co_await engine::NextFrame();
    passed += GetWorld().Time().realDelta;
  }
  if (engine::ui::GroupOpacity* logo = logo_.Get()) logo->alpha = to;
}

}  // namespace lumenfort::sdk
