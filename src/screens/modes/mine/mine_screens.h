#pragma once

namespace lumenfort {

class ScreenRegistry;

// The mine screens, each opened with a sample keeper whose four team places show every state.
void AddMineScreens(ScreenRegistry& registry);

}  // namespace lumenfort
