#include "app/saves/save_plan.h"

#include <algorithm>
#include <array>

#include "rules/models/user_model.h"

namespace lumenfort::saves {

namespace {

// A month in: half-way through the main dungeons, a few dozen heroes, some tower floors and an arena
// record, with two heroes' pieces chased over its last days (the first dungeon's gatekeeper for a star,
// the third's lamp priestess to unlock), a little cloth of the first dungeon left in the bag, and a
// redeem code's summon tickets and gems for a ten-times summon not yet spent. Three
// months in: the campaign done, the tower near its top and a full bag.
constexpr std::array<std::pair<SaveKind, SavePlan>, 2> kPlans = {{
    {SaveKind::kMidgame,
     {.name = "midgame",
      .days = 34,
      .clearedDungeons = kMainDungeonCount / 2,
      .hardDungeons = 3,
      .specialFloors = 3,
      .towerFloors = 8,
      .summonsOfTen = 3,
      .arenaDays = 3,
      .potionBundlesKept = 1,
      .skipBundlesKept = 1,
      .chaseDays = 7,
      .chases = {{{.dungeon = 1, .stage = 1}, {.dungeon = 3, .stage = 3, .boosted = true}}},
      .boosterCode = "DUSKWATCH",
      .keptCode = "LUMENFORT",
      .keepsTenSummon = true,
      .eveningDungeon = 1,
      .eveningFloor = 2,
      .eveningRuns = 1}},
    {SaveKind::kEndgame,
     {.name = "endgame",
      .days = 90,
      .clearedDungeons = kMainDungeonCount,
      .hardDungeons = kMainDungeonCount,
      .specialFloors = 7,
      .towerFloors = 45,
      .summonsOfTen = 12,
      .arenaDays = 10,
      .potionBundlesKept = 5,
      .skipBundlesKept = 1}},
}};

}  // namespace

const SavePlan& PlanOf(SaveKind kind) {
  return std::ranges::find(kPlans, kind, &std::pair<SaveKind, SavePlan>::first)->second;
}

std::optional<SaveKind> SaveKindNamed(std::string_view name) {
  const auto plan = std::ranges::find(kPlans, name, [](const auto& entry) { return entry.second.name; });
  if (plan == kPlans.end()) return std::nullopt;
  return plan->first;
}

}  // namespace lumenfort::saves
