#pragma once

namespace lumenfort {

class ScreenRegistry;

// The nickname popup, opened for a sample player.
void AddOptionsScreens(ScreenRegistry& registry);

}  // namespace lumenfort
