/*
 * Runs the life of a popup through two routines, one growing it and one shrinking it, while
 * isOpening_ and isClosing_ decide which calls are accepted. Open cancels a running close, puts
 * the popup on the controller's stack and starts the growth. Close is refused until the growth has
 * ended, and a wish to close earlier waits in closeWhenOpen_. Both the shrink routine and a hide
 * from outside go through EndClose, which removes the background.
 */
#include "core/ui/ui_popup.h"

#include <cmath>

#include "core/managers/scene_controllers.h"
#include "core/ui/aspect_ratio_modifier.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {

namespace {

// The background fades a little faster than the popup shrinks, so that it is gone when the popup is.
constexpr float kBackgroundFadeShare = 0.95f;
// Below this width-to-height ratio the top bar moves down into the screen's extra height.
constexpr float kTopBarRatio = 1.6f;

void SetScale(engine::Node& node, float scale) {
  node.SetLocalScale({scale, scale, scale});
}

float Lerp(float from, float to, float t) {
  return from + (to - from) * t;
}

}  // namespace

bool UIPopup::IsOpen() const {
  return GetNode().IsActiveSelf() && !isClosing_;
}

void UIPopup::Open() {
  if (isClosing_) {
    // The close gives way: its animation stops and the background it was fading stays.
    StopRoutine(animation_);
    backgroundFade_.Kill();
    if (auto* image = background_ ? background_->GetComponent<engine::ui::Image>() : nullptr)
      image->tint.a = static_cast<std::uint8_t>(std::lround(backgroundAlpha_ * 255));
    isClosing_ = false;
  }
  if (addBackground && !background_) AddBackground();
  GetNode().SetActive(true);
  if (showWhitecard) AddWhitecard();
  isOpening_ = true;
  closeWhenOpen_ = false;
  if (SceneController* controller = CurrentSceneController()) controller->Popups().Push(*this);
  // A second Open during the growth would otherwise leave two routines setting the scale.
  StopRoutine(animation_);
  animation_ = StartRoutine(OpenRoutine());
}

bool UIPopup::Close() {
  if (isOpening_ || isClosing_ || !GetNode().IsActiveSelf()) return false;
  isClosing_ = true;
  // Leaving the stack as the shrink starts lets the back key reach the next popup at once.
  if (SceneController* controller = CurrentSceneController()) controller->Popups().Remove(*this);
  animation_ = StartRoutine(CloseRoutine());
  return true;
}

void UIPopup::CloseWhenOpen() {
  if (isOpening_)
    closeWhenOpen_ = true;
  else
    Close();
}

engine::Node* UIPopup::PlaceFromTemplate(std::string_view path, int siblingOffset) {
  // Beside the popup, so that the background sits directly below it and the white card directly above.
  engine::Node* placed = GetWorld().InstantiateTemplate(path, GetNode().Parent());
  if (placed) placed->SetSiblingIndex(GetNode().SiblingIndex() + siblingOffset);
  return placed;
}

// The alpha is noted while the background is fresh, because a close fades the tint itself and a
// reopening needs the old strength back.
void UIPopup::AddBackground() {
  background_ = PlaceFromTemplate(kPopupBackTemplate, 0);
  if (auto* image = background_ ? background_->GetComponent<engine::ui::Image>() : nullptr)
    backgroundAlpha_ = image->tint.a / 255.0f;
}

void UIPopup::AddWhitecard() {
  whitecard_ = PlaceFromTemplate(kWhitecardTemplate, 1);
}

void UIPopup::MoveTopBar() {
  const float ratio = ShellScreenRatio();
  if (!topBarPosition || ratio >= kTopBarRatio) return;
  engine::ui::LayoutRect& rect = topBarPosition->rect;
  // The offset is assigned, not added, so opening again does not move the bar further.
  rect.anchoredPosition.y = ExtraHeightPerSide(ratio);
}

engine::Routine UIPopup::OpenRoutine() {
  float elapsed = 0;
  // The square root makes the growth fast at first: with 0.1 seconds, a quarter of the time gives
  // half the size. A time of 0 skips the loop, and with it the division.
  while (elapsed < onOffTime && !skipAnimation) {
    SetScale(GetNode(), Lerp(0, 1, std::sqrt(elapsed / onOffTime)));
    elapsed += GetWorld().Time().realDelta;
    co_await engine::NextFrame();
  }
  SetScale(GetNode(), 1);
  MoveTopBar();
  // Cleared before OnOpen and the delayed close, since Close refuses while this is set.
  isOpening_ = false;
  OnOpen();
  if (closeWhenOpen_) {
    closeWhenOpen_ = false;
    Close();
  }
}

engine::Routine UIPopup::CloseRoutine() {
  if (addBackground && background_) {
    if (auto* image = background_->GetComponent<engine::ui::Image>()) {
      engine::Handle<engine::ui::Image> fading(image);
      backgroundFade_ = engine::StartTween<UIPopup, float>(
          *this, image->tint.a / 255.0f, 0, {.seconds = onOffTime * kBackgroundFadeShare},
          [fading](const float& alpha) {
            if (fading) fading->tint.a = static_cast<std::uint8_t>(std::lround(alpha * 255));
          });
    }
  }
  float elapsed = 0;
  while (elapsed < onOffTime && !skipAnimation) {
    const float t = elapsed / onOffTime;
    // Squaring starts the shrink slowly: a quarter of the way through, the scale is still 1 -
    // 0.0625 = 0.9375.
    SetScale(GetNode(), Lerp(1, 0, t * t));
    elapsed += GetWorld().Time().realDelta;
    co_await engine::NextFrame();
  }
  SetScale(GetNode(), 0);
  // Ends the close before hiding, so that OnDisabled finds isClosing_ cleared and has nothing left
  // to do.
  EndClose();
  GetNode().SetActive(false);
  OnPopupCloseCompleted();
}

void UIPopup::EndClose() {
  if (!isClosing_) return;
  backgroundFade_.Kill();
  if (addBackground && background_) background_->Destroy();
  background_ = {};
  isClosing_ = false;
}

void UIPopup::OnDisabled() {
  // Hidden from outside mid-animation: finish what the animation would have, so the popup can open again.
  if (isOpening_) {
    isOpening_ = false;
    SetScale(GetNode(), 1);
  }
  EndClose();
}

void Whitecard::OnStarted() {
  StartRoutine(Flash());
}

engine::Routine Whitecard::Flash() {
  co_await engine::RealSeconds(kHoldSeconds);
  if (auto* image = GetNode().GetComponent<engine::ui::Image>()) {
    engine::Handle<engine::ui::Image> fading(image);
    engine::StartTween<Whitecard, float>(
        *this, image->tint.a / 255.0f, 0, {.seconds = kFadeSeconds, .isRealTime = true},
        [fading](const float& alpha) {
          if (fading) fading->tint.a = static_cast<std::uint8_t>(std::lround(alpha * 255));
        });
  }
  // The tween runs beside this routine and is not awaited, so the wait covers the fade's 1 second
  // plus 1 more; with the hold the node lives about 2.25 seconds.
  co_await engine::RealSeconds(kFadeSeconds + kLingerSeconds);
  GetNode().Destroy();
}

}  // namespace lumenfort
