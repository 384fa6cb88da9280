#pragma once

#include <memory>

// The small values that every part of the combat rules shares: the length of a fixed step, the status
// kinds, and what one skill did when it landed.
namespace lumenfort {

// The battle's deciding logic moves in steps of this many seconds of battle time. Timers add it up in
// single precision, so 0.25 s takes 13 steps, 1 s takes 51 and 3 s takes 151.
inline constexpr float kFixedStep = 0.02f;

enum class DOTType { NONE = 0, FIRE = 1, ICE = 2, POISON = 3, CURSE = 4 };
enum class CCType { NONE = 0, STUN = 1 };
enum class BuffType { NONE = 0, SPRE = 1, ATK = 2, PDEF = 3, MDEF = 4, CRI = 5, FLEE = 6, HIT = 7 };
enum class BlessType { NONE = 0, SHIELD = 1, FEARLESS = 2, REFLECT = 3, TAUNT = 4 };

// What a skill did to one receiver: a miss when not landed; otherwise the HP healed or taken and the
// shield points taken.
struct SkillResult {
  bool landed = true;
  bool isHeal = false;
  int hpAmount = 0;
  int shieldAmount = 0;
  // The blow was a critical hit; only the screen cares, so results compare without it.
  bool isCritical = false;
  bool operator==(const SkillResult& other) const {
    return landed == other.landed && isHeal == other.isHeal && hpAmount == other.hpAmount &&
           shieldAmount == other.shieldAmount;
  }
};

// HP and shield points that one hit took.
struct HitAmounts {
  int hp = 0;
  int shield = 0;
  bool operator==(const HitAmounts&) const = default;
};

class Fighter;
class Prop;
using FighterPtr = std::shared_ptr<Fighter>;
using FighterHandle = std::weak_ptr<Fighter>;
using PropPtr = std::shared_ptr<Prop>;
using PropHandle = std::weak_ptr<Prop>;

}  // namespace lumenfort
