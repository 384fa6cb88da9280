#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace lumenfort::engine::ui {

float ScaleFactor(const CanvasScaler& scaler, Vec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0 || scaler.reference.x <= 0 || scaler.reference.y <= 0) return 1;
  const float match = std::clamp(scaler.match, 0.0f, 1.0f);
  const float byWidth = pixels.x / scaler.reference.x;
  const float byHeight = pixels.y / scaler.reference.y;
  // The two ends are exact, so that a screen of the reference shape scales by a whole ratio.
  if (match == 0) return byWidth;
  if (match == 1) return byHeight;
  return byWidth * std::pow(byHeight / byWidth, match);
}

Vec2 CanvasSize(const CanvasScaler& scaler, Vec2 pixels) {
  const float factor = ScaleFactor(scaler, pixels);
  return {pixels.x / factor, pixels.y / factor};
}

}  // namespace lumenfort::engine::ui
