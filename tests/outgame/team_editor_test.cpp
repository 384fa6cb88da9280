/*
 * Checks that editing a team keeps it packed and in battle order, and that each slot kind writes
 * to its own team of the user model. The tests act through the controller's TeamEditor and read
 * the result straight from the cached user. Expected orders come from the same conversion that
 * turns a team into its list of heroes, so they follow the battle order instead of spelling it
 * out.
 */
#include "outgame/team_editor.h"

#include <gmock/gmock.h>

#include "outgame/outgame_fixture.h"

namespace lumenfort {
namespace {

class TeamEditorTest : public OutgameTest {
 protected:
  void SetUp() override {
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return std::ranges::find(calls, "home.ShowMainMenu") != calls.end(); }));
    for (const CharacterPtr& hero : gateway_->inventory->PurchasedCharacterList)
      owned.push_back(hero->CharacterId);
    // The tests index `owned` up to 3, so fewer than four heroes would read past its end.
    ASSERT_GE(owned.size(), 4u);
  }
  std::vector<std::string> Team(SlotType kind) {
    std::vector<std::string> ids;
    for (const std::string* place : TeamPlaces(*gateway_->user, kind)) ids.push_back(*place);
    return ids;
  }
  // The team in battle order, as the sort must leave it.
  std::vector<std::string> Ordered(std::vector<std::string> ids) {
    CharacterSlotModel team;
    // Short teams are padded with empty ids, which stand for vacant places. The list is padded
    // again after sorting, because the conversion returns just the heroes it found; two ids thus
    // come back as two heroes and two empty strings.
    ids.resize(4);
    team = {ids[0], ids[1], ids[2], ids[3]};
    std::vector<std::string> ordered;
    for (const CharacterPtr& hero :
         team.ToCharacterInstanceModelList(*gateway_->inventory, services_.balance))
      ordered.push_back(hero->CharacterId);
    ordered.resize(4);
    return ordered;
  }
  std::vector<std::string> owned;
};

TEST_F(TeamEditorTest, PutAndRemoveKeepATeamPackedInBattleOrder) {
  TeamEditor& teams = controller->Teams();
  gateway_->user->TowerSlotInfo = {};
  for (int i = 0; i < 4; ++i) teams.PutSlot(owned[i], SlotType::TOWER);
  teams.PutSlot(owned[0], SlotType::TOWER);  // a full team finds no place
  EXPECT_EQ(Team(SlotType::TOWER), Ordered({owned[0], owned[1], owned[2], owned[3]}));
  const std::string first = Team(SlotType::TOWER)[0];
  teams.RemoveSlot(first, SlotType::TOWER);
  std::vector<std::string> rest = Team(SlotType::TOWER);
  // Removing the first hero moves the others up, so the gap ends in the last place.
  EXPECT_EQ(rest[3], "");
  EXPECT_EQ(rest, Ordered({rest[0], rest[1], rest[2]}));
  teams.RemoveSlot("nobody", SlotType::TOWER);
  EXPECT_EQ(Team(SlotType::TOWER), rest);

  *TeamPlaces(*gateway_->user, SlotType::TOWER)[0] = "character_not_owned";
  // Sorting drops the id that is not owned, and the two heroes left fill the first places.
  teams.SortSlot(SlotType::TOWER);
  EXPECT_EQ(Team(SlotType::TOWER), Ordered({rest[1], rest[2]}));
}

TEST_F(TeamEditorTest, EachKindEditsItsOwnTeamAndUnknownKindsTheDungeonTeam) {
  UserModel& user = *gateway_->user;
  user.ArenaChampionSlotInfo = {};
  user.DungeonSlotInfo = {};
  // The champion teams share one model with four slots each, so the second team begins at Slot5;
  // Slot1 and Slot9 belong to its neighbours and must stay empty.
  controller->Teams().PutSlot(owned[0], SlotType::CHAMPION_ARENA_2);
  EXPECT_EQ(user.ArenaChampionSlotInfo.Slot5, owned[0]);
  EXPECT_EQ(user.ArenaChampionSlotInfo.Slot1, "");
  EXPECT_EQ(user.ArenaChampionSlotInfo.Slot9, "");

  const std::pair<SlotType, CharacterSlotModel UserModel::*> kinds[] = {
      {SlotType::ARENA, &UserModel::ArenaSlotInfo},
      {SlotType::ARENA_DEFENCE, &UserModel::ArenaDefenceSlotInfo},
      {SlotType::ARENA_GUILD, &UserModel::ArenaGuildSlotInfo},
      {SlotType::RAID_GUILD, &UserModel::GuildRaidSlotInfo},
      {SlotType::MINE_3, &UserModel::MineSlot3Info},
      {SlotType::TOWER, &UserModel::TowerSlotInfo},
      {SlotType::NONE, &UserModel::DungeonSlotInfo},
      {static_cast<SlotType>(17), &UserModel::DungeonSlotInfo}};
  for (const auto& [kind, team] : kinds) {
    // Emptied before each put, so the hero lands in Slot1. NONE and 17 both lead to the dungeon
    // team, and without the reset the last case would find the hero already there.
    user.*team = {};
    controller->Teams().PutSlot(owned[1], kind);
    EXPECT_EQ((user.*team).Slot1, owned[1]) << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace lumenfort
