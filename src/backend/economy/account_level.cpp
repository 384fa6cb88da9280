/*
 * Adds experience to an account, carries it through as many levels as it pays for, and stores the
 * four values the game reads.
 */
#include "backend/economy/account_level.h"

#include <algorithm>
#include <string>

#include "backend/economy/feathers.h"

namespace lumenfort::backend {
namespace {

// Titles without their own account table share the heroes' level table.
const std::vector<int>& ExpTable(const Title& title) {
  return title.accountNextExp.empty() ? title.levelUpExp : title.accountNextExp;
}

}  // namespace

int AccountNextExp(const Title& title, std::int64_t level) {
  const std::vector<int>& table = ExpTable(title);
  // Levels count from 1 and the table from 0: with three entries, level 3 reads index 2 and level
  // 4 is the top.
  if (level < 1 || level > std::ssize(table)) return 0;
  return table[static_cast<std::size_t>(level - 1)];
}

void GainAccountExp(PlayerStore& player, const Title& title, std::int64_t experience, std::int64_t now) {
  // Settles the time up to now under the old level's feather limit, before the level changes.
  AccrueFeathers(player, title, now);
  std::int64_t level = player.Number(DataStore::kReadOnly, "level", 1);
  std::int64_t exp = player.Number(DataStore::kReadOnly, "exp", 0) + std::max<std::int64_t>(experience, 0);
  // With a table of 100 and 150, level 1 holding 80 and gaining 200 goes from 280 to 180 at level
  // 2 and 30 at level 3, the top, where the rest is dropped.
  for (int next = AccountNextExp(title, level); next > 0 && exp >= next;
       next = AccountNextExp(title, level)) {
    exp -= next;
    ++level;
  }
  const int next = AccountNextExp(title, level);
  if (next == 0) exp = 0;
  player.SetData(DataStore::kReadOnly, "level", std::to_string(level));
  player.SetData(DataStore::kReadOnly, "exp", std::to_string(exp));
  player.SetData(DataStore::kReadOnly, "next_exp", std::to_string(next));
  player.SetData(DataStore::kReadOnly, "is_max_level", next == 0 ? "true" : "false");
  // Run again so that the stored feather limit matches the new level.
  AccrueFeathers(player, title, now);
}

}  // namespace lumenfort::backend
