#pragma once

#include <cstdint>
#include <optional>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"

namespace lumenfort::backend {

// Feathers come back on their own: while the feathers held ("FE") and the recharged ones waiting ("FR")
// are below the account's limit, one "FR" accrues per charge period of the summoning level. The game then
// asks for them to be turned into feathers. Every rule that reads or spends feathers accrues them first.

// The recharge limit at an account level; it is also stored as "max_feather_count" for the game to show.
int FeatherLimit(const AccountRules& rules, std::int64_t level);

// Adds the "FR" earned up to `now` and keeps "max_feather_count" up to date.
void AccrueFeathers(PlayerStore& player, const Title& title, std::int64_t now);

// Seconds until the next "FR", or nothing when none are accruing.
std::optional<std::int64_t> SecondsToNextFeather(PlayerStore& player, const Title& title, std::int64_t now);

// Turns the waiting "FR" into feathers, as many as fit under the limit; the rest lapse. Gives the number.
std::int64_t RechargeFeathers(PlayerStore& player, const Title& title, std::int64_t now);

}  // namespace lumenfort::backend
