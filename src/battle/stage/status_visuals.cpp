/*
 * Turns a fighter's status list into a sorted list of marks without repeats. A living status gives
 * at most one mark, and a fighter with no HP left gets an empty list.
 */
#include "battle/stage/status_visuals.h"

#include <algorithm>
#include <optional>

#include "battle/combat/character_identity.h"

namespace lumenfort {
namespace {

// The mark of each running status, none for a stat buff.
std::optional<StatusVisual> VisualOf(const SkillInfluence& influence) {
  // The order of the checks is a priority: a status that carried both a burn and a stun would show
  // the fire only, and a stun likewise hides a bless.
  switch (influence.dotType) {
    case DOTType::FIRE: return StatusVisual::kFire;
    case DOTType::ICE: return StatusVisual::kIce;
    case DOTType::POISON: return StatusVisual::kPoison;
    case DOTType::CURSE: return StatusVisual::kCurse;
    case DOTType::NONE: break;
  }
  if (influence.ccType == CCType::STUN) return StatusVisual::kStun;
  switch (influence.blessType) {
    case BlessType::SHIELD: return StatusVisual::kShield;
    case BlessType::FEARLESS: return StatusVisual::kFearless;
    case BlessType::REFLECT: return StatusVisual::kReflect;
    case BlessType::TAUNT: return StatusVisual::kTaunt;
    case BlessType::NONE: break;
  }
  return std::nullopt;
}

}  // namespace

std::vector<StatusVisual> StatusVisualsOf(const CharacterIdentity& identity) {
  std::vector<StatusVisual> visuals;
  if (identity.HP <= 0) return visuals;
  for (const SkillInfluence& influence : identity.SkillInfluenceList) {
    const std::optional<StatusVisual> visual = influence.isAlive ? VisualOf(influence) : std::nullopt;
    if (visual && std::find(visuals.begin(), visuals.end(), *visual) == visuals.end())
      visuals.push_back(*visual);
  }
  // Sorting by enum value keeps the marks steady: a taunt applied before a fire still comes out
  // after it.
  std::sort(visuals.begin(), visuals.end());
  return visuals;
}

}  // namespace lumenfort
