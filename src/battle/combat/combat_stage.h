#pragma once

#include <vector>

#include "battle/combat/combat_types.h"

namespace lumenfort {

// How a number that floats over a fighter or prop reads: damage, a heal, shield points lost, or a miss
// (drawn in the shield's colour when the receiver still had a shield).
enum class NumberKind { Damage, Critical, Heal, Shield, Miss, MissOnShield };

// What the combat rules need from the battle scene, and what they tell it. The scene knows how far a
// melee fighter runs and how long its skill clip lasts, and these decide when blows land; everything else
// here is news for the screen that changes no outcome, so it does nothing unless the scene listens.
// Tests and runs without a display supply fixed facts.
class CombatStage {
 public:
  virtual ~CombatStage() = default;

  // Seconds from the start of a melee skill until the user has run close enough to swing at its target.
  virtual float RunSeconds(const Fighter& user, const Fighter* target, const Prop* targetProp) = 0;
  // Length in seconds of the fighter's skill clip for the animation index.
  virtual float ClipSeconds(const Fighter& user, int animationIndex) = 0;

  virtual void OnSkillStarted(const Fighter& /*user*/, int /*slot*/) {}
  virtual void OnSkillReleased(const Fighter& /*user*/, int /*slot*/) {}
  // The same release with what it was aimed at: one fighter or one prop, or the fighters and props of a
  // whole side; the skill's look is drawn from it.
  struct Aim {
    const Fighter* receiver = nullptr;
    const Prop* prop = nullptr;
    std::vector<const Fighter*> fighters;
    std::vector<const Prop*> props;
  };
  virtual void OnSkillAimed(const Fighter& /*user*/, int /*slot*/, const Aim& /*aim*/) {}
  // An active skill (slot 1 or 2) left its user; the fixed HUD names it.
  virtual void OnSkillUsed(const Fighter& /*user*/, int /*slot*/) {}
  virtual void OnNumber(const Fighter& /*at*/, int /*amount*/, NumberKind /*kind*/) {}
  virtual void OnNumber(const Prop& /*at*/, int /*amount*/, NumberKind /*kind*/) {}
  // The receiver flinches: it was hit by the other side while alive and not busy with a skill.
  virtual void OnFlinch(const Fighter& /*receiver*/) {}
  virtual void OnPropHit(const Prop& /*prop*/) {}
  virtual void OnShake() {}
  // A group moved forward: its anchor goes to the forward position of this many fallen opponents.
  virtual void OnGroupAdvanced(bool /*allySide*/, int /*fallenIndex*/) {}
};

// A stage with the same run and clip for every fighter; for runs without a scene.
class FixedStage : public CombatStage {
 public:
  FixedStage(float runSeconds, float clipSeconds) : runSeconds_(runSeconds), clipSeconds_(clipSeconds) {}
  float RunSeconds(const Fighter&, const Fighter*, const Prop*) override { return runSeconds_; }
  float ClipSeconds(const Fighter&, int) override { return clipSeconds_; }

 private:
  float runSeconds_;
  float clipSeconds_;
};

}  // namespace lumenfort
