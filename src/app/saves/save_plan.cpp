#include "app/saves/save_plan.h"

#include <algorithm>
#include <array>

#include "rules/models/user_model.h"

namespace lumenfort::saves {

namespace {

// A month in: half-way through the main dungeons, a few dozen heroes, some tower floors and an arena
// record. Three months in: the campaign done, the tower near its top and a full bag.
constexpr std::array<std::pair<SaveKind, SavePlan>, 2> kPlans = {{
    {SaveKind::kMidgame,
     {.name = "midgame",
      .days = 34,
      .clearedDungeons = kMainDungeonCount / 2,
      .hardDungeons = 2,
      .specialFloors = 3,
      .towerFloors = 8,
      .summonsOfTen = 3,
      .arenaDays = 3,
      .potionBundlesKept = 1,
      .skipBundlesKept = 1}},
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
