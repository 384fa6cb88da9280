/*
 * Passes one BattleModel per mode through DailyQuestOf and compares the quest it names, with an
 * empty result for the modes that count towards none.
 */
#include <gtest/gtest.h>

#include "battle/stage/ingame_controller.h"

namespace lumenfort {
namespace {

struct QuestCase {
  BattleModel battle;
  const char* quest;  // nullptr: the battle counts towards no quest
};

TEST(DailyQuestOfTest, EachModeCountsTowardsItsQuest) {
  const QuestCase cases[] = {
      {{.IsGuildRaid = true}, "quest_007"},
      {{.IsGuildArena = true}, "quest_006"},
      {{.IsArena = true}, "quest_005"},
      {{.DungeonIndex = 2, .IsSpecial = true}, "quest_004"},
      {{.DungeonIndex = 1, .IsSpecial = true}, "quest_003"},
      // A special dungeon of another number counts as any dungeon.
      {{.DungeonIndex = 3, .IsSpecial = true}, "quest_001"},
      {{.DungeonIndex = 4, .IsHard = true}, "quest_002"},
      {{.DungeonIndex = 4}, "quest_001"},
      {{.IsMineBattle = true}, nullptr},
      {{.IsTowerBattle = true}, nullptr},
      {{.IsChampionArena = true}, nullptr},
  };
  for (const QuestCase& c : cases) {
    const std::optional<std::string_view> quest = DailyQuestOf(c.battle);
    if (c.quest == nullptr) {
      // The message is evaluated only when the check fails, which is when a quest was returned, so
      // there is a value to print.
      EXPECT_FALSE(quest) << *quest;
    } else {
      // A missing quest becomes "none", which matches no row and so fails with readable text.
      EXPECT_EQ(quest.value_or("none"), c.quest);
    }
  }
}

}  // namespace
}  // namespace lumenfort
