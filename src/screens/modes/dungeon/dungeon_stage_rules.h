#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/models/character_instance_model.h"
#include "rules/models/dungeon_models.h"
#include "screens/modes/dungeon/dungeon_limits.h"

namespace lumenfort {

// The rules of the stage screen, apart from its widgets: what a run costs, which of the sweep and start
// buttons may be pressed, which enemies and rewards the floor shows, and the timed reward events.

// The most runs one sweep may take.
inline constexpr int kMaxSkipRuns = 25;
// Feathers a hard floor costs on top of its runs, once a sweep.
inline constexpr int kHardExtraFeathers = 5;

// What the buttons depend on: the floor's stars, the runs chosen, the feathers and skip tickets owned, the
// feathers of one run, and today's entries of a hard floor or special dungeon.
struct StageState {
  int stars = 0;
  int runs = 1;
  int feathers = 0;
  int skipTickets = 0;
  int featherPerRun = 0;
  bool isHard = false;
  bool isSpecial = false;
  DailyEntries entries;  // normal floors: no record and no allowance
};

struct StageButtons {
  bool minus = false;
  bool plus = false;
  bool skip = false;
  bool start = false;
};

int FeatherCost(const StageState& state);
StageButtons ButtonsOf(const StageState& state);

// One enemy shown on the stage screen.
struct MonsterCellState {
  std::string id;
  int level = 0;
  int rank = 0;
  int star = 0;
};

// The floor's different enemies over its waves, in order of first appearance, at most `cellCount`.
std::vector<MonsterCellState> DistinctEnemies(const std::vector<Characters>& waves, std::size_t cellCount);

// One reward place of the stage screen; a hidden place shows nothing.
struct RewardCellState {
  bool shown = false;
  std::string id;
  int count = 0;
  bool received = false;
  bool aura = false;
};
inline constexpr std::size_t kStageRewardCells = 6;
// Gems for a floor's first three-star clear, shown as its first reward.
inline constexpr int kThreeStarGems = 30;

// The six reward places of a floor; `record` is the floor's reward record, when the cache holds it.
std::array<RewardCellState, kStageRewardCells> StageRewards(const DungeonRewardCacheModel* record, int stars,
                                                            bool isSpecial);
// The floor's reward record: the first of the list for this floor and kind.
const DungeonRewardCacheModel* FindRewardRecord(const std::vector<DungeonRewardCacheModel>& rewards,
                                                int dungeonIndex, int floorIndex, bool isHard,
                                                bool isSpecial);

// The first event of that id, when it is switched on and `now` lies within its hours, ends included.
const HotTimeEventInfoModel* RunningHotTimeEvent(const std::vector<HotTimeEventInfoModel>& events,
                                                 std::string_view eventId, double now);
// How long an event still runs, in the largest whole unit: days, hours, minutes, or "ends soon".
std::string TimeLeftText(long long secondsLeft);

}  // namespace lumenfort
