#pragma once

#include <vector>

namespace lumenfort {

class CharacterIdentity;

// The marks that a fighter's running statuses show over its figure: the four kinds of damage over time,
// the stun, and the four blesses. They are read from the statuses each time they are drawn, so they
// come and go with them and decide nothing.
enum class StatusVisual { kFire, kIce, kPoison, kCurse, kStun, kShield, kFearless, kReflect, kTaunt };

// The marks showing on this fighter now, each once, in the order above. A fallen fighter shows none.
std::vector<StatusVisual> StatusVisualsOf(const CharacterIdentity& identity);

}  // namespace lumenfort
