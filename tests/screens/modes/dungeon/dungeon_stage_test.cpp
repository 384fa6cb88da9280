/*
 * Checks the stage screen of a dungeon floor: the buttons and feather cost of a battle or sweep,
 * the enemies and rewards on show, the timed events, and finally the cells and the popup built
 * from their layouts. The rules take a plain state or list and return what to show, which lets
 * edge cases be written as data. The cell tests fill one cell several times, since a cell that is
 * filled again must drop its earlier content. The last test drives the whole popup through its
 * plus button.
 */
#include <gtest/gtest.h>

#include "core/ui/layout_test.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "screens/modes/dungeon/dungeon_stage_rules.h"
#include "screens/modes/dungeon/list_item_dungeon_monster.h"
#include "screens/modes/dungeon/list_item_dungeon_reward.h"
#include "screens/modes/dungeon/ui_popup_dungeon_info.h"

namespace lumenfort {
namespace {

// Three entries allowed and two used, which leaves one. It has a lasting place because
// DailyEntries refers to it by pointer.
DailyLimitAndUseCountModel kHardRecord{"01_01", 3, 2};

// Each case lists just the buttons expected to be on; the ones not named must be off. A sweep
// needs three stars, a battle exactly one run, and plus needs feathers, tickets and entries for
// one more run. The hard floor with 10 feathers fails because 6 + 5 makes 11.
TEST(DungeonStageRulesTest, ButtonsFollowStarsRunsFeathersTicketsAndEntries) {
  struct Case {
    const char* what;
    StageState state;
    StageButtons expected;
  };
  const DailyEntries hardLeftOne{.record = &kHardRecord, .left = 1, .allowed = 3};
  const Case cases[] = {
      {"two stars: only the start, paid with one run's feathers",
       {.stars = 2, .runs = 1, .feathers = 6, .skipTickets = 9, .featherPerRun = 6},
       {.start = true}},
      {"a hard floor costs five more",
       {.stars = 2, .runs = 1, .feathers = 10, .skipTickets = 9, .featherPerRun = 6, .isHard = true},
       {}},
      {"one ticket: a sweep of one, no more",
       {.stars = 3, .runs = 1, .feathers = 60, .skipTickets = 1, .featherPerRun = 6},
       {.skip = true, .start = true}},
      {"one hard entry left: a sweep of one, no more",
       {.stars = 3,
        .runs = 1,
        .feathers = 99,
        .skipTickets = 9,
        .featherPerRun = 6,
        .isHard = true,
        .entries = hardLeftOne},
       {.skip = true, .start = true}},
      {"two runs: minus on, start off whatever the feathers",
       {.stars = 3, .runs = 2, .feathers = 99, .skipTickets = 9, .featherPerRun = 6},
       {.minus = true, .plus = true, .skip = true}},
      {"a special dungeon without its record stops at the default allowance",
       {.stars = 3,
        .runs = 2,
        .feathers = 99,
        .skipTickets = 9,
        .featherPerRun = 6,
        .isSpecial = true,
        .entries = {.left = 2, .allowed = 2}},
       {.minus = true, .skip = true}},
  };
  for (const Case& c : cases) {
    const StageButtons buttons = ButtonsOf(c.state);
    EXPECT_EQ(buttons.minus, c.expected.minus) << c.what;
    EXPECT_EQ(buttons.plus, c.expected.plus) << c.what;
    EXPECT_EQ(buttons.skip, c.expected.skip) << c.what;
    EXPECT_EQ(buttons.start, c.expected.start) << c.what;
  }
}

// The hard five is paid once a sweep, and the next run is weighed without it.
TEST(DungeonStageRulesTest, HardSweepAddsFiveOnceAndPlusComparesWithoutIt) {
  StageState state{
      .stars = 3, .runs = 3, .feathers = 24, .skipTickets = 9, .featherPerRun = 6, .isHard = true};
  // Three runs of 6 plus 5 cost 23. Plus weighs a fourth run as 4 x 6 = 24 against the 24 feathers
  // held, and so stays on.
  EXPECT_EQ(FeatherCost(state), 23);
  EXPECT_TRUE(ButtonsOf(state).plus);
  // With 23 the three chosen runs are still paid to the last feather, so the sweep stays on while
  // plus goes off.
  state.feathers = 23;
  EXPECT_FALSE(ButtonsOf(state).plus);
  EXPECT_TRUE(ButtonsOf(state).skip);
}

// Waves are read in order and an id counts once. Enemies 1 to 6 fill the places before the third
// wave is reached, so 7 and 8 drop out. Enemy 1 comes back at levels 9 and 8 but keeps the 5 of
// its first appearance.
TEST(DungeonStageRulesTest, OnlyTheFirstSixDifferentEnemiesAreShown) {
  const auto enemy = [](int number, int level) {
    auto character = std::make_shared<CharacterInstanceModel>();
    character->CharacterId = "character_10" + std::to_string(number);
    character->GrowthInfo.Level = level;
    return character;
  };
  const std::vector<Characters> waves = {{enemy(1, 5), enemy(2, 5), enemy(1, 9), enemy(3, 5)},
                                         {enemy(4, 6), enemy(2, 7), enemy(5, 6), enemy(6, 6)},
                                         {enemy(7, 8), enemy(8, 8), enemy(9, 8), enemy(1, 8)}};
  const std::vector<MonsterCellState> cells = DistinctEnemies(waves, 6);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[0].id, "character_101");
  EXPECT_EQ(cells[0].level, 5) << "the first enemy with the id gives its level";
  EXPECT_EQ(cells[5].id, "character_106");
}

TEST(DungeonStageRulesTest, RewardsOfNormalHardAndSpecialFloors) {
  const DungeonRewardCacheModel normal{
      .DungeonIndex = 1, .FloorIndex = 2, .Gold = 900, .rewardIngredient1 = "ingredient_01_01"};
  const DungeonRewardCacheModel hard{
      .IsHard = true, .DungeonIndex = 1, .FloorIndex = 2, .Gold = 1800, .rewardMemoryPiece = "character_002"};
  const DungeonRewardCacheModel special{
      .IsSpecial = true, .DungeonIndex = 1, .FloorIndex = 2, .rewardBigPotion = 1, .rewardNormalPotion = 2};
  // All three records share dungeon 1, floor 2, so the hard and special flags alone tell them
  // apart. A floor without a record gives null.
  const std::vector<DungeonRewardCacheModel> list = {normal, hard, special};
  EXPECT_EQ(FindRewardRecord(list, 1, 2, true, false)->Gold, 1800);
  EXPECT_EQ(FindRewardRecord(list, 1, 2, false, true)->rewardBigPotion, 1);
  EXPECT_EQ(FindRewardRecord(list, 1, 3, false, false), nullptr);

  // Each kind of reward has a fixed place: gem at 0, gold at 1, memory piece at 5. A reward that
  // is missing is marked as not shown and does not move the others. The gem counts as received
  // from three stars on; with two it is still to be won.
  const auto three = StageRewards(&normal, 3, false);
  EXPECT_EQ(three[0].id, "gem");
  EXPECT_TRUE(three[0].received);
  EXPECT_TRUE(three[0].aura);
  EXPECT_FALSE(StageRewards(&normal, 2, false)[0].received);
  EXPECT_EQ(three[1].count, 900);
  EXPECT_FALSE(three[5].shown) << "no memory piece on a normal floor";
  EXPECT_EQ(StageRewards(&hard, 0, false)[5].id, "character_002");

  // Special floors use the places differently: potions stand at the front, without the aura.
  const auto potions = StageRewards(&special, 0, true);
  EXPECT_EQ(potions[1].id, "potion_normal");
  EXPECT_EQ(potions[1].count, 2);
  EXPECT_FALSE(potions[0].aura);
  EXPECT_FALSE(potions[3].shown);
  // Gold on a special record takes the first place and hides the potions, even though this copy
  // still holds their counts.
  DungeonRewardCacheModel goldVault = special;
  goldVault.Gold = 7000;
  const auto gold = StageRewards(&goldVault, 0, true);
  EXPECT_EQ(gold[0].id, "gold");
  EXPECT_FALSE(gold[1].shown);
}

// Both ends belong to the event: 100 and 200 are inside, 201 is not. The search ends at the first
// record with the id, so the longer "Exp" event behind it does not step in at 201. An event that
// is switched off does not run, whatever its hours.
TEST(DungeonStageRulesTest, EventsRunBetweenTheirHoursEndsIncluded) {
  const std::vector<HotTimeEventInfoModel> events = {
      {.EventId = "Exp", .IsOn = true, .StartTimeStamp = 100, .EndTimeStamp = 200, .Weight = 2},
      {.EventId = "Gold", .IsOn = false, .StartTimeStamp = 0, .EndTimeStamp = 900},
      {.EventId = "Exp", .IsOn = true, .StartTimeStamp = 0, .EndTimeStamp = 900}};
  EXPECT_NE(RunningHotTimeEvent(events, "Exp", 100), nullptr);
  EXPECT_NE(RunningHotTimeEvent(events, "Exp", 200), nullptr);
  EXPECT_EQ(RunningHotTimeEvent(events, "Exp", 201), nullptr) << "only the first event of an id counts";
  EXPECT_EQ(RunningHotTimeEvent(events, "Gold", 50), nullptr);
  EXPECT_EQ(RunningHotTimeEvent(events, "Item", 50), nullptr);
}

// The cells, built from their layout files and filled as the stage screen fills them.
class DungeonCellsTest : public LayoutTest {
 protected:
  // Loads the layout below a new node and puts the component on the layout's root, the node's
  // first child. Bind has to come before the first UpdateEntity, since it connects the component
  // to its layout.
  template <typename T>
  T& Cell(std::string_view file) {
    engine::Node& node = world_.CreateNode("Cell");
    loader_.Load(file, node);
    engine::Node& root = *node.Children().front();
    T& cell = root.AddComponent<T>();
    cell.Bind(engine::ui::Layout(std::string(file), root));
    return cell;
  }
};

TEST_F(DungeonCellsTest, AnEmptyMonsterCellAfterAFilledOneShowsNothingOfIt) {
  auto& cell = Cell<ListItemDungeonMonster>("modes/dungeon_monster_cell.xml");
  cell.UpdateEntity("character_104", 12, 4, 3, false);
  EXPECT_EQ(cell.Face(), "Faces/face_character_104");
  EXPECT_EQ(cell.ShownStars(), 3);
  EXPECT_EQ(cell.Frame(), "ui/rank_frame_blue");
  // An empty id after a filled cell must clear the face, the level and the stars, and the frame
  // falls back to stone. Without that a reused cell would still show parts of character_104.
  cell.UpdateEntity("", 0, 0, 0, true);
  EXPECT_TRUE(cell.IsEmpty());
  EXPECT_EQ(cell.ShownStars(), 0);
  EXPECT_EQ(cell.Face(), "");
  EXPECT_EQ(cell.LevelText(), "");
  EXPECT_EQ(cell.Frame(), "ui/rank_frame_stone");
}

TEST_F(DungeonCellsTest, RewardCellsShowCountsByKindAndKnowWhatIsOwned) {
  InventoryModel inventory;
  inventory.NormalExpPotion = 4;
  inventory.OwnedIngredientInfo.IngredientList = {{"ingredient_01_02", 7}};
  auto& cell = Cell<ListItemDungeonReward>("modes/dungeon_reward_cell.xml");
  // Supplies just the inventory, which is where the owned counts come from: 4 normal potions and 7
  // of the ingredient.
  cell.links.cache = [&] { return DungeonCache{.inventory = &inventory}; };

  cell.UpdateEntity("gold", 2400, false, false);
  EXPECT_EQ(cell.CurrencyCountText(), "2400");
  EXPECT_EQ(cell.ItemName(), "") << "gold says nothing when tapped";

  // The count moves to another label with the kind: gold uses the currency text, a potion the item
  // text with an "x". The earlier 2400 must be gone.
  cell.UpdateEntity("potion_normal", 3, true, true);
  EXPECT_EQ(cell.ItemCountText(), "x3");
  EXPECT_EQ(cell.CurrencyCountText(), "");
  EXPECT_EQ(cell.Picture(), "Potions/potion_normal");
  EXPECT_EQ(cell.OwnedCount(), 4);
  EXPECT_TRUE(cell.IsReceived());
  EXPECT_TRUE(cell.HasAura());

  cell.UpdateEntity("ingredient_01_02", 1, false, false);
  EXPECT_EQ(cell.ItemCountText(), "") << "an ingredient shows no count";
  EXPECT_EQ(cell.OwnedCount(), 7);
  // The received mark set for the potion must not stay on the next reward.
  EXPECT_FALSE(cell.IsReceived());

  cell.UpdateEntity("character_002", 1, false, false);
  EXPECT_EQ(cell.Picture(), "Faces/face_character_002");
  EXPECT_EQ(cell.OwnedCount(), 0) << "no pieces of that hero";
  EXPECT_FALSE(cell.ItemName().empty());
}

class ToastMenu final : public QuietDungeonMenu {
 public:
  void ShowToast(std::string_view text, bool isImportant) override {
    toasts.emplace_back(text);
    // Holds the flag of the latest toast, while the texts of all of them are collected.
    important = isImportant;
  }
  std::vector<std::string> toasts;
  bool important = false;
};

// The popup starts at one run, where a battle is possible; the first plus turns it into a sweep
// and lights minus.
TEST_F(DungeonCellsTest, SweepRunsStopAtTwentyFiveWithAToastAndTwoRunsTurnTheStartOff) {
  UserModel user;
  user.Level = 40;
  // Three stars on floor 2-4 unlock the sweep, and the large stock of feathers and tickets leaves
  // the run limit as the one thing that stops plus.
  user.DungeonNormalClearInfo.ClearInfoList = {{DungeonClearId(2, 4), 3}};
  InventoryModel inventory;
  inventory.Feather = 500;
  inventory.SkipTicket.Count = 99;
  ToastMenu menu;
  engine::Node& holder = world_.CreateNode("Stage");
  auto& stage = BuildScreen<UIPopupDungeonInfo>(loader_, "modes/dungeon_info.xml", holder);
  stage.links = {.menu = &menu,
                 .cache = [&] { return DungeonCache{.user = &user, .inventory = &inventory}; }};
  stage.OpenWithValues(2, 4, false, false);
  EXPECT_TRUE(stage.Buttons().start);
  stage.OnUseSkipTicketPlusClicked();
  EXPECT_TRUE(stage.Buttons().minus);
  EXPECT_FALSE(stage.Buttons().start) << "two runs are a sweep, not a battle";
  while (stage.usedSkipTicketCount < kMaxSkipRuns) stage.OnUseSkipTicketPlusClicked();
  // Reaching the limit is silent; the toast belongs to the press that tries to go beyond it.
  EXPECT_TRUE(menu.toasts.empty());
  stage.OnUseSkipTicketPlusClicked();
  EXPECT_EQ(stage.usedSkipTicketCount, kMaxSkipRuns);
  EXPECT_EQ(menu.toasts.size(), 1u);
  EXPECT_TRUE(menu.important);
  // The same popup is opened again while it stands at the limit, so the count must be reset by the
  // opening itself.
  stage.OpenWithValues(2, 4, false, false);
  EXPECT_EQ(stage.usedSkipTicketCount, 1) << "every opening starts at one run";
}

}  // namespace
}  // namespace lumenfort
