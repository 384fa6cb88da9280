#pragma once

#include <string>
#include <vector>

#include "rules/balance/title_tables.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort {

// How far a character is toward mastery, in adventure-group experience: owning it, each level and each
// rank up to nine count; the goal is all three at the top.
struct MasteryProgress {
  int progress = 0;
  int goal = 0;
  bool IsReached() const { return progress >= goal; }
};
MasteryProgress MasteryProgressOf(const AdventureGroupBalanceModel& balance, int maxLevel, int level,
                                  int rank, bool isOwned);

// One row of the mastery list: a character of the catalogue, as far as the player has raised it.
struct MasteryRow {
  std::string characterId;
  int level = 0;
  int rank = 0;
  bool isOwned = false;
  bool isMastered = false;
};
// The catalogue's characters without the hidden ones, by ascending id.
std::vector<MasteryRow> MasteryRows(const Characters& catalogue, const std::vector<std::string>& hidden,
                                    const Characters& owned, const std::vector<std::string>& mastered);

// The rank picture for a group level: its own, or the last one past the list.
int RankPictureIndex(int level, int pictureCount);

}  // namespace lumenfort
