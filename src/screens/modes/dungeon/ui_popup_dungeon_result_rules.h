#pragma once

#include <string>
#include <vector>

#include "outgame/views/dungeon_views.h"

namespace lumenfort {

class BalanceTables;
struct InventoryModel;
struct UserModel;

// The experience a hero of `level` needs for the next level: the level-up row of the next level, and for a
// hero already at the table's last level the last row, so that the bar still has something to fill.
int RequiredExpOfLevel(const BalanceTables& tables, int level);

// A bar's fill for an amount out of a whole, from 0 to 1; empty for a whole of 0 or less.
float ExpFill(int current, int required);

// The player's line of the battle result: the experience against the next level, or "MAX" with a full bar
// and nothing gained at the top level.
struct PlayerExpLine {
  std::string expText;
  float fill = 0;
  int addedExp = 0;
};
PlayerExpLine PlayerExpOf(const UserModel& user, int addedExp);

// One hero of the team on the battle result.
struct ResultCharacterRow {
  std::string characterId;
  int level = 1;
  int exp = 0;
  int requiredExp = 0;
};
// The team's heroes in place order; a place without an owned hero gets no row.
std::vector<ResultCharacterRow> ResultCharacterRows(const std::vector<std::string>& characterIdList,
                                                    const InventoryModel& inventory,
                                                    const BalanceTables& tables);

// One reward of a cleared floor, in the order the reward result shows them: gems, gold, the potions from
// big to small, then the ingredients and the memory pieces.
struct RewardResultCell {
  std::string id;
  int count = 0;
};
std::vector<RewardResultCell> RewardResultCells(const DungeonOutcome& outcome);

// Only normal floors run again without the player, and only with the option on.
bool RetriesByItself(const DungeonOutcome& outcome, bool isAutoRetry);

// The feathers one more run of the floor costs: the main dungeons' ticket row of the dungeon's number, for
// every kind of dungeon; 0 when the table has no such row.
int RequiredFeathers(const BalanceTables& tables, int dungeonIndex);

// Which of the reward result's buttons take a tap: none while the automatic retry is on; otherwise the exit
// always and the retry when the feathers pay for a run.
struct RetryButtons {
  bool retry = false;
  bool exit = false;
};
RetryButtons RetryButtonsOf(bool isAutoRetryOn, int feathers, int requiredFeathers);

// The level-up reward follows the rewards only from the third level on.
bool OffersLevelUpReward(bool isUserLevelUp, int level);

// The stars the floor's clear record holds now, 0 to 3.
int ClearStars(const UserModel& user, const DungeonOutcome& outcome);

}  // namespace lumenfort
