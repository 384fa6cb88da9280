/*
 * Checks that Shuffle returns a reordered copy, leaves its input alone and favours no order. Each
 * test seeds its own Random, so a run repeats exactly.
 */
#include "rules/list_shuffle.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace lumenfort {
namespace {

TEST(Shuffle, LeavesShortListsAsTheyAre) {
  Random random(1);
  EXPECT_TRUE(Shuffle(std::vector<int>{}, random).empty());
  EXPECT_THAT(Shuffle(std::vector<std::string>{"only"}, random), ::testing::ElementsAre("only"));
}

TEST(Shuffle, ReordersACopy) {
  Random random(7);
  const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = Shuffle(list, random);
  EXPECT_THAT(list, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  std::ranges::sort(shuffled);
  EXPECT_EQ(shuffled, list);
  // std::vector<bool> hands out proxy objects instead of bool references, so this line proves that
  // Shuffle also works for that element type.
  EXPECT_EQ(Shuffle(std::vector<bool>{true, false, false}, random).size(), 3u);
}

TEST(Shuffle, MakesEveryOrderAboutEquallyLikely) {
  Random random(42);
  const std::vector<char> list = {'a', 'b', 'c'};
  std::map<std::string, int> seen;
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) {
    const std::vector<char> order = Shuffle(list, random);
    ++seen[std::string(order.begin(), order.end())];
  }
  // Three items have six orders, so each is expected 1000 times, give or take 200.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) {
    EXPECT_NEAR(count, kDraws / 6.0, kDraws / 30.0) << order;
  }
}

}  // namespace
}  // namespace lumenfort
