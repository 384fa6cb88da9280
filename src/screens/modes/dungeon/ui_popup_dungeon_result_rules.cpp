/*
 * Works out the numbers and choices behind the result popups from the outcome, the player's models
 * and the balance tables. The functions keep no state and touch no scene nodes, so the popups can
 * call them again on each refresh. Missing table rows are caught here and become a fallback value
 * instead of an exception.
 */
#include "screens/modes/dungeon/ui_popup_dungeon_result_rules.h"

#include <algorithm>

#include "base/format.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/inventory_model.h"
#include "rules/models/user_model.h"

namespace lumenfort {

namespace {

constexpr int kLevelUpRewardLevel = 3;
constexpr std::string_view kMaxText = "MAX";

}  // namespace

// Starts at the next level's row and walks down until one exists. If the last row is 10, a hero of
// level 10 tries 11, fails and gets row 10. The start is at least 1, so a negative level still
// looks at the first row.
int RequiredExpOfLevel(const BalanceTables& tables, int level) {
  for (int row = std::max(level + 1, 1); row >= 1; --row) {
    try {
      return tables.GetLevelUpInfo(row).C;
    } catch (const BalanceError&) {
      // Past the table's end: the row below is tried, down to the first.
    }
  }
  // Reached only when no row was found; ExpFill then shows an empty bar for this 0.
  return 0;
}

float ExpFill(int current, int required) {
  if (required <= 0) return 0;
  // The casts keep the fraction: 150 of 200 gives 0.75, where whole-number division would give 0.
  // The clamp holds experience beyond the requirement at a full bar.
  return std::clamp(static_cast<float>(current) / static_cast<float>(required), 0.0f, 1.0f);
}

PlayerExpLine PlayerExpOf(const UserModel& user, int addedExp) {
  // The top level is settled first, so NextExp is not used for a player who has no next level.
  if (user.IsMaxLevel) return {.expText = std::string(kMaxText), .fill = 1, .addedExp = 0};
  return {.expText = Format("{0}/{1}", user.Exp, user.NextExp),
          .fill = ExpFill(user.Exp, user.NextExp),
          .addedExp = addedExp};
}

std::vector<ResultCharacterRow> ResultCharacterRows(const std::vector<std::string>& characterIdList,
                                                    const InventoryModel& inventory,
                                                    const BalanceTables& tables) {
  std::vector<ResultCharacterRow> rows;
  for (const std::string& id : characterIdList) {
    const CharacterPtr character = id.empty() ? nullptr : inventory.GetPurchasedCharacterInfo(id);
    // Empty places and heroes missing from the inventory are skipped, so a row's index can differ
    // from the place in the team.
    if (!character) continue;
    const int level = character->CharacterLevel();
    rows.push_back({.characterId = id,
                    .level = level,
                    .exp = character->CharacterExp(),
                    .requiredExp = RequiredExpOfLevel(tables, level)});
  }
  return rows;
}

std::vector<RewardResultCell> RewardResultCells(const DungeonOutcome& outcome) {
  std::vector<RewardResultCell> cells;
  // The order of this list is the order on screen. Amounts of 0 or less get no cell, while the
  // ingredients and memory pieces below are taken as they come, whatever their count.
  for (const auto& [id, count] : {std::pair{"gem", outcome.rewardGem}, std::pair{"gold", outcome.rewardGold},
                                  std::pair{"potion_big", outcome.rewardBigPotion},
                                  std::pair{"potion_normal", outcome.rewardNormalPotion},
                                  std::pair{"potion_small", outcome.rewardSmallPotion}})
    if (count > 0) cells.push_back({id, count});
  for (const IngredientModel& item : outcome.ingredientItems.IngredientList)
    cells.push_back({item.Id, item.Count});
  for (const MemoryPieceModel& piece : outcome.memoryPieceItems.MemoryPieceList)
    cells.push_back({piece.Id, piece.Count});
  return cells;
}

bool RetriesByItself(const DungeonOutcome& outcome, bool isAutoRetry) {
  return isAutoRetry && !outcome.isHard && !outcome.isSpecial;
}

int RequiredFeathers(const BalanceTables& tables, int dungeonIndex) {
  try {
    return tables.GetDungeonMainTicketRewardInfo(dungeonIndex).RT;
  } catch (const BalanceError&) {
    return 0;
  }
}

RetryButtons RetryButtonsOf(bool isAutoRetryOn, int feathers, int requiredFeathers) {
  if (isAutoRetryOn) return {};
  // The comparison includes equality: 5 feathers pay for a run that costs 5.
  return {.retry = feathers >= requiredFeathers, .exit = true};
}

bool OffersLevelUpReward(bool isUserLevelUp, int level) {
  return isUserLevelUp && level >= kLevelUpRewardLevel;
}

int ClearStars(const UserModel& user, const DungeonOutcome& outcome) {
  // Special is asked before hard, so an outcome with both flags reads the special record.
  if (outcome.isSpecial) return user.GetDungeonStarSpecial(outcome.dungeonIndex, outcome.floorIndex);
  if (outcome.isHard) return user.GetDungeonStarHard(outcome.dungeonIndex, outcome.floorIndex);
  return user.GetDungeonStarNormal(outcome.dungeonIndex, outcome.floorIndex);
}

}  // namespace lumenfort
