// The arena, the champion arena and the tower as the backend rules them, between two real accounts.
#include <gmock/gmock.h>

#include "backend/backend_fixture.h"

namespace lumenfort::backend {
namespace {

// New accounts own these four heroes, as the tests rely on. The team travels as JSON text inside
// the JSON arguments, so it stays a string here.
const std::string kTeam =
    R"({"Slot1":"character_001","Slot2":"character_002","Slot3":"character_003","Slot4":"character_004"})";
const std::string kSubStars = "[0,0,0,0]";
const std::string kTwelve = "[0,0,0,0,0,0,0,0,0,0,0,0]";

// Builds the twelve-slot team text of the champion arena. Slots past the end of ids hold an empty
// string, and ids past the twelfth are ignored. Four ids thus fill Slot1 to Slot4 and leave Slot5
// to Slot12 empty.
std::string TwelveOf(const std::vector<std::string>& ids) {
  Json team = Json::object();
  for (int place = 0; place < 12; ++place)
    team["Slot" + std::to_string(place + 1)] = place < static_cast<int>(ids.size()) ? ids[place] : "";
  return DumpJson(team);
}

// The test title with prices, a tower of three floors and a champion reward list.
Title RatedTitle() {
  Title title = TestTitle();
  // This replaces the whole setting text of the test title, so a setting that these tests need
  // must be listed here.
  title.data["setting_json"] =
      R"({"MaxLevel":60,"VirtualServerCount":2,"ChamptionArenaResetDay":1,"ChampionArenaStartingSeason":1,)"
      R"("ChampionArenaRewardGemList":[1000,800,600,450,300,200,100]})";
  // Prices are stored as text. The two differ so that the gem balance tells which limit was bought
  // off: 50 for the daily limit, 20 for the cooldown.
  title.data["price_unlock_arena_daily_limit"] = "50";
  title.data["price_unlock_arena_cooldown"] = "20";
  title.data["balance_tower_json"] =
      R"({"MaxFloor":3,"RewardTable":[{"Floor":1,"Gem":10,"Gold":300},{"Floor":2,"Gem":15,"Gold":600},)"
      R"({"Floor":3,"Gem":50,"Gold":900}],"MonsterTable":[]})";
  return title;
}

// Two accounts on the rated title. The tests act mostly through the attacker, and the defender
// shows what a battle does to the other side. Neither has a defence team at the start, so a test
// that needs an opponent sets one first.
class Rated : public BackendTest {
 protected:
  Rated() {
    // The base class has already opened a backend on the plain test title, and this one takes its
    // place on the same file. title_ still holds the plain title, so a call to Reopen would lose
    // the prices, the tower and the reward list.
    backend_ = std::make_unique<Backend>(File(), RatedTitle(), clock_);
    attacker_ = NewPlayer("attacker");
    defender_ = NewPlayer("defender");
    // NewPlayer gives a token but no player id, so a second login with the same custom id fetches
    // it. The token in defender_ must stay valid after that, as the tests go on using it.
    defenderId_ = Call("/login", R"({"customId": "defender"})").body["playerId"];
  }

  // A script that refuses still answers with status 200 and puts reasonOfError in its result, so
  // refusals can be compared here without tripping the status check in Script.
  Json Arena(const std::string& token, const std::string& script, const Json& args = nullptr) {
    return Script(token, script, args);
  }
  // Starts an arena battle as the attacker. An empty object means that the battle is open, and it
  // stays open until arenaEnd or arenaRefresh settles it.
  Json Start(const std::string& opponent) {
    return Arena(attacker_, "arenaStart",
                 {{"currentCharacterSlotInfo", kTeam},
                  {"opponentId", opponent},
                  {"currentCharacterSlotSubStars", kSubStars}});
  }
  int Gems(const std::string& token) { return Currencies(token).value("GE", 0); }

  std::string attacker_;
  std::string defender_;
  std::string defenderId_;
};

TEST_F(Rated, ABattleMovesBothRatingsPaysANewBestAndReachesTheDefenderOnce) {
  // The four sub stars all differ, so a mix-up of slots would show when the attacker reads them
  // back.
  EXPECT_EQ(Arena(defender_, "setArenaDefenceTeam",
                  {{"currentCharacterSlotInfo", kTeam}, {"currentCharacterSlotSubStars", "[1,0,3,2]"}}),
            Json::object());
  const Json team = Arena(attacker_, "getArenaDefenceTeam", {{"opponentId", defenderId_}});
  // Both sides are parsed, so spacing in the returned text does not matter.
  EXPECT_EQ(ParseJson(team["subStars"].get<std::string>()), Json::parse("[1,0,3,2]"));
  EXPECT_EQ(ParseJson(team["slotItemList"].get<std::string>()).size(), 4u);

  EXPECT_EQ(Start(defenderId_), Json::object());
  const Json end = Arena(attacker_, "arenaEnd", {{"isWin", true}});
  // Both accounts stand at 1500, and the win moves each by 16: 1500 + 16 = 1516 here and 1500 - 16
  // = 1484 for the defender below. The best rises from 1500 to 1516, which pays 32 gems.
  EXPECT_EQ(end["myNewElo"], 1516);
  EXPECT_EQ(end["myOldBestElo"], 1500);
  EXPECT_EQ(end["rewardGem"], 32);
  EXPECT_EQ(Gems(attacker_), 32);

  // The answer is kept because a refresh uses up the recent counts: the next one reports
  // recentLose as 0 while the total in lose stands.
  const Json defence = Arena(defender_, "arenaRefresh");
  EXPECT_EQ(defence["eloRating"], 1484);
  EXPECT_EQ(defence["lose"], 1);
  EXPECT_EQ(defence["recentLose"], 1);
  EXPECT_EQ(Arena(defender_, "arenaRefresh")["recentLose"], 0) << "told once";

  const Json attack = Arena(attacker_, "arenaRefresh");
  // Positions count from zero, so 0 is the top of the board. The clock has not moved since the
  // start, which leaves the full 600 seconds of cooldown, and one of the five daily battles is
  // spent.
  EXPECT_EQ(attack["position"], 0);
  EXPECT_EQ(attack["dailyLimitLeft"], 4);
  EXPECT_EQ(attack["cooldownLeft"], 600);
}

TEST_F(Rated, KeepsThePendingBattleAndOnlyARefreshSettlesAnAbandonedOne) {
  Arena(defender_, "setArenaDefenceTeam",
        {{"currentCharacterSlotInfo", kTeam}, {"currentCharacterSlotSubStars", kSubStars}});
  EXPECT_EQ(Arena(attacker_, "arenaEnd", {{"isWin", true}})["reasonOfError"], "no_battle_started");
  Start(defenderId_);
  // An hour is well past the cooldown of 600 seconds, so the refusal that follows can come from
  // nothing but the open battle.
  clock_.Advance(3600);
  EXPECT_EQ(Start(defenderId_)["reasonOfError"], "unfinished_last_battle");
  // The refresh books the open battle as a loss, 1500 - 16 = 1484. After that there is no battle
  // left to end, so a late claim of a win is refused.
  EXPECT_EQ(Arena(attacker_, "arenaRefresh")["eloRating"], 1484) << "the abandoned battle is a loss";
  EXPECT_EQ(Arena(attacker_, "arenaEnd", {{"isWin", true}})["reasonOfError"], "no_battle_started");
  // The first refresh of the defender reports the win and hands over its gems. The second must
  // find nothing left to pay.
  EXPECT_EQ(Arena(defender_, "arenaRefresh")["recentWin"], 1);
  EXPECT_EQ(Arena(defender_, "arenaRefresh")["receivedGem"], 0) << "the defence win's gems came once";
}

TEST_F(Rated, FiveADayWithACooldownAndBothLimitsCanBeBoughtOff) {
  Arena(defender_, "setArenaDefenceTeam",
        {{"currentCharacterSlotInfo", kTeam}, {"currentCharacterSlotSubStars", kSubStars}});
  for (int battle = 0; battle < 5; ++battle) {
    ASSERT_EQ(Start(defenderId_), Json::object()) << battle;
    Arena(attacker_, "arenaEnd", {{"isWin", true}});
    // Checked once, before the clock moves. The refused start must not use up a battle, or the
    // loop could not reach its fifth start.
    if (battle == 0) {
      EXPECT_EQ(Start(defenderId_)["reasonOfError"], "left_cooldown");
    }
    // Exactly 600 seconds end the cooldown. It also runs after the fifth battle, so the sixth
    // start meets the daily limit and no cooldown.
    clock_.Advance(600);
  }
  EXPECT_EQ(Start(defenderId_)["reasonOfError"], "exceeded_daily_limit");
  // The wins above paid gems for new bests, so the balance is taken here and the prices are
  // measured against it.
  const int gems = Gems(attacker_);
  // The cooldown has already run out, so there is nothing to sell. The balance checked after the
  // next purchase shows that this refusal cost nothing.
  EXPECT_EQ(Arena(attacker_, "arenaUnlockLimit",
                  {{"unlockDailyLimit", false}, {"unlockCooltime", true}})["reasonOfError"],
            "nothing_to_unlock");
  EXPECT_EQ(Arena(attacker_, "arenaUnlockLimit", {{"unlockDailyLimit", true}, {"unlockCooltime", false}}),
            Json::object());
  EXPECT_EQ(Gems(attacker_), gems - 50);
  EXPECT_EQ(Start(defenderId_), Json::object());
  // The battle is lost on purpose: a win could pay gems for a new best and blur the sum of the
  // prices. Its start has set a new cooldown, which the next call buys off.
  Arena(attacker_, "arenaEnd", {{"isWin", false}});
  EXPECT_EQ(Arena(attacker_, "arenaUnlockLimit", {{"unlockDailyLimit", false}, {"unlockCooltime", true}}),
            Json::object());
  // 50 for the daily limit and 20 for the cooldown make 70 in all.
  EXPECT_EQ(Gems(attacker_), gems - 70);
  // This is the second start after the daily limit was bought off, so one purchase covers more
  // than a single battle.
  EXPECT_EQ(Start(defenderId_), Json::object());

  clock_.Advance(86'400);
  // The battle opened just above is still pending when the day changes. Settling it must not take
  // one of the new day's five.
  EXPECT_EQ(Arena(attacker_, "arenaRefresh")["dailyLimitLeft"], 5) << "a new day";
}

TEST_F(Rated, AStartFillsAnIncompleteDefenceFromTheAttackTeam) {
  Arena(defender_, "setArenaDefenceTeam",
        {{"currentCharacterSlotInfo", kTeam}, {"currentCharacterSlotSubStars", kSubStars}});
  EXPECT_EQ(Start(defenderId_), Json::object());
  const Json stored =
      Call("/read-only-data", R"({"keys": ["character_slot_arena_defence"]})", attacker_).body;
  // The defence was full when the battle started, so the stored text must still be the one that
  // was set.
  EXPECT_EQ(stored["data"]["character_slot_arena_defence"], kTeam);

  // A team with a single hero, and not in the first slot, is accepted as a defence. The gaps are
  // filled for whoever fetches it, with no battle started in between.
  const std::string lone = R"({"Slot1":"","Slot2":"character_002","Slot3":"","Slot4":""})";
  EXPECT_EQ(Arena(defender_, "setArenaDefenceTeam",
                  {{"currentCharacterSlotInfo", lone}, {"currentCharacterSlotSubStars", kSubStars}}),
            Json::object());
  EXPECT_EQ(ParseJson(Arena(attacker_, "getArenaDefenceTeam", {{"opponentId", defenderId_}})["slotItemList"]
                          .get<std::string>())
                .size(),
            4u)
      << "a fetched defence always has four heroes";
}

TEST_F(Rated, RefusesTeamsThatTheCallerCannotField) {
  // The first two teams also have empty slots, yet the reason names the hero at fault: a partly
  // empty team is allowed, an entirely empty one is not.
  const std::vector<std::pair<std::string, std::string>> teams = {
      {R"({"Slot1":"character_005","Slot2":"","Slot3":"","Slot4":""})", "character_not_owned"},
      {R"({"Slot1":"character_001","Slot2":"character_001","Slot3":"","Slot4":""})", "duplicate_character"},
      {R"({"Slot1":"","Slot2":"","Slot3":"","Slot4":""})", "empty_team"},
  };
  for (const auto& [team, reason] : teams) {
    EXPECT_EQ(Arena(defender_, "setArenaDefenceTeam",
                    {{"currentCharacterSlotInfo", team},
                     {"currentCharacterSlotSubStars", kSubStars}})["reasonOfError"],
              reason);
  }
  // If one of the refused teams had been stored, the defender would now count as an opponent.
  EXPECT_EQ(Start(defenderId_)["reasonOfError"], "unknown_opponent") << "no defence yet";
}

TEST_F(Rated, AChampionSeasonPaysItsRewardExactlyOnce) {
  const std::vector<std::string> four = {"character_001", "character_002", "character_003", "character_004"};
  for (const std::string& token : {attacker_, defender_}) {
    Arena(token, "setChampionArenaDefenceTeam",
          {{"currentCharacterSlotInfo", TwelveOf(four)}, {"currentCharacterSlotSubStars", kTwelve}});
  }
  const Json refreshed = Arena(attacker_, "championArenaRefresh");
  const int season = refreshed["currentSeason"];
  EXPECT_EQ(season, 2) << "the world's first season is shown as season 1";
  EXPECT_EQ(Arena(attacker_, "championArenaStart",
                  {{"currentCharacterSlotInfo", TwelveOf(four)},
                   {"opponentId", defenderId_},
                   {"currentCharacterSlotSubStars", kTwelve}}),
            Json::object());
  // The end must name the season that the refresh gave, since a battle cannot be carried over into
  // another one.
  EXPECT_EQ(Arena(attacker_, "championArenaEnd", {{"isWin", true}, {"season", season}})["myNewElo"], 1516);
  const Json record = ParseJson(Arena(defender_, "championArenaRefresh")["battleRecord"].get<std::string>());
  ASSERT_EQ(record.size(), 1u);
  // The defender sees the same battle from the other side, with the attacker's gain of 16 as a
  // loss of 16.
  EXPECT_EQ(record[0]["IsDefense"], true);
  EXPECT_EQ(record[0]["EloChange"], -16);

  // Seven days cross exactly one weekly reset, whatever the day on which the clock starts.
  clock_.Advance(7 * 86'400);
  const int before = Gems(attacker_);
  const Json next = Arena(attacker_, "championArenaRefresh");
  EXPECT_EQ(next["currentSeason"], season + 1);
  EXPECT_EQ(next["lastSeasonPosition"], 0);
  EXPECT_EQ(next["lastSeasonEloRating"], 1516);
  // The position is an index into the reward list of the title: place 0 takes 1000, and the beaten
  // defender at place 1 takes 800 further down.
  EXPECT_EQ(next["lastSeasonReceivedGem"], 1000);
  EXPECT_EQ(next["eloRating"], 1500) << "a new season starts afresh";
  EXPECT_EQ(Gems(attacker_), before + 1000);
  // The reward fields come with the refresh that pays and are absent afterwards, so the game
  // cannot show the reward twice. The balance must stay as it was too.
  EXPECT_FALSE(Arena(attacker_, "championArenaRefresh").contains("lastSeasonReceivedGem"));
  EXPECT_EQ(Gems(attacker_), before + 1000);
  EXPECT_EQ(Arena(defender_, "championArenaRefresh")["lastSeasonReceivedGem"], 800);

  // Two weeks pass two resets, so the season that has just ended is one in which the attacker
  // never called the backend. Their defence still stood in it at 1500 and earns a reward, again
  // paid once.
  clock_.Advance(14 * 86'400);
  const Json away = Arena(attacker_, "championArenaRefresh");
  EXPECT_EQ(away["lastSeasonEloRating"], 1500) << "the defence stood in the season the player was away";
  EXPECT_TRUE(away.contains("lastSeasonReceivedGem"));
  EXPECT_FALSE(Arena(attacker_, "championArenaRefresh").contains("lastSeasonReceivedGem"));
}

TEST_F(Rated, AChampionBattleNeedsItsSeasonAndTheHouseStandsInForEveryone) {
  const std::vector<std::string> four = {"character_001", "character_002", "character_003", "character_004"};
  const Json house = Arena(attacker_, "getChampionArenaDefenceTeam", {{"opponentId", "0000000000000000"}});
  EXPECT_EQ(ParseJson(house["slotItemList"].get<std::string>()).size(), 12u);
  const int season = Arena(attacker_, "championArenaRefresh")["currentSeason"];
  const Json start = {{"currentCharacterSlotInfo", TwelveOf(four)},
                      {"opponentId", "0000000000000000"},
                      {"currentCharacterSlotSubStars", kTwelve}};
  EXPECT_EQ(Arena(attacker_, "championArenaStart", start), Json::object());
  // The wrong season is refused without closing the battle, so the next line can still end it with
  // the right one.
  EXPECT_EQ(Arena(attacker_, "championArenaEnd", {{"isWin", true}, {"season", season - 1}})["reasonOfError"],
            "season_over");
  // The house counts as an opponent of equal rating: a loss takes 16 from 1500.
  EXPECT_EQ(Arena(attacker_, "championArenaEnd", {{"isWin", false}, {"season", season}})["myNewElo"], 1484);
  for (int battle = 1; battle < 4; ++battle) {
    // A minute between battles gives each its own time stamp, which the strict comparison of the
    // record below needs. It also shows that champion battles do not wait for the arena's 600
    // seconds.
    clock_.Advance(60);
    Arena(attacker_, "championArenaStart", start);
    Arena(attacker_, "championArenaEnd", {{"isWin", true}, {"season", season}});
  }
  // A battle left open blocks the next start until a refresh books it as lost.
  clock_.Advance(60);
  // The fifth start of the day: one battle lost, three won, and this one left open. The refused
  // start after it does not count.
  EXPECT_EQ(Arena(attacker_, "championArenaStart", start), Json::object());
  EXPECT_EQ(Arena(attacker_, "championArenaStart", start)["reasonOfError"], "unfinished_last_battle");
  const Json refreshed = Arena(attacker_, "championArenaRefresh");
  EXPECT_EQ(Arena(attacker_, "championArenaEnd", {{"isWin", true}, {"season", season}})["reasonOfError"],
            "no_battle_started");
  // The refresh has cleared the open battle, so now the limit of five is what stops the start.
  EXPECT_EQ(Arena(attacker_, "championArenaStart", start)["reasonOfError"], "exceeded_daily_limit");

  // The record lists the battles oldest first, so that the game finds the newest at its end.
  const Json record = ParseJson(refreshed["battleRecord"].get<std::string>());
  // Five entries: the first loss, the three wins and the battle that the refresh booked. The
  // refresh must book it before it writes the record into its answer.
  ASSERT_EQ(record.size(), 5u);
  for (std::size_t at = 1; at < record.size(); ++at)
    EXPECT_LT(record[at - 1]["TimeStamp"], record[at]["TimeStamp"]) << at;
  EXPECT_EQ(record.back()["Win"], false) << "the abandoned battle";
  EXPECT_LT(record.back()["EloChange"], 0);
}

// A player who has not yet fought or set a champion defence reads the start rating, and the board shows
// them at that rating and place too, among those who stand on it.
TEST_F(Rated, AChampionNewcomerStandsOnTheBoardAtTheRatingTheyRead) {
  const std::vector<std::string> four = {"character_001", "character_002", "character_003", "character_004"};
  const Json team = {{"currentCharacterSlotInfo", TwelveOf(four)}, {"currentCharacterSlotSubStars", kTwelve}};
  const std::string veteran = NewPlayer("veteran");
  // The attacker is left out on purpose, as the newcomer without a defence.
  for (const std::string& token : {veteran, defender_}) Arena(token, "setChampionArenaDefenceTeam", team);
  Json start = team;
  start["opponentId"] = "0000000000000000";
  const int season = Arena(veteran, "championArenaRefresh")["currentSeason"];
  Arena(veteran, "championArenaStart", start);
  ASSERT_GT(Arena(veteran, "championArenaEnd", {{"isWin", true}, {"season", season}})["myNewElo"], 1500);

  const Json refreshed = Arena(attacker_, "championArenaRefresh");
  EXPECT_EQ(refreshed["eloRating"], 1500);
  const Json board =
      Call("/leaderboard/around", Json{{"statistic", "arena_champion"}, {"count", 3}}, attacker_).body;
  const Json& entries = board["entries"];
  ASSERT_EQ(entries.size(), 3u);
  const std::string newcomerId = Call("/login", R"({"customId": "attacker"})").body["playerId"];
  // The newcomer and the defender both stand at 1500 and may come in either order, so the entry is
  // looked up by id. Just the veteran's place at the top is certain.
  const auto self =
      std::ranges::find_if(entries, [&](const Json& entry) { return entry["playerId"] == newcomerId; });
  ASSERT_NE(self, entries.end()) << DumpJson(board);
  EXPECT_EQ((*self)["value"], 1500) << DumpJson(board);
  EXPECT_EQ((*self)["position"], refreshed["position"]);
  EXPECT_GT(entries[0]["value"], 1500) << "the veteran who won stands above";
  EXPECT_EQ(entries[2]["value"], 1500);
}

// The same holds in the arena: a newcomer without a defence reads the start rating, and the board around
// them puts them there, between a winner above and a loser below, at the place the arena's panel shows.
TEST_F(Rated, AnArenaNewcomerStandsOnTheBoardAtTheRatingTheyRead) {
  const Json defence = {{"currentCharacterSlotInfo", kTeam}, {"currentCharacterSlotSubStars", kSubStars}};
  const std::string veteran = NewPlayer("veteran");
  for (const std::string& token : {veteran, defender_}) Arena(token, "setArenaDefenceTeam", defence);
  // The helper Start acts for the attacker, who must stay without a battle here, so the veteran's
  // start is written out.
  Arena(veteran, "arenaStart",
        {{"currentCharacterSlotInfo", kTeam},
         {"opponentId", defenderId_},
         {"currentCharacterSlotSubStars", kSubStars}});
  ASSERT_GT(Arena(veteran, "arenaEnd", {{"isWin", true}})["myNewElo"], 1500);

  const Json refreshed = Arena(attacker_, "arenaRefresh");
  EXPECT_EQ(refreshed["eloRating"], 1500);
  EXPECT_EQ(refreshed["position"], 1);
  EXPECT_EQ(refreshed["rewardRate"], 0) << "no tokens before a defence stands on the board";
  const Json board =
      Call("/leaderboard/around", Json{{"statistic", "arena_default"}, {"count", 3}}, attacker_).body;
  const std::string newcomerId = Call("/login", R"({"customId": "attacker"})").body["playerId"];
  ASSERT_EQ(board["entries"].size(), 3u) << DumpJson(board);
  // The ratings are 1516, 1500 and 1484, with no tie, so the newcomer is sure to be the middle
  // entry, at position 1.
  const Json& self = board["entries"][1];
  EXPECT_EQ(self["playerId"], newcomerId) << DumpJson(board);
  EXPECT_EQ(self["value"], 1500);
  EXPECT_EQ(self["position"], refreshed["position"]);
  EXPECT_EQ(board["entries"][2]["playerId"], defenderId_) << "the beaten defender stands below";
}

TEST_F(Rated, TheTowerOffersOnlyTheNextFloorAndPaysAWinOnce) {
  const auto start = [&](int floor) {
    return Arena(attacker_, "towerStart", {{"currentCharacterSlotInfo", kTeam}, {"floor", floor}});
  };
  EXPECT_EQ(Arena(attacker_, "towerEnd", {{"isWin", true}})["reasonOfError"], "no_battle_started");
  EXPECT_EQ(start(2)["reasonOfError"], "not_next_floor");
  EXPECT_EQ(start(1), Json::object());
  // A lost battle pays nothing and is closed, but it leaves the first floor on offer, so the same
  // floor can be started again.
  EXPECT_EQ(Arena(attacker_, "towerEnd", {{"isWin", false}}), (Json{{"rewardGem", 0}, {"rewardGold", 0}}));
  EXPECT_EQ(start(1), Json::object());
  EXPECT_EQ(Arena(attacker_, "towerEnd", {{"isWin", true}}), (Json{{"rewardGem", 10}, {"rewardGold", 300}}));
  // The win has closed the battle. Ending it again must not pay a second time, which the balance
  // of 10 gems confirms.
  EXPECT_EQ(Arena(attacker_, "towerEnd", {{"isWin", true}})["reasonOfError"], "no_battle_started");
  EXPECT_EQ(Gems(attacker_), 10);
  for (int floor = 2; floor <= 3; ++floor) {
    // The results of these calls are not checked here. A floor that failed would show below, where
    // the tower must be cleared and the progress must read 3.
    start(floor);
    Arena(attacker_, "towerEnd", {{"isWin", true}});
  }
  EXPECT_EQ(start(4)["reasonOfError"], "tower_cleared");
  const Json stored = Call("/read-only-data", R"({"keys": ["tower_floor_progress"]})", attacker_).body;
  // The progress is stored as text, like the other player data, and holds the highest floor won.
  EXPECT_EQ(stored["data"]["tower_floor_progress"], "3");
}

}  // namespace
}  // namespace lumenfort::backend
