#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include "printing.h"

namespace lumenfort::engine::ui {
namespace {

TEST(CanvasScaler, MatchesWidthHeightOrBetween) {
  struct Case {
    Vec2 pixels;
    float match;
    Vec2 canvas;
  };
  const Case cases[] = {
      {{1920, 1080}, 0, {1920, 1080}},
      {{3840, 2160}, 1, {1920, 1080}},  // a high-density screen: same layout, twice the pixels
      {{1440, 1080}, 0, {1920, 1440}},  // 4:3 by width: taller canvas
      {{1440, 1080}, 1, {1440, 1080}},  // 4:3 by height: narrower canvas
      {{2400, 1080}, 1, {2400, 1080}},  // 20:9 by height
      {{2400, 1080}, 0, {1920, 864}},
      {{1280, 720}, 0.5f, {1920, 1080}},
      {{1920, 1920}, 0.5f, {1440, 1440}},  // the geometric mean of the two scales
      {{1920, 1080}, 7, {1920, 1080}},     // held within 0..1
  };
  for (const Case& c : cases) {
    const Vec2 canvas = CanvasSize({.match = c.match}, c.pixels);
    EXPECT_NEAR(canvas.x, c.canvas.x, 0.01f) << c.pixels.x << "x" << c.pixels.y << " at " << c.match;
    EXPECT_NEAR(canvas.y, c.canvas.y, 0.01f) << c.pixels.x << "x" << c.pixels.y << " at " << c.match;
  }
  EXPECT_EQ(ScaleFactor({}, {2560, 1440}), 2560.0f / 1920);
  EXPECT_EQ(ScaleFactor({}, {0, 0}), 1);  // a minimised window
}

}  // namespace
}  // namespace lumenfort::engine::ui
