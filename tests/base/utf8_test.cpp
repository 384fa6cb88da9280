/*
 * Checks decoding, encoding and lengths counted in UTF-16 units.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace lumenfort {
namespace {

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
  EXPECT_EQ(DecodeUtf8("aé灯😀"), U"aé灯😀");
  EXPECT_EQ(EncodeUtf8(U"aé灯😀"), "aé灯😀");
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"
                       "a\xE7\x81"
                       "b\xED\xA0\x80"),
            U"\uFFFDa\uFFFDb\uFFFD");
}

TEST(Utf8, CountsUtf16Units) {
  // The emoji takes two units, so 1 + 1 + 2 = 4; a prefix of 3 would split it and leaves it out.
  EXPECT_EQ(Utf16Length("a灯😀"), 4);
  EXPECT_EQ(Utf16Prefix("a灯😀", 3), "a灯");
  EXPECT_EQ(Utf16Prefix("a灯😀", 9), "a灯😀");
  EXPECT_EQ(Utf16Prefix("a", -1), "");
}

}  // namespace
}  // namespace lumenfort
