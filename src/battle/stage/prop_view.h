#pragma once

#include <memory>
#include <string>

#include "battle/combat/prop.h"
#include "engine/animation/rig_figure.h"
#include "engine/scene/component.h"
#include "engine/scene/vec3.h"

namespace lumenfort {

// Presents a prop: the guild crystal only glows and counts, while the raid boss idles, flinches at each
// hit, falls at 0 hit points and, when the wave's time is up, plays its closing attack on the allies and
// then laughs. The boss's states follow the battle's time; the closing attack is only a look, the blow
// that ends a lost raid is dealt by the wave loop.
class PropView : public engine::Component {
 public:
  PropView(PropHandle prop, std::shared_ptr<engine::RigFigure> figure);

  std::string IdleAnimationName = "wait";
  std::string AttackAnimationName = "cast";
  std::string HitAnimationName = "hit";
  std::string ClearAnimationName = "clear";
  std::string DieAnimationName = "die";
  std::string facialDefault = "face_default";
  std::string facialLaugh = "face_laugh";
  std::string facialPainful = "face_painful";
  std::string FinalAttackEffect;
  int BodyType = 2;
  float Scale = 1;

  const Prop* GetProp() const { return prop_.lock().get(); }
  bool IsAnimated() const { return figure_ != nullptr; }
  engine::RigFigure* Figure() const { return figure_.get(); }
  engine::Vec3 TopPosition() const;
  float OverlayAmount() const { return overlay_; }
  void SetOverlayPower(bool isOn);
  float HitFlash() const { return hitFlash_; }

  // After every hit: the flinch, and the boss bar.
  void OnHit();
  void PlayIdleAnimation();
  void PlayDieAnimation();
  void PlayHitAnimation();
  void PlayAttackAndClearAnimation();
  void SetOtherAnimationsNotPlaying();

  bool IsIdle() const { return isIdleAnimationPlaying_; }
  bool IsAttacking() const { return isAttackAnimationPlaying_; }
  bool IsHit() const { return isHitAnimationPlaying_; }
  bool IsClear() const { return isClearAnimationPlaying_; }
  bool IsDead() const { return isDieAnimationPlaying_; }

 protected:
  void OnLateUpdate() override;

 private:
  void SetClip(const std::string& name, bool loop, const std::string& face);
  engine::Routine HitRoutine();
  engine::Routine AttackAndClearRoutine();

  PropHandle prop_;
  std::shared_ptr<engine::RigFigure> figure_;
  bool isIdleAnimationPlaying_ = false;
  bool isAttackAnimationPlaying_ = false;
  bool isHitAnimationPlaying_ = false;
  bool isClearAnimationPlaying_ = false;
  bool isDieAnimationPlaying_ = false;
  float overlay_ = 0.185f;
  float hitFlash_ = 0;
  engine::RoutineHandle playAttackAndClearAnimationCoroutine_;
  engine::RoutineHandle playHitAnimationCoroutine_;
};

}  // namespace lumenfort
