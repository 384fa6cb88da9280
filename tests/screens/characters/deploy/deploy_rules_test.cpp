/*
 * Checks the rules behind the team popup without any layout: which heroes are offered and in what
 * order, which team a battle mode edits, and how a team is laid out in the four cells of the
 * panel. The candidate tests share a catalogue, an inventory and balance tables from the fixture.
 * BuildCandidates brings these together and returns both the list and the reason why it is empty.
 * The other two rules work on their arguments alone.
 */
#include "screens/characters/deploy/deploy_rules.h"

#include <gtest/gtest.h>

#include "rules/balance_sheets.h"
#include "rules/models/inventory_model.h"

namespace lumenfort {
namespace {

// Five listed heroes, two of each front and rear and one in the centre, four of them held, and a held
// hero the catalogue does not list.
class DeployCandidatesTest : public ::testing::Test {
 protected:
  DeployCandidatesTest() {
    testing::BalanceSheets sheets;
    // Every level takes the stat row's values as they stand.
    sheets.growth.LevelUpInfo = {{{.CM = 1}, {.CM = 1}, {.CM = 1}, {.CM = 1}, {.CM = 1}}};
    sheets.growth.StarUpInfo = {{{.MP = 10}, {.MP = 20}, {.MP = 30}}};
    sheets.growth.UpgradeInfo = {{{.GM = 1}, {.GM = 1}, {.GM = 1}, {.GM = 1}}};
    const struct {
      const char* id;
      const char* position;
      int patk;
    } rows[] = {{"front_a", "FRONT", 100}, {"centre", "CENTER", 300}, {"rear_a", "REAR", 50},
                {"front_b", "FRONT", 200}, {"rear_b", "REAR", 400},   {"stray", "REAR", 900}};
    for (const auto& row : rows) {
      sheets.growth.CharacterGrowthInfo->push_back({.Id = row.id});
      sheets.character.CharacterStatInfo->push_back(
          {.CharacterId = std::string("character_") + row.id, .Position = row.position, .PATK = row.patk});
    }
    tables = sheets.Load();
    // This order settles ties and is what remains when the sort is unknown. The hero front_b is
    // listed but not held, so it does not turn up in the results.
    for (const char* id : {"front_a", "centre", "rear_a", "front_b", "rear_b"})
      catalogue.push_back(std::make_shared<CharacterInstanceModel>(std::string("character_") + id));
    // The growth values are chosen so that ties occur: front_a and centre share level 3, centre
    // and rear_b share rank 1, rear_a and rear_b share star 2.
    Hold("front_a", {.Star = 1, .Rank = 2, .Level = 3});
    Hold("centre", {.Star = 3, .Rank = 1, .Level = 3});
    Hold("rear_a", {.Star = 2, .Rank = 3, .Level = 5});
    Hold("rear_b", {.Star = 2, .Rank = 1, .Level = 1});
    // With the highest PATK and no value below the others', this hero would come near the top of
    // the sorted lists if unlisted heroes were let in.
    Hold("stray", {.Star = 3, .Rank = 3, .Level = 5});
  }
  // The held hero is a separate object from the one in the catalogue, and only the held one gets
  // the growth, so sorting has to use the inventory's copy.
  void Hold(const char* id, GrowthInfoModel growth) {
    auto hero = std::make_shared<CharacterInstanceModel>(std::string("character_") + id);
    hero->GrowthInfo = growth;
    inventory.PurchasedCharacterList.push_back(hero);
  }
  std::vector<std::string> Ids(int arrange, int position, std::vector<std::string> leftOut = {}) const {
    std::vector<std::string> ids;
    for (const DeployCandidate& candidate :
         BuildCandidates(catalogue, inventory, tables, arrange, position, leftOut).candidates)
      ids.push_back(candidate.character->CharacterId.substr(std::string("character_").size()));
    return ids;
  }

  BalanceTables tables;
  Characters catalogue;
  InventoryModel inventory;
};

// Sort 0 goes by level, 1 by power, 2 by rank and 3 by star. For stars the values are centre 3,
// rear_a 2, rear_b 2 and front_a 1, and the tie keeps rear_a first because the catalogue does.
// Numbers outside these, such as 7 and -1, leave the catalogue order as it is.
TEST_F(DeployCandidatesTest, SortsHighestFirstWithTiesInCatalogueOrder) {
  using Names = std::vector<std::string>;
  const struct {
    int arrange;
    Names expected;
  } cases[] = {
      {0, {"rear_a", "front_a", "centre", "rear_b"}}, {1, {"rear_b", "centre", "front_a", "rear_a"}},
      {2, {"rear_a", "front_a", "centre", "rear_b"}}, {3, {"centre", "rear_a", "rear_b", "front_a"}},
      {7, {"front_a", "centre", "rear_a", "rear_b"}}, {-1, {"front_a", "centre", "rear_a", "rear_b"}}};
  for (const auto& c : cases) EXPECT_EQ(Ids(c.arrange, kAllPositions), c.expected) << c.arrange;
  ASSERT_GT(inventory.GetPurchasedCharacterInfo("character_rear_b")->CurrentPower(tables),
            inventory.GetPurchasedCharacterInfo("character_centre")->CurrentPower(tables))
      << "the power sort needs powers that the tables can work out";
}

// Position 0 is the front row and 2 the rear. The steps below take heroes out of the shared
// inventory, so their order matters.
TEST_F(DeployCandidatesTest, KeepsToTheRowAndLeavesOutTheModesHeroesAndSaysWhyItIsEmpty) {
  EXPECT_EQ(Ids(0, 2), (std::vector<std::string>{"rear_a", "rear_b"}));
  EXPECT_EQ(Ids(0, 0), (std::vector<std::string>{"front_a"}));
  EXPECT_EQ(Ids(0, 2, {"character_rear_a"}), (std::vector<std::string>{"rear_b"}));

  const auto why = [&](int position, std::vector<std::string> leftOut) {
    return BuildCandidates(catalogue, inventory, tables, 0, position, leftOut).empty;
  };
  EXPECT_EQ(why(kAllPositions, {}), EmptyCandidates::None);
  // Both rear heroes are held but left out, which is a different reason from holding none of that
  // row.
  EXPECT_EQ(why(2, {"character_rear_a", "character_rear_b"}), EmptyCandidates::AllBusy);
  // The first entry is front_a, the hero held first by the fixture.
  inventory.PurchasedCharacterList.erase(inventory.PurchasedCharacterList.begin());
  EXPECT_EQ(why(0, {}), EmptyCandidates::NoHeroOfThisRow) << "the only front hero held is gone";
  inventory.PurchasedCharacterList.clear();
  EXPECT_EQ(why(kAllPositions, {}), EmptyCandidates::NoHeroes);
}

TEST(DeployRulesTest, EachModeEditsItsOwnTeam) {
  // The defence flag sits in a nested struct, so the helper sets it on a copy of the target.
  const auto target = [](DeployTarget t, bool defence = false) {
    t.additionalInfo.IsDefence = defence;
    return t;
  };
  // Mines count from 0, so index 3 is MINE_4, while the champion teams count from 1, so index 2 is
  // team 2. An index outside the range falls to the last team of the mode: 9 and -1 give MINE_4,
  // and 0 gives the third champion team. With no mode flag set the team is the dungeon's.
  const struct {
    DeployTarget target;
    SlotType expected;
  } cases[] = {
      {target({.dungeonIndex = 4, .floorIndex = 7}), SlotType::DUNGEON},
      {target({.dungeonIndex = 1, .isArena = true}), SlotType::ARENA},
      {target({.dungeonIndex = 1, .isArena = true}, true), SlotType::ARENA_DEFENCE},
      {target({.dungeonIndex = 1, .isGuildArena = true}), SlotType::ARENA_GUILD},
      {target({.dungeonIndex = 1, .isGuildRaid = true}), SlotType::RAID_GUILD},
      {target({.dungeonIndex = 0, .isMineBattle = true}), SlotType::MINE_1},
      {target({.dungeonIndex = 3, .isMineBattle = true}), SlotType::MINE_4},
      {target({.dungeonIndex = 9, .isMineBattle = true}), SlotType::MINE_4},
      {target({.dungeonIndex = -1, .isMineBattle = true}), SlotType::MINE_4},
      {target({.dungeonIndex = 1, .isTowerBattle = true}), SlotType::TOWER},
      {target({.dungeonIndex = 2, .isChampionArena = true}), SlotType::CHAMPION_ARENA_2},
      {target({.dungeonIndex = 0, .isChampionArena = true}), SlotType::CHAMPION_ARENA_3},
      {target({.dungeonIndex = 1, .isChampionArena = true}, true), SlotType::CHAMPION_ARENA_DEFENCE_1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SlotTypeOf(c.target), c.expected)
        << static_cast<int>(c.expected) << " from index " << c.target.dungeonIndex;
}

// The list comes front-most first and is laid out in reverse against the right end: hero i goes to
// cell 3 - i. With three heroes the first lands in cell 3, the third in cell 1, and cell 0 stays
// null. No tables are passed, so the order comes from the list alone.
TEST(DeployRulesTest, ThePanelFillsFromTheBackAndTheFrontMostStandsInTheLastCell) {
  const auto hero = [](const char* id) { return std::make_shared<CharacterInstanceModel>(id); };
  const Characters three = {hero("front"), hero("centre"), hero("rear")};
  const auto cells = PanelOrder(three);
  EXPECT_EQ(cells[0], nullptr);
  EXPECT_EQ(cells[1]->CharacterId, "rear");
  EXPECT_EQ(cells[2]->CharacterId, "centre");
  EXPECT_EQ(cells[3]->CharacterId, "front");
  for (const CharacterPtr& cell : PanelOrder({})) EXPECT_EQ(cell, nullptr);
}

}  // namespace
}  // namespace lumenfort
