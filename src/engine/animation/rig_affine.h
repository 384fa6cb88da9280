#pragma once

#include <cmath>
#include <numbers>

// The 2D geometry of rigs: points and the affine maps that carry bones, pieces and mirroring. Rig space has
// y pointing up and the figure's feet at the origin; angles are degrees, counter-clockwise.
namespace lumenfort::engine {

struct RigPoint {
  float x = 0;
  float y = 0;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct RigAffine {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  RigPoint Apply(RigPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // The map that applies `inner` first and then this one.
  RigAffine Then(const RigAffine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  // Translation, then rotation, then scale, in the order a local transform is read.
  static RigAffine Local(float x, float y, float degrees, float scaleX = 1, float scaleY = 1) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
  }
};

}  // namespace lumenfort::engine
