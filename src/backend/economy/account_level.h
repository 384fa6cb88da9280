#pragma once

#include <cstdint>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"

namespace lumenfort::backend {

// The account's level and experience, kept in the read-only data as the game reads them ("level", "exp",
// "next_exp", "is_max_level"). Experience carries over from level to level; the top level takes no more.

// Experience from `level` to the next; 0 at the top.
int AccountNextExp(const Title& title, std::int64_t level);

// Adds experience and raises the level as far as it reaches; the feather limit follows the level.
void GainAccountExp(PlayerStore& player, const Title& title, std::int64_t experience, std::int64_t now);

}  // namespace lumenfort::backend
