#pragma once

namespace lumenfort {

class ScreenRegistry;

// The adventure group, opened over a sample player's collection.
void AddAdventureScreens(ScreenRegistry& registry);

}  // namespace lumenfort
