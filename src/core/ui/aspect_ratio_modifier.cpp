/*
 * OnCreated chooses one of three layouts by the screen's ratio: from 1.85 the canvases match the
 * height and the side insets apply, from 1.7 they match the height alone, and below that they
 * match the width and the listed boxes are squeezed. List entries whose object is gone are
 * skipped.
 */
#include "core/ui/aspect_ratio_modifier.h"

#include <cmath>

#include "core/ui/rect_edge_extensions.h"
#include "core/ui/shell_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {

namespace {

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;
constexpr float kMatchWidth = 0;
constexpr float kMatchHeight = 1;

void SetMatch(const std::vector<engine::Handle<engine::ui::Canvas>>& canvases, float match) {
  for (const auto& canvas : canvases)
    if (canvas) canvas->scaler.match = match;
}

void SetSides(const std::vector<engine::Handle<engine::ui::UiRect>>& rects, float inwards) {
  for (const auto& rect : rects) {
    if (!rect) continue;
    RectEdgeExtensions::SetLeft(*rect, inwards);
    RectEdgeExtensions::SetRight(*rect, inwards);
  }
}

}  // namespace

float ExtraHeightPerSide(float screenRatio) {
  // At a ratio of 1.5 the canvas is 1920 / 1.5 = 1280 high, so each side has (1280 - 1080) / 2 =
  // 100 to spare. The ratio must be above 0.
  return std::floor((kReferenceWidth / screenRatio - kReferenceHeight) * 0.5f);
}

void AspectRatioModifier::OnCreated() {
  const float ratio = ShellScreenRatio();
  if (ratio >= kSafeZoneRatio) {
    SetMatch(canvasScalers, kMatchHeight);
    ApplySafezone();
  } else if (ratio >= kMatchHeightRatio) {
    SetMatch(canvasScalers, kMatchHeight);
  } else {
    SetMatch(canvasScalers, kMatchWidth);
    AdjustCanvasHeight(ratio);
  }
}

void AspectRatioModifier::ApplySafezone() {
  SetSides(safeZoneAdjustedUIList, safezoneWidth);
  SetSides(safeZoneReverseAdjustedUIList, -safezoneWidth);
}

void AspectRatioModifier::AdjustCanvasHeight(float screenRatio) {
  const float extra = ExtraHeightPerSide(screenRatio) * (useDoubleOffset ? 2 : 1);
  for (const auto& rect : heightAdjustedUIList) {
    if (!rect) continue;
    engine::ui::LayoutRect& r = rect->rect;
    // Moves the two horizontal edges towards each other, so the box loses twice `extra` in height.
    // This adds to the current offsets, so a second call squeezes the box again.
    r.SetOffsetMin({r.OffsetMin().x, r.OffsetMin().y + extra});
    r.SetOffsetMax({r.OffsetMax().x, r.OffsetMax().y - extra});
  }
}

}  // namespace lumenfort
