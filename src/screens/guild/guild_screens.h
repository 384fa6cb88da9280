#pragma once

namespace lumenfort {

class ScreenRegistry;

// The guild hall on each of its tabs and its small popups, each opened with a sample guild of six members
// in the middle of a raid.
void AddGuildScreens(ScreenRegistry& registry);

}  // namespace lumenfort
