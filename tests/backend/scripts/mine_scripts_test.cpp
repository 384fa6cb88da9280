/*
 * Sends teams into the mine, where they climb floors, fight for a place and gather gems by the
 * hour. Team builds a placement that differs only in its team number, and State turns one refresh
 * into lists with an entry per team. A climb succeeds while the next floor has room; otherwise the
 * team must beat a defender, who drops a floor. Retreat pays out what was gathered.
 */
#include "backend/progress_fixture.h"

namespace lumenfort::backend {
namespace {

// Two players in a mine whose upper floors hold one team each.
class Mine : public ProgressTest {
 protected:
  // With room for one team, a single player fills the second floor, which forces the other to
  // fight.
  Mine() : ProgressTest(1, [](Title& title) { title.settings.MineSize = {0, 1, 1, 1, 1}; }) {
    two_ = NewPlayer("player-two");
    SetCurrency("GE", 100);
  }
  // The heroes are the same for each number, so a player's second team clashes with the first one
  // placed.
  static Json Team(int number) {
    return {
        {"targetTeamNumber", number},
        {"currentCharacterSlotInfo",
         R"({"Slot1":"character_001","Slot2":"character_002","Slot3":"character_009","Slot4":"character_017"})"},
        {"currentCharacterSlotSubStars", "[0,0,0,0]"}};
  }
  // Four of the fields are JSON text and are parsed here; the cooldown is a plain number. Team n
  // is found at index n - 1.
  Json State(const std::string& token) {
    const Json refreshed = Script(token, "mineRefresh");
    Json state = Json::object();
    for (const char* key : {"currentFloorList", "rewardRateList", "collectedGemsList", "defenceRecordsList"})
      state[key] = ParseJson(refreshed[key].get<std::string>());
    state["cooldownLeft"] = refreshed["cooldownLeft"];
    return state;
  }
  std::string two_;
};

TEST_F(Mine, TeamsEnterTheFirstFloorAndClimbIntoRoomOrByBattle) {
  EXPECT_EQ(Script(token_, "setMineTeam", Team(3))["reasonOfError"], "team_locked");
  EXPECT_EQ(Script(token_, "setMineTeam", Team(1)), Json::object());
  EXPECT_EQ(Script(token_, "setMineTeam", Team(2))["reasonOfError"], "character_in_mine");
  EXPECT_EQ(Script(token_, "mineAdvanceWithNoBattle", {{"targetTeamNumber", 1}}), Json::object());
  Script(two_, "setMineTeam", Team(1));
  EXPECT_EQ(Script(two_, "mineAdvanceWithNoBattle", {{"targetTeamNumber", 1}})["reasonOfError"],
            "floor_full");

  const Json board =
      Call("/leaderboard", R"({"statistic": "mine_floor_2", "start": 0, "count": 100})", two_).body;
  ASSERT_EQ(board["entries"].size(), 1u) << board.dump();
  // The floor's board names the players with a team there, which is how a challenger finds an
  // opponent.
  const std::string defender = board["entries"][0]["playerId"];
  const Json teams = Script(two_, "getMineTeam", {{"opponentId", defender}, {"targetFloor", 2}});
  EXPECT_EQ(ParseJson(teams["teamNumbers"].get<std::string>()), Json::array({1}));
  EXPECT_EQ(ParseJson(teams["slotItemsList"].get<std::string>())[0].size(), 4u);

  const Json start = {{"myTeamNumber", 1}, {"opponentId", defender}, {"opponentTeamNumber", 1}};
  EXPECT_EQ(Script(two_, "mineBattleStart", start), Json::object());
  EXPECT_EQ(Script(two_, "mineBattleEnd", {{"isWin", true}}), Json::object());
  // One entry for each of four teams: the winner's first is on floor 2, and 0 marks a team that is
  // not in the mine.
  EXPECT_EQ(State(two_)["currentFloorList"], Json::array({2, 0, 0, 0}));
  const Json beaten = State(token_);
  EXPECT_EQ(beaten["currentFloorList"], Json::array({1, 0, 0, 0}));
  // The first index picks the team, the second the record within it.
  EXPECT_EQ(beaten["defenceRecordsList"][0][0]["IsDefense"], true);
  EXPECT_EQ(beaten["defenceRecordsList"][0][0]["TimeStamp"], clock_.Seconds() / 3600);

  // A cooldown follows every battle; gems end it.
  EXPECT_GT(State(two_)["cooldownLeft"], 0);
  EXPECT_EQ(Script(two_, "mineBattleStart", start)["reasonOfError"], "left_cooldown");
  EXPECT_EQ(Script(two_, "mineBattleResetCooldown"), Json::object());
  // The same request now gets past the cooldown and fails on the opponent, whose team has dropped
  // to floor 1.
  EXPECT_EQ(Script(two_, "mineBattleStart", start)["reasonOfError"], "opponent_moved");
}

TEST_F(Mine, ATeamCollectsUntilItsTimeIsUpAndPaysOnRetreat) {
  Script(token_, "setMineTeam", Team(1));
  clock_.Advance(3600);
  EXPECT_EQ(State(token_)["collectedGemsList"][0], 1.0);
  clock_.Advance(100 * 3600);
  const Json done = State(token_);
  // 101 hours have passed, but gathering stops at 12 gems; the first hour brought 1.
  EXPECT_EQ(done["collectedGemsList"][0], 12.0);
  // The rate still shows after the time is up, and falls to 0 only on retreat.
  EXPECT_GE(done["rewardRateList"][0].get<double>(), 0.01);
  const std::int64_t gems = Currencies(token_)["GE"];
  EXPECT_EQ(Script(token_, "mineRetreat", {{"targetTeamNumber", 1}})["rewardGem"], 12);
  EXPECT_EQ(Currencies(token_)["GE"], gems + 12);
  EXPECT_EQ(State(token_)["rewardRateList"][0], 0.0);
  EXPECT_EQ(Script(token_, "mineRetreat", {{"targetTeamNumber", 1}})["reasonOfError"], "team_not_placed");
  // The formation stays where the player's data is read, for the next placing.
  EXPECT_EQ(ParseJson(ReadOnly()["character_slot_mine_1"].get<std::string>()),
            ParseJson(Team(1)["currentCharacterSlotInfo"].get<std::string>()));
  EXPECT_FALSE(ReadOnly().contains("character_slot_mine_2"));
}

}  // namespace
}  // namespace lumenfort::backend
