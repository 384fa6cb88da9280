#pragma once

namespace lumenfort {

class ScreenRegistry;

// The mailbox, daily reward, daily quest, growth support and supply box popups, each opened with a sample
// player of the middle game.
void AddRewardScreens(ScreenRegistry& registry);

}  // namespace lumenfort
