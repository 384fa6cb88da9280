#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Canvas;
class UiRect;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// Fits the 1920x1080 layout to the screen once, when made: wide screens keep the reference height and
// move listed bars in from the rounded corners; narrow ones keep the reference width and squeeze listed
// boxes back to the reference height inside the taller canvas.
class AspectRatioModifier : public engine::Component {
 public:
  static constexpr float kSafeZoneRatio = 1.85f;
  static constexpr float kMatchHeightRatio = 1.7f;

  std::vector<engine::Handle<engine::ui::Canvas>> canvasScalers;
  std::vector<engine::Handle<engine::ui::UiRect>> heightAdjustedUIList;
  bool useDoubleOffset = false;
  std::vector<engine::Handle<engine::ui::UiRect>> safeZoneAdjustedUIList;
  std::vector<engine::Handle<engine::ui::UiRect>> safeZoneReverseAdjustedUIList;
  float safezoneWidth = 100;

  void ApplySafezone();
  void AdjustCanvasHeight(float screenRatio);

 protected:
  void OnCreated() override;
};

// What the reference height falls short of a canvas that keeps the reference width at this ratio, on
// each side: floor((1920 / r - 1080) / 2).
float ExtraHeightPerSide(float screenRatio);

}  // namespace lumenfort
