/*
 * Checks the rules that turn a battle's mode into its daily quest, its announcement, the seconds
 * of a wave and the map shown. Each test is a table of BattleModel values handed straight to a
 * free function, so no world or scene is needed; whatever else a rule depends on, such as the
 * words or the raid facts, is passed in by the test.
 */
#include <gtest/gtest.h>

#include "battle/stage/mode_settings.h"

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
      // Evaluated only when a quest was returned against expectation, so the dereference has a
      // value.
      EXPECT_FALSE(quest) << *quest;
    } else {
      EXPECT_EQ(quest.value_or("none"), c.quest);
    }
  }
}

// The announcement names the bout of a champion match, readies the one-wave modes and counts a dungeon's
// waves, in the words given for its keys.
TEST(AnnouncementTextTest, EachModeAnnouncesItsWaveInTheWordsGiven) {
  // Wraps the key instead of translating it, so the expected text shows which key was looked up
  // and where its word goes. The champion row is given wave 1 but expects "<battle> 3", the number
  // of the bout.
  const auto words = [](std::string_view key) { return "<" + std::string(key) + ">"; };
  const struct {
    BattleModel battle;
    int wave;
    const char* text;
  } cases[] = {
      {{.IsChampionArena = true, .BattleNumber = 3}, 1, "<battle> 3"},
      {{.IsArena = true}, 1, "<ready>"},
      {{.IsGuildArena = true}, 1, "<ready>"},
      {{.IsGuildRaid = true}, 1, "<ready>"},
      {{.IsMineBattle = true}, 1, "<ready>"},
      {{.IsTowerBattle = true}, 1, "<ready>"},
      {{.DungeonIndex = 2, .IsHard = true}, 2, "第 2 <wave_big>"},
      {{.DungeonIndex = 1}, 3, "第 3 <wave_big>"},
  };
  for (const auto& [battle, wave, text] : cases) EXPECT_EQ(AnnouncementText(battle, wave, words), text);
}

TEST(WaveSecondsTest, TheRaidsClockShortensFromTheHigherBossTiers) {
  struct Case {
    BattleModel battle;
    int bossTier;
    int seconds;
  };
  // Tiers 10, 11, 15 and 16 sit on both sides of each step: 60 seconds up to 10, one decrement of
  // 5 less from 11, two less from 16, which gives 50. The other modes are given tier 16 as well,
  // to show that the raid's tier leaves their clocks alone.
  const Case cases[] = {
      {{.IsGuildRaid = true}, 10, 60}, {{.IsGuildRaid = true}, 11, 55},  {{.IsGuildRaid = true}, 15, 55},
      {{.IsGuildRaid = true}, 16, 50}, {{.IsGuildArena = true}, 16, 60}, {{.IsTowerBattle = true}, 16, 60},
      {{.DungeonIndex = 1}, 16, 90},
  };
  for (const Case& c : cases) {
    const BattleFacts facts{.guildRaidBossTier = c.bossTier, .guildRaidTimeDecrement = 5};
    EXPECT_EQ(WaveSeconds(c.battle, facts), c.seconds) << c.bossTier;
  }
}

TEST(WaveMapOfTest, EachFloorShowsTheVariationsInItsOwnOrderButTheTowerOnlyOne) {
  struct Case {
    BattleModel battle;
    int wave;
    WaveMap map;
  };
  // Floor 11 uses the row of floor 5, since 11 - 6 = 5, and its wave 5 is read as wave 3. Ids
  // carry the dungeon's number in two digits, and the tower has a prefix of its own.
  const Case cases[] = {
      {{.DungeonIndex = 3, .FloorIndex = 1}, 1, {"Dungeon_03", 1}},
      {{.DungeonIndex = 3, .FloorIndex = 2}, 2, {"Dungeon_03", 3}},
      // The rows repeat every six floors, and a wave past the third keeps the third's map.
      {{.DungeonIndex = 3, .FloorIndex = 11}, 5, {"Dungeon_03", 1}},
      {{.DungeonIndex = 2, .FloorIndex = 5, .IsTowerBattle = true}, 3, {"Ordeal_02", 1}},
  };
  for (const Case& c : cases) {
    const WaveMap map = WaveMapOf(c.battle, c.wave);
    EXPECT_EQ(map.id, c.map.id);
    EXPECT_EQ(map.variation, c.map.variation) << c.battle.FloorIndex << " wave " << c.wave;
  }
}

}  // namespace
}  // namespace lumenfort
