#pragma once

#include <string>
#include <vector>

#include "rules/growth/upgrade_rules.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort {

class BalanceTables;

// The position filter of the roster: every hero, or those of one row.
inline constexpr int kAllPositions = -1;

// The sort options of the roster and the team popups, each descending: level, power without buffs, rank,
// stars. Any other value keeps catalogue order.
enum class ArrangeType { Level = 0, Power = 1, Rank = 2, Star = 3 };

// One hero of the roster: the owned instance, or the catalogue's default one of a hero still locked.
struct RosterEntry {
  const CharacterInstanceModel* character = nullptr;
  bool isLocked = false;
  bool isReddotOn = false;
};

// Every hero of the catalogue that is not hidden, the owned ones first and the locked ones after, each
// part sorted by the option with ties in catalogue order, then filtered by row. An owned hero carries a
// dot when it can be raised now (the joined growth rule).
std::vector<RosterEntry> Roster(const Characters& catalogue, const Characters& owned,
                                const std::vector<std::string>& hidden, int positionType, int arrangeType,
                                const BalanceTables& tables, const GrowthContext& growth);

}  // namespace lumenfort
