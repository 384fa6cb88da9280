#pragma once

#include <memory>

#include "battle/combat/character_action.h"
#include "battle/combat/character_identity.h"

namespace lumenfort {

// One fighter on the battle field: its stats and status, and its skill machine. The battle owns its
// fighters; everything else holds a handle, which reads as empty once a wave's enemies are gone.
class Fighter : public std::enable_shared_from_this<Fighter> {
 public:
  CharacterIdentity Identity;
  CharacterAction Action;

  bool IsUp() const { return Identity.HP > 0; }
  // Skills are on their way to this living fighter (melee ones, for the second).
  bool IsDefending() const { return Action.defenceCount > 0 && IsUp(); }
  bool IsDefendingMelee() const { return Action.meleeDefenceCount > 0 && IsUp(); }
};

}  // namespace lumenfort
