#pragma once

#include <cstdint>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"

namespace lumenfort::backend {

// The day turns at 00:00 UTC. The first call of an account on a new day brings a daily-reward ticket ("DR",
// one held at most), refills the first-purchase token ("FP") to 1, and mails the daily skip tickets of the
// summoning level. Each day that has passed takes one day of the 30-day pass ("DT") while it runs, and
// mails that day's pass gems. An account's first day is its own and brings nothing more.
void TurnDays(PlayerStore& player, const Title& title, std::int64_t now);

// The day number of a time: whole days since 1970-01-01 UTC.
std::int64_t DayOf(std::int64_t seconds);

}  // namespace lumenfort::backend
