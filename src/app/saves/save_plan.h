#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lumenfort::saves {

// The prepared saves that a scripted run can start from, beside a fresh one.
enum class SaveKind { kMidgame, kEndgame };

// A hard stage that is entered as often as a day allows, for the memory pieces of its hero; a boosted
// chase spends the reward boosters of a redeemed code on it.
struct PieceChase {
  int dungeon = 0;
  int stage = 0;
  bool boosted = false;
};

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
  // The last days, on which the chases below are run once their stages are open.
  int chaseDays = 0;
  std::array<PieceChase, 2> chases{};
  std::string_view boosterCode;  // the redeem code whose boosters the boosted chase spends
  std::string_view keptCode;     // a redeem code claimed at the end, whose gifts are kept for the summons
  // Gems bought from the store at the end, while they do not cover a ten-times summon.
  bool keepsTenSummon = false;
  // A normal floor replayed on the last evening, after the day's gear upgrades, for what it drops.
  int eveningDungeon = 0;
  int eveningFloor = 0;
  int eveningRuns = 0;
};

const SavePlan& PlanOf(SaveKind kind);
std::optional<SaveKind> SaveKindNamed(std::string_view name);

}  // namespace lumenfort::saves
