#pragma once

#include <string>
#include <vector>

#include "outgame/views/dungeon_views.h"

namespace lumenfort {

// What one run of a sweep brought, as its row shows it.
struct SkipRunRow {
  int roundIndex = 0;
  int exp = 0;
  int gold = 0;
  int gem = 0;
  int bigPotion = 0;
  int normalPotion = 0;
  int smallPotion = 0;
  std::vector<IngredientModel> ingredients;
  std::vector<MemoryPieceModel> memoryPieces;
};

// One row per run: the server's own record of each run when it sent them, or else the totals shared out
// evenly in whole numbers, without items. A sweep of no runs has no rows.
std::vector<SkipRunRow> SkipRunRows(const DungeonSkipOutcome& outcome);

// The small cells of a row, in order: gold, gems and the potions that are not 0, then the items.
struct SkipRewardCell {
  std::string id;
  int count = 0;
};
std::vector<SkipRewardCell> SkipRewardCells(const SkipRunRow& row);

}  // namespace lumenfort
