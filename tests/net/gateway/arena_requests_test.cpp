// The arenas, the rankings and the tower through the real gateway and the embedded backend.
#include <gmock/gmock.h>

#include "net/gateway/arena_requests.h"
#include "net/gateway/champion_arena_requests.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/guild_battle_requests.h"
#include "net/gateway/guild_raid_requests.h"
#include "net/gateway/guild_requests.h"
#include "net/gateway/mine_requests.h"
#include "net/gateway/ranking_requests.h"
#include "net/gateway/sign_in_requests.h"
#include "net/gateway/tower_requests.h"

namespace lumenfort {
namespace {

// Plays several accounts against one embedded backend and checks that the gateway's view agrees
// with what the backend keeps. Each test signs in, fields teams on the local user model, sends
// requests through the gateway and compares the callbacks' values with the gateway's cached
// models. Accounts of one test share the backend, so order counts: a defender has to store a
// defence before an attacker searches, and a battle has to be started before its end is reported.
// RivalsTest repeats the searches and rankings on a backend that already has opponents, guilds and
// miners.
class ArenaTest : public GatewayTest {
 protected:
  // The player's four starting heroes as every team of both arenas.
  void FieldStartingHeroes() {
    // Only the local user model changes here; a defence reaches the backend when a test sends it
    // with SetArenaDefenceSlotCharacters or its champion counterpart.
    UserModel& user = *gateway_->user;
    user.ArenaDefenceSlotInfo = user.ArenaSlotInfo;
    const CharacterSlotModel& four = user.ArenaSlotInfo;
    for (ThreeTeamCharacterSlotModel* teams :
         {&user.ArenaChampionSlotInfo, &user.ArenaChampionDefenceSlotInfo}) {
      // The twelve slots make three teams of four, so four heroes spread as two, one and one:
      // slots 1 and 2, then 5, then 9. No team stays empty.
      teams->Slot1 = four.Slot1;
      teams->Slot2 = four.Slot2;
      teams->Slot5 = four.Slot3;
      teams->Slot9 = four.Slot4;
    }
    user.TowerSlotInfo = four;
  }
  // Runs a request with two plain callbacks and waits for either one. A request that never answers
  // fails the expectation and also counts as a failure, so callers always get a bool.
  bool Succeeds(const std::function<void(Reply<>, Reply<>)>& request) {
    std::optional<bool> outcome;
    request([&] { outcome = true; }, [&] { outcome = false; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    return outcome.value_or(false);
  }
  // The reason of a start report, "" for success.
  std::string Started(const std::function<void(Reply<>, Reply<std::string>)>& request) {
    // An empty optional means that no callback has run yet, which keeps a pending report apart
    // from a success, whose reason is the empty string.
    std::optional<std::string> outcome;
    request([&] { outcome = ""; }, [&](const std::string& reason) { outcome = reason; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    return outcome.value_or("no answer");
  }
  // Runs an opponent search to its end: the indices offered, and how often it failed.
  struct Search {
    std::vector<int> offered;
    int failures = 0;
  };
  Search Find(const std::function<void(Reply<int>, Reply<>)>& request) {
    Search search;
    // The first callback may run several times, once for each opponent offered, and none marks the
    // end of the search. There is no single condition to wait for, so Find drains instead of
    // pumping.
    request([&](const int& index) { search.offered.push_back(index); }, [&] { ++search.failures; });
    Drain();
    Drain();
    return search;
  }
  // These are the requests; gateway_->Arena() is the cached model that their answers fill. The
  // lookup is repeated on each call, so it follows gateway_ when a new one is made.
  ArenaRequests& Arena() { return gateway_->ArenaBattles(); }
  ChampionArenaRequests& Champion() { return gateway_->ChampionBattles(); }
};

TEST_F(ArenaTest, TwoPlayersFightInBothArenasAndCollectTheSeasonOnce) {
  SignInAs("defender");
  FieldStartingHeroes();
  const std::string defenderId = gateway_->user->BackendId;
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Arena().SetArenaDefenceSlotCharacters(ok, fail); }));
  ASSERT_TRUE(
      Succeeds([&](auto ok, auto fail) { Champion().SetChampionArenaDefenceSlotCharacters(ok, fail); }));

  SignInAs("attacker");
  FieldStartingHeroes();
  const Search found = Find([&](auto ok, auto fail) { Arena().GetArenaOppponentList(ok, fail); });
  // The offered number is an index into ArenaOpponentList, not an account. The defender is the one
  // other player with a stored defence, so index 0 is all that comes.
  EXPECT_EQ(found.offered, std::vector<int>{0});
  ASSERT_EQ(gateway_->Arena().ArenaOpponentList.size(), 1u);
  const LeaderboardParticipantModel& opponent = gateway_->Arena().ArenaOpponentList[0];
  EXPECT_EQ(opponent.BackendId, defenderId);
  EXPECT_EQ(opponent.CharacterInstanceList.size(), 4u);
  EXPECT_EQ(gateway_->recentMatchList, std::vector<std::string>{defenderId});

  EXPECT_EQ(Started([&](auto ok, auto fail) { Arena().ReportArenaStart(defenderId, ok, fail); }), "");
  // A successful start uses up the match list; the next line's start is refused because the first
  // battle has not been ended yet.
  EXPECT_TRUE(gateway_->recentMatchList.empty());
  EXPECT_EQ(Started([&](auto ok, auto fail) { Arena().ReportArenaStart(defenderId, ok, fail); }),
            "unfinished_last_battle");
  std::optional<ArenaRequests::Ended> ended;
  Arena().ReportArenaEnd(
      true, [&](const ArenaRequests::Ended& values) { ended = values; }, nullptr);
  ASSERT_TRUE(Pump([&] { return ended.has_value(); }));
  // A first win against an opponent who has not fought either moves the rating from 1500 to 1516,
  // so the best before this battle is still 1500.
  EXPECT_EQ(ended->newRating, 1516);
  EXPECT_EQ(ended->previousBestRating, 1500);
  // The local gem count has to equal the stored one once the end report has answered, without a
  // further request by the test.
  EXPECT_EQ(gateway_->Inventory()->Gem, StoredInventory().currencies["GE"]);

  std::optional<ArenaRequests::Refreshed> refreshed;
  Arena().RefreshArena([&](const ArenaRequests::Refreshed& values) { refreshed = values; }, nullptr);
  ASSERT_TRUE(Pump([&] { return refreshed.has_value(); }));
  EXPECT_EQ(gateway_->Arena().EloRating, 1516);
  // With 1516 the attacker stands above the defender, and the one battle started has left four
  // tries. The refresh also writes the rating to the preferences, as text.
  EXPECT_EQ(gateway_->Arena().Position, 1);
  EXPECT_EQ(gateway_->Arena().DailyLimitLeft, 4);
  EXPECT_EQ(services_.preferences["last_elo_rating"], "1516");

  const Search rivals = Find([&](auto ok, auto fail) { Champion().GetChampionArenaOppponentList(ok, fail); });
  ASSERT_EQ(rivals.offered, std::vector<int>{0});
  const LeaderboardParticipantModel& champion = gateway_->ChampionArena().ArenaOpponentList[0];
  EXPECT_EQ(champion.BackendId, defenderId);
  EXPECT_EQ(champion.ServerId, "01");
  // One entry for each of the twelve slots, of which FieldStartingHeroes set four, so empty slots
  // are counted too.
  EXPECT_EQ(champion.CharacterInstanceList.size(), 12u);
  // The refresh answers with its values, which Succeeds cannot take, so a wrapper drops them and
  // calls ok. It holds ok by value because the answer comes after this lambda has returned.
  ASSERT_TRUE(Succeeds(
      [&](auto ok, auto fail) { Champion().RefreshChampionArena([ok](const auto&) { ok(); }, fail); }));
  EXPECT_EQ(Started([&](auto ok, auto fail) { Champion().ReportChampionArenaStart(defenderId, ok, fail); }),
            "");
  std::optional<int> rating;
  Champion().ReportChampionArenaEnd(
      true, [&](const int& value) { rating = value; }, nullptr);
  ASSERT_TRUE(Pump([&] { return rating.has_value(); }));
  // The champion arena keeps a rating of its own: its first win gives 1516 again, not 1516 raised
  // by a second win.
  EXPECT_EQ(*rating, 1516);

  // Seven days of 86,400 seconds carry the clock past the end of the season in which the win was
  // scored.
  clock_.Advance(7 * 86'400);
  // Read before the refreshes, so the later sum can show that exactly one reward was added.
  const int gems = gateway_->Inventory()->Gem;
  std::vector<ChampionArenaRequests::Refreshed> seasons;
  for (int refresh = 0; refresh < 2; ++refresh) {
    Champion().RefreshChampionArena(
        [&](const ChampionArenaRequests::Refreshed& values) { seasons.push_back(values); }, nullptr);
    // Waits for one more answer in each round, so the second refresh is sent only after the first
    // has paid. That makes it a test of a repeated claim rather than of two requests at once.
    ASSERT_TRUE(Pump([&] { return static_cast<int>(seasons.size()) == refresh + 1; }));
  }
  // The closed season reports the place and rating that the attacker held when it ended.
  EXPECT_EQ(seasons[0].lastSeasonPosition, 1);
  EXPECT_EQ(seasons[0].lastSeasonEloRating, 1516);
  EXPECT_GT(seasons[0].lastSeasonRecievedGems, 0);
  EXPECT_EQ(seasons[1].lastSeasonRecievedGems, 0) << "paid once";
  EXPECT_EQ(gateway_->Inventory()->Gem, gems + seasons[0].lastSeasonRecievedGems);
  // The reward has to be in the stored inventory as well, not merely added to the local count.
  EXPECT_EQ(gateway_->Inventory()->Gem, StoredInventory().currencies["GE"]);

  // The same name returns to the same account, whose refresh now brings the attacker's battle as a
  // record seen from the defending side.
  SignInAs("defender");
  ASSERT_TRUE(Succeeds(
      [&](auto ok, auto fail) { Champion().RefreshChampionArena([ok](const auto&) { ok(); }, fail); }));
  ASSERT_FALSE(gateway_->ChampionArenaBattleRecord.empty());
  EXPECT_TRUE(gateway_->ChampionArenaBattleRecord.front().IsDefense);
}

TEST_F(ArenaTest, ABoughtOffCooldownRefreshesTheArenaAndThenTheGems) {
  SignInAs("defender");
  FieldStartingHeroes();
  const std::string defenderId = gateway_->user->BackendId;
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Arena().SetArenaDefenceSlotCharacters(ok, fail); }));
  SignInAs("attacker");
  FieldStartingHeroes();
  ASSERT_EQ(Started([&](auto ok, auto fail) { Arena().ReportArenaStart(defenderId, ok, fail); }), "");
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) {
    Arena().ReportArenaEnd(
        true, [ok](const auto&) { ok(); }, fail);
  }));
  // The battle has been ended, so the refusal is now for the cooldown and no longer for an
  // unfinished battle.
  EXPECT_EQ(Started([&](auto ok, auto fail) { Arena().ReportArenaStart(defenderId, ok, fail); }),
            "left_cooldown");

  const int gems = gateway_->Inventory()->Gem;
  ASSERT_TRUE(
      Succeeds([&](auto ok, auto fail) { Arena().ResetArenaCooldown([ok](const auto&) { ok(); }, fail); }));
  EXPECT_EQ(gateway_->Arena().CooldownLeft, 0);
  // The price is read from the refreshed model. The check for a price above zero keeps this
  // equation from holding for a reset that cost nothing.
  EXPECT_EQ(gateway_->Inventory()->Gem, gems - gateway_->Arena().ResetPriceCooldown);
  EXPECT_GT(gateway_->Arena().ResetPriceCooldown, 0);

  ASSERT_EQ(Started([&](auto ok, auto fail) { Arena().ReportArenaStart(defenderId, ok, fail); }), "");
  // A lost battle brings a cooldown as well, which gives the second reset something to buy.
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) {
    Arena().ReportArenaEnd(
        false, [ok](const auto&) { ok(); }, fail);
  }));
  // Set only after the end report, so that the failure strikes the inventory reload of the reset
  // below. The reset then reports failure although the cooldown has already gone.
  faults_.FailNext("inventory");
  EXPECT_FALSE(
      Succeeds([&](auto ok, auto fail) { Arena().ResetArenaCooldown([ok](const auto&) { ok(); }, fail); }));
  EXPECT_EQ(gateway_->Arena().CooldownLeft, 0) << "the refresh before the failed reload stays";
  EXPECT_FALSE(Succeeds([&](auto ok, auto fail) {
    Arena().ResetArenaDailyLimit([ok](const auto&) { ok(); }, fail);
  })) << "tries are left, so there is nothing to buy";
}

TEST_F(ArenaTest, ASearchThatFindsNobodyFailsOnceAndALateOneIsDropped) {
  SignInAs("alone");
  FieldStartingHeroes();
  const Search arena = Find([&](auto ok, auto fail) { Arena().GetArenaOppponentList(ok, fail); });
  EXPECT_TRUE(arena.offered.empty());
  // An empty board is reported through the failure callback, and exactly once, not by silence.
  EXPECT_EQ(arena.failures, 1);

  // Alone on the champion board, without a champion defence: the house account stands in.
  gateway_->user->ArenaChampionDefenceSlotInfo = {};
  const Search house = Find([&](auto ok, auto fail) { Champion().GetChampionArenaOppponentList(ok, fail); });
  EXPECT_EQ(house.offered, std::vector<int>{0});
  ASSERT_EQ(gateway_->ChampionArena().ArenaOpponentList.size(), 1u);
  EXPECT_EQ(gateway_->ChampionArena().ArenaOpponentList[0].NickName, "Default1234");
  EXPECT_TRUE(gateway_->recentMatchList.empty()) << "the stand-in is not a match from the board";

  // Holding the answers keeps both searches open at once. Find cannot be used for this, because it
  // drains before it returns.
  faults_.Hold(true);
  Search older;
  Champion().GetChampionArenaOppponentList([&](const int& index) { older.offered.push_back(index); },
                                           [&] { ++older.failures; });
  Search newer;
  Champion().GetChampionArenaOppponentList([&](const int& index) { newer.offered.push_back(index); },
                                           [&] { ++newer.failures; });
  faults_.ReleaseAll();
  faults_.Hold(false);
  Drain();
  Drain();
  // The newer search takes the place of the older one, whose callbacks must both stay silent:
  // neither an offer nor a failure may reach its caller.
  EXPECT_TRUE(older.offered.empty());
  EXPECT_EQ(older.failures, 0);
  EXPECT_EQ(newer.offered, std::vector<int>{0});
  // A late answer to the older search must not add its opponent to the list, which would then hold
  // two.
  EXPECT_EQ(gateway_->ChampionArena().ArenaOpponentList.size(), 1u);
}

TEST_F(ArenaTest, TheTowerIsClimbedOneFloorAtATime) {
  SignInAs("climber");
  FieldStartingHeroes();
  // No floor has been cleared yet, so only floor 1 may be started.
  EXPECT_EQ(Started([&](auto ok, auto fail) { gateway_->Tower().ReportTowerStart(2, ok, fail); }),
            "not_next_floor");
  EXPECT_EQ(Started([&](auto ok, auto fail) { gateway_->Tower().ReportTowerStart(1, ok, fail); }), "");
  const int gems = gateway_->Inventory()->Gem;
  std::optional<std::pair<int, int>> paid;
  gateway_->Tower().ReportTowerEnd(
      true,
      [&](const int& gem, const int& gold) {
        paid = {gem, gold};
      },
      nullptr);
  ASSERT_TRUE(Pump([&] { return paid.has_value(); }));
  // The first row of the reward table belongs to floor 1, the floor just cleared.
  const TowerRewardInfoModel& reward = gateway_->TowerBalanceInfo().RewardTable.front();
  EXPECT_EQ(*paid, std::make_pair(reward.Gem, reward.Gold));
  EXPECT_EQ(gateway_->Inventory()->Gem, gems + reward.Gem);
  EXPECT_EQ(gateway_->LastClearTowerFloor(), 1);
  // One start allows one end report; a second would otherwise pay the same floor twice.
  EXPECT_FALSE(Succeeds([&](auto ok, auto fail) {
    gateway_->Tower().ReportTowerEnd(
        true, [ok](const int&, const int&) { ok(); }, fail);
  })) << "the floor was already reported";

  // A new gateway has nothing cached, so the cleared floor it shows after logging in with the same
  // key must come from the backend.
  MakeGateway();
  gateway_->AuthKey = "climber";
  ASSERT_EQ(Login(), "");
  EXPECT_EQ(gateway_->LastClearTowerFloor(), 1);
}

// A world with its rivals, as a lone newcomer finds it.
class RivalsTest : public ArenaTest {
 protected:
  RivalsTest() {
    // The old backend is destroyed before the new one is built. With the assignment alone, the new
    // one would be constructed while the old one still existed.
    backend_.reset();
    backend_ = std::make_unique<backend::Backend>(folder_.Path() / "rivals.db",
                                                  backend::LoadTitle(AssetFolder() / "title"), clock_,
                                                  backend::PublisherSetup{}, true);
  }
};

TEST_F(RivalsTest, ANewcomerFindsOpponentsAndRankingsInEveryMode) {
  SignInAs("newcomer");
  FieldStartingHeroes();
  const Search arena = Find([&](auto ok, auto fail) { Arena().GetArenaOppponentList(ok, fail); });
  EXPECT_EQ(arena.offered, (std::vector<int>{0, 1, 2}));
  // Five candidates are drawn but only three are offered. The fixed sizes below rely on this
  // count, so a different one ends the test here.
  ASSERT_EQ(gateway_->recentMatchList.size(), 5u);
  // Teams arrive in the order sent: the 3rd, 4th and 5th arrivals each offer the strongest loaded one.
  const std::vector<std::string> candidates = gateway_->recentMatchList;
  // Entry k belongs to candidates[k]; each answer is awaited before the next request, which keeps
  // the two lists in step.
  std::vector<int> powers;
  for (const std::string& id : candidates) {
    std::optional<int> power;
    Arena().GetArenaDefenceSlotCharacters(
        id, 0,
        [&](const int&, const StoredTeam& team) {
          // The power is set only when the team has arrived, and zero is a valid sum, so a team
          // without heroes still ends the wait.
          power = 0;
          for (const CharacterPtr& hero : team.instanceList) *power += hero->CurrentPower(services_.balance);
        },
        nullptr);
    ASSERT_TRUE(Pump([&] { return power.has_value(); }));
    powers.push_back(*power);
  }
  std::vector<std::string> expected;
  std::vector<bool> listed(5, false);
  // With powers 10, 40, 20, 30 and 50, the third arrival offers index 1 (40), the fourth index 3
  // (30) and the fifth index 4 (50). Index 2 is passed over although it beats index 0.
  for (int arrived = 3; arrived <= 5; ++arrived) {
    int best = -1;
    for (int k = 0; k < arrived; ++k) {
      // The strict comparison leaves the earlier arrival in front when two powers are equal.
      if (!listed[k] && (best < 0 || powers[k] > powers[best])) best = k;
    }
    listed[best] = true;
    expected.push_back(candidates[best]);
  }
  std::vector<std::string> offered;
  for (const LeaderboardParticipantModel& opponent : gateway_->Arena().ArenaOpponentList)
    offered.push_back(opponent.BackendId);
  // The order is compared too, since the offers come one by one and are not sorted at the end.
  EXPECT_EQ(offered, expected);
  const Search champion =
      Find([&](auto ok, auto fail) { Champion().GetChampionArenaOppponentList(ok, fail); });
  EXPECT_EQ(champion.offered, (std::vector<int>{0, 1, 2}));
  for (const LeaderboardParticipantModel& opponent : gateway_->ChampionArena().ArenaOpponentList) {
    EXPECT_EQ(opponent.CharacterInstanceList.size(), 12u);
    EXPECT_GT(opponent.ScoreValue, 0);
  }

  RankingRequests& rankings = gateway_->Rankings();
  ASSERT_TRUE(
      Succeeds([&](auto ok, auto fail) { rankings.SetPlayerPowerRankingLeaderboardList(123, ok, fail); }));
  // Both rounds are sent before anything is drained, so each board has two answers on the way at
  // the same time.
  for (int twice = 0; twice < 2; ++twice) {
    rankings.GetArenaRankingLeaderboardList(nullptr, nullptr);
    rankings.GetPlayerPowerRankingLeaderboardList(nullptr, nullptr);
    rankings.GetChampionArenaRankingLeaderboardList(nullptr, nullptr);
  }
  Drain();
  const LeaderboardModel& boards = gateway_->Leaderboard();
  EXPECT_EQ(boards.ArenaRankingList.size(), 10u) << "two answers replace the list, never double it";
  EXPECT_EQ(boards.PlayerPowerRankingList.size(), 10u);
  EXPECT_EQ(boards.ChampionArenaRankingList.size(), 50u);
  EXPECT_EQ(boards.ArenaRankingList.front().Position, 1);
  EXPECT_GE(boards.ArenaRankingList.front().ScoreValue, boards.ArenaRankingList.back().ScoreValue);

  std::optional<std::pair<int, int>> mine;
  rankings.GetMyChampionArenaRanking(
      [&](const int& rank, const int& score) {
        mine = {rank, score};
      },
      nullptr);
  ASSERT_TRUE(Pump([&] { return mine.has_value(); }));
  // Yet to fight, the newcomer stands among the rivals of all three servers at the rating and place that
  // the champion arena shows them.
  ASSERT_TRUE(Succeeds(
      [&](auto ok, auto fail) { Champion().RefreshChampionArena([ok](const auto&) { ok(); }, fail); }));
  const ChampionArenaModel& standing = gateway_->ChampionArena();
  // The ranking board and the champion arena are asked separately and have to agree on place and
  // rating.
  EXPECT_EQ(*mine, std::make_pair(standing.Position, standing.EloRating));
  EXPECT_EQ(standing.EloRating, 1500);
  EXPECT_LT(standing.Position, 301);
  EXPECT_TRUE(Succeeds([&](auto ok, auto fail) { rankings.GetGuildArenaRankingLeaderboardList(ok, fail); }));
  ASSERT_FALSE(boards.GuildArenaRankingList.empty()) << "the rivals' guilds stand on the guild board";
  EXPECT_EQ(boards.GuildArenaRankingList.front().Position, 1);
  for (const LeaderboardParticipantModel& guild : boards.GuildArenaRankingList) {
    EXPECT_FALSE(guild.GuildName.empty());
    EXPECT_GT(guild.ScoreValue, 0);
  }
}

TEST_F(RivalsTest, ANewcomerFindsGuildsToJoinGuildsToFightABossAndMinersToAttack) {
  SignInAs("newcomer");
  FieldStartingHeroes();
  GuildRequests& guilds = gateway_->Guilds();
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { guilds.GetGuildRecommendation(ok, fail); }));
  // This is a copy, so the iterator found in it below stays valid whatever joining does to the
  // gateway's own list.
  const std::vector<RecommendationGuildModel> offered = gateway_->Guild()->RecommendGuildInfo.GuildList;
  ASSERT_GE(offered.size(), 3u);
  // Picks the first guild that is not private; the any_of check then makes sure that private ones
  // are offered as well.
  const auto open = std::ranges::find(offered, false, &RecommendationGuildModel::IsPrivate);
  ASSERT_NE(open, offered.end());
  EXPECT_TRUE(std::ranges::any_of(offered, &RecommendationGuildModel::IsPrivate));
  std::optional<std::string> joined;
  guilds.GuildJoin(
      open->GuildId, [&] { joined = ""; }, [&](const std::string& reason) { joined = reason; });
  ASSERT_TRUE(Pump([&] { return joined.has_value(); }));
  ASSERT_EQ(*joined, "");
  // More than one member means that the guild had members before the newcomer joined.
  EXPECT_GT(gateway_->Guild()->GuildMemberData.GuildMemberList.size(), 1u);
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { guilds.RefreshGuildMessage(ok, fail); }));
  EXPECT_FALSE(gateway_->Guild()->GuildMessageList.empty()) << "the guild's chat has its members' lines";

  // The guild battle has a team of its own, which FieldStartingHeroes does not fill.
  gateway_->user->ArenaGuildSlotInfo = gateway_->user->ArenaSlotInfo;
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) {
    gateway_->GuildBattles().RefreshGuildArena([ok](int, int, int, int) { ok(); }, fail);
  }));
  const Search rivals =
      Find([&](auto ok, auto fail) { gateway_->GuildBattles().GetGuildArenaOpponentList(ok, fail); });
  EXPECT_EQ(rivals.failures, 0);
  ASSERT_FALSE(rivals.offered.empty());
  for (const LeaderboardParticipantModel& opponent : gateway_->Guild()->ArenaOpponentList) {
    EXPECT_FALSE(opponent.GuildName.empty());
    EXPECT_EQ(opponent.CharacterInstanceList.size(), 4u);
  }
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { gateway_->GuildRaid().GetGuildRaidData(ok, fail); }));
  EXPECT_GT(gateway_->Guild()->GuildRaidData.BossMaxHP, 0);

  gateway_->user->MineSlot1Info = gateway_->user->ArenaSlotInfo;
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { gateway_->Mine().SetMineTeam(1, ok, fail); }));
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { gateway_->Mine().RefreshMine(true, ok, fail); }));
  // Requests number the mines from 1, while the list counts from 0, so mine 1 is MineList()[0].
  const Search miners = Find([&](auto ok, auto fail) { gateway_->Mine().GetMineOpponentList(1, ok, fail); });
  EXPECT_EQ(miners.failures, 0);
  ASSERT_FALSE(gateway_->MineList()[0].MineBattleOpponentList.empty()) << "rivals hold the second floor";
  for (const MineBattleOpponentModel& opponent : gateway_->MineList()[0].MineBattleOpponentList)
    EXPECT_EQ(opponent.Floor, 2);
}

}  // namespace
}  // namespace lumenfort
