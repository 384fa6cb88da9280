#pragma once

namespace lumenfort {

class ScreenRegistry;

// The champion arena's season screens, with a sample season of twelve ranked players.
void AddChampionScreens(ScreenRegistry& registry);

}  // namespace lumenfort
