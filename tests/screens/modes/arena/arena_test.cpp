/*
 * Checks the arena's rules and its popups, built from their real layouts over small balance
 * sheets. The fixture owns the models and hands them to each popup through a cache link, while a
 * recording menu keeps what the popups ask for. Tests fill the models, open a popup, press its
 * buttons by calling their handlers, and compare cells, texts and recorded calls. Expected powers
 * are worked out by the same hero model that the game rules use, so no power is written down as a
 * fixed number.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/ui/shell_fixture.h"
#include "engine/ui/label.h"
#include "rules/balance_sheets.h"
#include "rules/models/arena_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/characters/cells/list_item_slot.h"
#include "screens/modes/arena/arena_rules.h"
#include "screens/modes/arena/list_item_arena_opponent.h"
#include "screens/modes/arena/ui_popup_arena.h"
#include "screens/modes/arena/ui_popup_select_arena.h"

namespace lumenfort {
namespace {

// The number is not padded: Id(3) is "character_3".
std::string Id(int number) {
  return "character_" + std::to_string(number);
}

// Records what the arena screens ask of the menu.
class RecordingMenu final : public QuietArenaMenu {
 public:
  // Eight hours ahead of UTC, which is why the daily reset reads 08:00:00 in the tests.
  int UtcOffsetSeconds() const override { return 8 * 3600; }
  // Calls of different kinds share one list, so a test can compare their order as well as their
  // arguments.
  void ShowAlert(std::string_view text) override { calls.push_back("alert " + std::string(text)); }
  void ShowArenaPopup(int rating, int best, int gem) override {
    calls.push_back(fmt::format("ShowArenaPopup {} {} {}", rating, best, gem));
  }
  void ShowChampionArenaPopup() override { calls.push_back("ShowChampionArenaPopup"); }
  void RefreshOpponent() override { calls.push_back("RefreshOpponent"); }
  // Deployments have a list of their own, so a test can challenge an opponent and still expect no
  // other calls.
  void ShowCharacterDeploy(const DeployTarget& target) override { deployed.push_back(target); }

  std::vector<std::string> calls;
  std::vector<DeployTarget> deployed;
};

// The arena from its real layouts, over six held heroes of the front row; hero n has n hundred physical
// attack, so that every power can be told apart.
class ArenaScreenTest : public ShellTest {
 protected:
  // The sheets must be filled before Load() turns them into the tables that the powers are worked
  // out from.
  ArenaScreenTest() {
    testing::BalanceSheets sheets;
    // The level list is an optional and has to hold a vector before rows can be pushed into it.
    sheets.growth.LevelUpInfo.emplace();
    for (int level = 1; level <= 60; ++level)
      sheets.growth.LevelUpInfo->push_back({.C = level * 100, .CM = 1});
    sheets.growth.StarUpInfo = {{{.MP = 10}, {.MP = 20}, {.MP = 30}}};
    sheets.growth.UpgradeInfo = {{{.GM = 1}, {.GM = 1}, {.GM = 1}}};
    for (int number = 1; number <= 6; ++number) {
      // The growth sheet names a hero by the bare number, "3", while the stat sheet uses the full
      // id, "character_3".
      sheets.growth.CharacterGrowthInfo->push_back({.Id = std::to_string(number)});
      sheets.character.CharacterStatInfo->push_back({.CharacterId = Id(number),
                                                     .Position = "FRONT",
                                                     .HP = 1000,
                                                     .PATK = 100 * number,
                                                     .PDEF = 10 * number});
      auto hero = std::make_shared<CharacterInstanceModel>(Id(number));
      hero->GrowthInfo = {.Star = 1, .Rank = 0, .Level = 10};
      inventory.PurchasedCharacterList.push_back(hero);
    }
    tables = sheets.Load();
    // Short patterns let the tests compare whole lines. They are set before ReloadTexts(), which
    // closes the setup.
    texts["ui:time_daily_reset"] = "Reset at {0}";
    texts["ui:arena_time_daily_reset"] = "Reset at {0}, rest {1}";
    texts["ui:arena_availability_info_now"] = "{0} of {1}";
    texts["ui:arena_availability_info"] = "{0} of {1}, rest {2}";
    texts["ui:message_coming_soon"] = "Soon";
    texts["ui:arena_tokens_per_hour"] = "{0} an hour";
    texts["ui:arena_defense_win"] = "{0} won";
    texts["ui:arena_defense_lose"] = "{0} lost";
    texts["ui:arena_defense_record"] = "{0}-{1}";
    texts["ui:message_arena_defense_info"] = "How defence works";
    ReloadTexts();
  }

  // The cache is put together anew at each call from pointers to the fixture's members, so a model
  // changed after opening is seen at the popup's next read.
  ArenaLinks Links() {
    return {.menu = &menu, .cache = [this] {
              return ArenaCache{.user = &user,
                                .inventory = &inventory,
                                .balance = &tables,
                                .setting = &setting,
                                .arena = &arena,
                                .adventureGroupLevel = 3};
            }};
  }
  // The links must be set before OpenWithValues(), which fills the cells and rows from the models.
  // A test therefore sets up its user and opponents before calling this.
  UIPopupArena& OpenArena() {
    auto& popup = Build<UIPopupArena>("modes/arena.xml", "Arena Popup");
    popup.skipAnimation = true;
    popup.links = Links();
    popup.OpenWithValues();
    return popup;
  }
  // The buff is twice the adventure group's level: the player's level 3 gives 6, an opponent's
  // default level 4 gives 8. The other buffs are left out. The hero must be held, as the result of
  // the lookup is used at once.
  int Power(int number, int adventureGroupBuff) const {
    return inventory.GetPurchasedCharacterInfo(Id(number))
        ->GetCurrentPowerWithBuffs(adventureGroupBuff, 0, nullptr, {}, tables);
  }
  // An opponent whose team names these heroes; 0 leaves the place absent.
  LeaderboardParticipantModel Opponent(std::string name, const std::vector<int>& heroes,
                                       int groupLevel = 4) const {
    LeaderboardParticipantModel opponent{
        .NickName = std::move(name), .AdventureGroupLevel = groupLevel, .Position = 7, .ScoreValue = 1620};
    // An absent place is pushed as null, not skipped, so {3, 0, 1} keeps hero 1 in the third
    // place.
    for (const int number : heroes)
      opponent.CharacterInstanceList.push_back(number ? inventory.GetPurchasedCharacterInfo(Id(number))
                                                      : nullptr);
    return opponent;
  }
  // A cell with no hero gives an empty string, so gaps in a team stay visible in the comparison.
  static std::vector<std::string> CellIds(const TeamCells& cells) {
    std::vector<std::string> ids;
    for (const auto& cell : cells) ids.push_back(cell->CharacterId());
    return ids;
  }

  BalanceTables tables;
  UserModel user;
  InventoryModel inventory;
  SettingModel setting;
  ArenaModel arena;
  RecordingMenu menu;
};

TEST(ArenaRulesTest, ChampionArenaOpensWithTheTitleSwitchAndLevelForty) {
  struct Case {
    bool isOpen;
    int level;
    bool isLocked;
  };
  // The switch outweighs the level, as 60 is still locked without it. With the switch on, 39 and
  // 40 mark the two sides of the limit.
  for (const Case& c : {Case{false, 60, true}, Case{true, 39, true}, Case{true, 40, false}})
    EXPECT_EQ(ChampionArenaLockOf(c.isOpen, c.level).isLocked, c.isLocked) << c.isOpen << " " << c.level;
}

TEST_F(ArenaScreenTest, TheAllowanceLineNamesPlaysCooldownOrTheNextServerDay) {
  struct Case {
    int left;
    int cooldown;
    const char* text;
  };
  // Plays left choose between the count and the reset time, and a cooldown above 0 adds its part
  // to either line.
  const Case cases[] = {{2, 0, "2 of 5"},
                        {2, 90, "2 of 5, rest 90"},
                        {0, 0, "Reset at 08:00:00"},
                        {0, 120, "Reset at 08:00:00, rest 120"}};
  for (const Case& c : cases) {
    ArenaModel model{.DailyLimitMaxCount = 5, .DailyLimitLeft = c.left, .CooldownLeft = c.cooldown};
    EXPECT_EQ(ArenaAvailabilityText(model, 8 * 3600), c.text);
  }
  // With the switch off the text is "Soon" even at level 80; the level is named only once the
  // arena is switched on.
  EXPECT_EQ(ChampionArenaLockOf(false, 80).lockText, "Soon");
  EXPECT_EQ(ChampionArenaLockOf(true, 12).lockText, "From level 40");
}

TEST_F(ArenaScreenTest, TheLockedChampionArenaGateTakesNoTap) {
  for (const int level : {39, 40}) {
    // Both passes share one menu, so the calls of the first are dropped before the second.
    menu.calls.clear();
    user.Level = level;
    setting.IsChampionArenaOpen = true;
    auto& popup = Build<UIPopupSelectArena>("modes/arena_select.xml", "Select Arena Popup");
    popup.skipAnimation = true;
    popup.links = Links();
    popup.Open();
    // Both gates are pressed at either level. At 39 only the ordinary arena may answer, which also
    // shows that the lock does not spread to it.
    popup.OnChampionArenaButtonClicked();
    popup.OnArenaButtonClicked();
    const std::vector<std::string> expected =
        level < 40 ? std::vector<std::string>{"ShowArenaPopup 1500 1500 0"}
                   : std::vector<std::string>{"ShowChampionArenaPopup", "ShowArenaPopup 1500 1500 0"};
    EXPECT_EQ(menu.calls, expected) << "level " << level;
    // The popup is closed and two frames run before the next pass builds another one under the
    // same name.
    popup.Close();
    Frames(2);
  }
}

TEST(TeamStripTest, OwnTeamsFillTheirCellsFromTheRight) {
  const auto hero = [](int number) { return std::make_shared<CharacterInstanceModel>(Id(number)); };
  using Ids = std::array<std::string, 4>;
  EXPECT_EQ(OwnTeamCellIds({}), (Ids{"", "", "", ""}));
  // The first hero takes the last of the four cells and each later one the cell to its left, so a
  // team of two leaves the first two cells empty.
  EXPECT_EQ(OwnTeamCellIds({hero(1), hero(2)}), (Ids{"", "", Id(2), Id(1)}));
  EXPECT_EQ(OwnTeamCellIds({hero(1), hero(2), hero(3), hero(4)}), (Ids{Id(4), Id(3), Id(2), Id(1)}));
}

TEST_F(ArenaScreenTest, TheDefenceTeamShowsMirroredWithItsBuffedPower) {
  // Two heroes in the defence, one of them no longer held.
  user.ArenaDefenceSlotInfo = {Id(2), Id(5), "character_99", ""};
  UIPopupArena& popup = OpenArena();
  // The order is taken from the model, as it need not be that of the slots. The power below is a
  // sum, so order does not affect it.
  const Characters order = user.ArenaDefenceSlotInfo.ToCharacterInstanceModelList(inventory, tables);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(CellIds(popup.DefenceCells()),
            (std::vector<std::string>{"", "", order[1]->CharacterId, order[0]->CharacterId}));
  EXPECT_EQ(popup.DefencePowerText(), std::to_string(Power(2, 6) + Power(5, 6)));
  EXPECT_EQ(popup.AvailabilityText(), "Reset at 08:00:00") << "no plays left in a fresh arena";
}

TEST_F(ArenaScreenTest, OpponentRowsShowWhatIsKnownAndChallengeOnlyAnOpponent) {
  arena.ArenaOpponentList = {Opponent("Rowan1234", {3, 0, 1}), Opponent("Mist5678", {})};
  UIPopupArena& popup = OpenArena();
  const auto& rows = popup.Opponents();

  EXPECT_FALSE(rows[0]->IsCovered());
  // The four digits at the end of the nickname are not shown.
  EXPECT_EQ(rows[0]->NameText(), "Rowan");
  EXPECT_EQ(CellIds(rows[0]->Cells()), (std::vector<std::string>{Id(3), "", Id(1), ""}))
      << "an opponent's team keeps the server's order";
  EXPECT_EQ(rows[0]->PowerText(), std::to_string(Power(3, 8) + Power(1, 8)));

  EXPECT_TRUE(rows[1]->IsCovered()) << "a team not yet known";
  // A covered row still gives the name, but with no heroes its power is 0.
  EXPECT_EQ(rows[1]->NameText(), "Mist");
  EXPECT_EQ(rows[1]->PowerText(), "0");
  // There are more rows than opponents, and a row with no opponent is covered too.
  EXPECT_TRUE(rows[2]->IsCovered());

  // Every row is pressed, but only the first has a known team, so exactly one deployment is
  // expected.
  for (const auto& row : rows) row->OnChallengebuttonClicked();
  ASSERT_EQ(menu.deployed.size(), 1u) << "covered rows have nobody to fight";
  EXPECT_TRUE(menu.deployed[0].isArena);
  EXPECT_EQ(menu.deployed[0].floorIndex, 0);
  EXPECT_FALSE(menu.deployed[0].additionalInfo.IsDefence);

  // The opponents are gone, as after a failed refresh: the old row must not stay open to a challenge.
  arena.ArenaOpponentList.clear();
  // The rows are the same objects as before, so the refresh has to cover the first one again and
  // take its opponent away.
  popup.RefreshOpponentList();
  EXPECT_TRUE(rows[0]->IsCovered());
  rows[0]->OnChallengebuttonClicked();
  EXPECT_EQ(menu.deployed.size(), 1u);
  popup.OnRefreshOpponentButtonClicked();
  EXPECT_EQ(menu.calls, std::vector<std::string>{}) << "no opponents, nothing to refresh";
}

TEST_F(ArenaScreenTest, SetDefenceFormsTheDefenceTeam) {
  UIPopupArena& popup = OpenArena();
  popup.OnSetDefenceButtonClicked();
  ASSERT_EQ(menu.deployed.size(), 1u);
  EXPECT_TRUE(menu.deployed[0].isArena);
  // Forming the defence is told apart from a challenge by dungeon index 1 and the defence flag;
  // the challenge above leaves that flag false.
  EXPECT_EQ(menu.deployed[0].dungeonIndex, 1);
  EXPECT_TRUE(menu.deployed[0].additionalInfo.IsDefence);
}

TEST_F(ArenaScreenTest, TheDefenceRecordShowsItsFiveValuesAndExplainsItself) {
  auto& popup = Build<UIPopupArenaDefenseResult>("modes/arena_defense_result.xml", "Defense Result");
  popup.skipAnimation = true;
  popup.links = Links();
  // The values are the gems, all wins, new wins, all losses and new losses. All five differ, so
  // two swapped values would show up in the texts.
  popup.OpenWithValues(36, 48, 3, 21, 1);
  const auto text = [&](const char* name) {
    // The result is used at once, so each name asked for must exist in the layout and carry a
    // label.
    return FindOptional(popup.GetNode(), name)->GetComponent<engine::ui::Label>()->text;
  };
  EXPECT_EQ(text("Wins"), "3 won");
  EXPECT_EQ(text("Loses"), "1 lost");
  EXPECT_EQ(text("Record"), "48-21");
  EXPECT_EQ(text("Gem Amount"), "36");
  popup.OnInfoButtonClicked();
  EXPECT_EQ(menu.calls, std::vector<std::string>{"alert How defence works"});
}

}  // namespace
}  // namespace lumenfort
