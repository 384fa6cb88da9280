#pragma once

namespace lumenfort {

class ScreenRegistry;

// The summoning screens, each opened with a sample save's summoning state.
void AddSummonScreens(ScreenRegistry& registry);

}  // namespace lumenfort
