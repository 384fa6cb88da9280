/*
 * Runs ParseSizeMarkup over a table of texts and compares the spans it returns, in order, with the
 * expected text and size.
 */
#include "engine/render/text_markup.h"

#include <gtest/gtest.h>

namespace lumenfort::engine {
namespace {

TEST(TextMarkupTest, OnlyWellFormedSizeTagsChangeTheSize) {
  const struct {
    std::string_view text;
    // Neighbouring pieces of equal size must come back joined, and empty text gives no spans.
    std::vector<MarkupSpan> expected;
  } cases[] = {
      {"plain", {{"plain", 30}}},
      {"", {}},
      {"a<size=40>big</size>b", {{"a", 30}, {"big", 40}, {"b", 30}}},
      {"<size=20>x<size=50>y</size>z</size>", {{"x", 20}, {"y", 50}, {"z", 20}}},
      {"<size=40>open", {{"open", 40}}},
      {"a</size>b", {{"a</size>b", 30}}},
      {"<b>bold</b> <size=x>no</size>", {{"<b>bold</b> <size=x>no</size>", 30}}},
      {"<size=0>zero</size>", {{"<size=0>zero</size>", 30}}},
      {"1 < 2 <size=", {{"1 < 2 <size=", 30}}},
      {"<size=30>same</size> size", {{"same size", 30}}},
  };
  // The 30 is the size outside tags, so a size=30 tag there starts no new span.
  for (const auto& test : cases) EXPECT_EQ(ParseSizeMarkup(test.text, 30), test.expected) << test.text;
}

}  // namespace
}  // namespace lumenfort::engine
