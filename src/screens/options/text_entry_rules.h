#pragma once

#include <string>
#include <string_view>

namespace lumenfort {

// A coupon code as it is sent: a bare ten-character code takes the dashed form XXX-XXXX-XXX.
std::string NormalisedCouponCode(std::string_view typed);

// Where a code goes: refused without a request when it is two characters or shorter, to the one-time
// reward script below twelve, and to the backend's own coupon redemption from twelve on.
enum class CouponRoute { Refused, OneTimeReward, RedeemCoupon };
CouponRoute CouponRouteOf(std::string_view code);

// Whether a typed name may become the player's nickname: three characters or more, each a letter, a
// digit or white space.
bool IsValidNickname(std::string_view name);

}  // namespace lumenfort
