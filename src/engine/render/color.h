#pragma once

#include <cstdint>
#include <string_view>

// A colour as the screen stores it: eight bits per channel, alpha not premultiplied.
namespace lumenfort::engine {

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

// "#RRGGBB" or "#RRGGBBAA"; white for anything else.
Color ParseColor(std::string_view hex);

// The same colour with its alpha multiplied by `opacity` (0 to 1).
Color Faded(Color color, float opacity);

// Each channel multiplied, as a tint does to a texture.
Color Multiplied(Color first, Color second);

}  // namespace lumenfort::engine
