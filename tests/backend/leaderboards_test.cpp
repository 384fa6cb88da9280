// The boards as the game reads them: the top from any place, and the slice around the player.
#include <gmock/gmock.h>

#include "backend/backend_fixture.h"

namespace lumenfort::backend {
namespace {

using Boards = BackendTest;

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
  EXPECT_THAT(Positions(Around(tokens_[4], 3)), ::testing::ElementsAre(4, 5, 6));
}

TEST_F(Board, ANewcomerStandsLastWithNothing) {
  const std::string newcomer = SignIn("newcomer");
  const Json around = Around(newcomer, 3);
  EXPECT_THAT(Values(around), ::testing::ElementsAre(200, 100, 0));
  EXPECT_THAT(Positions(around), ::testing::ElementsAre(8, 9, 10));
  const Json alone =
      Call("/leaderboard/around", Json{{"statistic", "arena_default"}, {"count", 50}}, newcomer).body;
  ASSERT_EQ(alone["entries"].size(), 1u);
  EXPECT_EQ(alone["entries"][0]["position"], 0);
}

TEST_F(Board, EachServerHasItsOwnBoard) {
  Script(tokens_[0], "updateVirtualServer", {{"serverId", "02"}});
  Script(tokens_[0], "updatePlayerPower", {{"power", 5000}});
  EXPECT_EQ(Values(Call("/leaderboard",
                        Json{{"statistic", "power_player_total_02"}, {"start", 0}, {"count", 5}}, tokens_[0])
                       .body),
            std::vector<int>{5000});
  EXPECT_EQ(Values(Around(tokens_[1], 1)), std::vector<int>{200})
      << "the first server's board keeps its values";
}

}  // namespace
}  // namespace lumenfort::backend
