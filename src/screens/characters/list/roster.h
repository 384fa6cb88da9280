#pragma once

#include <string>
#include <vector>

#include "rules/growth/upgrade_rules.h"
#include "rules/models/character_instance_model.h"
#include "screens/characters/deploy/deploy_rules.h"

namespace lumenfort {

class BalanceTables;

// One hero of the roster: the owned instance, or the catalogue's default one of a hero still locked.
struct RosterEntry {
  const CharacterInstanceModel* character = nullptr;
  bool isLocked = false;
  bool isReddotOn = false;
};

// Every hero of the catalogue that is not hidden, the owned ones first and the locked ones after, each
// part sorted by the arrange type that the team popups share, with ties in catalogue order, then kept
// to the position filter (kAllPositions for every row). An owned hero carries a
// dot when it can be raised now (the joined growth rule).
std::vector<RosterEntry> Roster(const Characters& catalogue, const Characters& owned,
                                const std::vector<std::string>& hidden, int positionType, int arrangeType,
                                const BalanceTables& tables, const GrowthContext& growth);

}  // namespace lumenfort
