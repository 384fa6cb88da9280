/*
 * Checks the gold an ad pays, which follows the last normal clear, and the minutes-and-seconds
 * text of the ad's rest.
 */
#include "screens/shop/ad_cell.h"

#include <gtest/gtest.h>

namespace lumenfort {
namespace {

TEST(AdCellTest, TheGoldAdGrowsWithTheLastNormalClearUpToItsCap) {
  struct Case {
    const char* lastClear;
    int gold;
  };
  const Case cases[] = {{nullptr, 500}, {"01_01", 550}, {"02_03", 1800}, {"03_05", 3750}, {"06_01", 10000}};
  for (const Case& c : cases) {
    UserModel user;
    // A three-star style first entry precedes the tested one, so the amount must come from the
    // list's last entry.
    if (c.lastClear) user.DungeonNormalClearInfo.ClearInfoList = {{"01_01", 3}, {c.lastClear, 1}};
    EXPECT_EQ(GoldRewardAmount(&user), c.gold) << (c.lastClear ? c.lastClear : "none");
  }
  EXPECT_EQ(GoldRewardAmount(nullptr), 500);
}

TEST(AdCellTest, TheRestCountsTensOfMinutes) {
  // 754 seconds are 12 minutes and 34 seconds. Minutes do not roll into hours: 6000 gives 100.
  EXPECT_EQ(SecToTimeData(754), "12 : 34");
  EXPECT_EQ(SecToTimeData(65), "01 : 05");
  EXPECT_EQ(SecToTimeData(6000), "100 : 00");
}

}  // namespace
}  // namespace lumenfort
