// The simulated players of a new world, on the game's own title.
#include <gmock/gmock.h>

#include "backend/backend_fixture.h"
#include "base/installation.h"

namespace lumenfort::backend {
namespace {

class Rivals : public BackendTest {
 protected:
  Rivals() { Reopen(true); }
  void Reopen(bool withRivals) {
    backend_.reset();
    backend_ = std::make_unique<Backend>(File(), LoadTitle(AssetFolder() / "title"), clock_, PublisherSetup{},
                                         withRivals);
  }
  Json Top(const std::string& token, const std::string& statistic, int count) {
    return Call("/leaderboard", Json{{"statistic", statistic}, {"start", 0}, {"count", count}}, token)
        .body["entries"];
  }
};

TEST_F(Rivals, EveryServerStartsWithAHundredFromBeginnerToTopAndSeedsOnce) {
  const std::string token = NewPlayer();
  for (const std::string statistic : {"arena_default", "arena_default_02", "power_player_total_03"}) {
    const Json board = Top(token, statistic, 100);
    ASSERT_EQ(board.size(), 100u) << statistic;
    EXPECT_GT(board.front()["value"].get<int>(), 2 * board.back()["value"].get<int>()) << statistic;
    for (const Json& entry : board) EXPECT_GT(entry["value"].get<int>(), 0);
  }
  EXPECT_EQ(Top(token, "arena_champion", 100).size(), 100u);

  Reopen(true);
  EXPECT_EQ(Call("/leaderboard/around", Json{{"statistic", "arena_default"}, {"count", 100}}, token)
                .body["entries"]
                .size(),
            100u)
      << "99 rivals above the newcomer, none added again";
}

TEST_F(Rivals, TheirTeamsCanBeFoughtInBothArenas) {
  const std::string token = NewPlayer();
  for (const Json& entry : Top(token, "arena_default", 100)) {
    const Json team = Script(token, "getArenaDefenceTeam", {{"opponentId", entry["playerId"]}});
    ASSERT_EQ(ParseJson(team["slotItemList"].get<std::string>()).size(), 4u);
    EXPECT_FALSE(team["templeData"].get<std::string>().empty());
  }
  const std::string strongest = Top(token, "arena_champion", 1)[0]["playerId"];
  const Json twelve = Script(token, "getChampionArenaDefenceTeam", {{"opponentId", strongest}});
  EXPECT_EQ(ParseJson(twelve["slotItemList"].get<std::string>()).size(), 12u);
  EXPECT_THAT(twelve["serverId"].get<std::string>(), ::testing::AnyOf("", "02", "03"));
}

TEST_F(Rivals, AttackADefenceAsTimePasses) {
  const std::string token = SignIn();
  const std::string team = Script(token, "defaultPlayerSetting")["characterSlotArena"];
  ASSERT_EQ(Script(token, "setArenaDefenceTeam",
                   {{"currentCharacterSlotInfo", team}, {"currentCharacterSlotSubStars", "[0,0,0,0]"}}),
            Json::object());
  EXPECT_EQ(Script(token, "arenaRefresh")["recentLose"], 0);
  clock_.Advance(5 * 3600);
  const Json later = Script(token, "arenaRefresh");
  EXPECT_EQ(later["recentWin"].get<int>() + later["recentLose"].get<int>(), 5);
  EXPECT_NE(later["eloRating"], 1500);
  EXPECT_GT(later["receivedToken"].get<int>(), 0);
}

TEST_F(Rivals, AttackAChampionDefenceOverTheHoursThePlayerWasAway) {
  const std::string token = SignIn();
  const Json team = ParseJson(Script(token, "defaultPlayerSetting")["characterSlotArena"].get<std::string>());
  Json twelve = Json::object();
  for (int place = 1; place <= 12; ++place)
    twelve["Slot" + std::to_string(place)] = place <= 4 ? team.value("Slot" + std::to_string(place), "") : "";
  ASSERT_EQ(Script(token, "setChampionArenaDefenceTeam",
                   {{"currentCharacterSlotInfo", DumpJson(twelve)},
                    {"currentCharacterSlotSubStars", "[0,0,0,0,0,0,0,0,0,0,0,0]"}}),
            Json::object());
  Script(token, "championArenaRefresh");
  const std::int64_t looked = clock_.Seconds();
  clock_.Advance(2 * 86'400);
  const std::int64_t now = clock_.Seconds();
  const Json record = ParseJson(Script(token, "championArenaRefresh")["battleRecord"].get<std::string>());
  ASSERT_GE(record.size(), 2u);
  for (std::size_t at = 0; at < record.size(); ++at) {
    const std::int64_t stamp = record[at]["TimeStamp"];
    EXPECT_TRUE(record[at]["IsDefense"]);
    EXPECT_GT(stamp, looked) << at;
    EXPECT_LE(stamp, now) << at;
    if (at > 0) {
      EXPECT_GT(stamp, record[at - 1]["TimeStamp"].get<std::int64_t>()) << "each at its own hour";
    }
  }
  EXPECT_GT(now - record.front()["TimeStamp"].get<std::int64_t>(), 3 * 3600) << "not all just now";
}

TEST_F(Rivals, AWorldWithoutThemHasEmptyBoards) {
  backend_.reset();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(File().string() + suffix);
  Reopen(false);
  const std::string token = NewPlayer();
  EXPECT_TRUE(Top(token, "arena_default", 10).empty());
  EXPECT_TRUE(Top(token, "arena_champion", 10).empty());
}

}  // namespace
}  // namespace lumenfort::backend
