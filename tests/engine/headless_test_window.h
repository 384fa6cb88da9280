#pragma once

#include <gtest/gtest.h>

#include "engine/device/window.h"
#include "engine/render/renderer.h"

namespace lumenfort::engine {

// Each test draws into a small invisible window of its own.
class HeadlessTest : public ::testing::Test {
 protected:
  static constexpr int kSide = 64;

  Window window{WindowOptions{.title = "test", .size = {kSide, kSide}, .headless = true}};
  Renderer& renderer = window.GetRenderer();
};

// Readable failures: colours print as #RRGGBBAA.
inline std::string Hex(Color color) {
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
  return text;
}

}  // namespace lumenfort::engine
