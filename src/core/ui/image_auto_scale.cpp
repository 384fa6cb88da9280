/*
 * Sets, from the screen's ratio, whether the listed canvases scale by height or by width, and then
 * moves the image's edges outwards along the axis where the screen departs from 16:9.
 */
#include "core/ui/image_auto_scale.h"

#include <algorithm>

#include "core/ui/aspect_ratio_modifier.h"
#include "core/ui/rect_edge_extensions.h"
#include "core/ui/shell_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {

namespace {

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

}  // namespace

void ImageAutoScale::OnCreated() {
  const float ratio = ShellScreenRatio();
  const float match = ratio >= AspectRatioModifier::kMatchHeightRatio ? 1 : 0;
  for (const auto& canvas : canvasScalers)
    if (canvas) canvas->scaler.match = match;
  if (!image) return;
  // At a ratio of 2 this is 1920 - 2160 = -240, and the horizontal value, 1080 - 960 = 120, is cut
  // to 0.
  const float vertical = std::min(kReferenceWidth - kReferenceHeight * ratio, 0.0f);
  RectEdgeExtensions::SetTop(*image, vertical);
  RectEdgeExtensions::SetBottom(*image, vertical);
  const float horizontal = std::min(kReferenceHeight - kReferenceWidth / ratio, 0.0f);
  RectEdgeExtensions::SetLeft(*image, horizontal);
  RectEdgeExtensions::SetRight(*image, horizontal);
}

}  // namespace lumenfort
