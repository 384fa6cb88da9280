#pragma once

#include <string>
#include <string_view>

namespace lumenfort {

// Each malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

// Limits on names and messages count UTF-16 units, so an emoji is two characters.
int Utf16Length(std::string_view text);

// The longest start of the text that has at most `units` UTF-16 units; never half a code point.
std::string Utf16Prefix(std::string_view text, int units);

}  // namespace lumenfort
