#pragma once

namespace lumenfort {

class ScreenRegistry;

// The arena screens, each opened with a sample player of level 42 in the upper half of the ladder.
void AddArenaScreens(ScreenRegistry& registry);

}  // namespace lumenfort
