#include "sdk/redeem_code.h"

#include <algorithm>

namespace lumenfort::sdk {

namespace {

constexpr std::size_t kBareLength = 10;
constexpr std::size_t kShortest = 2;

bool IsCodeCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

}  // namespace

std::string RedeemCodeToSend(std::string_view typed) {
  // A code of other characters is refused whole, so its length in bytes is all that matters here.
  if (typed.size() != kBareLength || typed.find('-') != std::string_view::npos ||
      !std::ranges::all_of(typed, IsCodeCharacter))
    return std::string(typed);
  return std::string(typed.substr(0, 3)) + "-" + std::string(typed.substr(3, 4)) + "-" +
         std::string(typed.substr(7, 3));
}

bool IsSendableRedeemCode(std::string_view code) {
  return code.size() > kShortest && std::ranges::all_of(code, IsCodeCharacter);
}

}  // namespace lumenfort::sdk
