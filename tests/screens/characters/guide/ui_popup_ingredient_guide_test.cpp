/*
 * Checks which dungeon floors the ingredient guide offers for an ingredient, first through the
 * rule function alone and then through the popup's rows. Both tests share one reward list and open
 * floors by adding clear records to the fixture's user. The popup works out its rows when it is
 * opened, so the records have to be added before that call.
 */
#include "screens/characters/guide/ui_popup_ingredient_guide.h"

#include <gtest/gtest.h>

#include "screens/characters/growth_fixture.h"

namespace lumenfort {
namespace {

constexpr const char* kOre = "ingredient_ore_01";

// The ore sits in a different reward slot from floor to floor (first, third, second), so a search
// of a single slot would miss some. Floor 2-1 drops wood and must not turn up for the ore.
class IngredientGuideTest : public testing::GrowthTest {
 protected:
  IngredientGuideTest() {
    // Normal floors first, then hard ones, as the reward list is built; each drops the ore somewhere.
    dungeonRewards = {{.DungeonIndex = 1, .FloorIndex = 2, .rewardIngredient1 = kOre},
                      {.DungeonIndex = 1, .FloorIndex = 6, .rewardIngredient3 = kOre},
                      {.DungeonIndex = 2, .FloorIndex = 1, .rewardIngredient2 = "ingredient_wood_01"},
                      {.IsHard = true, .DungeonIndex = 1, .FloorIndex = 1, .rewardIngredient2 = kOre},
                      {.IsHard = true, .DungeonIndex = 1, .FloorIndex = 2, .rewardIngredient1 = kOre}};
  }
  // Appends normal clears of dungeon 1 from floor 1 upwards without removing earlier ones.
  // Clearing floor n opens floor n + 1, so one clear is enough to list 1-2.
  void Clear(int floors) {
    for (int floor = 1; floor <= floors; ++floor)
      user.DungeonNormalClearInfo.ClearInfoList.push_back({DungeonClearId(1, floor), 1});
  }
};

TEST_F(IngredientGuideTest, ListsOnlyOpenedFloorsNormalBeforeHard) {
  const struct {
    int normalCleared;
    std::vector<GuideFloor> floors;
  } cases[] = {
      {0, {}},  // only floor 1-1 is open, and it drops no ore
      {1, {{1, 2, false}}},
      {5, {{1, 2, false}, {1, 6, false}, {1, 1, true}}},   // hard 1 needs normal floor 5
      {10, {{1, 2, false}, {1, 6, false}, {1, 1, true}}},  // hard 2 also needs hard 1 cleared
  };
  for (const auto& c : cases) {
    // Starts each case from an empty user, since Clear would otherwise add to the records of the
    // case before.
    user = {};
    Clear(c.normalCleared);
    EXPECT_EQ(GuideFloors(dungeonRewards, user, kOre), c.floors) << c.normalCleared;
  }
}

TEST_F(IngredientGuideTest, RowsNameTheirFloorAndItsModeAndAnEmptyGuideSaysWhy) {
  auto& guide = Open<UIPopupIngredientGuide>("characters/ingredient_guide.xml");
  guide.OpenWithValues("ingredient_nowhere");
  EXPECT_TRUE(guide.Rows().empty());
  EXPECT_TRUE(guide.ShowsNoGuide());

  Clear(10);
  // With hard floor 1 cleared, hard floor 2 opens as well and brings the list to four rows.
  user.DungeonHardClearInfo.ClearInfoList.push_back({DungeonClearId(1, 1), 1});
  guide.OpenWithValues(kOre);
  ASSERT_EQ(guide.Rows().size(), 4U);
  EXPECT_FALSE(guide.ShowsNoGuide());
  EXPECT_EQ(guide.Rows()[0]->floor, (GuideFloor{1, 2, false}));
  EXPECT_EQ(guide.Rows()[3]->floor, (GuideFloor{1, 2, true}));
  const engine::Node& normal = guide.Rows()[0]->GetNode();
  const engine::Node& hard = guide.Rows()[3]->GetNode();
  EXPECT_EQ(normal.Find("Dungeon Name")->GetComponent<engine::ui::Label>()->text, " - 2")
      << "the dungeon's name, which this world lacks, and the floor";
  EXPECT_TRUE(normal.Find("Normal Mode Badge")->IsActiveSelf());
  EXPECT_TRUE(hard.Find("Hard Mode Badge")->IsActiveSelf());
  // Each row's layout holds both badges, so a hard row has to hide the normal one as well as show
  // its own.
  EXPECT_FALSE(hard.Find("Normal Mode Badge")->IsActiveSelf());
}

}  // namespace
}  // namespace lumenfort
