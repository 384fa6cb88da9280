/*
 * Drives a prop's look from its hit points and the battle clock. OnLateUpdate picks a state every
 * frame, and five flags record which one is showing so that a clip is not restarted each time. The
 * flinch and the closing attack run as routines, whose handles hold back the idle clip. A prop
 * without a figure keeps only its flash, overlay and a fixed top height.
 */
#include "battle/stage/prop_view.h"

#include <algorithm>

#include "battle/stage/effect_controller.h"
#include "battle/stage/ingame_controller.h"
#include "battle/stage/stage_units.h"
#include "engine/scene/world.h"

namespace lumenfort {
namespace {

constexpr float kHitTail = 0.25f;
constexpr float kClosingBlowAfter = 0.5f;
constexpr float kLaughAfter = 1.5f;
// Per second: a flash set to 1 is gone after about a sixth of a second.
constexpr float kFlashFade = 6;
constexpr float kCrystalTop = 3.2f;

}  // namespace

PropView::PropView(PropHandle prop, std::shared_ptr<engine::RigFigure> figure)
    : prop_(std::move(prop)), figure_(std::move(figure)) {}

engine::Vec3 PropView::TopPosition() const {
  const engine::Vec3 base = GetNode().Position();
  if (figure_) {
    // The bone position is in rig units, so it is scaled to world units before it is added to the
    // node's position.
    if (const auto top = figure_->BoneWorldPosition("top"))
      return base + engine::Vec3{top->x, top->y, 0} * (Scale / kRigUnitsPerWorld);
  }
  return base + engine::Vec3{0, kCrystalTop * Scale, 0};
}

void PropView::SetOverlayPower(bool isOn) {
  if (figure_) overlay_ = isOn ? 0.185f : 0;
}

// Clears all five flags, the caller's own included, so callers set theirs afterwards.
void PropView::SetOtherAnimationsNotPlaying() {
  isIdleAnimationPlaying_ = isAttackAnimationPlaying_ = isHitAnimationPlaying_ = false;
  isClearAnimationPlaying_ = isDieAnimationPlaying_ = false;
}

void PropView::SetClip(const std::string& name, bool loop, const std::string& face) {
  if (!figure_) return;
  figure_->SetClip(name, loop);
  figure_->SetSlotAttachment("face", face);
}

void PropView::OnHit() {
  // Set before the figure check, so that a prop without a figure flashes too.
  hitFlash_ = 1;
  if (!figure_) return;
  PlayHitAnimation();
  if (const Prop* prop = GetProp()) {
    if (IngameController* controller = IngameController::Instance())
      controller->Hud().OnBossHPUpdate(prop->HP, prop->MaxHP);
  }
}

void PropView::OnLateUpdate() {
  const float delta = GetWorld().Time().delta;
  hitFlash_ = std::max(hitFlash_ - kFlashFade * delta, 0.0f);
  if (!figure_) return;
  const Prop* prop = GetProp();
  IngameController* controller = IngameController::Instance();
  // The order sets the priority: death wins over the expired clock, and both win over idling. The
  // Play methods are called again on each frame and rely on their flags to return early.
  if (prop && prop->HP <= 0) {
    PlayDieAnimation();
  } else if (controller && controller->HasField() && controller->LeftTime() <= 0) {
    PlayAttackAndClearAnimation();
  } else if (!playHitAnimationCoroutine_ && !playAttackAndClearAnimationCoroutine_) {
    PlayIdleAnimation();
  }
  figure_->Advance(delta);
}

void PropView::PlayIdleAnimation() {
  if (isIdleAnimationPlaying_) return;
  SetClip(IdleAnimationName, true, facialDefault);
  SetOtherAnimationsNotPlaying();
  isIdleAnimationPlaying_ = true;
}

void PropView::PlayDieAnimation() {
  if (isDieAnimationPlaying_) return;
  SetClip(DieAnimationName, false, facialPainful);
  SetOtherAnimationsNotPlaying();
  isDieAnimationPlaying_ = true;
}

void PropView::PlayHitAnimation() {
  // A hit cannot break into the closing attack; it still flashes and updates the boss bar.
  if (playAttackAndClearAnimationCoroutine_) return;
  if (playHitAnimationCoroutine_) StopRoutine(playHitAnimationCoroutine_);
  playHitAnimationCoroutine_ = StartRoutine(HitRoutine());
}

engine::Routine PropView::HitRoutine() {
  SetOtherAnimationsNotPlaying();
  isHitAnimationPlaying_ = true;
  // A new hit during a flinch plays the clip from its start again.
  if (figure_->ClipName() == HitAnimationName) {
    figure_->Restart();
  } else {
    figure_->SetClip(HitAnimationName, false);
  }
  figure_->SetSlotAttachment("face", facialPainful);
  // The flinch ends a little before its clip does: a clip of 0.8 seconds waits 0.55, and one
  // shorter than the tail waits 0.
  co_await engine::Seconds(std::max(figure_->ClipLength() - kHitTail, 0.0f));
  isHitAnimationPlaying_ = false;
  // An empty handle lets OnLateUpdate return to the idle clip.
  playHitAnimationCoroutine_ = {};
}

void PropView::PlayAttackAndClearAnimation() {
  // The clock stays at zero over many frames, so without this check the routine would be restarted
  // on each of them.
  if (isAttackAnimationPlaying_ || isClearAnimationPlaying_ || isDieAnimationPlaying_) return;
  // The flinch gives way, and its handle is emptied because a stopped routine does not reach the
  // line that does so.
  if (playHitAnimationCoroutine_) {
    StopRoutine(playHitAnimationCoroutine_);
    playHitAnimationCoroutine_ = {};
  }
  if (playAttackAndClearAnimationCoroutine_) StopRoutine(playAttackAndClearAnimationCoroutine_);
  playAttackAndClearAnimationCoroutine_ = StartRoutine(AttackAndClearRoutine());
}

// Both waits count fixed steps, like the battle's own timers.
engine::Routine PropView::AttackAndClearRoutine() {
  SetOtherAnimationsNotPlaying();
  isAttackAnimationPlaying_ = true;
  SetClip(AttackAnimationName, false, facialDefault);
  float passed = 0;
  while (passed < kClosingBlowAfter) {
    co_await engine::NextFixedStep();
    passed += GetWorld().Time().fixedDelta;
  }
  if (EffectController* effects = EffectController::Instance()) {
    if (IngameController* controller = IngameController::Instance())
      effects->ShowClosingAttack(*this, controller->Field().allies);
  }
  passed = 0;
  while (passed < kLaughAfter) {
    co_await engine::NextFixedStep();
    passed += GetWorld().Time().fixedDelta;
  }
  // The prop may have died during the wait; its fall must not be replaced by the laugh.
  if (isDieAnimationPlaying_) co_return;
  SetOtherAnimationsNotPlaying();
  isClearAnimationPlaying_ = true;
  SetClip(ClearAnimationName, true, facialLaugh);
}

}  // namespace lumenfort
