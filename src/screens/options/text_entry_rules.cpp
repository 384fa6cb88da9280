#include "screens/options/text_entry_rules.h"

#include <array>
#include <utility>

#include "base/utf8.h"

namespace lumenfort {

namespace {

constexpr int kBareCouponLength = 10;
constexpr int kRedeemCouponLength = 12;
constexpr int kShortestCoupon = 2;
constexpr int kShortestNickname = 3;

// The scripts whose characters count as letters or digits, by code point; together with ASCII letters
// and digits they cover the languages the game is played in.
constexpr std::array<std::pair<char32_t, char32_t>, 16> kLetterRanges{{
    {0x00C0, 0x00D6},  // Latin-1 letters before the multiplication sign
    {0x00D8, 0x00F6},  // and between it and the division sign
    {0x00F8, 0x024F},  // the rest of Latin-1 and Latin Extended
    {0x0370, 0x03FF},  // Greek
    {0x0400, 0x052F},  // Cyrillic
    {0x1100, 0x11FF},  // Hangul jamo
    {0x3041, 0x3096},  // Hiragana
    {0x30A1, 0x30FA},  // Katakana
    {0x30FC, 0x30FF},  // the Katakana length mark and iteration marks
    {0x3131, 0x318E},  // Hangul compatibility jamo
    {0x3400, 0x4DBF},  // CJK extension A
    {0x4E00, 0x9FFF},  // CJK unified ideographs
    {0xAC00, 0xD7A3},  // Hangul syllables
    {0xF900, 0xFAFF},  // CJK compatibility ideographs
    {0xFF10, 0xFF19},  // full-width digits
    {0xFF21, 0xFF5A},  // full-width letters (and the few signs between the two cases, see below)
}};

bool IsWhiteSpace(char32_t c) {
  return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool IsLetterOrDigit(char32_t c) {
  if ((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  // Full-width punctuation between the two letter cases is not a letter.
  if (c >= 0xFF3B && c <= 0xFF40) return false;
  for (const auto& [first, last] : kLetterRanges)
    if (c >= first && c <= last) return true;
  return false;
}

}  // namespace

std::string NormalisedCouponCode(std::string_view typed) {
  if (Utf16Length(typed) != kBareCouponLength || typed.find('-') != std::string_view::npos)
    return std::string(typed);
  const std::u32string code = DecodeUtf8(typed);
  if (code.size() != kBareCouponLength) return std::string(typed);
  return EncodeUtf8(code.substr(0, 3)) + "-" + EncodeUtf8(code.substr(3, 4)) + "-" +
         EncodeUtf8(code.substr(7, 3));
}

CouponRoute CouponRouteOf(std::string_view code) {
  const int length = Utf16Length(code);
  if (length <= kShortestCoupon) return CouponRoute::Refused;
  return length < kRedeemCouponLength ? CouponRoute::OneTimeReward : CouponRoute::RedeemCoupon;
}

bool IsValidNickname(std::string_view name) {
  if (Utf16Length(name) < kShortestNickname) return false;
  for (const char32_t c : DecodeUtf8(name))
    if (!IsLetterOrDigit(c) && !IsWhiteSpace(c)) return false;
  return true;
}

}  // namespace lumenfort
