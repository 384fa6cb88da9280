/*
 * Turns the outcome of a sweep into rows, one per run, and each row into the cells that are drawn.
 * SkipRunRows comes first and SkipRewardCells then takes its rows one at a time; both build new
 * lists and leave their input alone.
 */
#include "screens/modes/dungeon/dungeon_skip_rules.h"

namespace lumenfort {

std::vector<SkipRunRow> SkipRunRows(const DungeonSkipOutcome& outcome) {
  std::vector<SkipRunRow> rows;
  const auto& runs = outcome.dungeonClearRewardInfoList.DungeonClearRewardList;
  // A single run record is enough to ignore the ticket count and the totals.
  if (!runs.empty()) {
    for (std::size_t i = 0; i < runs.size(); ++i)
      rows.push_back({.roundIndex = static_cast<int>(i) + 1,
                      .exp = runs[i].ExpReward,
                      .gold = runs[i].GoldReward,
                      .gem = runs[i].GemReward,
                      .ingredients = runs[i].IngredientReward.IngredientList,
                      .memoryPieces = runs[i].MemoryPieceReward.MemoryPieceList});
    return rows;
  }
  const int count = outcome.usedSkipTicket;
  // With a count of 0 the loop is never entered, so nothing is divided by zero. Remainders are
  // dropped: 100 gold over 3 runs shows 33 in each row, 99 in all.
  for (int round = 1; round <= count; ++round)
    rows.push_back({.roundIndex = round,
                    .exp = outcome.rewardTotalExp / count,
                    .gold = outcome.rewardTotalGold / count,
                    .gem = outcome.rewardTotalGem / count,
                    .bigPotion = outcome.rewardTotalBigPotion / count,
                    .normalPotion = outcome.rewardTotalNormalPotion / count,
                    .smallPotion = outcome.rewardTotalSmallPotion / count});
  return rows;
}

std::vector<SkipRewardCell> SkipRewardCells(const SkipRunRow& row) {
  std::vector<SkipRewardCell> cells;
  const SkipRewardCell amounts[] = {{"gold", row.gold},
                                    {"gem", row.gem},
                                    {"potion_small", row.smallPotion},
                                    {"potion_normal", row.normalPotion},
                                    {"potion_big", row.bigPotion}};
  // The array's order is the order on screen. Zero amounts are left out here, whereas items are
  // added whatever their count.
  for (const SkipRewardCell& amount : amounts)
    if (amount.count != 0) cells.push_back(amount);
  for (const IngredientModel& ingredient : row.ingredients)
    cells.push_back({ingredient.Id, ingredient.Count});
  for (const MemoryPieceModel& piece : row.memoryPieces) cells.push_back({piece.Id, piece.Count});
  return cells;
}

}  // namespace lumenfort
