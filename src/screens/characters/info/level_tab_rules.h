#pragma once

#include <array>
#include <optional>

#include "rules/models/character_instance_model.h"

namespace lumenfort {

class BalanceTables;

// One size of experience potion as the level tab sees it: what one gives and how many are held.
struct PotionSupply {
  int exp = 0;
  int owned = 0;
};

// The potion buttons use one, five or ten at a time.
inline constexpr std::array<int, 3> kPotionUseCounts = {1, 5, 10};

// What the level tab draws for one hero: which of the nine potion buttons (by size, then by count) and the
// automatic button are enabled, and how far the experience bar stands. `autoEnabled` and `value` are
// absent where the tab leaves them as they were.
struct LevelTabState {
  std::array<std::array<bool, 3>, 3> useEnabled{};
  std::optional<bool> autoEnabled;
  float bar = 0;
  // The hero's experience and what its next level needs.
  std::optional<std::array<int, 2>> value;
};

// A button can use `useCount` potions when their experience fits in what is left and that many are held.
bool IsAvailavePotionUseButton(int owned, int useCount, int leftTotalExp, int addExp);

// `hero` is null when the hero is not owned. A single potion may give more than the hero can still take;
// five or ten may not. A hero at the player's level one point short of the next, or at the last level of
// the table, is full.
LevelTabState LevelTab(const CharacterInstanceModel* hero, int playerLevel,
                       const std::array<PotionSupply, 3>& potions, const BalanceTables& tables);

}  // namespace lumenfort
