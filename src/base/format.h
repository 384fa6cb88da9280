#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace lumenfort {

// One value handed to Format.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}

  std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills the placeholders of a sheet text: {0} is the first argument, and any may be repeated or unused.
// A number can take a picture after a colon: "{0:00}" pads, "{0:#,###0.#}" groups thousands and shows one
// decimal unless it is zero. Without one a float shows 7 significant digits. A placeholder that has no
// argument stays as it is, and the arguments themselves are never read as patterns.
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

// 7 gives "07".
std::string TwoDigits(std::int64_t number);

// 1234567 gives "1,234,567".
std::string Grouped(std::int64_t number);

}  // namespace lumenfort
