/*
 * Tests the rules of the level tab on plain values, without a popup: which potion buttons are
 * enabled, how full the bar is and which numbers stand beside it. Small builders supply the level
 * table, the hero and the potions, and LevelTab turns them into one state that the tests compare
 * field by field.
 */
#include "screens/characters/info/level_tab_rules.h"

#include <gtest/gtest.h>

#include "rules/balance/balance_tables.h"
#include "rules/balance_sheets.h"

namespace lumenfort {
namespace {

using Buttons = std::array<std::array<bool, 3>, 3>;

// The outer index is the potion size, the inner one the button for using 1, 5 or 10 at once.
constexpr Buttons kNone{};

// Level 2 needs 100 experience, level 3 200 more, then 300 and 400; there is no sixth level.
BalanceTables Tables() {
  // The row at index n holds the experience a hero of level n needs for the next level, so the
  // first row is not used by a hero of level 1.
  testing::BalanceSheets sheets;
  sheets.growth.LevelUpInfo = {{{.C = 0}, {.C = 100}, {.C = 200}, {.C = 300}, {.C = 400}}};
  return sheets.Load();
}

CharacterInstanceModel Hero(int level, int exp) {
  CharacterInstanceModel hero;
  hero.SetCharacterLevel(level);
  hero.SetCharacterExp(exp);
  return hero;
}

// A supply is the experience of one potion and the number held. The other two sizes stay empty, so
// their buttons are expected off.
std::array<PotionSupply, 3> Only(PotionSupply small) {
  return {small, PotionSupply{}, PotionSupply{}};
}

TEST(LevelTab, PotionButtonsFollowTheRoomLeftAndWhatIsHeld) {
  const BalanceTables tables = Tables();
  struct Case {
    const char* what;
    CharacterInstanceModel hero;
    int playerLevel;
    std::array<PotionSupply, 3> potions;
    Buttons buttons;
    bool autoEnabled;
  };
  // Using several potions must fit the room left: five of 100 fill 500 exactly, while five of 101
  // make 505 and are refused. A single potion is allowed as long as any room remains, even one
  // point. A hero counts as full one point below the next threshold at the player's level, so at
  // level 3 with 299 of 300. A potion worth 0 experience is limited by its count alone.
  const Case cases[] = {
      // Room left 100 - 1 - 99 + 200 + 299 = 500.
      {"room for exactly five", Hero(1, 99), 3, Only({100, 5}), {{{true, true, false}}}, true},
      {"one point short of five", Hero(1, 99), 3, Only({101, 5}), {{{true, false, false}}}, true},
      {"ten held and room for ten", Hero(1, 0), 4, Only({50, 10}), {{{true, true, true}}}, true},
      {"one potion may overfill", Hero(3, 298), 3, Only({100, 10}), {{{true, false, false}}}, true},
      {"full at the player's level", Hero(3, 299), 3, Only({100, 10}), kNone, false},
      {"above the player's level", Hero(4, 0), 3, Only({100, 10}), kNone, false},
      {"at the table's last level", Hero(5, 0), 9, Only({100, 10}), kNone, false},
      {"a size the catalogue lacks counts only potions",
       Hero(1, 0),
       3,
       {PotionSupply{}, PotionSupply{0, 5}, PotionSupply{0, 1}},
       {{{false, false, false}, {true, true, false}, {true, false, false}}},
       true},
      {"no potions", Hero(1, 0), 3, {}, kNone, false},
  };
  for (const Case& c : cases) {
    const LevelTabState state = LevelTab(&c.hero, c.playerLevel, c.potions, tables);
    EXPECT_EQ(state.useEnabled, c.buttons) << c.what;
    EXPECT_EQ(state.autoEnabled, c.autoEnabled) << c.what;
  }
}

TEST(LevelTab, TheBarShowsTheWayToTheNextLevelAndAHeroNotOwnedLeavesTheAutomaticButtonAsItWas) {
  const BalanceTables tables = Tables();
  const CharacterInstanceModel half = Hero(2, 100);
  LevelTabState state = LevelTab(&half, 5, Only({10, 1}), tables);
  EXPECT_FLOAT_EQ(state.bar, 0.5f);
  EXPECT_EQ(state.value, (std::array<int, 2>{100, 200}));

  // The hero is above the player's level of 2, so no numbers are given, but the bar still shows
  // 150 / 300.
  const CharacterInstanceModel above = Hero(3, 150);
  state = LevelTab(&above, 2, Only({10, 1}), tables);
  EXPECT_FLOAT_EQ(state.bar, 0.5f);
  EXPECT_FALSE(state.value) << "the value text keeps its text";

  // Level 5 has no further row to measure against, and the bar is shown full.
  const CharacterInstanceModel last = Hero(5, 0);
  EXPECT_FLOAT_EQ(LevelTab(&last, 9, {}, tables).bar, 1);

  state = LevelTab(nullptr, 5, Only({10, 10}), tables);
  EXPECT_EQ(state.useEnabled, kNone);
  EXPECT_FLOAT_EQ(state.bar, 0);
  EXPECT_FALSE(state.autoEnabled);
}

}  // namespace
}  // namespace lumenfort
