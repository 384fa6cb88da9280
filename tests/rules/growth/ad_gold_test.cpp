#include "rules/growth/ad_gold.h"

#include <gtest/gtest.h>

namespace lumenfort {
namespace {

DungeonClearInfoListModel Clears(std::vector<std::string> ids) {
  DungeonClearInfoListModel clears;
  for (std::string& id : ids) clears.ClearInfoList.push_back({std::move(id), 3});
  return clears;
}

TEST(AdGold, FollowsTheLastNormalClearUpToTheCap) {
  const std::vector<std::pair<std::vector<std::string>, int>> cases = {
      {{}, 500},          {{"01_01"}, 550},
      {{"02_03"}, 1800},  {{"06_01", "03_05"}, 3750},  // the last clear in the list counts, not the furthest
      {{"06_01"}, 10000},                              // 10800 is capped
      {{"garbage"}, 0},
  };
  for (const auto& [ids, gold] : cases)
    EXPECT_EQ(AdGoldAmount(Clears(ids)), gold) << testing::PrintToString(ids);
}

}  // namespace
}  // namespace lumenfort
