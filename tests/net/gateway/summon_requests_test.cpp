// The summoning requests and the reveal order of a summon. The scripts' answers are canned; the reloads
// come from the embedded backend.
#include <gmock/gmock.h>

#include "base/json.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/summon_requests.h"
#include "rules/list_shuffle.h"

namespace lumenfort {
namespace {

std::vector<GachaResultModel> Draw(const std::vector<std::pair<std::string, int>>& heroesAndTokens) {
  std::vector<GachaResultModel> draw;
  draw.reserve(heroesAndTokens.size());
  for (const auto& [hero, token] : heroesAndTokens) draw.push_back({.CharacterId = hero, .Token = token});
  return draw;
}

std::vector<std::string> Heroes(const std::vector<GachaResultModel>& draw) {
  std::vector<std::string> heroes;
  heroes.reserve(draw.size());
  // The token is part of the text, so a hero drawn twice as "A:0" and "A:5" gives two entries that
  // can be told apart.
  for (const GachaResultModel& result : draw)
    heroes.push_back(result.CharacterId + ":" + std::to_string(result.Token));
  return heroes;
}

TEST(RevealOrder, PutsTheTokenlessRepeatsFirstAndKeepsTheShuffleOtherwise) {
  struct Case {
    std::vector<std::pair<std::string, int>> draw;
    std::vector<std::string> first;  // the entries that must lead, in any order
  };
  // In the first draw A comes twice but only the entry without tokens leads, and "A:5" stays where
  // the shuffle put it. In the second both entries of A lack tokens and both lead. The third has
  // no repeat, so the plain shuffle must come out.
  const std::vector<Case> cases = {
      {{{"A", 0}, {"B", 0}, {"C", 0}, {"A", 5}, {"D", 0}, {"E", 0}, {"F", 0}, {"G", 0}, {"H", 0}, {"I", 0}},
       {"A:0"}},
      {{{"B", 0}, {"A", 0}, {"C", 0}, {"A", 0}, {"D", 0}}, {"A:0", "A:0"}},
      {{{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}}, {}},
  };
  for (const Case& test : cases) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      // Two generators with the same seed: one gives the plain shuffle as a reference, the other
      // drives RevealOrder. The comparison holds only while RevealOrder shuffles first, with the
      // same draws from the generator.
      Random same(seed);
      const std::vector<std::string> shuffled = Heroes(Shuffle(Draw(test.draw), same));
      Random random(seed);
      const std::vector<std::string> order = Heroes(RevealOrder(Draw(test.draw), random));
      const std::vector<std::string> lead(order.begin(),
                                          order.begin() + static_cast<long>(test.first.size()));
      EXPECT_THAT(lead, ::testing::UnorderedElementsAreArray(test.first));
      // The rest follow in the shuffled order.
      std::vector<std::string> rest = shuffled;
      // Erasing by iterator removes one match at a time, so two leaders "A:0" take out two entries
      // and a single one leaves any further match in place.
      for (const std::string& leader : test.first) rest.erase(std::ranges::find(rest, leader));
      EXPECT_EQ(std::vector(order.begin() + static_cast<long>(test.first.size()), order.end()), rest);
    }
  }
}

class SummonTest : public GatewayTest {
 protected:
  void SetUp() override { ASSERT_EQ(Login(), ""); }

  // The summon's outcome: the level-up flag, or none on failure.
  std::optional<bool> Summon(const std::string& answer) {
    CannedScript("gacha", answer);
    // The outer optional says whether an answer came at all, the inner one whether it was a
    // success. Failure assigns an empty inner optional, because assigning nullopt would clear the
    // outer one and the wait would never see an answer.
    std::optional<std::optional<bool>> outcome;
    gateway_->Summon().Gacha(
        "bundle_gacha_normal_10", [&](const GachaResultListModel&, bool isLevelUp) { outcome = isLevelUp; },
        [&] { outcome = std::optional<bool>(); });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    // Without an answer this also returns nullopt, but the expectation above has already failed
    // the test by then.
    return outcome.value_or(std::nullopt);
  }
};

TEST_F(SummonTest, TheSummoningLevelRisesOnlyWhenTheAnswerRaisesIt) {
  // A fragment without its outer braces, so each call can add its own level and experience. The
  // draw itself is JSON text inside a string.
  const std::string draw = R"("result": "{\"GachaResultList\":[{\"CharacterId\":\"character_001\"}]}")";
  UserModel& user = *gateway_->user;
  user.SummonLevel = 3;
  // The user is already at level 3, so an answer of 3 is no rise, yet its experience is stored.
  // The next answer, 4, is a rise, and an answer without a level leaves 4 in place.
  EXPECT_EQ(Summon("{" + draw + R"(, "gachaLevel": 3, "gachaExp": 40})"), false);
  EXPECT_EQ(user.SummonExp, 40);
  EXPECT_EQ(Summon("{" + draw + R"(, "gachaLevel": 4})"), true);
  EXPECT_EQ(user.SummonLevel, 4);
  EXPECT_EQ(Summon("{" + draw + "}"), false);
  EXPECT_EQ(user.SummonLevel, 4);
  // Without the draw the summon fails, and the level and experience that came stay.
  EXPECT_EQ(Summon(R"({"gachaLevel": 5, "gachaExp": 7})"), std::nullopt);
  EXPECT_EQ(std::tuple(user.SummonLevel, user.SummonExp), std::tuple(5, 7));
}

TEST_F(SummonTest, TheCashBackEndsTheRefundOfferAndForgetsItsEndTime) {
  CannedScript("registerGemCashback", "{}");
  // Runs once with the end time stored and once without, since clearing a key that is not there
  // must work as well. The unrelated entry must survive both rounds.
  for (bool isWritten : {true, false}) {
    UserModel& user = *gateway_->user;
    user.IsRefundOfferOn = true;
    user.RefundOfferLeftTime = 600;
    services_.preferences = {{"other", "1"}};
    if (isWritten) services_.preferences["refund_offer_finish_time"] = "1";
    bool done = false;
    gateway_->Summon().RegisterGemCashback([&] { done = true; }, nullptr);
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_TRUE(user.RegisteredGemCashback);
    EXPECT_FALSE(user.IsRefundOfferOn);
    EXPECT_EQ(user.RefundOfferLeftTime, 0);
    EXPECT_EQ(services_.preferences, (std::map<std::string, std::string>{{"other", "1"}}));
  }
  const Json sent = ParseJson(Sent().back().body);
  EXPECT_EQ(sent.at("args").dump(), "{}") << "the one summoning script sent with an empty object";
}

TEST_F(SummonTest, ThePickupClaimKeepsItsLevelAndAnswersAfterTheReload) {
  CannedScript("gainCharacter", R"({"gachaPointLevel": 2})");
  // Drops the requests sent by the login, so the list checked below holds only those of the claim.
  ForgetSent();
  bool done = false;
  gateway_->Summon().ClaimPickupCharacter([&] { done = true; }, nullptr);
  ASSERT_TRUE(Pump([&] { return done; }));
  EXPECT_EQ(gateway_->User()->GachaPointLevel, 2);
  // By the time the success callback has run, the inventory request is already in the list after
  // the script. The level from the script's answer must still stand after that reload.
  EXPECT_THAT(SentNames(), ::testing::ElementsAre("gainCharacter", "inventory"));
  EXPECT_FALSE(ParseJson(Sent().front().body).contains("args"));
}

}  // namespace
}  // namespace lumenfort
