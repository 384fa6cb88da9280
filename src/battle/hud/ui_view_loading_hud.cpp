/*
 * Fades a full cover in and out by stepping its group opacity each update. ShowLoadingPage and
 * HideLoadingPage merely start a fade; OnUpdate carries it out and, at the end of a fade out,
 * switches the cover off.
 */
#include "battle/hud/ui_view_loading_hud.h"

#include <algorithm>

#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

void UIViewLoadingHUD::Bind(const engine::ui::Layout& layout) {
  loadingCover = &layout.Find("Loading Cover");
  coverGroup = loadingCover->GetComponent<engine::ui::GroupOpacity>();
  if (!coverGroup) coverGroup = &loadingCover->AddComponent<engine::ui::GroupOpacity>();
  logo = &layout.Get<engine::ui::Image>("Loading Cover/Image/Image");
  // The cover is up from the moment it is bound, though isLoadingShowing_ stays false until
  // ShowLoadingPage.
  loadingCover->SetActive(true);
  // The publisher's loading logo when its panel is there; the layout's own logo stays otherwise.
  if (Shell().setPublisherLogo) Shell().setPublisherLogo(*logo, false);
}

void UIViewLoadingHUD::ShowLoadingPageImmediate() {
  if (loadingCover) loadingCover->SetActive(true);
}

void UIViewLoadingHUD::ShowLoadingPage() {
  if (loadingCover) loadingCover->SetActive(true);
  isLoadingShowing_ = true;
  fade_ = Fade::In;
  elapsed_ = 0;
}

void UIViewLoadingHUD::HideLoadingPage() {
  // The showing flag is left set here and falls in OnUpdate once the cover is gone.
  fade_ = Fade::Out;
  elapsed_ = 0;
}

float UIViewLoadingHUD::Opacity() const {
  return coverGroup ? coverGroup->alpha : 0;
}

void UIViewLoadingHUD::SetOpacity(float alpha) {
  if (coverGroup) coverGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void UIViewLoadingHUD::OnUpdate() {
  if (fade_ == Fade::None) return;
  elapsed_ += GetWorld().Time().delta;
  if (fade_ == Fade::In) {
    // The elapsed seconds serve directly as the opacity, which fits because kFadeSeconds is 1:
    // after 0.25 s the cover is at 0.25. A last step that overshoots to 1.02 is clamped to 1 by
    // SetOpacity.
    SetOpacity(elapsed_);
    if (elapsed_ >= kFadeSeconds) fade_ = Fade::None;
    return;
  }
  if (elapsed_ < kFadeSeconds) return SetOpacity(1 - elapsed_);
  SetOpacity(0);
  fade_ = Fade::None;
  if (loadingCover) loadingCover->SetActive(false);
  isLoadingShowing_ = false;
}

}  // namespace lumenfort
