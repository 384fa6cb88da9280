/*
 * Covers and uncovers the screen by setting the alpha of a black and a white image that share one
 * canvas. The timed calls prepare both images and then leave the chosen one to CrossFade, which
 * moves it frame by frame and hides the canvas once the target is 0. FadeOutIn strings the two
 * directions together in a routine of its own.
 */
#include "core/ui/ui_view_fade.h"

#include <algorithm>
#include <cmath>

#include "core/ui/ui_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

void SetOpacity(engine::ui::Image& image, float opacity) {
  // Clamping first keeps the product within a byte. An opacity of 0.5 gives 127.5, stored as 128,
  // so Opacity reads back about 0.502.
  image.tint.a = static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
}

float Opacity(const engine::ui::Image& image) {
  return image.tint.a / 255.0f;
}

void UIViewFade::Bind(const engine::ui::Layout& layout) {
  fadeImage = layout.Get<engine::ui::Image>("Fade Black");
  fadeImageWhite = layout.Get<engine::ui::Image>("Fade White");
}

void UIViewFade::OnCreated() {
  if (shouldCoverWhenOpen) CoverBlack();
}

void UIViewFade::Cover(bool isWhite) {
  ShowCanvas(GetWorld(), kFadeCanvas);
  // Both images are set, so a cover in one colour clears what the other left behind.
  if (fadeImage) SetOpacity(*fadeImage, isWhite ? 0 : 1);
  if (fadeImageWhite) SetOpacity(*fadeImageWhite, isWhite ? 1 : 0);
}

void UIViewFade::CoverBlack() {
  Cover(false);
}

void UIViewFade::CoverWhite() {
  Cover(true);
}

void UIViewFade::FadeOut(bool isWhite, float duration) {
  ShowCanvas(GetWorld(), kFadeCanvas);
  if (fadeImage) SetOpacity(*fadeImage, 0);
  if (fadeImageWhite) SetOpacity(*fadeImageWhite, 0);
  StartRoutine(CrossFade(GetWorld(), Chosen(isWhite), 1, duration));
}

void UIViewFade::FadeIn(bool isWhite, float duration) {
  ShowCanvas(GetWorld(), kFadeCanvas);
  Cover(isWhite);
  StartRoutine(CrossFade(GetWorld(), Chosen(isWhite), 0, duration));
}

void UIViewFade::FadeOutIn(bool isWhite, float duration, float fadeOutDuration, float fadeInDuration) {
  StartRoutine(FadeOutInRoutine(isWhite, duration, fadeOutDuration, fadeInDuration));
}

engine::Routine UIViewFade::FadeOutInRoutine(bool isWhite, float duration, float fadeOutDuration,
                                             float fadeInDuration) {
  FadeOut(isWhite, fadeOutDuration);
  // FadeOut only starts its routine, so this wait counts from the start of the covering: a
  // duration of 2 with a fadeOutDuration of 0.5 leaves about 1.5 seconds fully covered.
  co_await engine::Seconds(duration);
  FadeIn(isWhite, fadeInDuration);
}

engine::Routine UIViewFade::CrossFade(engine::World& world, engine::Handle<engine::ui::Image> image,
                                      float target, float duration) {
  const float start = image ? Opacity(*image) : target;
  float elapsed = 0;
  while (elapsed < duration) {
    co_await engine::NextFrame();
    elapsed += world.Time().delta;
    if (image) SetOpacity(*image, start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
  }
  // Sets the exact end value, and is the only step that runs when the duration is 0.
  if (image) SetOpacity(*image, target);
  if (target == 0) HideCanvas(world, kFadeCanvas);
}

}  // namespace lumenfort
