/*
 * Checks the stats and power that a character derives from its growth, its gear and the balance
 * tables. The tables are built so that each term of a stat can be worked out by hand, and the
 * shared characters below pick rows from them. The other tests cover gear that is kept after first
 * use, lookups that must fail, the battle row order and reading a character from stored text.
 */
#include "rules/models/character_instance_model.h"

#include <gmock/gmock.h>

#include "rules/balance/balance_tables.h"
#include "rules/balance_sheets.h"
#include "rules/models/temple_model.h"

namespace lumenfort {
namespace {

// Levels, stars and ranks whose modifiers are chosen so that cutting each term on its own shows.
BalanceTables GrowthTables() {
  testing::BalanceSheets sheets;
  // Level 1 and star 1 read the first row of their tables, while rank 0 reads the first upgrade
  // row. A change to the order or number of rows therefore shifts the expected values below.
  sheets.growth.LevelUpInfo = {{{.CM = 0}, {.CM = 1.255f}, {.CM = 1}}};
  sheets.growth.StarUpInfo = {
      {{.CM = 0, .SCM = 0}, {.CM = 0.335f, .SCM = 0.0125f}, {.CM = 0, .SCM = 0.015f}}};
  sheets.growth.UpgradeInfo = {{{.CM = 0, .GM = 1.5f}, {.CM = 0.105f, .GM = 1}, {.CM = 0, .GM = 0}}};
  sheets.growth.GearStatInfo = {{{.Id = "sword", .HP = 10, .PATK = 4}}};
  // The knight's gear has a stat row. The rogue's "dagger" has none on purpose, and the characters
  // without gear names test the case of empty places.
  sheets.growth.CharacterGrowthInfo = {{
      {.Id = "knight",
       .S1 = "sword",
       .S2 = "sword",
       .S3 = "sword",
       .S4 = "sword",
       .S5 = "sword",
       .S6 = "sword"},
      {.Id = "bare"},
      {.Id = "tank"},
      {.Id = "sage"},
      {.Id = "lancer"},
      {.Id = "warden"},
      {.Id = "rogue",
       .S1 = "dagger",
       .S2 = "dagger",
       .S3 = "dagger",
       .S4 = "dagger",
       .S5 = "dagger",
       .S6 = "dagger"},
  }};
  sheets.character.CharacterStatInfo = {{
      {.CharacterId = "character_knight", .HP = 100},
      {.CharacterId = "character_bare", .HP = 50, .PATK = 50},
      {.CharacterId = "character_tank", .HP = 1000},
      {.CharacterId = "character_sage", .HP = 1001, .HPRE = 10},
      {.CharacterId = "character_lancer", .PATK = 333},
      {.CharacterId = "character_warden", .PDEF = 7, .MDEF = 500},
      {.CharacterId = "character_rogue", .HP = 1},
  }};
  return sheets.Load();
}

// Stat rows are keyed with the "character_" prefix and growth rows without it, so tests pass the
// short name and the full id is made here.
CharacterInstanceModel Character(const std::string& id, GrowthInfoModel growth, SlotInfoModel slots = {}) {
  return CharacterInstanceModel("character_" + id, growth, slots, {});
}

// Level 3, star 1 and rank 2 add nothing of their own: their modifiers are 1, 0 and 0, and so is the gear's.
const GrowthInfoModel kPlain{.Star = 1, .Rank = 2, .Level = 3};
// The second level, star and rank rows leave four terms of the HP ending in .5. Cutting each term
// gives 235, whereas adding first and cutting once would give 237. Slot1 stays at 0 to use the
// gear modifier 1.5 while the other five use 1.
const CharacterInstanceModel kKnight =
    Character("knight", {.Star = 2, .SubStar = 2, .Rank = 1, .Level = 2},
              {.Slot1 = 0, .Slot2 = 1, .Slot3 = 1, .Slot4 = 1, .Slot5 = 1, .Slot6 = 1});

TEST(CharacterInstanceModel, WorkedNumbers) {
  const BalanceTables tables = GrowthTables();
  const CharacterInstanceModel bare = Character("bare", {.Star = 1, .Rank = 0, .Level = 1});
  const CharacterInstanceModel tank = Character("tank", {.Star = 3, .SubStar = 3, .Rank = 2, .Level = 1});
  const CharacterInstanceModel sage = Character("sage", kPlain);
  const CharacterInstanceModel lancer = Character("lancer", kPlain);
  TempleListModel temples;
  // Only the first temple has a level, and level 1 picks the value 2 from buffValues. The others
  // stay at level 0 and pick 0.
  for (int type = 0; type < 5; ++type) temples.TempleList.push_back({.TempleTypeIndex = type});
  temples.TempleList[0].Level = 1;
  TempleListModel fourTemples = temples;
  fourTemples.TempleList.pop_back();
  const std::vector<int> buffValues = {0, 2};

  // Buffs are added up before they are applied: 10 + 5 + 2 gives 117 percent, and 389.61 is cut to
  // 389. Applying them one after another would give 392. A temple list shorter than five is
  // ignored as a whole, which leaves 115 percent, and a null list is accepted.
  const struct {
    const char* what;
    int actual;
    int expected;
  } cases[] = {
      // Without gear each place counts the rank's gear modifier once for six of the stats.
      {"no gear, GM 1.5: HP", bare.CurrentHP(tables), 9},
      {"no gear, GM 1.5: HIT", bare.CurrentHIT(tables), 9},
      {"no gear, GM 1.5: PATK", bare.CurrentPATK(tables), 0},
      {"sub-stars: (0.015 x 1000) x 3", tank.CurrentHP(tables), 45},
      {"power: HP 1001 and HPRE 10 give 303", sage.CurrentPower(tables), 303},
      // 125.5 + 33.5 + 2.5 + (15 + 50) + 10.5, each term cut on its own.
      {"geared HP", kKnight.CurrentHP(tables), 125 + 33 + 2 + 65 + 10},
      {"geared PATK: 1.5 x 4 + 5 x 4", kKnight.CurrentPATK(tables), 26},
      {"geared power: 26 + trunc(235 x 0.3)", kKnight.CurrentPower(tables), 26 + 70},
      {"no buffs equal the power", kKnight.GetCurrentPowerWithBuffs(0, 0, nullptr, buffValues, tables),
       kKnight.CurrentPower(tables)},
      {"buffs 10 and 5, PATK temple 2: 333 x 117 / 100",
       lancer.GetCurrentPowerWithBuffs(10, 5, &temples, buffValues, tables), 389},
      {"four temples count for nothing: 333 x 115 / 100",
       lancer.GetCurrentPowerWithBuffs(10, 5, &fourTemples, buffValues, tables), 382},
      {"MDEF stays out of the power", Character("warden", kPlain).CurrentPower(tables), 7},
  };
  for (const auto& [what, actual, expected] : cases) EXPECT_EQ(actual, expected) << what;
}

TEST(CharacterInstanceModel, KeepsItsGearUntilReplaced) {
  const BalanceTables tables = GrowthTables();
  CharacterInstanceModel knight = kKnight;
  // This call is needed as well as checked: it works out the gear, which the constructor cannot do
  // without the tables. The copy then holds on to that result.
  ASSERT_EQ(knight.CurrentHP(tables), 235);
  knight.SlotInfo.Slot1 = 2;  // gear modifier 0
  knight.GrowthInfo.Level = 3;
  EXPECT_EQ(knight.CurrentHP(tables), 100 + 33 + 2 + 65 + 10)
      << "the level counts at once, the gear does not";
  // A new object with the same data works its gear out again. Slot1 now adds 0 instead of 15, so
  // the HP is 195 and not 210.
  EXPECT_EQ(
      CharacterInstanceModel(knight.CharacterId, knight.GrowthInfo, knight.SlotInfo, {}).CurrentHP(tables),
      100 + 33 + 2 + 50 + 10);
}

TEST(CharacterInstanceModel, RefusesWhatTheTablesLack) {
  // Each case breaks one lookup: an unknown id, gear without a row, a level below the first, a
  // star past the third and a negative rank. All must throw rather than read outside a table.
  const BalanceTables tables = GrowthTables();
  EXPECT_THROW(Character("ghost", kPlain).CurrentHP(tables), BalanceError);
  EXPECT_THROW(Character("rogue", kPlain).CurrentHP(tables), BalanceError) << "its gear has no row";
  EXPECT_THROW(Character("sage", {.Star = 1, .Level = 0}).CurrentHP(tables), BalanceError);
  EXPECT_THROW(Character("sage", {.Star = 4, .Level = 1}).CurrentHP(tables), BalanceError);
  EXPECT_THROW(Character("sage", {.Star = 1, .Rank = -1, .Level = 1}).CurrentHP(tables), BalanceError);
  // Level 2 would need a third entry in the buff values, and only two are given.
  TempleListModel temples{std::vector<TempleModel>(5, TempleModel{.Level = 2})};
  EXPECT_THROW(
      Character("lancer", kPlain).GetCurrentPowerWithBuffs(0, 0, &temples, std::vector{0, 2}, tables),
      BalanceError);
}

TEST(CharacterInstanceModel, SortsByItsBattleRow) {
  testing::BalanceSheets sheets;
  // The position doubles as the id, so each row can be found by the text it tests. "BACK" and the
  // empty text are unknown positions and sort with the front row.
  for (const char* position : {"FRONT", "CENTER", "REAR", "BACK", ""}) {
    sheets.character.CharacterStatInfo->push_back({.CharacterId = position, .Position = position});
  }
  const BalanceTables tables = sheets.Load();
  const std::pair<const char*, int> cases[] = {
      {"FRONT", 0}, {"CENTER", 1}, {"REAR", 2}, {"BACK", 0}, {"", 0}};
  for (const auto& [position, order] : cases) {
    EXPECT_EQ(CharacterInstanceModel(position).SortOrderByPosition(tables), order) << position;
  }
}

TEST(CharacterInstanceModel, ReadsTheCustomDataOfABackendItem) {
  // Each value is itself JSON text. Keys the model does not know are skipped without being parsed,
  // or "not json" would throw; a key left out, such as SlotInfo here, keeps its zeros.
  const CharacterInstanceModel character(
      "character_knight", {{"GrowthInfo", R"({"Star":3,"SubStar":2,"Rank":4,"Level":30,"Exp":120})"},
                           {"SkillGrowthInfo", R"({"Skill2Level":5})"},
                           {"Unrelated", "not json"}});
  EXPECT_EQ(
      character.ToJson(),
      R"({"CharacterId":"character_knight","GrowthInfo":{"Star":3,"SubStar":2,"Rank":4,"Level":30,"Exp":120},)"
      R"("SlotInfo":{"Slot1":0,"Slot2":0,"Slot3":0,"Slot4":0,"Slot5":0,"Slot6":0},)"
      R"("SkillGrowthInfo":{"Skill1Level":0,"Skill2Level":5,"Skill3Level":0}})");
  // Broken text under a known key is an error and does not fall back to defaults.
  EXPECT_THROW(CharacterInstanceModel("character_knight", {{"SlotInfo", "{"}}), JsonError);
}

}  // namespace
}  // namespace lumenfort
