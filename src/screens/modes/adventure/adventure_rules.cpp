/*
 * Works out mastery progress, the rows of the mastery list and the rank picture from plain values,
 * without touching the scene or any shared state.
 */
#include "screens/modes/adventure/adventure_rules.h"

#include <algorithm>

namespace lumenfort {

namespace {
// Ranks above this count no further toward mastery.
constexpr int kMasteryRank = 9;
}  // namespace

// With rewards of 100 for owning, 10 a level and 50 a rank, an owned hero at level 42 and rank 5
// has 420 + 250 + 100 = 770; a top level of 60 makes the goal 100 + 600 + 450 = 1150.
MasteryProgress MasteryProgressOf(const AdventureGroupBalanceModel& balance, int maxLevel, int level,
                                  int rank, bool isOwned) {
  const int progress = level * balance.LevelUpExpReward +
                       std::min(rank, kMasteryRank) * balance.RankUpExpReward +
                       (isOwned ? balance.UnlockExpReward : 0);
  const int goal =
      balance.UnlockExpReward + balance.LevelUpExpReward * maxLevel + balance.RankUpExpReward * kMasteryRank;
  return {.progress = progress, .goal = goal};
}

std::vector<MasteryRow> MasteryRows(const Characters& catalogue, const std::vector<std::string>& hidden,
                                    const Characters& owned, const std::vector<std::string>& mastered) {
  std::vector<MasteryRow> rows;
  for (const auto& character : catalogue) {
    // Catalogue entries may be null; they are skipped like the hidden ones.
    if (!character || std::ranges::find(hidden, character->CharacterId) != hidden.end()) continue;
    MasteryRow row{.characterId = character->CharacterId};
    const auto mine = std::ranges::find_if(
        owned, [&](const auto& candidate) { return candidate && candidate->CharacterId == row.characterId; });
    // A hero without an owned entry keeps level 0 and rank 0.
    if (mine != owned.end()) {
      row.level = (*mine)->CharacterLevel();
      row.rank = (*mine)->CharacterRank();
      row.isOwned = true;
    }
    row.isMastered = std::ranges::find(mastered, row.characterId) != mastered.end();
    rows.push_back(std::move(row));
  }
  // Ids compare as text, so "character_10" would come before "character_2"; equal ids keep
  // catalogue order.
  std::ranges::stable_sort(rows, {}, &MasteryRow::characterId);
  return rows;
}

int RankPictureIndex(int level, int pictureCount) {
  // An empty list would give the clamp an upper bound of -1, below its lower one, which std::clamp
  // does not allow.
  if (pictureCount <= 0) return 0;
  return std::clamp(level, 0, pictureCount - 1);
}

}  // namespace lumenfort
