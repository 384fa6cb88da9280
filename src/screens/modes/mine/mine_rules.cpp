/*
 * Holds the arithmetic and the choice of cases behind the mine screens, as free functions without
 * state of their own. StepCollectedGems writes to the mines it is given; the others only compute a
 * result from their arguments. Battle ages and outcomes come back as text keys, so the wording
 * stays with the caller.
 */
#include "screens/modes/mine/mine_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lumenfort {

namespace {

constexpr float kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;

bool IsDigging(const MineModel& mine) {
  return !mine.IsLocked && mine.IsDeployed && !mine.IsCompleted;
}

}  // namespace

int MineGuardWait(int lastMineAction, int currentSecond) {
  // With the last action at second 100 and the clock at 101, 100 - 101 + 3 leaves 2 seconds; from
  // 103 on the result stays at 0.
  return std::max(0, lastMineAction - currentSecond + kMineActionGuardSeconds);
}

std::string RunningGemsText(float gems) {
  const std::string written = fmt::format("{:.4f}", gems);
  const std::size_t point = written.find('.');
  return fmt::format("{}<size=30>.{}</size>", written.substr(0, point), written.substr(point + 1));
}

float TotalRewardRate(const std::vector<MineModel>& mines) {
  float total = 0;
  for (const MineModel& mine : mines)
    if (mine.IsDeployed && !mine.IsCompleted) total += mine.RewardRate;
  return std::round(total * 100) / 100;
}

bool StepCollectedGems(std::vector<MineModel>& mines, float totalPassed) {
  const auto passed = static_cast<std::int64_t>(totalPassed);
  bool isAnyOver = false;
  for (MineModel& mine : mines) {
    if (!IsDigging(mine)) continue;
    // The rate is per hour and a call stands for one second, so a rate of 3.5 adds about 0.00097
    // gems.
    mine.CollectedGems += mine.RewardRate / kSecondsPerHour;
    // MinutesLeft is not lowered here but compared with the whole time since the reload: 2 minutes
    // are over at 120 seconds. The loop goes on, so the teams after this one still get their gems.
    if (passed >= static_cast<std::int64_t>(mine.MinutesLeft) * 60) isAnyOver = true;
  }
  return isAnyOver;
}

std::string FloorCountText(int floor, int teamCountCurrent, int teamCountMax) {
  if (floor == 1) return "∞";
  if (teamCountCurrent == -1) return "";
  return fmt::format("{} / {}", std::min(teamCountCurrent, teamCountMax), teamCountMax);
}

MineLogAge MineLogAgeOf(double nowSeconds, std::int64_t timeStampHours) {
  // Both instants are counted from 1970 in the same way, so the device's offset from UTC drops out.
  const auto nowHours = static_cast<std::int64_t>(nowSeconds / kSecondsPerHour);
  // The distance has no sign, so a record stamped 2 hours ahead of the device clock reads as 2
  // hours old.
  const std::int64_t hours =
      nowHours > timeStampHours ? nowHours - timeStampHours : timeStampHours - nowHours;
  if (hours == 0) return {"raid_time_recent", 0};
  if (hours < kHoursPerDay) return {"raid_time_hours", hours};
  return {"raid_time_days", hours / kHoursPerDay};
}

MineLogOutcome MineLogOutcomeOf(bool isWin, bool isDefence) {
  using enum MineLogColour;
  // A defence can only cost a floor and an attack can only gain one, so a won defence and a lost
  // attack carry no floor key.
  if (isDefence)
    return isWin ? MineLogOutcome{"mine_record_win", kWon, "", kUnchanged}
                 : MineLogOutcome{"mine_record_lose", kLost, "mine_record_floor_lose", kLost};
  return isWin ? MineLogOutcome{"mine_record_win", kWon, "mine_record_floor_win", kWon}
               : MineLogOutcome{"mine_record_lose", kLost, "", kUnchanged};
}

}  // namespace lumenfort
