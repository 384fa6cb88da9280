#pragma once

#include <string>
#include <string_view>

namespace lumenfort::sdk {

// The marker that makes a typed code a one-time reward of the title rather than a coupon.
inline constexpr std::string_view kOneTimeRewardMarker = "vesko";

// A redeem code as the settings send it: a bare ten-character code takes the dashed form XXX-XXXX-XXX.
std::string RedeemCodeToSend(std::string_view typed);

// Whether a code may be sent at all: longer than two characters, and only ASCII letters, digits and
// dashes, so that nothing typed can change the request it goes into.
bool IsSendableRedeemCode(std::string_view code);

inline bool IsOneTimeRewardCode(std::string_view code) {
  return code.find(kOneTimeRewardMarker) != std::string_view::npos;
}

}  // namespace lumenfort::sdk
