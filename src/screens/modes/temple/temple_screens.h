#pragma once

namespace lumenfort {

class ScreenRegistry;

// The temple and its prayer question, opened over a sample player's statues.
void AddTempleScreens(ScreenRegistry& registry);

}  // namespace lumenfort
