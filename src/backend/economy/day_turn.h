#pragma once

#include <cstdint>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"

namespace lumenfort::backend {

// The turn of the day at midnight UTC, brought about by the first call of a new day: a daily-reward
// ticket ("DR") and a first-purchase token ("FP") up to one each, the day's skip tickets of the summoning
// level by mail, a day off a running 30-day pass ("DT") with its gems by mail, and fresh daily quests.
// The first call of an account only notes the day, which its starting values already cover.
void TurnDay(PlayerStore& player, const Title& title, std::int64_t now);

}  // namespace lumenfort::backend
