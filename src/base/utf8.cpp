/*
 * Converts between UTF-8 and code points and measures texts in UTF-16 units. Decoding, measuring
 * and cutting all step through TakeCodePoint, so they agree on how malformed bytes count.
 */
#include "base/utf8.h"

#include <array>
#include <bit>

namespace lumenfort {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// By sequence length: the lowest code point that needs that many bytes.
constexpr std::array<char32_t, 5> kLowestOfLength = {0, 0, 0x80, 0x800, 0x10000};

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A single one bit marks
  // a continuation byte, which cannot start a sequence.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = lead & (0xFFU >> (length + 1));
  for (int i = 1; i < length; ++i) {
    // The offending byte is left in the text, so the next call starts with it and a valid
    // character after a broken one survives.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kLowestOfLength[length] || code > 0x10FFFF || isSurrogate ? kReplacement : code;
}

int Utf16Units(char32_t code) {
  return code > 0xFFFF ? 2 : 1;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += TakeCodePoint(text);
  return result;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string result;
  for (const char32_t code : codePoints) {
    int length = 1;
    while (length < 4 && code >= kLowestOfLength[length + 1]) ++length;
    // For three bytes the shift gives 0x1FE0, and the cast to char keeps the low byte 0xE0.
    const unsigned lead = length == 1 ? 0 : 0xFF00U >> length;
    result += static_cast<char>(lead | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest)
      result += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
  }
  return result;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  while (!text.empty()) units += Utf16Units(TakeCodePoint(text));
  return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
  std::size_t bytes = 0;
  // The units go down before the test, so a code point that does not fit is left out: with 1 unit,
  // an emoji gives -1 and an empty result.
  for (std::string_view rest = text; !rest.empty() && (units -= Utf16Units(TakeCodePoint(rest))) >= 0;) {
    bytes = text.size() - rest.size();
  }
  return std::string(text.substr(0, bytes));
}

}  // namespace lumenfort
