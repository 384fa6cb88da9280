/*
 * Checks how the result of a dungeon sweep is split into one row per run and how a row becomes
 * reward cells. SkipRunRows uses the runs' own records when there are some and otherwise divides
 * the totals by the number of tickets used; SkipRewardCells then leaves out what a row lacks. The
 * last test builds a real cell from its layout to check its picture and count.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/installation.h"
#include "base/random.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/theme.h"
#include "screens/modes/dungeon/dungeon_skip_rules.h"
#include "screens/modes/dungeon/ui_popup_dungeon_skip_result.h"

namespace lumenfort {
namespace {

// Reduces cells to their ids, so one comparison covers order, number and missing cells.
std::vector<std::string> Ids(const std::vector<SkipRewardCell>& cells) {
  std::vector<std::string> ids;
  ids.reserve(cells.size());
  for (const SkipRewardCell& cell : cells) ids.push_back(cell.id);
  return ids;
}

// Mended: a sweep whose answer lacks the runs' list used to crash; it shares the totals out instead.
TEST(DungeonSkipRulesTest, WithoutRunRecordsTheTotalsAreSharedInWholeNumbers) {
  // Whole-number shares: 100 gold over 3 runs is 33, 7 gems are 2 and 5 small potions are 1. Big
  // potions have no total and so get no cell. Rounds are counted from 1.
  const DungeonSkipOutcome sweep{
      .usedSkipTicket = 3, .rewardTotalGold = 100, .rewardTotalGem = 7, .rewardTotalSmallPotion = 5};
  const std::vector<SkipRunRow> rows = SkipRunRows(sweep);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].roundIndex, 3);
  EXPECT_EQ(rows[2].gold, 33);
  EXPECT_EQ(rows[2].gem, 2);
  EXPECT_EQ(Ids(SkipRewardCells(rows[0])), (std::vector<std::string>{"gold", "gem", "potion_small"}));
  EXPECT_TRUE(SkipRunRows({}).empty()) << "a sweep of no runs shares nothing";
}

TEST(DungeonSkipRulesTest, RunRecordsGiveTheirOwnRewardsAndNeverPotions) {
  // The total of 4 big potions is there as bait: once run records exist the totals are not shared
  // out, so no potion cell may appear.
  DungeonSkipOutcome sweep{.usedSkipTicket = 2, .rewardTotalBigPotion = 4};
  DungeonSkipRewardModel quiet{.ExpReward = 50};
  quiet.IngredientReward.IngredientList = {{"ingredient_01_02", 2}};
  quiet.MemoryPieceReward.MemoryPieceList = {{"character_002", 1}};
  sweep.dungeonClearRewardInfoList.DungeonClearRewardList = {{.GoldReward = 10, .GemReward = 1}, quiet};
  const std::vector<SkipRunRow> rows = SkipRunRows(sweep);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Ids(SkipRewardCells(rows[0])), (std::vector<std::string>{"gold", "gem"}));
  EXPECT_EQ(Ids(SkipRewardCells(rows[1])), (std::vector<std::string>{"ingredient_01_02", "character_002"}))
      << "a run without gold or gems starts with its items";
}

TEST(DungeonSkipResultTest, CellsShowTheirPictureAndACountOnlyAboveZero) {
  ManualClock clock;
  Random random{1};
  engine::World world{clock, random};
  const auto theme = engine::ui::Theme::Load(AssetFolder() / "layouts/theme.xml");
  // The text lookup returns the key itself, so the cell needs no text table.
  const engine::ui::LayoutLoader loader{world, theme, AssetFolder() / "layouts",
                                        [](std::string_view key) { return std::string(key); }};
  engine::Node& holder = world.CreateNode("Cell");
  loader.Load("modes/dungeon_skip_reward_cell.xml", holder);
  // The loader puts the layout's root below the holder, and the component belongs on that root,
  // not on the holder.
  engine::Node& root = *holder.Children().front();
  auto& cell = root.AddComponent<ListItemDungeonSkipReward>();
  cell.Bind(engine::ui::Layout("modes/dungeon_skip_reward_cell.xml", root));
  const struct {
    std::string id;
    int count;
    std::string picture;
    std::string countText;
  } cases[] = {{"potion_big", 2, "Potions/potion_big", "x 2"},
               {"character_007", 1, "Faces/face_character_007", "x 1"},
               {"ingredient_01_03", 0, "Items/ingredient_01_03", ""},
               {"gold", 40, "ui/home/gold", "x 40"}};
  // One cell serves all the cases in turn, so the count of 0 also shows that the "x 1" before it
  // is cleared.
  for (const auto& c : cases) {
    cell.UpdateEntity(c.id, c.count);
    EXPECT_EQ(cell.Picture(), c.picture) << c.id;
    EXPECT_EQ(cell.CountText(), c.countText) << c.id;
  }
}

}  // namespace
}  // namespace lumenfort
