#pragma once

#include "rules/models/dungeon_models.h"

namespace lumenfort {

// The gold that one watched gold ad is worth. It grows with the last normal floor cleared, so that the ad
// keeps pace with what the dungeons pay, up to a cap. The shop shows it and the backend grants no more.
inline constexpr int kAdGoldWithoutClears = 500;
inline constexpr int kAdGoldCap = 10000;

int AdGoldAmount(const DungeonClearInfoListModel& normalClears);

}  // namespace lumenfort
