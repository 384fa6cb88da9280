/*
 * Checks how a team of slot ids becomes an ordered list of characters and how the places of three
 * teams add up to one power. The fixture fills balance sheets with five characters, loads them
 * into tables and puts the same five into an inventory at star 1 and level 1. The tests then fill
 * slots with ids and pass inventory and tables to the slot models, which look the ids up. The id
 * character_x belongs to nobody and stands for a hero the player does not own.
 */
#include "rules/models/team_models.h"

#include <gmock/gmock.h>

#include "rules/balance_sheets.h"
#include "rules/models/inventory_model.h"
#include "rules/models/temple_model.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;

// Stats are the stat rows' own: level 1 multiplies by 1 and nothing else adds.
class TeamModels : public ::testing::Test {
 protected:
  TeamModels() {
    testing::BalanceSheets sheets;
    sheets.growth.LevelUpInfo = {{{.CM = 1}}};
    sheets.growth.StarUpInfo = std::vector{StarUpInfoModel{}};
    sheets.growth.UpgradeInfo = std::vector{UpgradeInfoModel{}};
    const struct {
      const char* id;
      const char* position;
      int pdef;
      int mdef;
    } characters[] = {{"a", "FRONT", 10, 0},
                      {"b", "FRONT", 5, 15},
                      {"c", "REAR", 90, 90},
                      {"d", "FRONT", 0, 10},
                      {"e", "CENTER", 0, 0}};
    // The growth row carries the short id and the stat row the one with the character_ prefix, so
    // "a" and "character_a" have to name the same hero for the lookup to work.
    for (const auto& [id, position, pdef, mdef] : characters) {
      const std::string characterId = std::string("character_") + id;
      sheets.growth.CharacterGrowthInfo->push_back({.Id = id});
      sheets.character.CharacterStatInfo->push_back({.CharacterId = characterId,
                                                     .Position = position,
                                                     .HP = 10,
                                                     .PATK = 100,
                                                     .PDEF = pdef,
                                                     .MDEF = mdef});
      inventory.PurchasedCharacterList.push_back(std::make_shared<CharacterInstanceModel>(
          characterId, GrowthInfoModel{.Star = 1, .Level = 1}, SlotInfoModel{}, SkillGrowthInfoModel{}));
    }
    // The sheets are local to the constructor, so all rows have to be in before this call.
    tables = sheets.Load();
  }

  std::vector<std::string> Ids(const Characters& characters) {
    std::vector<std::string> ids;
    for (const CharacterPtr& character : characters) ids.push_back(character->CharacterId);
    return ids;
  }

  BalanceTables tables;
  InventoryModel inventory;
};

// The expected orders fit PDEF plus MDEF as the defence within a row: b has 5 + 15 = 20 and goes
// before a with 10, though a has the higher PDEF. The heroes d and a both have 10, so the one
// placed first stays first. c has 180 but stands at the rear and comes last. Empty and unowned ids
// drop out.
TEST_F(TeamModels, LineUpByRowThenDefenceThenPlace) {
  const struct {
    CharacterSlotModel team;
    std::vector<std::string> order;
  } cases[] = {
      {{"character_a", "", "character_b", "character_c"}, {"character_b", "character_a", "character_c"}},
      {{"character_d", "character_a", "character_e", ""}, {"character_d", "character_a", "character_e"}},
      {{"character_a", "character_d", "", ""}, {"character_a", "character_d"}},
      {{"character_c", "character_x", "character_e", "character_a"},
       {"character_a", "character_e", "character_c"}},
      {{}, {}},
  };
  for (const auto& [team, order] : cases) {
    EXPECT_EQ(Ids(team.ToCharacterInstanceModelList(inventory, tables)), order) << team.ToJson();
  }
}

TEST_F(TeamModels, ShareTheInventorysCharacters) {
  const Characters team =
      CharacterSlotModel{.Slot1 = "character_a"}.ToCharacterInstanceModelList(inventory, tables);
  ASSERT_EQ(team.size(), 1u);
  EXPECT_EQ(team[0], inventory.PurchasedCharacterList[0]);
  // Replacing the inventory releases its pointers, so the character lives on only through the
  // pointer held by the team.
  inventory = InventoryModel();
  EXPECT_EQ(team[0]->CharacterId, "character_a") << "the team outlives a reload";
}

// Places 1 to 4 are the first team, 5 to 8 the second and 9 to 12 the third. Each team is ordered
// on its own, so a in place 2 comes before the rear hero in place 1.
TEST_F(TeamModels, SplitTheChampionTeamsIntoThree) {
  ThreeTeamCharacterSlotModel teams;
  teams.Slot1 = "character_c";
  teams.Slot2 = "character_a";
  teams.Slot6 = "character_b";
  teams.Slot10 = "character_e";
  EXPECT_THAT(Ids(teams.FirstTeamCharacterInstanceModelList(inventory, tables)),
              ElementsAre("character_a", "character_c"));
  EXPECT_THAT(Ids(teams.SecondTeamCharacterInstanceModelList(inventory, tables)), ElementsAre("character_b"));
  EXPECT_THAT(Ids(teams.ThirdTeamCharacterInstanceModelList(inventory, tables)), ElementsAre("character_e"));
  EXPECT_TRUE(teams.IsCharacterInSlots("character_e"));
  EXPECT_FALSE(teams.IsCharacterInSlots("character_d"));
  // Eight of the twelve places are still empty, and an empty id matches them; a caller that means
  // a hero has to rule out the empty id first.
  EXPECT_TRUE(teams.IsCharacterInSlots("")) << "an empty place";
}

TEST_F(TeamModels, AddUpTheBuffedPowerOfEveryPlace) {
  // Each character: SPRE 0 + PATK 100 + PDEF + trunc(HP 10 x 0.3); with adventure level 5, PATK and PDEF
  // grow by 10 percent and the temples by their own buff.
  ThreeTeamCharacterSlotModel teams;
  EXPECT_EQ(teams.GetTotalPower(inventory, 5, nullptr, {}, tables), 0);
  teams.Slot1 = "character_a";
  // The same hero in two teams counts twice, while the unowned hero in place 12 adds nothing: 2 x
  // 113 = 226.
  teams.Slot5 = "character_a";
  teams.Slot12 = "character_x";
  EXPECT_EQ(teams.GetTotalPower(inventory, 0, nullptr, {}, tables), 2 * (100 + 10 + 3));
  EXPECT_EQ(teams.GetTotalPower(inventory, 5, nullptr, {}, tables), 2 * (110 + 11 + 3));
  TempleListModel temples{std::vector<TempleModel>(5, TempleModel{.Level = 1})};
  // The buff is looked up by temple level, so level 1 takes the 20. It is added to the 10 percent
  // of the adventure level: 100 becomes 130, where multiplying one after the other would give 132.
  const std::vector<int> buffs = {0, 20};
  EXPECT_EQ(teams.GetTotalPower(inventory, 5, &temples, buffs, tables), 2 * (130 + 13 + 3));
}

}  // namespace
}  // namespace lumenfort
