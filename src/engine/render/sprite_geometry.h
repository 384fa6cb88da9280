#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <numbers>
#include <span>
#include <utility>

#include "engine/render/renderer.h"

// The shapes that the renderer cuts sprites into: a sprite's box and texture coordinates, the edge of a
// radial fill, and the pieces of a nine-slice along each axis.
namespace lumenfort::engine {

// Maps points of the unit square onto a sprite's box and its texture coordinates, mirrored as asked.
class SpriteMapping {
 public:
  explicit SpriteMapping(const Sprite& sprite) : sprite_(sprite) {
    const Rect source = sprite.source.Empty() ? Rect{0, 0, static_cast<float>(sprite.texture.width),
                                                     static_cast<float>(sprite.texture.height)}
                                              : sprite.source;
    const float width = std::max(sprite.texture.width, 1);
    const float height = std::max(sprite.texture.height, 1);
    u0_ = source.x / width;
    u1_ = source.Right() / width;
    v0_ = source.y / height;
    v1_ = source.Bottom() / height;
    if (sprite.mirrorX) std::swap(u0_, u1_);
    if (sprite.mirrorY) std::swap(v0_, v1_);
  }

  Vertex At(float s, float t) const {
    const Rect& box = sprite_.destination;
    return Vertex{Point{box.x + s * box.width, box.y + t * box.height}, sprite_.tint, u0_ + s * (u1_ - u0_),
                  v0_ + t * (v1_ - v0_)};
  }

 private:
  const Sprite& sprite_;
  float u0_ = 0, u1_ = 1, v0_ = 0, v1_ = 1;
};

// The point where a ray from the centre of the unit square, `angle` clockwise from straight up, leaves it.
Point EdgePoint(float angle);

// One axis of a nine-slice: where its pieces start and end on the screen and on the picture. Edges that
// would overlap shrink together, so that a small box still shows both sides. An axis whose pieces all draw
// the picture at one scale (its middle stretched no more than its edges, or edges that shrank evenly over
// a picture that is all edge) maps it straight across in one piece, as a plain picture would.
struct SliceAxis {
  std::array<float, 4> at{};
  std::array<float, 4> uv{};
  int stops = 0;

  static SliceAxis Of(float start, float length, float before, float after, float picture, float scale,
                      bool keepsCentre);
  // Whether the piece from stop `index` covers any of the screen.
  bool Shows(int index) const { return at[index + 1] > at[index]; }
};

// The pieces of a nine-slice drawn in `box` in `tint`: the corners of its grid, and the triangles of the
// pieces that show.
class SliceMesh {
 public:
  SliceMesh(const NineSlice& nineSlice, const Rect& box, Color tint);

  std::span<const Vertex> Corners() const { return std::span(grid_).first(corners_); }
  std::span<const int> Indices() const { return std::span(indices_).first(count_); }

 private:
  std::array<Vertex, 16> grid_;
  std::size_t corners_ = 0;
  std::array<int, 54> indices_{};
  std::size_t count_ = 0;
};

inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;
inline constexpr std::array<float, 4> kCornerAngles = {kTurn / 8, 3 * kTurn / 8, 5 * kTurn / 8,
                                                       7 * kTurn / 8};

}  // namespace lumenfort::engine
