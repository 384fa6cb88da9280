/*
 * Fills numbered placeholders in a text and writes numbers by digit pictures. FormatList walks the
 * pattern and hands each candidate placeholder to Fill, which turns the argument into plain text
 * and, when a picture follows a colon, passes the number on to Pictured. TwoDigits and Grouped go
 * straight to Pictured with a fixed picture.
 */
#include "base/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace lumenfort {
namespace {

std::string Plain(const FormatArgument& argument) {
  if (const auto* number = std::get_if<float>(&argument.value)) return fmt::format("{:.7g}", *number);
  if (const auto* number = std::get_if<double>(&argument.value)) return fmt::format("{:.15g}", *number);
  if (const auto* number = std::get_if<std::int64_t>(&argument.value)) return std::to_string(*number);
  return std::string(std::get<std::string_view>(argument.value));
}

// In a picture "0" is a digit that always shows, "#" one that shows unless it is a needless zero.
std::string Pictured(long double number, std::string_view picture) {
  const std::size_t point = std::min(picture.find('.'), picture.size());
  const std::string_view wholePicture = picture.substr(0, point);
  const std::string_view fractionPicture = picture.substr(std::min(point + 1, picture.size()));
  const std::size_t decimals = fractionPicture.size();

  // Halves round away from zero, judged on the decimal digits that a reader would see.
  const long double scaled = std::round(std::abs(number) * std::pow(10.0L, decimals) + 1e-9L);
  // Padding to at least the decimals keeps the split below in range: 0.05 under "0.00" scales to
  // 5, becomes "005" and splits into "0" and "05".
  const std::size_t width = decimals + std::ranges::count(wholePicture, '0');
  const std::string digits = fmt::format("{:0{}.0f}", scaled, std::max<std::size_t>(width, 1));

  std::string whole = digits.substr(0, digits.size() - decimals);
  if (Contains(wholePicture, ",")) {
    // Going from right to left keeps the remaining positions valid: 1234567 gets a comma at 4,
    // then at 1.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
  }
  std::string fraction = digits.substr(digits.size() - decimals);
  while (fraction.ends_with('0') && fractionPicture[fraction.size() - 1] == '#') fraction.pop_back();

  // A negative number that rounds to zero loses its sign: -0.4 under "0" gives "0".
  return (number < 0 && scaled > 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::optional<std::string> Fill(std::string_view placeholder,
                                std::initializer_list<FormatArgument> arguments) {
  const std::size_t colon = placeholder.find(':');
  const auto index = ParseNumber<std::size_t>(placeholder.substr(0, colon));
  if (!index || *index >= arguments.size()) return std::nullopt;

  const FormatArgument& argument = arguments.begin()[*index];
  std::string text = Plain(argument);
  // Text ignores a picture, and so does a bool, which is held as text.
  if (colon == std::string_view::npos || std::holds_alternative<std::string_view>(argument.value))
    return text;
  // The picture works on the shortened text, so a float 0.1 counts as 0.1, without its binary
  // tail.
  return Pictured(ParseNumber<long double>(text).value_or(0), placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const auto filled =
        close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments);
    // When nothing was filled, one character is copied and the scan moves on by one, so an unknown
    // placeholder comes through whole.
    result += filled ? std::string_view(*filled) : pattern.substr(0, 1);
    pattern.remove_prefix(filled ? close + 1 : 1);
  }
  return result;
}

std::string TwoDigits(std::int64_t number) {
  return Pictured(number, "00");
}

std::string Grouped(std::int64_t number) {
  return Pictured(number, "#,##0");
}

}  // namespace lumenfort
