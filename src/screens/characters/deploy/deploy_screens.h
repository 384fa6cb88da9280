#pragma once

namespace lumenfort {

class ScreenRegistry;

// The team popup of several modes, each opened on a sample player with a dozen heroes.
void AddDeployScreens(ScreenRegistry& registry);

}  // namespace lumenfort
