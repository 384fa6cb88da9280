#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/installation.h"
#include "base/random.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/theme.h"

namespace lumenfort {

// A world and a loader of the game's own layouts whose texts are their keys: for a test that builds screens
// and looks at their widgets without drawing them.
class LayoutTest : public ::testing::Test {
 protected:
  explicit LayoutTest(std::uint64_t seed = 1) : random_(seed) {}

  ManualClock clock_;
  Random random_;
  engine::World world_{clock_, random_};
  engine::ui::Theme theme_ = engine::ui::Theme::Load(AssetFolder() / "layouts/theme.xml");
  engine::ui::LayoutLoader loader_{world_, theme_, AssetFolder() / "layouts",
                                   [](std::string_view key) { return std::string(key); }};
};

}  // namespace lumenfort
