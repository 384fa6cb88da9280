#pragma once

#include <optional>

#include "battle/combat/combat_types.h"

namespace lumenfort {

class CharacterIdentity;

// One running status effect on a fighter: a stat buff or debuff, a bless (shield, fearless, reflect,
// taunt), a damage over time or a stun. Exactly one kind is set. It changes the owner's stats when it
// starts and gives the change back when it stops; a damage over time bites every third of a second.
struct SkillInfluence {
  DOTType dotType = DOTType::NONE;
  CCType ccType = CCType::NONE;
  BuffType buffType = BuffType::NONE;
  BlessType blessType = BlessType::NONE;
  int Power = 0;
  float Duration = 0;
  float passed = 0;
  bool isAlive = true;
  float passedSinceDamage = 0;

  static SkillInfluence Buff(BuffType type, int power, float duration);
  static SkillInfluence Bless(BlessType type, int power, float duration);
  static SkillInfluence Dot(DOTType type, int power, float duration);
  static SkillInfluence Cc(CCType type, float duration);

  float PassedRatio() const { return passed / Duration; }
  float LeftRatio() const { return 1 - passed / Duration; }

  void StartInfluence(CharacterIdentity& owner);
  // One fixed step. A damage over time that bites on this step reports what it took.
  std::optional<HitAmounts> UpdateInfluence(CharacterIdentity& owner);
  void StopInfluence(CharacterIdentity& owner);
};

}  // namespace lumenfort
