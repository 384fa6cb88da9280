#pragma once

#include <algorithm>
#include <cstdint>

#include "battle/combat/combat_types.h"
#include "rules/stat_math.h"

namespace lumenfort {

enum class PropType { CRYSTAL = 0, BOSS = 1 };

// A battle target that is not a fighter: the guild arena's crystal or the guild raid's boss. It has no
// shield and no defence and counts every point of damage it takes, past its last hit point too; that
// count is the score of a guild battle. Unlike a fighter's, its defence counts ignore its hit points.
class Prop {
 public:
  Prop(PropType propType, int maxHp, int hp) : type(propType), MaxHP(maxHp), HP(hp) {}

  PropType type;
  int MaxHP;
  int HP;
  int Damage = 0;
  int defenceCount = 0;
  int meleeDefenceCount = 0;

  bool IsBoss() const { return type == PropType::BOSS; }
  bool IsUp() const { return HP > 0; }
  bool IsDefending() const { return defenceCount > 0; }
  bool IsDefendingMelee() const { return meleeDefenceCount > 0; }

  HitAmounts ReceiveDamage(int damage) {
    HP = Saturated(std::max<std::int64_t>(std::int64_t{HP} - damage, 0));
    Damage = Saturated(std::int64_t{Damage} + damage);
    return {damage, 0};
  }
  void IncrementDefenceCount(bool isMelee) {
    ++defenceCount;
    if (isMelee) ++meleeDefenceCount;
  }
  void DecrementDefenceCount(bool isMelee) {
    --defenceCount;
    if (isMelee) --meleeDefenceCount;
  }
};

}  // namespace lumenfort
