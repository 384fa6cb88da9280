/*
 * Builds the progress ids of hard floors and special dungeons, and looks up today's entries by
 * such an id.
 */
#include "screens/modes/dungeon/dungeon_limits.h"

#include <algorithm>

#include "rules/models/user_model.h"

namespace lumenfort {

std::string HardProgressId(int dungeonIndex, int floorIndex) {
  return DungeonClearId(dungeonIndex, floorIndex);
}

std::string SpecialProgressId(int dungeonIndex) {
  return std::to_string(dungeonIndex);
}

DailyEntries FindDailyEntries(const DailyLimitAndUseCountListModel& list, const std::string& progressId,
                              int defaultAllowance) {
  const auto& records = list.DailyLimitAndUseCountList;
  const auto found = std::ranges::find(records, progressId, &DailyLimitAndUseCountModel::ProgressId);
  // The record points into the caller's list, so the list must outlive the result. With 3 allowed
  // and 2 used, left is 1.
  if (found != records.end()) return {&*found, found->AllowedCount - found->UsedCount, found->AllowedCount};
  const int allowance = records.empty() ? defaultAllowance : records.front().AllowedCount;
  return {nullptr, allowance, allowance};
}

}  // namespace lumenfort
