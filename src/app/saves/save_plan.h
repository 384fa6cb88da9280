#pragma once

#include <optional>
#include <string_view>

namespace lumenfort::saves {

// The prepared saves that a scripted run can start from, beside a fresh one.
enum class SaveKind { kMidgame, kEndgame };

// How far a prepared save has played: the days it took, the campaign, the tower, the summons and the
// arena. A save plays day by day on the feathers that the days give, so its level follows from its days.
struct SavePlan {
  std::string_view name;
  int days = 0;
  int clearedDungeons = 0;  // main dungeons with every normal floor cleared
  int hardDungeons = 0;     // of those, the ones with their hard stages cleared too
  int specialFloors = 0;    // floors cleared of each special dungeon
  int towerFloors = 0;
  int summonsOfTen = 0;       // at most, as the gems allow
  int arenaDays = 0;          // the last days, on which the arena's battles are fought
  int potionBundlesKept = 0;  // bundles of each potion size bought and kept in the inventory
  int skipBundlesKept = 0;    // gold bundles bought last with gems, for the skip tickets they bring
};

const SavePlan& PlanOf(SaveKind kind);
std::optional<SaveKind> SaveKindNamed(std::string_view name);

}  // namespace lumenfort::saves
