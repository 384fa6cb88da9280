/*
 * Checks the dungeon result popups and the rules that feed them: the experience rows, the reward
 * cells and the player's level line. The rule tests work on plain values. The popup tests build
 * the real layouts over the fixture's models, let time run with Seconds or Frames, and compare
 * what a recording menu was asked to do. A battle result comes first in the flow and hands on to
 * the rewards or, after a loss, back to the menu; the reward popup then retries, exits or
 * announces a level-up. The auto retry switch lives in the shared OptionManager, so it outlasts a
 * single popup.
 */
#include <gtest/gtest.h>

#include "core/managers/option_manager.h"
#include "core/ui/shell_fixture.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance_sheets.h"
#include "rules/models/inventory_model.h"
#include "rules/models/user_model.h"
#include "screens/modes/dungeon/list_item_dungeon_reward.h"
#include "screens/modes/dungeon/list_item_result_character.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result_rules.h"
#include "screens/modes/dungeon/ui_popup_dungeon_reward_result.h"
#include "screens/modes/dungeon/ui_popup_level_up_reward.h"

namespace lumenfort {
namespace {

// Three level-up rows (levels 1 to 3) and a run of the second dungeon costing six feathers.
BalanceTables SmallTables() {
  testing::BalanceSheets sheets;
  sheets.growth.LevelUpInfo = {{{.C = 0}, {.C = 100}, {.C = 250}}};
  sheets.dungeonMain.DungeonTicketRewardInfo = {{{.Id = "01", .RT = 4}, {.Id = "02", .RT = 6}}};
  return sheets.Load();
}

// A level is measured by the row of the level after it: level 1 needs the 100 of the second row,
// level 2 the 250 of the third. From level 3 on there is no such row and the last one serves, so
// even level 9 gives 250.
TEST(DungeonResultRulesTest, AHeroAtTheLastLevelIsMeasuredByTheLastRow) {
  const BalanceTables tables = SmallTables();
  EXPECT_EQ(RequiredExpOfLevel(tables, 1), 100);
  EXPECT_EQ(RequiredExpOfLevel(tables, 2), 250);
  EXPECT_EQ(RequiredExpOfLevel(tables, 3), 250) << "level 4 has no row";
  EXPECT_EQ(RequiredExpOfLevel(tables, 9), 250);

  InventoryModel inventory;
  for (const auto& [id, level, exp] :
       {std::tuple{"character_001", 3, 40}, std::tuple{"character_002", 1, 50}}) {
    auto hero = std::make_shared<CharacterInstanceModel>();
    hero->CharacterId = id;
    hero->GrowthInfo = {.Level = level, .Exp = exp};
    inventory.PurchasedCharacterList.push_back(hero);
  }
  // Rows follow the order of the ids handed in. Hero 001 at level 3 gets the last row's 250, hero
  // 002 at level 1 gets 100.
  const auto rows =
      ResultCharacterRows({"character_001", "", "character_009", "character_002"}, inventory, tables);
  ASSERT_EQ(rows.size(), 2u) << "an empty place and a hero not owned give no row";
  EXPECT_EQ(rows[0].requiredExp, 250);
  EXPECT_EQ(rows[1].characterId, "character_002");
  EXPECT_EQ(rows[1].requiredExp, 100);
}

// Gems lead, followed by gold and the potions, then ingredients and memory pieces. A zero amount
// gives no cell at all, so positions shift: without gems, gold is the first cell.
TEST(DungeonResultRulesTest, RewardsInTheirOrderWithoutEmptyAmounts) {
  DungeonOutcome outcome{.rewardGold = 900, .rewardGem = 0, .rewardBigPotion = 1, .rewardSmallPotion = 3};
  std::vector<std::string> ids;
  for (const RewardResultCell& cell : RewardResultCells(outcome)) ids.push_back(cell.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"gold", "potion_big", "potion_small"}));

  outcome.rewardGem = 5;
  outcome.ingredientItems.IngredientList = {{"ingredient_01_02", 2}};
  outcome.memoryPieceItems.MemoryPieceList = {{"character_004", 1}};
  // Four cells for gem, gold and the two potions come before the items, which puts the ingredient
  // at index 4.
  const auto cells = RewardResultCells(outcome);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells.front().id, "gem");
  EXPECT_EQ(cells[4].id, "ingredient_01_02");
  EXPECT_EQ(cells[4].count, 2);
  EXPECT_EQ(cells[5].id, "character_004");
}

// 30 of 120 fills a quarter of the bar. At the top level the flag overrides the numbers: Exp and
// NextExp are unchanged, yet the bar is full and the 45 gained are reported as 0.
TEST(DungeonResultRulesTest, PlayerLineAtTheTopLevelShowsMaxAndNothingGained) {
  UserModel user;
  user.Exp = 30;
  user.NextExp = 120;
  const PlayerExpLine line = PlayerExpOf(user, 45);
  EXPECT_EQ(line.expText, "30/120");
  EXPECT_FLOAT_EQ(line.fill, 0.25f);
  EXPECT_EQ(line.addedExp, 45);
  user.IsMaxLevel = true;
  const PlayerExpLine top = PlayerExpOf(user, 45);
  EXPECT_EQ(top.expText, "MAX");
  EXPECT_FLOAT_EQ(top.fill, 1);
  EXPECT_EQ(top.addedExp, 0);
}

// What the result popups asked of the menu, in order.
class RecordingMenu final : public QuietDungeonResultMenu {
 public:
  void OnDungeonResultComplete() override { calls.push_back("complete"); }
  void ShowDungeonRewardResult(const DungeonOutcome&) override { calls.push_back("rewards"); }
  // Just the dungeon and floor are kept; the two flags do not show up in the recorded call.
  void DungeonStart(int dungeon, int floor, bool, bool) override {
    calls.push_back("start " + std::to_string(dungeon) + "-" + std::to_string(floor));
  }
  void ShowLevelUpRewardPopup(int feathers) override {
    calls.push_back("level up " + std::to_string(feathers));
  }
  // The key arrives as a view, so it is copied into a string that can outlive the call.
  void ShowAlertLocalized(std::string_view key) override { calls.push_back("alert " + std::string(key)); }
  void PlayClip(std::string_view clip) override { clips.emplace_back(clip); }
  std::vector<std::string> calls;
  // Sounds are kept apart from the calls, so that a test can compare the exact list of calls
  // without naming each clip.
  std::vector<std::string> clips;
};

// The result popups from their real layouts over a small cache: a player of level 5 with twelve feathers
// and two heroes, after the second floor of the second dungeon.
class DungeonResultTest : public ShellTest {
 protected:
  // Both heroes stand at level 2 with 60 experience, which the small tables turn into "60/250".
  // The team holds empty ids between and after the heroes, as a party with free places does.
  DungeonResultTest() {
    user.Level = 5;
    inventory.Feather = 12;
    for (const char* id : {"character_001", "character_002"}) {
      auto hero = std::make_shared<CharacterInstanceModel>();
      hero->CharacterId = id;
      hero->GrowthInfo = {.Level = 2, .Exp = 60};
      inventory.PurchasedCharacterList.push_back(hero);
    }
    outcome.characterIdList = {"character_001", "", "character_002", ""};
  }
  // The option belongs to a shared object and would stay on for the next test if it were not
  // cleared here.
  ~DungeonResultTest() override { SetAutoRetry(false); }

  DungeonResultLinks Links() {
    return {.menu = &menu, .cache = [this] {
              return DungeonCache{.user = &user, .inventory = &inventory, .balance = &tables};
            }};
  }
  // Does nothing while there is no OptionManager, which also lets the destructor call it at any
  // time.
  static void SetAutoRetry(bool isOn) {
    if (OptionManager* options = OptionManager::Instance()) options->IsAutoRetry = isOn;
  }
  static bool IsAutoRetry() { return OptionManager::Instance()->IsAutoRetry; }

  // Builds and links the popup but leaves it closed, so a test can still change the outcome, the
  // feathers or the option before opening it. Each call makes a new popup.
  UIPopupDungeonResult& Result() {
    auto& popup = Build<UIPopupDungeonResult>("modes/dungeon_result.xml", "Dungeon Result Popup");
    popup.links = Links();
    return popup;
  }
  UIPopupDungeonRewardResult& Rewards() {
    auto& popup = Build<UIPopupDungeonRewardResult>("modes/dungeon_reward_result.xml", "Reward Result Popup");
    popup.links = Links();
    return popup;
  }
  // Searches below the popup's own node; the name may be a path such as "Auto Retry/Toggle", which
  // tells apart nodes of the same name.
  static engine::Node& Find(UIPopup& popup, const std::string& name) {
    return engine::ui::Layout("popup", popup.GetNode()).Find(name);
  }
  static engine::ui::Button& ButtonOf(UIPopup& popup, const std::string& name) {
    return *Find(popup, name).GetComponent<engine::ui::Button>();
  }

  BalanceTables tables = SmallTables();
  UserModel user;
  InventoryModel inventory;
  RecordingMenu menu;
  // The common case is a cleared normal floor with gold as its one reward; tests alter the fields
  // they need before they open a popup.
  DungeonOutcome outcome{.dungeonIndex = 2, .floorIndex = 2, .rewardGold = 300, .isCleared = true};
};

// The outcome decides where the popup hands over: a loss calls "complete", a cleared floor
// "rewards". The first comes by itself, the second after a click on the button.
TEST_F(DungeonResultTest, BattleResultShowsTheTeamAndClosesByItselfOnlyOnANormalFloor) {
  SetAutoRetry(true);
  outcome.isCleared = false;
  UIPopupDungeonResult& lost = Result();
  lost.Open();
  EXPECT_FALSE(lost.IsOpen()) << "it opens only with a battle's values";
  lost.OpenWithValues(outcome);
  ASSERT_EQ(lost.Rows().size(), 2u) << "the empty places have no row";
  EXPECT_EQ(lost.Rows()[1]->ExpText(), "60/250");
  // Two steps pin the wait down: nothing has happened after 1.4 seconds, and by 1.7 seconds the
  // popup has closed and reported.
  Seconds(1.4f);
  EXPECT_TRUE(menu.calls.empty());
  Seconds(0.3f);
  EXPECT_EQ(menu.calls, std::vector<std::string>{"complete"}) << "a loss hands back, with no rewards";
  EXPECT_FALSE(lost.IsOpen());

  menu.calls.clear();
  outcome.isCleared = true;
  outcome.isHard = true;
  UIPopupDungeonResult& hard = Result();
  hard.OpenWithValues(outcome);
  // Well past the wait that closed the normal floor, so a popup still open here is really waiting.
  Seconds(3);
  EXPECT_TRUE(hard.IsOpen()) << "a hard floor waits for the player";
  ButtonOf(hard, "Confirm Button").Click();
  Seconds(0.2f);
  EXPECT_EQ(menu.calls, std::vector<std::string>{"rewards"});
}

TEST_F(DungeonResultTest, AutoRetryLocksTheButtonsAndRetriesWhileTheFeathersPay) {
  SetAutoRetry(true);
  // Six feathers are exactly the price of one run, the lowest stock that still retries.
  inventory.Feather = 6;
  UIPopupDungeonRewardResult& popup = Rewards();
  popup.OpenWithValues(outcome);
  Seconds(0.2f);
  EXPECT_EQ(popup.RequiredFeathers(), 6);
  EXPECT_FALSE(ButtonOf(popup, "Retry Button").interactable);
  EXPECT_FALSE(ButtonOf(popup, "Exit Button").interactable);
  EXPECT_FALSE(popup.Close()) << "the back key does nothing while the retry is on";
  EXPECT_TRUE(popup.IsRetrying());
  // Together with the 0.2 seconds above this makes 3.1 seconds since the opening, enough for the
  // retry to start.
  Seconds(2.9f);
  EXPECT_EQ(menu.calls, std::vector<std::string>{"start 2-2"}) << "exactly the feathers a run needs";
  EXPECT_TRUE(IsAutoRetry());

  menu.calls.clear();
  // One feather short. Refresh begins the wait anew on the open popup, and when it ends the alert
  // comes before "complete". The option is switched off as well, so the failed retry does not
  // repeat on the next result.
  inventory.Feather = 5;
  popup.Refresh();
  Seconds(3.1f);
  EXPECT_EQ(menu.calls,
            (std::vector<std::string>{"alert message_dungeon_start_fail_not_enough_feather", "complete"}));
  EXPECT_FALSE(IsAutoRetry());
  EXPECT_FALSE(popup.IsOpen());
}

TEST_F(DungeonResultTest, SwitchingTheRetryOffStopsTheWaitAndFreesTheButtons) {
  SetAutoRetry(true);
  UIPopupDungeonRewardResult& popup = Rewards();
  popup.OpenWithValues(outcome);
  // Stops in the middle of the wait, so that the switch has a running retry to cancel.
  Seconds(1);
  auto& toggle = *Find(popup, "Auto Retry/Toggle").GetComponent<engine::ui::Toggle>();
  // Goes through the toggle itself and not SetAutoRetry, so the popup's own handler has to clear
  // the option and free the buttons.
  toggle.SetIsOn(false);
  EXPECT_FALSE(IsAutoRetry());
  EXPECT_TRUE(ButtonOf(popup, "Retry Button").interactable) << "twelve feathers pay for a run of six";
  EXPECT_TRUE(ButtonOf(popup, "Exit Button").interactable);
  // Five seconds after the opening the cancelled wait would long have run out.
  Seconds(4);
  EXPECT_TRUE(menu.calls.empty()) << "no retry once switched off";
  // A manual retry starts within the click; no time passes before the call is checked.
  ButtonOf(popup, "Retry Button").Click();
  EXPECT_EQ(menu.calls, std::vector<std::string>{"start 2-2"});
}

TEST_F(DungeonResultTest, HardAndSpecialFloorsHideTheRetryAndOfferTheLevelUpRewardOnce) {
  SetAutoRetry(true);
  // The level is the one already reached. Level 2 gets no level-up popup, while 3 and 7 do, with
  // the 5 taken from maxFeatherIncrease. "complete" comes first, so the menu hears of the end of
  // the run before it is asked for another popup.
  const struct {
    const char* what;
    bool isHard, isSpecial;
    int level;
    std::vector<std::string> calls;
  } cases[] = {
      {"a special floor at level 3", false, true, 3, {"complete", "level up 5"}},
      {"a hard floor at level 7", true, false, 7, {"complete", "level up 5"}},
      {"a level-up to level 2 brings no reward popup", true, false, 2, {"complete"}},
  };
  for (const auto& c : cases) {
    // The menu is shared by all the cases, so the calls of the one before must go first.
    menu.calls.clear();
    user.Level = c.level;
    outcome.isHard = c.isHard;
    outcome.isSpecial = c.isSpecial;
    outcome.isUserLevelUp = true;
    outcome.maxFeatherIncrease = 5;
    outcome.rewardGem = 2;
    UIPopupDungeonRewardResult& popup = Rewards();
    popup.OpenWithValues(outcome);
    Seconds(0.2f);
    EXPECT_FALSE(Find(popup, "Auto Retry").IsActiveSelf()) << c.what;
    EXPECT_EQ(popup.RequiredFeathers(), 6) << c.what << ": the main dungeons' row of the same number";
    ASSERT_EQ(popup.Rewards().size(), 2u) << c.what;
    EXPECT_EQ(popup.Rewards()[0]->CurrencyCountText(), "2") << c.what;
    // With the 0.2 seconds above this passes the time after which a normal floor retries, although
    // the option is on.
    Seconds(3.5f);
    EXPECT_TRUE(menu.calls.empty()) << c.what << ": never retried by itself";
    ButtonOf(popup, "Exit Button").Click();
    Seconds(0.2f);
    EXPECT_EQ(menu.calls, c.calls) << c.what;
  }
}

// The stars the floor holds land one by one with a chime, then each reward drops in with a coin.
TEST_F(DungeonResultTest, StarsAndRewardsArriveOneByOneWithTheirSounds) {
  // Two stars on the very floor of the outcome; the popup takes the stars from the user's clear
  // list.
  user.DungeonNormalClearInfo.ClearInfoList = {{DungeonClearId(2, 2), 2}};
  outcome.rewardGem = 3;
  UIPopupDungeonRewardResult& popup = Rewards();
  popup.OpenWithValues(outcome);
  // Two frames in, the reward cells exist but have scale 0, and no sound has been played yet.
  Frames(2);
  ASSERT_EQ(popup.Rewards().size(), 2u);
  EXPECT_EQ(popup.Rewards()[1]->GetNode().LocalScale().x, 0) << "the rewards wait for the stars";
  EXPECT_TRUE(menu.clips.empty());
  Seconds(2);
  // One upgrade chime for each of the two stars held, then one coin for each of the two rewards,
  // gem and gold.
  EXPECT_EQ(menu.clips, (std::vector<std::string>{"Audio/Interface/upgrade", "Audio/Interface/upgrade",
                                                  "Audio/Reward/coin", "Audio/Reward/coin"}));
  for (const auto& cell : popup.Rewards()) EXPECT_FLOAT_EQ(cell->GetNode().LocalScale().x, 1);
  EXPECT_FALSE(Find(popup, "Stars/Star 3/Lit").IsActiveSelf()) << "two stars held";

  menu.clips.clear();
  UIPopupDungeonResult& result = Result();
  result.OpenWithValues(outcome);
  Seconds(2);
  EXPECT_EQ(menu.clips, std::vector<std::string>{"Audio/Reward/victory_fanfare"});
  for (const auto& row : result.Rows()) EXPECT_FLOAT_EQ(row->Fill(), 0.24f) << "60 of 250, filled up";
}

TEST_F(DungeonResultTest, LevelUpRewardShowsTheLevelBeforeAndNow) {
  texts["ui:desc_level_up_reward"] = "{0} feathers charged";
  ReloadTexts();
  // The user already has the new level when the popup opens, and the level before is that minus
  // one, so level 1 shows 0 as its predecessor.
  user.Level = 1;
  auto& popup = Build<UIPopupLevelUpReward>("modes/level_up_reward.xml", "Level Up Reward Popup");
  popup.links = Links();
  // Without its feather count the popup has nothing to announce and stays closed.
  popup.Open();
  EXPECT_FALSE(popup.IsOpen());
  popup.OpenWithValues(20);
  EXPECT_EQ(popup.PreviousLevelText(), "0");
  EXPECT_EQ(popup.CurrentLevelText(), "1");
  EXPECT_EQ(popup.RewardText(), "20 feathers charged");
}

}  // namespace
}  // namespace lumenfort
