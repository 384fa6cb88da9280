/*
 * Checks placeholder filling and number grouping against expected texts, all held in one table.
 */
#include "base/format.h"

#include <gtest/gtest.h>

namespace lumenfort {
namespace {

TEST(Format, FillsPlaceholders) {
  // A filled-in value is not scanned again, so the argument {1} stays as it is. Indices may have
  // two digits: {11}{10} takes y, then x.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1} {0} {1}", "a", 2, "unused"), "2 a 2"},
      {Format("{11}{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "x", "y"), "yx"},
      {Format("{0} {1} {x} {", "{1}"), "{1} {1} {x} {"},
      {Format("{0} {1} {2}", 0.1f, 1.0f / 3, true), "0.1 0.3333333 True"},
      {Format("{0:#,###0.#}", 1234567), "1,234,567"},
      {Format("{0:#,###0.#} {1:#,###0.#} {2:#,###0.#}", 1234.56f, 0.25f, 999.96), "1,234.6 0.3 1,000"},
      {Format("{0:00}:{1:00} {2:0.00}", 5, 123, -0.001), "05:123 0.00"},
      {Grouped(-100000), "-100,000"},
      {Grouped(0), "0"},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
}

}  // namespace
}  // namespace lumenfort
