#include "rules/growth/ad_gold.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace lumenfort {
namespace {

// A piece of a clear id as a number, 0 when it is not one.
std::int64_t NumberOf(std::string_view text) {
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

int AdGoldAmount(const DungeonClearInfoListModel& normalClears) {
  if (normalClears.ClearInfoList.empty()) return kAdGoldWithoutClears;
  const std::string_view id = normalClears.ClearInfoList.back().Id;
  const auto bar = id.find('_');
  const std::int64_t dungeon = NumberOf(id.substr(0, bar));
  const std::int64_t floor = bar == std::string_view::npos ? 0 : NumberOf(id.substr(bar + 1));
  const std::int64_t amount = 5 * dungeon * (50 * dungeon + 10 * floor + 50);
  return static_cast<int>(std::clamp<std::int64_t>(amount, 0, kAdGoldCap));
}

}  // namespace lumenfort
