/*
 * Starts, steps and ends one status effect, working directly on its owner's stats, shield and HP.
 * The factories set one kind each and leave the others at NONE, which is how the later steps tell
 * kinds apart. Stopping must follow exactly one start, because it takes back the same Power that
 * starting added.
 */
#include "battle/combat/skill_influence.h"

#include <algorithm>

#include "battle/combat/character_identity.h"

namespace lumenfort {
namespace {

// A damage over time bites when this much time has passed since its last bite: every 17 fixed steps.
constexpr float kBiteInterval = 0.333f;

}  // namespace

SkillInfluence SkillInfluence::Buff(BuffType type, int power, float duration) {
  return {.buffType = type, .Power = power, .Duration = duration};
}

SkillInfluence SkillInfluence::Bless(BlessType type, int power, float duration) {
  return {.blessType = type, .Power = power, .Duration = duration};
}

SkillInfluence SkillInfluence::Dot(DOTType type, int power, float duration) {
  return {.dotType = type, .Power = power, .Duration = duration};
}

SkillInfluence SkillInfluence::Cc(CCType type, float duration) {
  return {.ccType = type, .Duration = duration};
}

void SkillInfluence::StartInfluence(CharacterIdentity& owner) {
  isAlive = true;
  passed = 0;
  if (blessType == BlessType::SHIELD) owner.AdditionalHP += Power;
  // Null for blesses, stuns and damage over time, which leave the stats alone.
  if (int* stat = owner.BuffedStat(buffType)) *stat += Power;
}

std::optional<HitAmounts> SkillInfluence::UpdateInfluence(CharacterIdentity& owner) {
  passed += kFixedStep;
  // A shield effect also ends early, once hits have used up all shield points.
  if (passed > Duration || (blessType == BlessType::SHIELD && owner.AdditionalHP == 0)) {
    passed = Duration;
    StopInfluence(owner);
  }
  if (dotType == DOTType::NONE) return std::nullopt;
  // The bite on the step that ends the effect still counts.
  passedSinceDamage += kFixedStep;
  if (passedSinceDamage < kBiteInterval) return std::nullopt;
  passedSinceDamage = 0;
  const int shield = owner.AdditionalHP;
  if (shield < Power) {
    owner.AdditionalHP = 0;
    // Against 30 shield, a bite of 50 takes 20 HP and reports 20 and 30, even if fewer HP were
    // left.
    owner.HP = std::max(owner.HP + shield - Power, 0);
    return HitAmounts{Power - shield, shield};
  }
  owner.AdditionalHP -= Power;
  return HitAmounts{0, Power};
}

void SkillInfluence::StopInfluence(CharacterIdentity& owner) {
  isAlive = false;
  passed = Duration;
  // Hits may have eaten part of it: 100 granted with 40 left ends at 0, not -60.
  if (blessType == BlessType::SHIELD) owner.AdditionalHP = std::max(owner.AdditionalHP - Power, 0);
  if (int* stat = owner.BuffedStat(buffType)) *stat -= Power;
}

}  // namespace lumenfort
