/*
 * Checks how the balance tables are loaded from six JSON texts and looked up afterwards. `Sheets`
 * builds a small valid set, `Load` turns it into tables, and the tests then read rows by id or by
 * number. The two kinds of lookup miss differently: an unknown id gives a null pointer, while a
 * number out of range throws BalanceError. A load replaces everything or nothing, so a failed one
 * leaves the earlier tables in use. The last tests cover the arithmetic of skill power and the
 * smaller title tables.
 */
#include "rules/balance/balance_tables.h"

#include <gmock/gmock.h>

#include "rules/balance/title_tables.h"
#include "rules/balance_sheets.h"

namespace lumenfort {
namespace {

// Two rows share the id knight to show which one is found. The level, star and upgrade lists have
// two rows each, so that both a valid second row and the first number past the end can be tested.
testing::BalanceSheets Sheets() {
  testing::BalanceSheets sheets;
  sheets.growth.CharacterGrowthInfo = {{{.Id = "knight", .SS = 2}, {.Id = "knight", .SS = 3}}};
  sheets.growth.GearStatInfo = {{{.Id = "sword", .HP = 1}}};
  sheets.growth.GearIngredientInfo = {{{.Id = "sword", .I1 = "iron"}}};
  sheets.growth.LevelUpInfo = {{{.C = 10}, {.C = 20}}};
  sheets.growth.StarUpInfo = {{{.MP = 1}, {.MP = 2}}};
  sheets.growth.UpgradeInfo = {{{.GP = 100}, {.GP = 200}}};
  sheets.dungeonMain.DungeonTicketRewardInfo = {{{.Id = "01", .RT = 6, .H1R = "knight"}}};
  sheets.dungeonMain.DungeonRewardPatternInfo = {{{.IG1 = "iron"}}};
  sheets.dungeonSpecial.DungeonTicketRewardInfo = {{{.Id = "s1", .RT = 9}}};
  sheets.character.CharacterVisualInfo = {{{.CharacterId = "character_knight", .KeyVoice = 2}}};
  sheets.character.CharacterStatInfo = {{{.CharacterId = "character_knight", .HP = 5}}};
  sheets.skill.SkillInfo = {{{.SkillId = "slash"}}};
  sheets.dungeon.DungeonMobInfo = {{{.DungeonId = "dungeon_01", .Slot1 = "character_knight"}}};
  sheets.dungeon.MobPattern1 = {{{.Wave1Position1 = "Slot1"}}};
  return sheets;
}

// Growth and gear rows carry short ids but are found by the full one: knight answers to
// character_knight and sword to gear_sword. Stat and visual rows already store the full id.
// Rewards gain their prefix when read, so iron becomes ingredient_iron, whereas a gear's own
// ingredient stays plain iron.
TEST(BalanceTables, FindsRowsByTheirFullIds) {
  const BalanceTables tables = Sheets().Load();
  ASSERT_TRUE(tables.IsLoaded());
  EXPECT_EQ(tables.GetCharacterGrowth("character_knight")->SS, 2) << "the first row of an id wins";
  EXPECT_EQ(tables.GetCharacterGrowth("knight"), nullptr);
  EXPECT_EQ(tables.GetCharacterStat("character_knight")->HP, 5);
  EXPECT_EQ(tables.GetCharacterStat("knight"), nullptr);
  EXPECT_EQ(tables.GetCharacterVisual("character_knight")->KeyVoice, 2);
  EXPECT_EQ(tables.GetGearStat("gear_sword")->HP, 1);
  EXPECT_EQ(tables.GetGearStat("sword"), nullptr);
  EXPECT_EQ(tables.GetGearIngredient("gear_sword")->Ingredient1(), "iron");
  EXPECT_EQ(tables.GetSkill("slash")->SP, 1);
  // Ids are compared with their case, so a capital letter is enough to miss.
  EXPECT_EQ(tables.GetSkill("Slash"), nullptr);
  EXPECT_EQ(tables.GetDungeonMobInfo("dungeon_01")->Slot1, "character_knight");
  EXPECT_EQ(tables.GetDungeonMainRewardPatternInfo(1).Ingredient1(), "ingredient_iron");
  EXPECT_EQ(tables.GetDungeonMainTicketRewardInfo(1).Hard1Reward(), "character_knight");
  EXPECT_EQ(tables.GetDungeonMainTicketRewardInfo(1).DungeonId(), "dungeon_01");
  EXPECT_EQ(tables.GetDungeonSpecialTicketRewardInfo(1).RequiredTicket(), 9);
}

// Level 1 and star 1 are the first rows, but upgrade 0 is. With two rows each, levels 1 and 2 are
// valid and 3 is not, while upgrades 0 and 1 are valid and 2 is not.
TEST(BalanceTables, CountsLevelsAndStarsFromOneAndUpgradesFromZero) {
  const BalanceTables tables = Sheets().Load();
  EXPECT_EQ(tables.GetLevelUpInfo(1).CharacterLevelUpExp(), 10);
  EXPECT_EQ(tables.GetStarUpInfo(2).StarUpMemoryPiece(), 2);
  EXPECT_EQ(tables.GetUpgradeInfo(0).GoldePrice(), 100);
  // The pattern counts from zero and the row within it from one, so (0, 1) is the first row of
  // MobPattern1. Both (1, 1) and (0, 2) lie outside what the sheets fill.
  EXPECT_EQ(tables.GetDungeonMobPatternInfo(0, 1).Wave1Position1, "Slot1");
  const std::function<void()> outside[] = {
      [&] { tables.GetLevelUpInfo(0); },
      [&] { tables.GetLevelUpInfo(3); },
      [&] { tables.GetStarUpInfo(0); },
      [&] { tables.GetUpgradeInfo(2); },
      [&] { tables.GetUpgradeInfo(-1); },
      [&] { tables.GetDungeonMobPatternInfo(1, 1); },
      [&] { tables.GetDungeonMobPatternInfo(0, 2); },
      [&] { tables.GetDungeonMainTicketRewardInfo(2); },
      [&] { tables.GetDungeonMainRewardPatternInfo(0); },
      [&] { tables.GetDungeonSpecialTicketRewardInfo(2); },
  };
  for (const auto& lookUp : outside) EXPECT_THROW(lookUp(), BalanceError);
}

TEST(BalanceTables, LoadsAllSixTextsOrNone) {
  BalanceTables tables = Sheets().Load();
  testing::BalanceSheets next = Sheets();
  // The new set differs in two separate texts, HP 6 for 5 and an empty growth list, so a load that
  // took over just some of the texts would show.
  next.character.CharacterStatInfo->front().HP = 6;
  next.growth.CharacterGrowthInfo->clear();

  const std::string good[] = {next.growth.ToJson(),         next.dungeonMain.ToJson(),
                              next.dungeonSpecial.ToJson(), next.character.ToJson(),
                              next.skill.ToJson(),          next.dungeon.ToJson()};
  for (std::size_t broken = 0; broken < std::size(good); ++broken) {
    // A text cut off in the middle, an object without any list, and a row whose Pattern is a
    // quoted string: each is tried in each of the six places.
    for (const std::string& fault : {std::string(R"({"SkillInfo":[)"), std::string("{}"),
                                     std::string(R"({"DungeonMobInfo":[{"Pattern":"1"}]})")}) {
      std::string texts[6];
      // Copied afresh for every fault, so exactly one text is broken at a time.
      std::copy(std::begin(good), std::end(good), texts);
      texts[broken] = fault;
      EXPECT_THROW(tables.LoadDataFromServer({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}),
                   BalanceError)
          << broken << " " << fault;
      EXPECT_EQ(tables.GetCharacterStat("character_knight")->HP, 5);
      EXPECT_NE(tables.GetCharacterGrowth("character_knight"), nullptr);
    }
  }
  tables.LoadDataFromServer({good[0], good[1], good[2], good[3], good[4], good[5]});
  EXPECT_EQ(tables.GetCharacterStat("character_knight")->HP, 6);
  // An empty list is accepted, and the earlier rows do not survive beside it: a load replaces and
  // does not merge.
  EXPECT_EQ(tables.GetCharacterGrowth("character_knight"), nullptr);
}

TEST(BalanceTables, MissEverythingBeforeTheFirstLoad) {
  const BalanceTables tables;
  EXPECT_FALSE(tables.IsLoaded());
  EXPECT_EQ(tables.GetCharacterStat("character_knight"), nullptr);
  EXPECT_THROW(tables.GetLevelUpInfo(1), BalanceError);
}

// The attack part and the level part are each cut to a whole number toward zero and then added.
// 1.5 x 100 gives 150 and 2.5 x 10 gives 25, together 175. 0.75 x 7 is 5.25 and 0.5 x 3 is 1.5,
// which leaves 5 + 1; and -1.5 becomes -1, not -2.
TEST(BalanceTables, CutsEachPartOfASkillsPower) {
  const struct {
    float atkFactor;
    float levelFactor;
    int atk;
    int level;
    int power;
  } cases[] = {{1.5f, 2.5f, 100, 10, 175}, {0.75f, 0.5f, 7, 3, 5 + 1}, {0, 0, 7, 3, 0}, {-0.5f, 0, 3, 0, -1}};
  for (const auto& [atkFactor, levelFactor, atk, level, power] : cases) {
    EXPECT_EQ((SkillInfoModel{.ATKFactor = atkFactor, .LevelFactor = levelFactor}.Power(atk, level)), power)
        << atkFactor << " x " << atk << " + " << levelFactor << " x " << level;
  }
}

TEST(BalanceTables, ReadTheTitlesSmallerTables) {
  const TowerInfoModel tower = FromJsonText<TowerInfoModel>(
      R"({"MaxFloor":30,"RewardTable":[{"Floor":1,"Gem":5}],)"
      R"("MonsterTable":[{"Floor":2,"Buff":7,"Slot4Star":3},{"Floor":2,"Buff":8}]})");
  EXPECT_EQ(tower.MaxFloor, 30);
  ASSERT_NE(tower.MonsterRowOfFloor(2), nullptr);
  // Two rows name floor 2, and the first one wins. Floor 1 appears just in the reward table, so it
  // has no monster row.
  EXPECT_EQ(tower.MonsterRowOfFloor(2)->Buff, 7);
  EXPECT_EQ(tower.MonsterRowOfFloor(2)->Slot4Star, 3);
  EXPECT_EQ(tower.MonsterRowOfFloor(1), nullptr);
  const TempleBalanceModel temple =
      FromJsonText<TempleBalanceModel>(R"({"TempleMaxLevel":9,"BuffValueTable":[0,3]})");
  EXPECT_THAT(temple.BuffValueTable, ::testing::ElementsAre(0, 3));
  // A field absent from the text keeps its default instead of failing the read.
  EXPECT_EQ(FromJsonText<TradeRegionInfoListModel>(R"({"TradeRegionInfoList":[{"TradeTime":60}]})")
                .TradeRegionInfoList.at(0)
                .UnlockClearDungeonId,
            "");
}

}  // namespace
}  // namespace lumenfort
