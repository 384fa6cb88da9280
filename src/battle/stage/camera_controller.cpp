/*
 * Eases a position along a three-view path toward its target every frame and turns it into a view
 * on request, with a fading shake added on top. The hiding flag switches both sides' overlays at
 * once, while the drawn darkness follows it gradually in OnUpdate. A timed return of the map runs
 * as a routine that counts down by the same frame delta.
 */
#include "battle/stage/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/stage/character_animation.h"
#include "battle/stage/ingame_controller.h"
#include "battle/stage/prop_view.h"
#include "engine/scene/world.h"

namespace lumenfort {
namespace {

// The two paths: the view at path positions 0, 0.5 and 1.
struct Path {
  CameraController::View allies;
  CameraController::View middle;
  CameraController::View enemies;
};
// Close enough that a team of four fills the screen's width and a hero stands a fifth of its height.
constexpr Path kNormalPath{{-4.5f, 2.5f, 16}, {0, 2.7f, 19}, {4.5f, 2.5f, 16}};
constexpr Path kPath43{{-3.5f, 2.7f, 16.5f}, {0, 3.0f, 19}, {3.5f, 2.7f, 16.5f}};

CameraController::View Blend(const CameraController::View& a, const CameraController::View& b, float t) {
  return {a.centreX + (b.centreX - a.centreX) * t, a.centreY + (b.centreY - a.centreY) * t,
          a.widthUnits + (b.widthUnits - a.widthUnits) * t};
}

void SetOverlays(bool isOn) {
  IngameController* controller = IngameController::Instance();
  if (controller == nullptr || !controller->HasField()) return;
  Battlefield& field = controller->Field();
  for (bool ally : {false, true}) {
    for (const FighterPtr& fighter : field.Side(ally))
      if (CharacterAnimation* animation = controller->AnimationOf(*fighter)) animation->SetOverlayPower(isOn);
    for (const PropPtr& prop : field.Props(ally))
      if (PropView* view = controller->ViewOf(*prop)) view->SetOverlayPower(isOn);
  }
}

}  // namespace

CameraController::CameraController(float aspect) : isWidePath_(aspect >= kWidePathAspect) {}

CameraController::View CameraController::CurrentView() const {
  const Path& path = isWidePath_ ? kNormalPath : kPath43;
  // Each half of the path is stretched to its own 0 to 1: position 0.25 on the normal path blends
  // allies and middle at 0.5, for a centre of -2.25, 2.6 and a width of 17.5. Both branches give
  // the middle view at 0.5, so crossing it makes no jump.
  View view = pathPosition_ <= 0.5f ? Blend(path.allies, path.middle, pathPosition_ * 2)
                                    : Blend(path.middle, path.enemies, (pathPosition_ - 0.5f) * 2);
  const engine::Vec3 shake = ShakeOffset();
  view.centreX += shake.x;
  view.centreY += shake.y;
  return view;
}

engine::Vec3 CameraController::ShakeOffset() const {
  if (shake_ <= 0) return {};
  return {std::sin(shakeTime_ * 83) * shake_, std::cos(shakeTime_ * 71) * shake_ * 0.7f, 0};
}

void CameraController::ShakeCam() {
  // Sets the strength instead of adding to it, so blows in quick succession don't pile up.
  shake_ = kShakeStrength;
}

void CameraController::OnUpdate() {
  const float delta = GetWorld().Time().delta;
  // The cap stops a long frame from overshooting: with a damping of 3, a delta of a third of a
  // second or more lands on the target.
  pathPosition_ += (pathTarget_ - pathPosition_) * std::min(kDamping * delta, 1.0f);
  shakeTime_ += delta;
  // The proportional part alone would only approach zero; the small constant part brings the shake
  // to an end.
  shake_ = std::max(shake_ - shake_ * kShakeDecay * delta - 0.01f * delta, 0.0f);
  darkness_ = isHiding_ ? std::min(darkness_ + delta / kDarkenSeconds, 1.0f)
                        : std::max(darkness_ - delta / kBrightenSeconds, 0.0f);
}

void CameraController::HideBackground() {
  if (isHiding_) return;
  isHiding_ = true;
  SetOverlays(false);
}

void CameraController::ShowBackground() {
  if (!isHiding_) return;
  isHiding_ = false;
  SetOverlays(true);
}

// A longer darkness stretches a running one; a shorter one leaves it be. While the map is hidden and no
// countdown runs, one starts whatever the length, so that the map always comes back.
void CameraController::ShowBackgroundAfter(float after) {
  if (!isHiding_) return;
  const bool counting = GetWorld().GetRoutines().IsRunning(showBackgroundAfterCoroutine_);
  // With 0.5 seconds left, a request for 0.3 returns here and one for 0.8 restarts the countdown.
  if (counting && after <= leftTime_) return;
  StopRoutine(showBackgroundAfterCoroutine_);
  leftTime_ = after;
  showBackgroundAfterCoroutine_ = StartRoutine(ShowBackgroundAfterCoroutine());
}

engine::Routine CameraController::ShowBackgroundAfterCoroutine() {
  for (;;) {
    // Counting in a member instead of one long wait lets ShowBackgroundAfter compare a new request
    // with what remains.
    if (leftTime_ <= 0) {
      showBackgroundAfterCoroutine_ = {};
      ShowBackground();
      co_return;
    }
    leftTime_ -= GetWorld().Time().delta;
    co_await engine::NextFrame();
  }
}

}  // namespace lumenfort
