/*
 * Turns each report of the rules into something seen, by way of the controller's maps from
 * fighters and props to their nodes. A fighter or prop without a view is passed over, and
 * questions about its timing are answered with 0 seconds. A melee skill with one target spans two
 * calls: OnSkillStarted notes its user and slot, and RunSeconds, which is told the target, plays
 * the clip towards it.
 */
#include "battle/stage/ingame_controller.h"

#include <algorithm>

#include "battle/stage/camera_controller.h"
#include "battle/stage/effect_controller.h"
#include "battle/stage/prop_view.h"

namespace lumenfort {

// The battle controller as the stage that the combat rules play on: it answers how long a run or a clip
// takes and turns what the rules report into the fighters' clips, the effects, the numbers over the
// field, the camera's shake and the groups' steps forward.

float IngameController::RunSeconds(const Fighter& user, const Fighter* target, const Prop* targetProp) {
  CharacterAnimation* animation = AnimationOf(user);
  engine::Node* goal = target ? NodeOf(*target) : targetProp ? NodeOf(*targetProp) : nullptr;
  if (animation == nullptr || goal == nullptr) return 0;
  // Only the noted user's own question uses up the note; another fighter's leaves it in place. It
  // is cleared after the clip starts, so that asking again gives the run time without starting the
  // clip over.
  if (pendingMeleeUser_ == &user) {
    animation->PlaySkillAnimation(pendingMeleeSlot_, user.Action.GetSkillFireDelay(pendingMeleeSlot_), goal,
                                  user.Action.GetSkillJumping(pendingMeleeSlot_));
    pendingMeleeUser_ = nullptr;
  }
  return animation->RunSeconds(*goal);
}

float IngameController::ClipSeconds(const Fighter& user, int animationIndex) {
  CharacterAnimation* animation = AnimationOf(user);
  // The index is tested before the list is read: with three clip names, 0 to 2 pass and -1 or 3
  // take no time.
  if (animation == nullptr || animationIndex < 0 ||
      animationIndex >= static_cast<int>(animation->SkillAnimationNameList.size()))
    return 0;
  return animation->ClipLength(animation->SkillAnimationNameList[animationIndex]);
}

void IngameController::OnSkillStarted(const Fighter& user, int slot) {
  CharacterAnimation* animation = AnimationOf(user);
  if (animation == nullptr) return;
  if (user.Action.GetSkillUseMelee(slot) && user.Action.GetSkillTargetCount(slot) == 1) {
    // The run target comes with the question of how long the run takes.
    pendingMeleeUser_ = &user;
    pendingMeleeSlot_ = slot;
  }
  animation->PlaySkillAnimation(slot, user.Action.GetSkillFireDelay(slot), nullptr, false);
}

void IngameController::OnSkillAimed(const Fighter& user, int slot, const Aim& aim) {
  EffectController* effects = EffectController::Instance();
  if (effects == nullptr) return;
  // A single fighter comes before a single prop; only an aim with neither passes on its whole
  // lists.
  if (aim.receiver) {
    effects->ShowEffect(user, *aim.receiver, slot);
  } else if (aim.prop) {
    effects->ShowEffect(user, *aim.prop, slot);
  } else {
    effects->ShowEffect(user, aim.fighters, aim.props, slot);
  }
}

void IngameController::OnSkillUsed(const Fighter& user, int slot) {
  Hud().OnSkillUsed(user, slot);
}

void IngameController::OnNumber(const Fighter& at, int amount, NumberKind kind) {
  CharacterAnimation* animation = AnimationOf(at);
  if (animation) Hud().AddNumber(animation->TopPosition(), amount, kind);
}

void IngameController::OnNumber(const Prop& at, int amount, NumberKind kind) {
  PropView* view = ViewOf(at);
  if (view) Hud().AddNumber(view->TopPosition(), amount, kind);
}

void IngameController::OnFlinch(const Fighter& receiver) {
  if (CharacterAnimation* animation = AnimationOf(receiver)) animation->PlayHitAnimation();
}

void IngameController::OnPropHit(const Prop& prop) {
  if (PropView* view = ViewOf(prop)) view->OnHit();
}

void IngameController::OnShake() {
  if (CameraController* camera = CameraController::Instance()) camera->ShakeCam();
}

void IngameController::OnGroupAdvanced(bool allySide, int fallenIndex) {
  // Held to the five entries of the tables, so 7 reads entry 4. The enemies' side is mirrored:
  // index 1 puts the allies at -2.1 and the enemies at 2.1, index 3 puts them at 1.1 and -1.1.
  const int index = std::clamp(fallenIndex, 0, 4);
  if (allySide) {
    allyPosition_->SetPosition({kForwardPosition[index], 0, 0});
  } else {
    const float forward =
        battleData_.IsGuildArena ? kForwardPositionForGuildArena[index] : kForwardPosition[index];
    enemyPosition_->SetPosition({-forward, 0, 0});
  }
}

}  // namespace lumenfort
