#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/models/mine_models.h"

namespace lumenfort {

// Seconds for which the mine screens hold back a repeated action after the controller's last mine reload.
inline constexpr int kMineActionGuardSeconds = 3;

// Seconds still to wait before a mine action may go out; 0 once the guard has passed.
int MineGuardWait(int lastMineAction, int currentSecond);

// A running gem count with four decimals, the fraction in small type: "12<size=30>.5000</size>".
std::string RunningGemsText(float gems);

// The gems per hour of every team that is digging now.
float TotalRewardRate(const std::vector<MineModel>& mines);

// One step of the live gem count: each digging team gains one second's worth of gems. True when a team's
// time has run out within `totalPassed` seconds since the last reload.
bool StepCollectedGems(std::vector<MineModel>& mines, float totalPassed);

// A floor's places: "∞" on floor 1, nothing while uncounted, else the teams there (at most the places)
// over the places.
std::string FloorCountText(int floor, int teamCountCurrent, int teamCountMax);

// How long ago a battle was, from the whole hours since 1970 that its record carries: a text key and its
// value.
struct MineLogAge {
  std::string_view key;
  std::int64_t value = 0;
};
MineLogAge MineLogAgeOf(double nowSeconds, std::int64_t timeStampHours);

// The colours of a battle's result and of its change of floor.
enum class MineLogColour { kWon, kLost, kUnchanged };

// What one battle record says: won or lost, and the floor taken or lost (no key: nothing changed).
struct MineLogOutcome {
  std::string_view resultKey;
  MineLogColour resultColour;
  std::string_view floorKey;
  MineLogColour floorColour;
};
MineLogOutcome MineLogOutcomeOf(bool isWin, bool isDefence);

}  // namespace lumenfort
