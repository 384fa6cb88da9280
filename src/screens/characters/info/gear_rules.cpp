/*
 * Works out how gear looks, what it gives and what its next level costs, as plain functions of the
 * ids, levels and balance tables passed in. Icon and badge rest on the same tier table, so they
 * change tier at the same level. Stat lines and upgrade offers each join a row for the gear with a
 * row for the level, and come back empty when either is absent.
 */
#include "screens/characters/info/gear_rules.h"

#include <cmath>

#include "base/format.h"
#include "rules/balance/balance_tables.h"
#include "rules/growth/upgrade_rules.h"

namespace lumenfort {

namespace {

// The first level of each tier; the tier is its place here, from 1.
constexpr std::array<int, 5> kTierStarts = {0, 1, 3, 6, 10};

// The starts ascend, so the last one reached wins: level 4 passes 1 and 3 but not 6, which gives
// tier 3. A level below 1 stays in tier 1.
int TierOf(int level) {
  int tier = 1;
  for (std::size_t index = 1; index < kTierStarts.size(); ++index)
    if (level >= kTierStarts[index]) tier = static_cast<int>(index) + 1;
  return tier;
}

struct StatColumn {
  std::string_view key;
  int GearStatInfoModel::*base;
};
// The order decides which stats a piece shows, since GearStatLines stops at the second positive
// one.
constexpr std::array<StatColumn, 10> kStatWalk = {{{"stat_hp", &GearStatInfoModel::HP},
                                                   {"stat_hpre", &GearStatInfoModel::HPRE},
                                                   {"stat_spre", &GearStatInfoModel::SPRE},
                                                   {"stat_patk", &GearStatInfoModel::PATK},
                                                   {"stat_pdef", &GearStatInfoModel::PDEF},
                                                   {"stat_matk", &GearStatInfoModel::MATK},
                                                   {"stat_mdef", &GearStatInfoModel::MDEF},
                                                   {"stat_cri", &GearStatInfoModel::CRI},
                                                   {"stat_flee", &GearStatInfoModel::FLEE},
                                                   {"stat_hit", &GearStatInfoModel::HIT}}};
constexpr std::size_t kStatLines = 2;

// Turns the lookup's BalanceError into null, so callers can test for a missing level as they do
// for a missing gear.
const UpgradeInfoModel* UpgradeRow(const BalanceTables& tables, int level) {
  try {
    return &tables.GetUpgradeInfo(level);
  } catch (const BalanceError&) {
    return nullptr;
  }
}

}  // namespace

std::string GearIconId(std::string_view gearId, int level) {
  return Format("{0}_0{1}", gearId, TierOf(level));
}

std::string GearBadge(int level) {
  if (level >= kTierStarts.back() || level <= 0) return "";
  // Level 8 is in tier 4, which starts at 6, so its badge is "+2".
  const int place = level - kTierStarts[static_cast<std::size_t>(TierOf(level)) - 1];
  return place == 0 ? "" : Format("+{0}", place);
}

std::vector<GearStatLine> GearStatLines(const BalanceTables& tables, std::string_view gearId, int level) {
  const GearStatInfoModel* stats = tables.GetGearStat(gearId);
  const UpgradeInfoModel* row = UpgradeRow(tables, level);
  std::vector<GearStatLine> lines;
  if (!stats || !row) return lines;
  for (const StatColumn& column : kStatWalk) {
    const int base = stats->*column.base;
    if (base <= 0) continue;
    // Rounds down: a base of 7 with a GM of 1.5 shows 10.
    lines.push_back(
        {std::string(column.key), static_cast<int>(std::floor(row->GM * static_cast<float>(base)))});
    if (lines.size() == kStatLines) break;
  }
  return lines;
}

std::optional<GearUpgradeOffer> GearUpgradeOfferFor(const BalanceTables& tables, std::string_view gearId,
                                                    int nextLevel, std::optional<int> heroRank,
                                                    const IngredientListModel& owned, int gold) {
  const GearIngredientInfoModel* gear = tables.GetGearIngredient(gearId);
  const UpgradeInfoModel* row = UpgradeRow(tables, nextLevel);
  if (!gear || !row) return std::nullopt;
  GearUpgradeOffer offer{.price = row->GP};
  bool affordable = true;
  for (const IngredientCost& cost : GearUpgradeCost(*gear, *row)) {
    const int held = OwnedIngredient(owned, cost.ingredientId);
    offer.ingredients.push_back({cost.ingredientId, held, cost.count});
    affordable = affordable && held >= cost.count;
  }
  // Without a hero rank this test is skipped. At rank 2, level 3 passes, while level 4 asks for
  // rank 3 and blocks the upgrade whatever the player owns.
  if (heroRank && *heroRank + 1 < nextLevel) {
    offer.rankNeeded = *heroRank + 1;
    affordable = false;
  }
  offer.canUpgrade = affordable && gold >= row->GP;
  return offer;
}

std::string GearBaseId(std::string_view gearId) {
  // Cuts at the first underscore only, so "a_b_c" gives "b_c"; an id without one comes back whole.
  const std::size_t cut = gearId.find('_');
  return std::string(cut == std::string_view::npos ? gearId : gearId.substr(cut + 1));
}

}  // namespace lumenfort
