/*
 * Checks how a typed redeem code is reshaped, which codes may be sent at all, and which ones count
 * as one-time rewards.
 */
#include "sdk/redeem_code.h"

#include <gtest/gtest.h>

namespace lumenfort::sdk {
namespace {

TEST(RedeemCode, OnlyABareTenCharacterCodeTakesTheDashedForm) {
  // Ten characters are cut 3-4-3. "ab-1234567" also has ten, but its dash keeps it unchanged.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"abc1234567", "abc-1234-567"},   {"ab-1234567", "ab-1234567"},  // already dashed
      {"abc123456", "abc123456"},                                      // nine
      {"abc12345678", "abc12345678"},                                  // eleven
      {"LANTERNLIGHT", "LANTERNLIGHT"},                                // twelve
  };
  for (const auto& [typed, sent] : cases) EXPECT_EQ(RedeemCodeToSend(typed), sent) << typed;
}

TEST(RedeemCode, SendsOnlyCodesOfSafeCharactersLongerThanTwo) {
  // Three characters is the shortest length that passes.
  EXPECT_TRUE(IsSendableRedeemCode("abc"));
  EXPECT_TRUE(IsSendableRedeemCode("abc-1234-567"));
  EXPECT_FALSE(IsSendableRedeemCode("ab")) << "two characters never reach the server";
  EXPECT_FALSE(IsSendableRedeemCode(""));
  // All of these are long enough, so their characters alone cause the refusal.
  for (std::string_view typed : {"abc\"}", "abc;d", "abc de", "兑换码兑换", "abc\\n", "a{b}c"})
    EXPECT_FALSE(IsSendableRedeemCode(typed)) << typed;
}

TEST(RedeemCode, TheMarkerMakesAOneTimeReward) {
  EXPECT_TRUE(IsOneTimeRewardCode("vesko2027"));
  // The marker counts anywhere in the code, not just at the start.
  EXPECT_TRUE(IsOneTimeRewardCode("xxveskoxx"));
  EXPECT_FALSE(IsOneTimeRewardCode("VESKO2027")) << "the marker is matched as written";
  EXPECT_FALSE(IsOneTimeRewardCode("LANTERNLIGHT"));
}

}  // namespace
}  // namespace lumenfort::sdk
