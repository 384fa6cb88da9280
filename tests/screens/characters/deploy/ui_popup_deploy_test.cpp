/*
 * Checks the team popup and its three-team variant on their real layouts. The popups draw from a
 * cache that points at the fixture's user, inventory, catalogue, guild and tables, and send what
 * the player asks for to a recording menu. That menu changes no team, so a test edits the user
 * itself and calls Refresh to see the result. The variant's fixture builds on the first one and
 * lets the menu open the popup again for the next team.
 */
#include "screens/characters/deploy/ui_popup_deploy.h"
#include "screens/characters/deploy/ui_popup_deploy_arena.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/ui/shell_fixture.h"
#include "engine/ui/controls.h"
#include "rules/balance_sheets.h"
#include "rules/models/guild_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/shop_models.h"
#include "rules/models/user_model.h"
#include "screens/characters/cells/list_item_character_simple.h"
#include "screens/characters/cells/list_item_slot.h"

namespace lumenfort {
namespace {

std::string Id(int number) {
  return "character_" + std::to_string(number);
}

// Records what the popup asks of the menu.
class RecordingMenu final : public DeployMenu {
 public:
  void PutSlot(const std::string& id, SlotType kind) override { Note("put", id, kind); }
  void RemoveSlot(const std::string& id, SlotType kind) override { Note("remove", id, kind); }
  void DungeonStart(int dungeon, int floor, bool isHard, bool isSpecial) override {
    calls.push_back(fmt::format("DungeonStart {} {} {} {}", dungeon, floor, isHard, isSpecial));
  }
  void ArenaStart(int opponent) override { calls.push_back(fmt::format("ArenaStart {}", opponent)); }
  void SetDefenceTeam() override { calls.push_back("SetDefenceTeam"); }
  void GuildArenaStart(int opponent) override {
    calls.push_back(fmt::format("GuildArenaStart {}", opponent));
  }
  void GuildRaidStart() override { calls.push_back("GuildRaidStart"); }
  void SetMineTeam(int team) override { calls.push_back(fmt::format("SetMineTeam {}", team)); }
  void TowerStart(int floor) override { calls.push_back(fmt::format("TowerStart {}", floor)); }
  void ChampionArenaStart(int opponent) override {
    calls.push_back(fmt::format("ChampionArenaStart {}", opponent));
  }
  void SetChampionDefenceTeam() override { calls.push_back("SetChampionDefenceTeam"); }
  void ShowCharacterDeployForArena(const DeployTarget& target, const ArenaDeployOpponent& opponent) override {
    calls.push_back(fmt::format("ShowCharacterDeployForArena team {} opponent {} defenders {}",
                                target.dungeonIndex, target.floorIndex,
                                opponent.defenderCharacterList.size()));
    // The call is recorded before the popup opens again, so the record stays in the order of the
    // player's steps. In tests that set no reopen the function is empty, and calling it would
    // throw.
    if (reopen) reopen(target, opponent);
  }

  std::vector<std::string> calls;
  // As the controller does: the three-team popup opens again for the team asked for.
  std::function<void(const DeployTarget&, const ArenaDeployOpponent&)> reopen;

 private:
  // The slot kind is written as its number, and the tests build their expected text from the same
  // cast.
  void Note(const char* what, const std::string& id, SlotType kind) {
    calls.push_back(fmt::format("{} {} {}", what, id, static_cast<int>(kind)));
  }
};

// The team popup from its real layout over eight held heroes: 1 to 4 in the front row, 5 and 6 in the
// centre, 7 and 8 at the rear, the higher number the stronger; hero n is of level 10 n.
class DeployPopupTest : public ShellTest {
 protected:
  DeployPopupTest() {
    testing::BalanceSheets sheets;
    // The sheet is an optional list and has to exist before rows can be added to it.
    sheets.growth.LevelUpInfo.emplace();
    // Hero 8 is of level 80, so the table has to reach that far. CM is 1 throughout, so level does
    // not scale the stats and strength comes from the stat rows.
    for (int level = 1; level <= 80; ++level)
      sheets.growth.LevelUpInfo->push_back({.C = level * 100, .CM = 1});
    sheets.growth.StarUpInfo = {{{.MP = 10}, {.MP = 20}, {.MP = 30}}};
    sheets.growth.UpgradeInfo = {{{.GM = 1}, {.GM = 1}, {.GM = 1}}};
    for (int number = 1; number <= 8; ++number) {
      sheets.growth.CharacterGrowthInfo->push_back({.Id = std::to_string(number)});
      sheets.character.CharacterStatInfo->push_back({.CharacterId = Id(number),
                                                     .Position = number <= 4   ? "FRONT"
                                                                 : number <= 6 ? "CENTER"
                                                                               : "REAR",
                                                     .HP = 1000,
                                                     .PATK = 100 * number,
                                                     .PDEF = 10 * number});
      // Catalogue and inventory get separate objects for the same id; only the held one has growth
      // values.
      catalog.CharacterList.push_back(std::make_shared<CharacterInstanceModel>(Id(number)));
      auto hero = std::make_shared<CharacterInstanceModel>(Id(number));
      // Star and rank come from the remainder by 3, so rank order differs from level order: hero 5
      // has rank 2 and hero 6 rank 0, though 6 has the higher level.
      hero->GrowthInfo = {.Star = 1 + number % 3, .Rank = number % 3, .Level = 10 * number};
      inventory.PurchasedCharacterList.push_back(hero);
    }
    tables = sheets.Load();
    guild.GuildLevel = 7;
    texts["ui:deploy_all_heroes_raided"] = "Every hero has fought the boss today";
    texts["ui:deploy_no_heroes_here"] = "No hero of this row";
    // The texts added above are put to use by this call, so it comes before the popup is built.
    ReloadTexts();
    popup = &Build<UIPopupDeploy>("characters/deploy.xml", "Deploy Popup");
    popup->skipAnimation = true;
    // The cache is a function and not a ready value: tests fill the teams and mineUsed after the
    // popup is built, and each call gathers them as they are then.
    popup->links = {.menu = &menu, .cache = [this] {
                      return DeployCache{.user = &user,
                                         .inventory = &inventory,
                                         .catalog = &catalog,
                                         .balance = &tables,
                                         .guild = &guild,
                                         .mineUsedCharacterIdList = mineUsed,
                                         .adventureGroupLevel = 3};
                    }};
  }

  std::vector<std::string> CandidateIds() const {
    std::vector<std::string> ids;
    for (const auto& cell : popup->Candidates()) ids.push_back(cell->CharacterId());
    return ids;
  }
  // An empty place gives an empty id, so the result shows the gaps as well as the heroes.
  std::vector<std::string> PanelIds() const {
    std::vector<std::string> ids;
    for (const auto& slot : popup->PartySlots()) ids.push_back(slot->CharacterId());
    return ids;
  }
  ListItemCharacterSimple& Candidate(const std::string& id) const {
    for (const auto& cell : popup->Candidates())
      if (cell->CharacterId() == id) return *cell;
    // A hero that is not in the list fails the test under its id instead of leaving nothing to
    // return.
    throw std::runtime_error("no candidate " + id);
  }
  // The expected power comes from the model itself, so these tests check which heroes and buffs go
  // into the sum and not the formula. The 6 percent belong to the adventure group level 3 in the
  // cache.
  int Power(int number, int guildBuff) const {
    return inventory.GetPurchasedCharacterInfo(Id(number))
        ->GetCurrentPowerWithBuffs(6, guildBuff, nullptr, {}, tables);
  }

  BalanceTables tables;
  UserModel user;
  InventoryModel inventory;
  CatalogModel catalog;
  GuildModel guild;
  std::vector<std::string> mineUsed;
  RecordingMenu menu;
  UIPopupDeploy* popup = nullptr;
};

TEST_F(DeployPopupTest, ThePanelStandsFrontFirstInTheLastCellAndStartsOnlyWithFour) {
  // The user has no dungeon team yet, so the panel has four empty cells and the power is 0.
  popup->OpenWithValues({.dungeonIndex = 2, .floorIndex = 5}, {});
  EXPECT_EQ(PanelIds(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(popup->PowerText(), "0");
  EXPECT_FALSE(popup->CanStart());

  // Places out of battle order, and one hero the player no longer holds.
  user.DungeonSlotInfo = {Id(7), Id(2), "character_gone", Id(5)};
  popup->Refresh();
  // Battle order is 2 in front, 5 in the centre and 7 at the rear. The panel shows it from the
  // right, so 2 is in the last cell. The hero no longer held leaves the first cell empty, adds no
  // power and does not count towards the four.
  EXPECT_EQ(PanelIds(), (std::vector<std::string>{"", Id(7), Id(5), Id(2)}));
  EXPECT_TRUE(popup->PartySlots()[0]->IsEmpty());
  EXPECT_EQ(popup->PowerText(), std::to_string(Power(7, 0) + Power(5, 0) + Power(2, 0)));
  EXPECT_FALSE(popup->CanStart());
  popup->OnBattleStartButtonClicked();
  EXPECT_EQ(menu.calls, std::vector<std::string>{}) << "an incomplete team does not start";

  // The new hero takes the place of the missing one. Heroes 2 and 3 are both in front with PDEF 20
  // and 30, so 3 goes to the last cell.
  user.DungeonSlotInfo.Slot3 = Id(3);
  popup->Refresh();
  EXPECT_EQ(PanelIds(), (std::vector<std::string>{Id(7), Id(5), Id(2), Id(3)}))
      << "two front heroes: the better defended stands in front";
  EXPECT_TRUE(popup->CanStart());
  popup->OnBattleStartButtonClicked();
  EXPECT_EQ(menu.calls, std::vector<std::string>{"DungeonStart 2 5 false false"});
}

TEST_F(DeployPopupTest, OnlyTheGuildModesCountTheGuildInThePower) {
  // The three modes get the same team, so a difference in power can come only from the guild buff.
  // The guild's level, 7, is itself the buff that is expected.
  const CharacterSlotModel team{Id(1), Id(2), Id(3), Id(4)};
  user.TowerSlotInfo = team;
  user.ArenaGuildSlotInfo = team;
  user.GuildRaidSlotInfo = team;
  const struct {
    DeployTarget target;
    int guildBuff;
  } cases[] = {{{.dungeonIndex = 1, .floorIndex = 3, .isTowerBattle = true}, 0},
               {{.dungeonIndex = 1, .floorIndex = 1, .isGuildArena = true}, guild.GuildLevel},
               {{.dungeonIndex = 1, .isGuildRaid = true}, guild.GuildLevel}};
  for (const auto& c : cases) {
    popup->OpenWithValues(c.target, {});
    EXPECT_EQ(popup->PowerText(), std::to_string(Power(1, c.guildBuff) + Power(2, c.guildBuff) +
                                                 Power(3, c.guildBuff) + Power(4, c.guildBuff)))
        << static_cast<int>(popup->GetSlotTypeToUse());
  }
}

TEST_F(DeployPopupTest, CellsEditTheTeamOfTheModeThroughTheMenu) {
  user.TowerSlotInfo = {Id(8), "", "", ""};
  DeployTarget tower{.dungeonIndex = 1, .floorIndex = 12, .isTowerBattle = true};
  // The limit lies in a nested struct and is set after the target is made.
  tower.additionalInfo.MinLevel = 30;
  popup->OpenWithValues(tower, {});
  EXPECT_TRUE(Candidate(Id(8)).IsSelected());
  EXPECT_TRUE(Candidate(Id(2)).IsLevelLimited()) << "level 20 under a limit of 30";
  Candidate(Id(2)).OnCharaterButtonClicked();
  // Level 30 meets the limit of 30 exactly, so hero 3 is put in, while the tap on hero 2 before it
  // is ignored.
  Candidate(Id(3)).OnCharaterButtonClicked();
  Candidate(Id(8)).OnCharaterButtonClicked();
  // The menu only records, so hero 8 is still in the team after the tap on its candidate cell. It
  // stands alone and therefore in the last cell, and tapping it there asks for its removal a
  // second time.
  popup->PartySlots()[3]->OnCharaterButtonClicked();
  popup->PartySlots()[0]->OnCharaterButtonClicked();
  const int kind = static_cast<int>(SlotType::TOWER);
  EXPECT_EQ(menu.calls, (std::vector<std::string>{fmt::format("put {} {}", Id(3), kind),
                                                  fmt::format("remove {} {}", Id(8), kind),
                                                  fmt::format("remove {} {}", Id(8), kind)}))
      << "the empty first cell ignores the tap";
}

TEST_F(DeployPopupTest, EachModeStartsItsBattleAndOnlyTheSavedTeamsClose) {
  const CharacterSlotModel team{Id(1), Id(2), Id(5), Id(7)};
  // Each mode has its own team and would not start with fewer than four heroes, so the teams used
  // below are all filled. The mine case has index 2, which counts from 0 and so means the third
  // mine team.
  for (CharacterSlotModel* model : {&user.ArenaSlotInfo, &user.ArenaDefenceSlotInfo, &user.ArenaGuildSlotInfo,
                                    &user.GuildRaidSlotInfo, &user.MineSlot3Info, &user.TowerSlotInfo})
    *model = team;
  const auto defence = [](DeployTarget target) {
    target.additionalInfo.IsDefence = true;
    return target;
  };
  const struct {
    DeployTarget target;
    const char* call;
    bool closes;
  } cases[] = {{{.dungeonIndex = 1, .floorIndex = 2, .isArena = true}, "ArenaStart 2", false},
               {defence({.dungeonIndex = 1, .isArena = true}), "SetDefenceTeam", true},
               {{.dungeonIndex = 1, .floorIndex = 1, .isGuildArena = true}, "GuildArenaStart 1", false},
               {{.dungeonIndex = 1, .isGuildRaid = true}, "GuildRaidStart", false},
               {{.dungeonIndex = 2, .isMineBattle = true}, "SetMineTeam 3", true},
               {{.dungeonIndex = 1, .floorIndex = 44, .isTowerBattle = true}, "TowerStart 44", false}};
  for (const auto& c : cases) {
    int closed = 0;
    popup->OpenWithValues(c.target, [&] { ++closed; });
    // Cleared after opening, so that the comparison sees just what the start button asked for.
    menu.calls.clear();
    popup->OnBattleStartButtonClicked();
    EXPECT_EQ(menu.calls, std::vector<std::string>{c.call});
    // Closing may take a few frames, so they are run before looking at the callback and the node.
    // The modes that go into battle leave the popup open; the arena defence and the mine only save
    // a team and close it.
    Frames(3);
    EXPECT_EQ(closed, c.closes ? 1 : 0) << c.call;
    EXPECT_EQ(popup->GetNode().IsActiveSelf(), !c.closes) << c.call;
  }
}

TEST_F(DeployPopupTest, TheMineEmptiesThePlacesOfStationedHeroesInTheCachedTeam) {
  user.MineSlot2Info = {Id(1), Id(5), Id(7), Id(8)};
  // Hero 5 is in the team that is opened and hero 3 is not, so one shows the emptied place and
  // both show the shortened list. The list also holds empty ids.
  mineUsed = {Id(5), "", "", Id(3)};
  popup->OpenWithValues({.dungeonIndex = 1, .isMineBattle = true}, {});
  // The popup changes the user's own team through the cache, not a copy of it. With the place of
  // hero 5 empty there are three heroes left, too few to start.
  EXPECT_EQ(user.MineSlot2Info.ToJson(), (CharacterSlotModel{Id(1), "", Id(7), Id(8)}.ToJson()))
      << "the place is emptied, not closed up";
  EXPECT_FALSE(popup->CanStart());
  // Highest level first, without the stationed heroes 5 and 3. Heroes 8, 7 and 1 stay listed
  // although they are in the team, since the player may want to take them out.
  EXPECT_EQ(CandidateIds(), (std::vector<std::string>{Id(8), Id(7), Id(6), Id(4), Id(2), Id(1)}));
}

TEST_F(DeployPopupTest, TheRaidLeavesOutHeroesThatFoughtTodayAndSaysWhenNoneAreLeft) {
  guild.GuildRaidData.UsedCharacterIdList = {Id(8), Id(1)};
  popup->OpenWithValues({.dungeonIndex = 1, .isGuildRaid = true}, {});
  EXPECT_EQ(CandidateIds(), (std::vector<std::string>{Id(7), Id(6), Id(5), Id(4), Id(3), Id(2)}));
  EXPECT_EQ(popup->EmptyListText(), "");
  // Heroes 8 and 1 are on the list already, so adding 2 to 7 covers all eight. They are still
  // held, so the popup gives the text for heroes that have fought and not the one for an empty
  // row.
  for (int number = 2; number <= 7; ++number) guild.GuildRaidData.UsedCharacterIdList.push_back(Id(number));
  popup->Refresh();
  EXPECT_TRUE(popup->Candidates().empty());
  EXPECT_EQ(popup->EmptyListText(), "Every hero has fought the boss today");
}

TEST_F(DeployPopupTest, TheChampionArenaListsNoHeroOfItsThreeTeams) {
  // One hero is placed in each of the three attack teams, and all three are missing from the list
  // although only team 2 is open. Hero 1 stands in the defence teams and is still offered, because
  // the two sets are kept apart.
  user.ArenaChampionSlotInfo.Slot2 = Id(3);
  user.ArenaChampionSlotInfo.Slot6 = Id(6);
  user.ArenaChampionSlotInfo.Slot12 = Id(8);
  user.ArenaChampionDefenceSlotInfo.Slot1 = Id(1);
  popup->OpenWithValues({.dungeonIndex = 2, .isChampionArena = true}, {});
  EXPECT_EQ(CandidateIds(), (std::vector<std::string>{Id(7), Id(5), Id(4), Id(2), Id(1)}));
  // A hero of the open team is not listed either, so no cell can be marked as chosen; hero 6 shows
  // in the panel alone.
  for (const auto& cell : popup->Candidates()) EXPECT_FALSE(cell->IsSelected());
  EXPECT_EQ(PanelIds(), (std::vector<std::string>{"", "", "", Id(6)})) << "team 2 is places 5 to 8";
}

TEST_F(DeployPopupTest, TheRowFilterSurvivesReopeningAndTheSortIsKeptAsAPreference) {
  // Open without values does not show the popup, because it would not know which team to edit.
  popup->Open();
  EXPECT_FALSE(popup->GetNode().IsActiveSelf()) << "the popup needs its mode";
  popup->Refresh();
  EXPECT_TRUE(popup->Candidates().empty()) << "a popup never opened is not drawn";

  popup->OpenWithValues({.dungeonIndex = 1, .floorIndex = 1}, {});
  // OnRareButtonClicked chooses the rear row, position 2, which leaves heroes 7 and 8.
  popup->OnRareButtonClicked();
  EXPECT_EQ(CandidateIds(), (std::vector<std::string>{Id(8), Id(7)}));
  // Choosing a sort stores it at once and redraws the list.
  popup->OnArrangeDropDown(2);
  EXPECT_EQ(preferences.GetInt("arrange_type"), 2);
  EXPECT_EQ(CandidateIds(), (std::vector<std::string>{Id(8), Id(7)})) << "rank 2 before rank 1";
  popup->Close();
  Frames(5);

  // A wrong value is put in on purpose, so the 2 found after opening can only have come from the
  // preference. The row is kept in the popup itself and survives a change of mode.
  popup->arrangeType = 0;
  popup->OpenWithValues({.dungeonIndex = 1, .floorIndex = 1, .isTowerBattle = true}, {});
  EXPECT_EQ(popup->positionType, 2);
  EXPECT_EQ(popup->arrangeType, 2) << "read again from the preference";
  // By level hero 6 would come first; 5 before 6 shows that the rank sort is really in use.
  popup->OnMidButtonClicked();
  EXPECT_EQ(CandidateIds(), (std::vector<std::string>{Id(5), Id(6)})) << "rank 2 before rank 0";

  // The new preference is read at the next opening, so the popup is opened again before the list
  // is checked. The row filter goes back to showing all heroes first, or only the centre row would
  // be listed.
  preferences.SetInt("arrange_type", 9);
  popup->OnAllButtonClicked();
  popup->OpenWithValues({.dungeonIndex = 1, .floorIndex = 1}, {});
  EXPECT_EQ(CandidateIds(),
            (std::vector<std::string>{Id(1), Id(2), Id(3), Id(4), Id(5), Id(6), Id(7), Id(8)}))
      << "an unknown sort keeps catalogue order";
}

// The champion arena's popup from its own layout, walked through its three teams as the controller opens
// it again for each.
class DeployArenaPopupTest : public DeployPopupTest {
 protected:
  // The base constructor has already loaded the tables and linked its own popup, so the links can
  // be copied: both popups use the same menu and cache.
  DeployArenaPopupTest() {
    // Each key is its own text, so the tests can tell by the button's text which key was chosen.
    for (const char* key : {"button_next", "button_confirm"}) texts[std::string("ui:") + key] = key;
    texts["ui:title_party_collocate_champion"] = "Team {0}";
    ReloadTexts();
    arena = &Build<UIPopupDeployArena>("characters/deploy_arena.xml", "Deploy Arena Popup");
    arena->skipAnimation = true;
    arena->links = popup->links;
    // This closes the circle: the popup asks the menu for another team, and the menu opens the
    // same popup again with the defenders, buff and temples it was handed.
    menu.reopen = [this](const DeployTarget& target, const ArenaDeployOpponent& opponent) {
      arena->OpenWithValues(target, opponent.defenderCharacterList, opponent.adventureGroupBuff,
                            opponent.templeData, {});
    };
  }
  // Twelve stored defenders, team after team, whose team 2 lacks its third place.
  Characters Defenders() const {
    Characters defenders;
    // Index 6 is the third place of team 2, which covers indexes 4 to 7. From index 8 on the ids
    // start over, so team 3 has heroes 1 to 4 again.
    for (int i = 0; i < 12; ++i)
      defenders.push_back(i == 6 ? nullptr : inventory.GetPurchasedCharacterInfo(Id(1 + i % 8)));
    return defenders;
  }
  // Counts the visible backgrounds next to the popup; one left behind by an earlier opening would
  // make it two.
  int Backgrounds() const {
    int count = 0;
    for (const engine::Node* sibling : arena->GetNode().Parent()->Children())
      if (sibling->Name() == kPopupBackTemplate && sibling->IsActiveSelf()) ++count;
    return count;
  }
  std::vector<std::string> OpponentIds() const {
    std::vector<std::string> ids;
    for (const auto& slot : arena->OpponentSlots()) ids.push_back(slot->CharacterId());
    return ids;
  }

  UIPopupDeployArena* arena = nullptr;
};

TEST_F(DeployArenaPopupTest, NextWalksThroughTheThreeTeamsAndStaysUpWithOneBackground) {
  // Teams 1 and 2 use all eight heroes and team 3 is empty, so the walk can go on twice and then
  // ends at a team that cannot start.
  user.ArenaChampionSlotInfo = {Id(1), Id(2), Id(5), Id(7), Id(3), Id(4), Id(6), Id(8), "", "", "", ""};
  arena->OpenWithValues({.dungeonIndex = 1, .floorIndex = 2, .isChampionArena = true}, Defenders(), 6,
                        std::nullopt, {});
  Frames(3);
  EXPECT_FALSE(arena->IsBackShown());
  EXPECT_EQ(arena->ButtonText(), "button_next");
  EXPECT_TRUE(arena->IsOpponentShown());
  // The opponents are shown in stored order, not reversed as in the player's panel and not sorted
  // again: hero 4 has the best defence of these four and still comes last.
  EXPECT_EQ(OpponentIds(), (std::vector<std::string>{Id(1), Id(2), Id(3), Id(4)})) << "front-most first";

  // On teams 1 and 2 this button starts no battle; it asks the menu for the next team, which here
  // comes back to the same popup.
  arena->OnBattleStartButtonClicked();
  Frames(3);
  EXPECT_EQ(arena->TeamNumber(), 2);
  EXPECT_EQ(arena->TitleText(), "Team 2");
  EXPECT_TRUE(arena->IsOpen());
  EXPECT_EQ(Backgrounds(), 1);
  // The missing defender leaves its cell empty and the others keep their places. The power below
  // is the sum of the three who are there, with the opponent's buff of 6 and no guild buff.
  EXPECT_EQ(OpponentIds(), (std::vector<std::string>{Id(5), Id(6), "", Id(8)}));
  const auto power = [&](int number) {
    return inventory.GetPurchasedCharacterInfo(Id(number))
        ->GetCurrentPowerWithBuffs(6, 0, nullptr, {}, tables);
  };
  EXPECT_EQ(arena->OpponentPowerText(), std::to_string(power(5) + power(6) + power(8)));
  EXPECT_EQ(CandidateIds(), std::vector<std::string>{}) << "every hero stands in one of the teams";

  arena->OnBattleStartButtonClicked();
  Frames(3);
  EXPECT_EQ(arena->TeamNumber(), 3);
  EXPECT_TRUE(arena->IsBackShown());
  EXPECT_EQ(arena->ButtonText(), "button_confirm");
  EXPECT_FALSE(arena->CanStart()) << "team 3 is empty";
  // Back goes through the same reopening, so the number of backgrounds is checked once more.
  arena->OnBackButtonClicked();
  Frames(3);
  EXPECT_EQ(arena->TeamNumber(), 2);
  EXPECT_EQ(Backgrounds(), 1);
}

TEST_F(DeployArenaPopupTest, TheThirdTeamStartsTheFightOrSavesTheDefenceAndClosesOnlyThen) {
  // The popup is opened straight at team 3, with heroes repeated so that all twelve places are
  // filled. Attack and defence get the same teams, which leaves the defence flag and the opponent
  // index as the differences between the cases.
  const ThreeTeamCharacterSlotModel teams{Id(1), Id(2), Id(5), Id(7), Id(3), Id(4),
                                          Id(6), Id(8), Id(1), Id(2), Id(3), Id(4)};
  user.ArenaChampionSlotInfo = teams;
  user.ArenaChampionDefenceSlotInfo = teams;
  DeployTarget defence{.dungeonIndex = 3, .isChampionArena = true};
  defence.additionalInfo.IsDefence = true;
  const struct {
    DeployTarget target;
    const char* call;
    bool closes;
  } cases[] = {{{.dungeonIndex = 3, .floorIndex = 1, .isChampionArena = true}, "ChampionArenaStart 1", false},
               {defence, "SetChampionDefenceTeam", true}};
  for (const auto& c : cases) {
    // With no defenders given, the opponent's side stays hidden and its power text is empty, in
    // the fight as well as in the defence.
    arena->OpenWithValues(c.target, {}, 0, std::nullopt, {});
    Frames(3);
    EXPECT_FALSE(arena->IsOpponentShown());
    EXPECT_EQ(arena->OpponentPowerText(), "");
    menu.calls.clear();
    arena->OnBattleStartButtonClicked();
    Frames(3);
    EXPECT_EQ(menu.calls, std::vector<std::string>{c.call});
    // After a fight is started the popup stays up; after the defence is saved it closes.
    EXPECT_EQ(arena->GetNode().IsActiveSelf(), !c.closes) << c.call;
  }
}

}  // namespace
}  // namespace lumenfort
