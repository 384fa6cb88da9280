/*
 * Moves a fighter's node over the field and picks the rig clip that fits its state. Move runs in
 * OnUpdate and leaves isMoving_ for ChooseAnimation, which OnLateUpdate calls before it advances
 * the figure. Skills, hits and death run as routines across frames, and they share the playing
 * flags with the looping clips, so that starting one clip ends the claim of the one before. A
 * skill's move target stays set until its routine ends, and it steers the run in the meantime.
 */
#include "battle/stage/character_animation.h"

#include <algorithm>
#include <cmath>

#include "battle/stage/stage_units.h"
#include "engine/scene/world.h"

namespace lumenfort {
namespace {

// The skill clip starts this long before the release, beyond the row's fire delay.
constexpr float kReleaseLead = 0.5f;
// A hit gives up its claim this many seconds before its clip ends, so that another clip can take
// over.
constexpr float kHitTail = 0.25f;
constexpr float kAfterDeath = 1;
constexpr float kBlink = 0.1f;
// Flash strength lost per second: a full flash is gone after a sixth of a second.
constexpr float kFlashFade = 6;

float Distance(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

CharacterAnimation::CharacterAnimation(FighterHandle fighter, std::shared_ptr<engine::RigFigure> figure)
    : fighter_(std::move(fighter)), figure_(std::move(figure)) {}

float CharacterAnimation::LengthOfCurrentAnimation() const {
  return figure_ ? figure_->ClipLength() : 0;
}

float CharacterAnimation::ClipLength(std::string_view name) const {
  if (!figure_) return 0;
  const engine::RigClip* clip = figure_->Data().FindClip(name);
  return clip ? clip->length : 0;
}

// A strike target comes before the march position, and that before the battle spot; with none of
// them the fighter stays where it is. The height is kept as it stands, so that distances to the
// destination are measured along the ground even in mid-jump.
engine::Vec3 CharacterAnimation::Destination() const {
  const engine::Vec3 here = GetNode().Position();
  engine::Vec3 target = here;
  if (moveTargetForSkillUse_) {
    target = StrikeSpot(*moveTargetForSkillUse_);
  } else if (Formation == FormationType::MARCH && MarchPosition) {
    target = MarchPosition->Position();
  } else if (BattlePosition) {
    target = BattlePosition->Position();
  }
  target.y = here.y;
  return target;
}

engine::Vec3 CharacterAnimation::StrikeSpot(const engine::Node& target) const {
  const Fighter* fighter = GetFighter();
  const bool ally = fighter && fighter->Identity.isAlly;
  const engine::Vec3 here = GetNode().Position();
  engine::Vec3 stop = target.Position();
  // Allies stop on the low x side of the target and enemies on the high side.
  stop.x += ally ? -kRunOffset : kRunOffset;
  stop.y = here.y;
  // Each fighter keeps the depth of its own battle spot, so that two blows at one target are struck
  // side by side.
  if (BattlePosition) stop.z = BattlePosition->Position().z;
  return stop;
}

float CharacterAnimation::RunSeconds(const engine::Node& target) const {
  // The reach is taken off because SkillRoutine starts the swing at that distance, before the spot
  // itself is reached. Already within reach gives 0.
  return std::max(Distance(GetNode().Position(), StrikeSpot(target)) - kSwingReach, 0.0f) / kRunSpeed;
}

engine::Vec3 CharacterAnimation::TopPosition() const {
  const engine::Vec3 base = GetNode().Position();
  if (!figure_) return base + engine::Vec3{0, 3 * Scale, 0};
  const auto top = figure_->BoneWorldPosition("top");
  // A rig without this bone gets the same guess as a missing figure: 3 units up, times Scale.
  if (!top) return base + engine::Vec3{0, 3 * Scale, 0};
  return base + engine::Vec3{top->x, top->y, 0} * (Scale / kRigUnitsPerWorld);
}

void CharacterAnimation::OnUpdate() {
  Move(GetWorld().Time().delta);
}

void CharacterAnimation::Move(float deltaTime) {
  engine::Node& node = GetNode();
  const Fighter* fighter = GetFighter();
  const bool ally = fighter && fighter->Identity.isAlly;
  auto ground = [&] {
    ySpeed_ = 0;
    engine::Vec3 position = node.Position();
    position.y = 0;
    node.SetPosition(position);
  };
  // The dead and the stunned stop where they are and drop to the ground at once, even out of a
  // jump. A stun leaves the move target alone, so the run goes on afterwards.
  if (fighter == nullptr || fighter->Identity.HP <= 0 || fighter->Identity.isStun) {
    isMoving_ = false;
    ground();
    return;
  }
  const engine::Vec3 here = node.Position();
  const engine::Vec3 destination = Destination();
  float speed = kRunSpeed;
  if (!moveTargetForSkillUse_) {
    const bool behind = ally ? destination.x < here.x : destination.x > here.x;
    speed = behind ? kRetreatSpeed : kAdvanceSpeed;
  }
  const float distance = Distance(here, destination);
  if (distance < kArrival) {
    node.SetPosition(destination);
    isMoving_ = false;
    // Must follow SetPosition: ground() reads the node's position again and changes only the
    // height.
    ground();
    return;
  }
  const engine::Vec3 step = (destination - here) * (speed * deltaTime / distance);
  // Snaps to the destination when this frame's step would reach or pass it, so that the fighter
  // doesn't swing back and forth around it.
  if (Distance(here + step, destination) > distance || speed * deltaTime >= distance) {
    node.SetPosition(destination);
    isMoving_ = false;
    ground();
    return;
  }
  node.SetPosition(here + step);
  isMoving_ = true;
  if (!moveTargetForSkillUse_) {
    ground();
    return;
  }
  // Only a strike run gets this far, so only there can a jump's upward speed last from frame to
  // frame.
  ySpeed_ -= kGravity * deltaTime;
  engine::Vec3 position = node.Position();
  position.y += ySpeed_ * deltaTime;
  if (position.y < 0) {
    position.y = 0;
    ySpeed_ = 0;
  }
  node.SetPosition(position);
}

void CharacterAnimation::OnLateUpdate() {
  // Chosen before Advance, so that a new clip already moves in this frame.
  ChooseAnimation();
  const float delta = GetWorld().Time().delta;
  hitFlash_ = std::max(hitFlash_ - kFlashFade * delta, 0.0f);
  if (figure_) figure_->Advance(delta);
}

// The order of the branches is the priority: death beats everything, and running yields only to a
// skill, whose clip goes on while the fighter covers the last stretch. Idle waits until neither a
// hit nor a skill holds its flag.
void CharacterAnimation::ChooseAnimation() {
  const Fighter* fighter = GetFighter();
  if (fighter == nullptr) return;
  if (fighter->Identity.HP <= 0) {
    PlayDieAnimation();
  } else if (isMoving_ && !isSkillAnimationPlaying_) {
    PlayMoveAnimation();
  } else if (fighter->Identity.IsClearing) {
    PlayClearAnimation();
  } else if (fighter->Identity.isStun) {
    PlayStunAnimation();
  } else if (!isHitAnimationPlaying_ && !isSkillAnimationPlaying_) {
    PlayIdleAnimation();
  }
}

void CharacterAnimation::SetOtherAnimationsNotPlaying() {
  isIdleAnimationPlaying_ = isMoveAnimationPlaying_ = isSkillAnimationPlaying_ = false;
  isClearAnimationPlaying_ = isHitAnimationPlaying_ = isStunAnimationPlaying_ = false;
}

void CharacterAnimation::StartLoop(const std::string& name, const std::string& face, bool* flag) {
  // ChooseAnimation asks again each frame; without this return the loop would be set anew every
  // time. The flag is raised last because the reset before it clears this one too.
  if (*flag) return;
  if (figure_) {
    figure_->SetClip(name, true);
    figure_->SetSlotAttachment("face", face);
  }
  SetOtherAnimationsNotPlaying();
  *flag = true;
}

void CharacterAnimation::StartClip(const std::string& name) {
  if (!figure_) return;
  // Two hits in a row use the same clip, which has to start over from its beginning.
  if (figure_->ClipName() == name) {
    figure_->Restart();
  } else {
    figure_->SetClip(name, false);
  }
}

void CharacterAnimation::PlayIdleAnimation() {
  StartLoop(IdleAnimationName, facialDefault, &isIdleAnimationPlaying_);
}
void CharacterAnimation::PlayMoveAnimation() {
  StartLoop(MoveAnimationName, facialDefault, &isMoveAnimationPlaying_);
}
void CharacterAnimation::PlayClearAnimation() {
  StartLoop(ClearAnimationName, facialLaugh, &isClearAnimationPlaying_);
}
// A stun takes over from a skill clip; the skill still goes off on time.
void CharacterAnimation::PlayStunAnimation() {
  StartLoop(StunAnimationName, facialDizzy, &isStunAnimationPlaying_);
}

void CharacterAnimation::PlaySkillAnimation(int index, float fireDelay, engine::Node* moveTarget,
                                            bool isJumpSkill) {
  if (playSkillAnimationCoroutine_) {
    StopRoutine(playSkillAnimationCoroutine_);
    // A stopped routine doesn't reach its own cleanup, so the flag and the handle are reset here.
    isSkillAnimationPlaying_ = false;
    playSkillAnimationCoroutine_ = {};
  }
  moveTargetForSkillUse_ = moveTarget;
  playSkillAnimationCoroutine_ = StartRoutine(SkillRoutine(index, fireDelay, isJumpSkill));
}

engine::Routine CharacterAnimation::SkillRoutine(int index, float fireDelay, bool isJumpSkill) {
  auto alive = [this] {
    const Fighter* fighter = GetFighter();
    return fighter && fighter->Identity.HP > 0;
  };
  // Waits while Move carries the fighter into reach. Without a target the swing starts at once,
  // and death ends the wait.
  while (moveTargetForSkillUse_ && alive()) {
    const float distance = Distance(GetNode().Position(), Destination());
    if (distance < kSwingReach) {
      // Half of gravity times the remaining run time makes the landing fall together with the
      // arrival: with 0.4 seconds to run, the fighter rises for 0.2 and falls for 0.2.
      if (distance > kJumpFrom && isJumpSkill) ySpeed_ = distance / kRunSpeed * kGravity * 0.5f;
      break;
    }
    co_await engine::NextFrame();
  }
  if (alive()) {
    SetOtherAnimationsNotPlaying();
    isSkillAnimationPlaying_ = true;
    if (index >= 0 && index < static_cast<int>(SkillAnimationNameList.size()))
      StartClip(SkillAnimationNameList[index]);
  }
  co_await engine::Seconds(fireDelay + kReleaseLead);
  // The two waits add up to the fire delay plus the clip's length, or plus the lead if the clip is
  // shorter: a delay of 0.3 and a clip of 1.2 give 0.8 and then 0.7 seconds. The length is read
  // only after the first wait, from whichever clip is current by then.
  co_await engine::Seconds(std::max(LengthOfCurrentAnimation() - kReleaseLead, 0.0f));
  isSkillAnimationPlaying_ = false;
  // Without the target, Destination falls back to the march or battle position, and Move takes the
  // fighter there.
  moveTargetForSkillUse_ = nullptr;
  playSkillAnimationCoroutine_ = {};
}

void CharacterAnimation::PlayHitAnimation() {
  hitFlash_ = 1;
  // A running or striking fighter only flashes; its clip isn't interrupted.
  if (isMoving_ || isSkillAnimationPlaying_) return;
  if (playHitAnimationCoroutine_) StopRoutine(playHitAnimationCoroutine_);
  playHitAnimationCoroutine_ = StartRoutine(HitRoutine());
}

engine::Routine CharacterAnimation::HitRoutine() {
  SetOtherAnimationsNotPlaying();
  isHitAnimationPlaying_ = true;
  StartClip(HitAnimationName);
  if (figure_) figure_->SetSlotAttachment("face", facialPainful);
  co_await engine::Seconds(std::max(LengthOfCurrentAnimation() - kHitTail, 0.0f));
  isHitAnimationPlaying_ = false;
  playHitAnimationCoroutine_ = {};
}

void CharacterAnimation::PlayDieAnimation() {
  // ChooseAnimation calls this every frame once HP is gone. DieRoutine leaves the handle set, so
  // the death plays once.
  if (playDieAnimationCoroutine_) return;
  playDieAnimationCoroutine_ = StartRoutine(DieRoutine());
}

engine::Routine CharacterAnimation::DieRoutine() {
  if (figure_) {
    figure_->SetClip(DieAnimationName, false);
    figure_->SetSlotAttachment("face", facialPainful);
  }
  co_await engine::Seconds(LengthOfCurrentAnimation() + kAfterDeath);
  // Four steps of 0.1 seconds, off and on twice, before the fighter stays hidden: with a clip of 1
  // second that is 2.4 seconds after the death began.
  for (bool visible : {false, true, false, true}) {
    isVisible_ = visible;
    co_await engine::Seconds(kBlink);
  }
  isVisible_ = false;
}

}  // namespace lumenfort
