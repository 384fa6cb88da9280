// The boards as the game reads them: the top from any place, and the slice around the player.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "backend/backend_fixture.h"
#include "backend/leaderboards.h"
#include "backend/storage/database.h"
#include "base/random.h"

namespace lumenfort::backend {
namespace {

using Boards = BackendTest;

// Keeps the rows in the order of the answer, so an ElementsAre on the result checks the ranking as
// well as the numbers.
std::vector<int> Values(const Json& answer) {
  std::vector<int> values;
  for (const Json& entry : answer["entries"]) values.push_back(entry["value"]);
  return values;
}
std::vector<int> Positions(const Json& answer) {
  std::vector<int> positions;
  for (const Json& entry : answer["entries"]) positions.push_back(entry["position"]);
  return positions;
}

// tokens_[i] belongs to the player with power (i + 1) * 100, so while only these ten are ranked
// its position is 9 - i: index 9 leads at position 0 and index 0 stands at position 9.
class Board : public Boards {
 protected:
  // Ten players with powers 100 to 1000; the tokens, lowest power first.
  void SetUp() override {
    for (int player = 1; player <= 10; ++player) {
      tokens_.push_back(SignIn("player-" + std::to_string(player)));
      Script(tokens_.back(), "updatePlayerPower", {{"power", player * 100}});
    }
  }
  Json Around(const std::string& token, int count) {
    return Call("/leaderboard/around", Json{{"statistic", "power_player_total"}, {"count", count}}, token)
        .body;
  }
  std::vector<std::string> tokens_;
};

TEST_F(Board, TheTopCountsFromZeroFromAnyPlace) {
  const Json top =
      Call("/leaderboard", Json{{"statistic", "power_player_total"}, {"start", 0}, {"count", 3}}, tokens_[0])
          .body;
  EXPECT_THAT(Values(top), ::testing::ElementsAre(1000, 900, 800));
  EXPECT_THAT(Positions(top), ::testing::ElementsAre(0, 1, 2));
  // Start 8 and count 5 ask for places 8 to 12 of a board of ten, so the page is cut to the two
  // rows that exist.
  const Json later =
      Call("/leaderboard", Json{{"statistic", "power_player_total"}, {"start", 8}, {"count", 5}}, tokens_[0])
          .body;
  EXPECT_THAT(Positions(later), ::testing::ElementsAre(8, 9));
  EXPECT_TRUE(
      Call("/leaderboard", Json{{"statistic", "arena_default"}, {"start", 0}, {"count", 5}}, tokens_[0])
          .body["entries"]
          .empty());
}

TEST_F(Board, AroundPutsThePlayerInTheMiddleWhereTheBoardAllows) {
  // Each case is an index into tokens_, a count and the values expected. Index 4 has power 500 at
  // position 5, so five rows run from position 3 to 7. For index 9 the centred slice would begin
  // at -2 and is moved to 0 to 4; for index 0 it would end at 11 and is moved to 5 to 9. A count
  // above the size of the board gives the whole board.
  const std::vector<std::tuple<int, int, std::vector<int>>> cases = {
      {4, 5, {700, 600, 500, 400, 300}},   // the middle
      {9, 5, {1000, 900, 800, 700, 600}},  // first: all rows below
      {0, 5, {500, 400, 300, 200, 100}},   // last: all rows above
      {4, 1, {500}},                       // only the player
      {4, 50, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}},
  };
  for (const auto& [player, count, values] : cases) {
    EXPECT_EQ(Values(Around(tokens_[player], count)), values) << player << " " << count;
  }
  // Positions are places on the whole board, not within the slice: one row on either side of
  // position 5.
  EXPECT_THAT(Positions(Around(tokens_[4], 3)), ::testing::ElementsAre(4, 5, 6));
}

// The newcomer never reports a power, yet gets a row with value 0 after the ten ranked players.
TEST_F(Board, ANewcomerStandsLastWithNothing) {
  const std::string newcomer = SignIn("newcomer");
  const Json around = Around(newcomer, 3);
  EXPECT_THAT(Values(around), ::testing::ElementsAre(200, 100, 0));
  EXPECT_THAT(Positions(around), ::testing::ElementsAre(8, 9, 10));
  // Nobody has a value on this board, so the asking player is its one row, at position 0, even
  // with a count of 50.
  const Json alone =
      Call("/leaderboard/around", Json{{"statistic", "arena_default"}, {"count", 50}}, newcomer).body;
  ASSERT_EQ(alone["entries"].size(), 1u);
  EXPECT_EQ(alone["entries"][0]["position"], 0);
}

TEST_F(Board, EachServerHasItsOwnBoard) {
  Script(tokens_[0], "updateVirtualServer", {{"serverId", "02"}});
  // This write comes after the move to server "02", so it must land on the board with the suffix
  // _02 and leave the one without a suffix alone.
  Script(tokens_[0], "updatePlayerPower", {{"power", 5000}});
  EXPECT_EQ(Values(Call("/leaderboard",
                        Json{{"statistic", "power_player_total_02"}, {"start", 0}, {"count", 5}}, tokens_[0])
                       .body),
            std::vector<int>{5000});
  EXPECT_EQ(Values(Around(tokens_[1], 1)), std::vector<int>{200})
      << "the first server's board keeps its values";
}

// Places and pages read from the bucket counts agree with a plain sort of the whole board, through
// values that cross every bucket width, ties, moves and removals.
TEST(BoardCounts, AgreeWithASortOfTheWholeBoard) {
  // Declared before the database, so it is destroyed after it.
  TemporaryFolder folder;
  Database database(folder.Path() / "world.db");
  SQLite::Database& connection = database.Connection();
  Leaderboards boards(connection);
  Random random(11);
  std::map<std::string, std::int64_t> values;
  // The players take these spans in turn, a hundred to each. A hundred values within a span of 20
  // must contain ties, and the widest span still fits the int that the cast below makes of it.
  const std::vector<std::int64_t> spans = {20, 2'000, 300'000, 2'000'000'000};
  for (int player = 0; player < 400; ++player) {
    const std::string id = fmt::format("P{:03}", player);
    // The boards are driven directly here, without a sign-in, so the test adds the accounts
    // itself.
    connection.exec(fmt::format("INSERT INTO accounts(player_id, created) VALUES('{}', 0)", id));
    values[id] = random.Range(0, static_cast<int>(spans[player % spans.size()]));
    boards.SetValue("board", id, values[id]);
  }
  for (int change = 0; change < 100; ++change) {
    const std::string id = fmt::format("P{:03}", random.Range(0, 400));
    // One change in four is a removal, 25 of the 100. An id can be drawn again after its removal,
    // so a later change may remove it twice or put it back.
    if (change % 4 == 0) {
      boards.Remove("board", id);
      values.erase(id);
    } else {
      values[id] = random.Range(0, 5'000);
      boards.SetValue("board", id, values[id]);
    }
  }
  std::vector<std::pair<std::int64_t, std::string>> sorted;
  sorted.reserve(values.size());
  // The negated value puts the highest first while ids stay ascending among equals: (-20, "P004"),
  // (-20, "P008"), (-5, "P001"). The boards have to break ties the same way for the places to
  // agree.
  for (const auto& [id, value] : values) sorted.emplace_back(-value, id);
  std::ranges::sort(sorted);

  EXPECT_EQ(boards.Count("board"), static_cast<int>(sorted.size()));
  for (int place = 0; place < static_cast<int>(sorted.size()); ++place) {
    ASSERT_EQ(boards.Position("board", sorted[place].second), place) << sorted[place].second;
  }
  for (const int start :
       {0, 1, 57, 150, static_cast<int>(sorted.size()) - 3, static_cast<int>(sorted.size())}) {
    const std::vector<LeaderboardEntry> page = boards.Top("board", start, 7);
    // With n rows, start n - 3 leaves three rows of the seven asked for, and start n leaves an
    // empty page.
    const int expected = std::clamp(static_cast<int>(sorted.size()) - start, 0, 7);
    ASSERT_EQ(static_cast<int>(page.size()), expected) << start;
    for (int row = 0; row < expected; ++row) {
      EXPECT_EQ(page[row].playerId, sorted[start + row].second) << start;
      EXPECT_EQ(page[row].position, start + row);
    }
  }
  // The last row has all the others above it, so its position after the recount depends on the
  // counts of the whole board.
  boards.Recount("board");
  EXPECT_EQ(boards.Position("board", sorted.back().second), static_cast<int>(sorted.size()) - 1);
}

}  // namespace
}  // namespace lumenfort::backend
