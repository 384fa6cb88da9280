#pragma once

namespace lumenfort {

class ScreenRegistry;

// The dungeon and tower screens, each opened with a sample player of the middle of the campaign.
void AddDungeonScreens(ScreenRegistry& registry);

}  // namespace lumenfort
