#pragma once

#include "bench_game.h"

namespace lumenfort::bench {

// A dungeon battle started from the home screen through the real controller, gateway and backend, on the
// automatic switch, and left by the result page's button.
struct BattleChoice {
  int dungeon = 1;
  int floor = 1;
  bool hard = false;
};
// The busiest fight the endgame save can start: the last dungeon's last hard floor, with its boss.
inline constexpr BattleChoice kBusiestBattle{.dungeon = 8, .floor = 3, .hard = true};

// Starts the battle and steps until it fights; throws std::runtime_error when it never does.
void StartBattle(BenchGame& game, const BattleChoice& choice);
// Whether the battle has ended and its result page shows.
bool BattleOver(BenchGame& game);
// Leaves the result page and steps until the menu is back and settled; throws when it never comes.
void LeaveBattle(BenchGame& game);

}  // namespace lumenfort::bench
