#pragma once

namespace lumenfort {

class ScreenRegistry;

// The hall of fame, with full and short rankings of a sample server.
void AddHallOfFameScreens(ScreenRegistry& registry);

}  // namespace lumenfort
