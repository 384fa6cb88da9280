/*
 * Parses hexadecimal colours and does 8-bit channel arithmetic for fading and tinting.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumenfort::engine {
namespace {

std::optional<int> HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return std::nullopt;
}

}  // namespace

Color ParseColor(std::string_view hex) {
  if (hex.empty() || hex.front() != '#' || (hex.size() != 7 && hex.size() != 9)) return kWhite;
  std::uint8_t channels[4] = {255, 255, 255, 255};
  // Seven characters fill three channels and leave alpha at 255; nine fill all four. "#ff8000"
  // gives 255, 128, 0, 255, and one bad digit makes the whole colour white.
  for (std::size_t channel = 0; channel * 2 + 1 < hex.size(); ++channel) {
    const auto high = HexDigit(hex[1 + channel * 2]);
    const auto low = HexDigit(hex[2 + channel * 2]);
    if (!high || !low) return kWhite;
    channels[channel] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Faded(Color color, float opacity) {
  // Scales the alpha already there, so 200 at opacity 0.5 becomes 100; opacity outside 0 to 1 is
  // clamped so the result fits a byte.
  color.a = static_cast<std::uint8_t>(std::lround(color.a * std::clamp(opacity, 0.0f, 1.0f)));
  return color;
}

Color Multiplied(Color first, Color second) {
  const auto times = [](std::uint8_t one, std::uint8_t other) {
    // Adding 127 rounds to the nearest: 128 times 128 gives 64, and 255 leaves the other channel
    // unchanged.
    return static_cast<std::uint8_t>((one * other + 127) / 255);
  };
  return Color{times(first.r, second.r), times(first.g, second.g), times(first.b, second.b),
               times(first.a, second.a)};
}

}  // namespace lumenfort::engine
