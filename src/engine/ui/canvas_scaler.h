#pragma once

#include "engine/ui/geometry.h"

namespace lumenfort::engine::ui {

// How a canvas laid out for a reference screen fills the real one. A match of 0 keeps the reference width
// across the screen, 1 keeps the reference height, and values between blend the two on a logarithmic scale,
// so that 0.5 is the geometric mean. The scale is taken from the drawable's true pixels, so a high-density
// screen shows the same layout with sharper pixels.
struct CanvasScaler {
  Vec2 reference{1920, 1080};
  float match = 0;
};

// Screen pixels per layout unit; 1 for a screen without pixels.
float ScaleFactor(const CanvasScaler& scaler, Vec2 pixels);

// The canvas's size in layout units: the screen divided by the scale.
Vec2 CanvasSize(const CanvasScaler& scaler, Vec2 pixels);

}  // namespace lumenfort::engine::ui
