/*
 * Works out a statue's chances, buff and text keys from the balance tables, and writes chances as
 * percentages. The functions keep no state, and an index outside a table gives 0 or an empty key
 * instead of a bad read.
 */
#include "screens/modes/temple/temple_rules.h"

#include <fmt/format.h>

#include <array>

namespace lumenfort {

namespace {

constexpr std::array<std::string_view, 5> kStatKeys{"stat_patk", "stat_matk", "stat_pdef", "stat_mdef",
                                                    "stat_hp"};
constexpr std::array<std::string_view, 5> kPrayEvents{"Click,swordStatue", "Click,soceryStatue",
                                                      "Click,shieldsStatue", "Click,blessingStatue",
                                                      "Click,lifeStatue"};
constexpr double kPercentOfTenThousandths = 100.0 / 10000.0;

int At(const std::vector<int>& table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : 0;
}

template <std::size_t N>
std::string_view ByType(const std::array<std::string_view, N>& list, int templeType) {
  return templeType >= 0 && templeType < static_cast<int>(N) ? list[templeType] : std::string_view();
}

}  // namespace

// Entry level + 1 describes the step up from level. At level 7 with 2 tries, entry 8 holding 4050
// and a bonus of 300 give 4050 and 4050 + 2 * 300 = 4650.
PrayChance PrayChanceOf(const TempleBalanceModel& balance, int level, int tryCount) {
  const int original = At(balance.ProbabilityTable, level + 1);
  return {.originalProbability = original,
          .probability = original + tryCount * At(balance.ProbabilityBonusTable, level + 1)};
}

int TempleBuffValue(const TempleBalanceModel& balance, int level) {
  return At(balance.BuffValueTable, level);
}

std::string_view TempleStatKey(int templeType) {
  return ByType(kStatKeys, templeType);
}

std::string_view TemplePrayEvent(int templeType) {
  return ByType(kPrayEvents, templeType);
}

// The g format drops trailing zeros: 1500 becomes "15" and 1250 becomes "12.5".
std::string PercentText(double tenThousandths) {
  return fmt::format("{:.7g}", static_cast<float>(tenThousandths * kPercentOfTenThousandths));
}

PrayChanceLine PrayChanceLineOf(int originalProbability, int probability) {
  const int bonus = probability - originalProbability;
  // 1500 and 1700 give the base "15" and the bonus "2"; equal chances leave the bonus empty and
  // choose the key without it.
  if (bonus == 0)
    return {.key = "message_temple_upgrade_chance_no_bonus", .base = PercentText(originalProbability)};
  return {.key = "message_temple_upgrade_chance",
          .base = PercentText(originalProbability),
          .bonus = PercentText(bonus)};
}

}  // namespace lumenfort
