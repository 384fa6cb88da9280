/*
 * Decides, without touching any widget, which potion buttons are on and how full the experience
 * bar is. LevelTab first settles the cases in which the hero can take nothing and returns early;
 * only then does it weigh each potion size against the room left.
 */
#include "screens/characters/info/level_tab_rules.h"

#include <algorithm>

#include "rules/balance/balance_tables.h"
#include "rules/growth/upgrade_rules.h"

namespace lumenfort {

namespace {

const LevelUpInfoModel* LevelRow(const BalanceTables& tables, int level) {
  try {
    return &tables.GetLevelUpInfo(level);
  } catch (const BalanceError&) {
    return nullptr;
  }
}

// A level that needs nothing counts as full, which also avoids dividing by zero.
float Fraction(int exp, int needed) {
  return needed > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(needed), 0.0f, 1.0f) : 1.0f;
}

}  // namespace

bool IsAvailavePotionUseButton(int owned, int useCount, int leftTotalExp, int addExp) {
  return leftTotalExp >= addExp && owned >= useCount;
}

LevelTabState LevelTab(const CharacterInstanceModel* hero, int playerLevel,
                       const std::array<PotionSupply, 3>& potions, const BalanceTables& tables) {
  LevelTabState state;
  if (!hero) return state;
  const int level = hero->CharacterLevel();
  const int exp = hero->CharacterExp();
  const LevelUpInfoModel* next = LevelRow(tables, level + 1);
  if (!next) {
    // The last level of the table: nothing more can be taken.
    state.bar = 1;
    state.autoEnabled = false;
    return state;
  }
  state.bar = Fraction(exp, next->C);
  // A hero above the player's level still gets its bar, but no numbers, and its potion buttons
  // stay off.
  if (playerLevel < level) {
    state.autoEnabled = false;
    return state;
  }
  state.value = {exp, next->C};
  if (playerLevel == level && exp + 1 == next->C) {
    state.autoEnabled = false;
    return state;
  }

  const int room = ExperienceRoom(*hero, playerLevel, tables);
  for (std::size_t size = 0; size < potions.size(); ++size) {
    const PotionSupply& potion = potions[size];
    for (std::size_t button = 0; button < kPotionUseCounts.size(); ++button) {
      const int count = kPotionUseCounts[button];
      // A single potion is offered whatever room is left.
      const int left = button == 0 ? potion.exp : room;
      // With 7 potions of 100 held and room for 450, one is offered; five would give 500 and ten
      // are not held, so both stay off.
      state.useEnabled[size][button] =
          IsAvailavePotionUseButton(potion.owned, count, left, count * potion.exp);
    }
  }
  // One held potion of any size is enough, as the single button ignores the room.
  state.autoEnabled = std::ranges::any_of(state.useEnabled, [](const auto& size) { return size[0]; });
  return state;
}

}  // namespace lumenfort
