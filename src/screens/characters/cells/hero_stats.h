#pragma once

#include <array>

#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Label;
}

namespace lumenfort {

class CharacterInstanceModel;
struct GrowthCache;

// The stat block that a hero's pages share, owned or not: the level, the power with the buffs the player
// holds, and the ten stats in the order of the stat rows.
void ShowHeroStats(const GrowthCache& cache, const CharacterInstanceModel& hero, engine::ui::Label& level,
                   engine::ui::Label& power, const std::array<engine::Handle<engine::ui::Label>, 10>& stats);

}  // namespace lumenfort
