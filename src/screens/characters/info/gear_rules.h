#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/models/items_and_mail.h"

namespace lumenfort {

class BalanceTables;

// How a piece of gear is drawn at a level: its looks change in five tiers, and the levels within a tier
// are counted by a badge.
// The gear id with its tier: level 0 "_01", levels 1-2 "_02", 3-5 "_03", 6-9 "_04", 10 and above "_05".
std::string GearIconId(std::string_view gearId, int level);
// "+1" to "+3" for the levels after a tier's first; empty for the first and from level 10 on.
std::string GearBadge(int level);

// One stat line of a piece: the stat's text key and its value at the level.
struct GearStatLine {
  std::string statKey;
  int value = 0;
  friend bool operator==(const GearStatLine&, const GearStatLine&) = default;
};

// The piece's first two stats that it has at all, in the stats' walk order, with their values at the
// level; a piece with one stat gives one line. Nothing for a gear or level the tables lack.
std::vector<GearStatLine> GearStatLines(const BalanceTables& tables, std::string_view gearId, int level);

// What raising a piece to `nextLevel` costs and whether the player can pay it now.
struct GearUpgradeOffer {
  struct Ingredient {
    std::string id;
    int owned = 0;
    int required = 0;
  };
  std::vector<Ingredient> ingredients;
  int price = 0;
  bool canUpgrade = false;
  // The rank the hero must reach first, when the level is more than one above its rank.
  std::optional<int> rankNeeded;
};

// Nothing when the tables lack the gear's cost row or the level's upgrade row.
std::optional<GearUpgradeOffer> GearUpgradeOfferFor(const BalanceTables& tables, std::string_view gearId,
                                                    int nextLevel, std::optional<int> heroRank,
                                                    const IngredientListModel& owned, int gold);

// The gear id without its kind, as the backend names it: the part after the first "_".
std::string GearBaseId(std::string_view gearId);

}  // namespace lumenfort
