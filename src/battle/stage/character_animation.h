#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/fighter.h"
#include "engine/animation/rig_figure.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace lumenfort {

enum class FormationType { BATTLE = 0, MARCH = 1 };

// Presents one fighter: walks it between its two formation spots, runs it up to the target of a melee
// skill (leaping for jumping skills), picks the looping clip that fits its state each frame, plays skill,
// hit and death clips and the matching faces, and keeps the "top" bone that its bars follow. It moves by
// frame time whether or not anything is drawn, since how far a fighter runs decides when its blow lands.
class CharacterAnimation : public engine::Component {
 public:
  static constexpr float kRunOffset = 2.5f;
  static constexpr float kRunSpeed = 9;
  static constexpr float kRetreatSpeed = 11;
  static constexpr float kAdvanceSpeed = 7;
  static constexpr float kArrival = 0.05f;
  static constexpr float kSwingReach = 4;
  static constexpr float kJumpFrom = 3;
  static constexpr float kGravity = 25;
  static constexpr float kOverlayOn = 0.185f;

  CharacterAnimation(FighterHandle fighter, std::shared_ptr<engine::RigFigure> figure);

  // Names set by spawning from the character's rows.
  std::string IdleAnimationName = "wait";
  std::string MoveAnimationName = "move";
  std::vector<std::string> SkillAnimationNameList;
  std::string ClearAnimationName = "clear";
  std::string HitAnimationName = "hit";
  std::string StunAnimationName = "stun";
  std::string DieAnimationName = "die";
  std::string facialDefault = "face_default";
  std::string facialLaugh = "face_laugh";
  std::string facialPainful = "face_painful";
  std::string facialDizzy = "face_dizzy";

  engine::Handle<engine::Node> BattlePosition;
  engine::Handle<engine::Node> MarchPosition;
  FormationType Formation = FormationType::MARCH;
  int BodyType = 0;
  float Scale = 1;

  // A skill clip for the slot; a melee skill first runs up to `moveTarget`, within swinging reach.
  void PlaySkillAnimation(int index, float fireDelay, engine::Node* moveTarget, bool isJumpSkill);
  void PlayHitAnimation();
  void PlayDieAnimation();
  void PlayIdleAnimation();
  void PlayMoveAnimation();
  void PlayStunAnimation();
  void PlayClearAnimation();
  void SetOtherAnimationsNotPlaying();
  // The darkening of area skills switches the figure's warm overlay off.
  void SetOverlayPower(bool isOn) { overlay_ = isOn ? kOverlayOn : 0; }
  float OverlayAmount() const { return overlay_; }

  float LengthOfCurrentAnimation() const;
  // Length of a named clip of the fighter's rig; 0 when it has none.
  float ClipLength(std::string_view name) const;
  // Seconds a melee run towards `target` takes before the swing can start.
  float RunSeconds(const engine::Node& target) const;
  // Where the bars float: the "top" bone in the world.
  engine::Vec3 TopPosition() const;

  const Fighter* GetFighter() const { return fighter_.lock().get(); }
  engine::RigFigure* Figure() const { return figure_.get(); }
  bool IsMoving() const { return isMoving_; }
  bool IsSkillAnimationPlaying() const { return isSkillAnimationPlaying_; }
  bool IsVisible() const { return isVisible_; }
  bool IsDying() const { return bool(playDieAnimationCoroutine_); }
  bool HasRunTarget() const { return bool(moveTargetForSkillUse_); }
  // The current flash of a hit, 0 to 1, for the drawing.
  float HitFlash() const { return hitFlash_; }

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  engine::Vec3 Destination() const;
  // Where a melee run towards `target` ends: before it, on the runner's own depth.
  engine::Vec3 StrikeSpot(const engine::Node& target) const;
  void Move(float deltaTime);
  void ChooseAnimation();
  void StartLoop(const std::string& name, const std::string& face, bool* flag);
  void StartClip(const std::string& name);
  engine::Routine SkillRoutine(int index, float fireDelay, bool isJumpSkill);
  engine::Routine HitRoutine();
  engine::Routine DieRoutine();

  FighterHandle fighter_;
  std::shared_ptr<engine::RigFigure> figure_;
  engine::Handle<engine::Node> moveTargetForSkillUse_;
  float ySpeed_ = 0;
  bool isMoving_ = false;
  bool isIdleAnimationPlaying_ = false;
  bool isMoveAnimationPlaying_ = false;
  bool isSkillAnimationPlaying_ = false;
  bool isClearAnimationPlaying_ = false;
  bool isHitAnimationPlaying_ = false;
  bool isStunAnimationPlaying_ = false;
  bool isVisible_ = true;
  float overlay_ = kOverlayOn;
  float hitFlash_ = 0;
  engine::RoutineHandle playSkillAnimationCoroutine_;
  engine::RoutineHandle playHitAnimationCoroutine_;
  engine::RoutineHandle playDieAnimationCoroutine_;
};

}  // namespace lumenfort
