#pragma once

#include <string>

#include "rules/models/daily_models.h"

namespace lumenfort {

// Today's entries of one hard floor or one special dungeon, as the map and the stage screen show them.
// Hard entries count per floor ("03_02"), special entries per dungeon ("2").
struct DailyEntries {
  const DailyLimitAndUseCountModel* record = nullptr;  // none when the day's list lacks this floor
  int left = 0;
  int allowed = 0;
};

// The allowance of a floor without its own record: that of the list's first record, or the mode's own.
inline constexpr int kHardDefaultAllowance = 3;
inline constexpr int kSpecialDefaultAllowance = 2;

std::string HardProgressId(int dungeonIndex, int floorIndex);
std::string SpecialProgressId(int dungeonIndex);

DailyEntries FindDailyEntries(const DailyLimitAndUseCountListModel& list, const std::string& progressId,
                              int defaultAllowance);

}  // namespace lumenfort
