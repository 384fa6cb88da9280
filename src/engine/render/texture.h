#pragma once

#include <cstdint>

// A picture that lives on the graphics device, as a small value. The renderer that made it owns the pixels; a
// texture that has been released, or that never loaded, draws nothing.
namespace lumenfort::engine {

struct Texture {
  std::uint32_t slot = 0;  // 0 is no texture
  std::uint32_t generation = 0;
  int width = 0;
  int height = 0;

  explicit operator bool() const { return slot != 0; }
  friend bool operator==(const Texture&, const Texture&) = default;
};

}  // namespace lumenfort::engine
