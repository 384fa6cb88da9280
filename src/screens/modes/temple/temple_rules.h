#pragma once

#include <string>
#include <string_view>

#include "rules/balance/title_tables.h"
#include "rules/models/temple_model.h"

namespace lumenfort {

// A statue's chances of rising from `level`, in 1/10000: the table's own, and that plus the bonus earned
// by the failed prayers at this level. A table too short for the level gives 0.
struct PrayChance {
  int originalProbability = 0;
  int probability = 0;
};
PrayChance PrayChanceOf(const TempleBalanceModel& balance, int level, int tryCount);

// The buff, in percent, of a statue at `level`; 0 past the table.
int TempleBuffValue(const TempleBalanceModel& balance, int level);

// The UI text key of the stat a statue raises; empty for a type that is none of the five.
std::string_view TempleStatKey(int templeType);

// The analytics event of a prayer at a statue of that type; empty for none of the five.
std::string_view TemplePrayEvent(int templeType);

// A chance in 1/10000 written as a percentage the way a player reads it: 15, 12.5, 0.01.
std::string PercentText(double tenThousandths);

// The confirmation's chance line: the key and its numbers, the bonus line only when there is a bonus.
struct PrayChanceLine {
  std::string key;
  std::string base;
  std::string bonus;
};
PrayChanceLine PrayChanceLineOf(int originalProbability, int probability);

}  // namespace lumenfort
