#include "engine/render/sprite_geometry.h"

#include <cmath>

namespace lumenfort::engine {

Point EdgePoint(float angle) {
  const float dx = std::sin(angle);
  const float dy = -std::cos(angle);
  const float scale = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return Point{0.5f + dx * scale, 0.5f + dy * scale};
}

SliceAxis SliceAxis::Of(float start, float length, float before, float after, float picture, float scale,
                        bool keepsCentre) {
  float near = before * scale;
  float far = after * scale;
  if (near + far > length && near + far > 0) {
    const float shrink = length / (near + far);
    near *= shrink;
    far *= shrink;
  }
  const float middle = picture - before - after;
  // A centre left out can't be joined to the edges, unless there is none along this axis.
  if ((keepsCentre || middle <= 0) && length > 0 && picture > 0) {
    constexpr float kSameScale = 1e-4f;
    const float whole = length / picture;
    // Each piece at the whole axis's scale; one with none of the picture shows none of the screen.
    const auto atWholeScale = [&](float shown, float part) {
      return std::abs(shown - part * whole) <= kSameScale * length;
    };
    if (atWholeScale(near, before) && atWholeScale(length - near - far, middle) && atWholeScale(far, after))
      return SliceAxis{{start, start + length}, {0, 1}, 2};
  }
  return SliceAxis{{start, start + near, start + length - far, start + length},
                   {0, before / picture, 1 - after / picture, 1},
                   4};
}

}  // namespace lumenfort::engine
