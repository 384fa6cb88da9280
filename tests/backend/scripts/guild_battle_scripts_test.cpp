/*
 * Plays a guild's weekly battle through backend scripts, on a clock that the tests move by hand.
 * The fixture founds a guild of two, Fight runs one whole battle for either member, and Rows
 * unpacks the lists that come back as text. Damage from both members adds up to one guild score,
 * which the ranking reads; once the week has ended, a refresh pays those who were members then.
 * Positions count from 0, and -1 stands for a guild or player without a place.
 */
#include "backend/progress_fixture.h"

namespace lumenfort::backend {
namespace {

constexpr std::int64_t kWeek = 7 * 86400;

// A guild of two in a world with rivals' guilds, whose weekly battle score beats them all.
class GuildBattle : public ProgressTest {
 protected:
  GuildBattle() {
    // The replacement comes before the currency, player and guild calls below, so that these act
    // on the world with rivals.
    backend_ = std::make_unique<Backend>(File(), title_, clock_, Random(seed_), PublisherSetup{}, true);
    SetCurrency("GE", 5000);
    member_ = NewPlayer("player-two");
    guildId_ = Script(token_, "guildCreate", {{"guildName", "Lanterns"}, {"isPrivate", false}})["guildId"];
    Script(member_, "guildJoin", {{"guildId", guildId_}});
  }
  // Runs start, refresh and end in the order the scripts need, and takes the season for the end
  // from the refresh. A refused start is returned as it is, so a caller can read its reason; a
  // finished battle answers with an empty object. The refresh also pays a reward that is still
  // due, so a Fight just after a week ends would collect it.
  Json Fight(const std::string& token, std::int64_t damage) {
    const Json team = {
        {"currentCharacterSlotInfo", R"({"Slot1":"character_001","Slot2":"","Slot3":"","Slot4":""})"},
        {"currentCharacterSlotSubStars", "[0,0,0,0]"}};
    Json started = Script(token, "guildArenaStart", team);
    if (started.value("error", false)) return started;
    const std::int64_t season = Script(token, "guildArenaRefresh")["currentSeason"];
    return Script(token, "guildArenaEnd", {{"damage", damage}, {"season", season}});
  }
  // The lists arrive as JSON text inside a string, hence the second parse. The key must be
  // present, since a const Json cannot be indexed by a missing one.
  static Json Rows(const Json& rank, const char* key) { return ParseJson(rank[key].get<std::string>()); }
  std::int64_t Gems(const std::string& token) { return Currencies(token)["GE"]; }

  std::string member_;
  std::string guildId_;
};

TEST_F(GuildBattle, TheRankingReadsTheGuildsBoardWithTheirNamesAndTheOwnGuild) {
  const Json before = Script(token_, "getGuildArenaRank");
  EXPECT_EQ(before["myGuildRank"], -1) << "no battle yet";
  EXPECT_EQ(before["myGuildName"], "Lanterns");
  const Json rivals = Rows(before, "guildRankList");
  ASSERT_FALSE(rivals.empty()) << "a lone guild still sees the rivals' guilds";
  // Names and ranks are parallel lists: entry n of one belongs to entry n of the other.
  EXPECT_EQ(Rows(before, "guildNameList").size(), rivals.size());
  EXPECT_EQ(rivals[0]["position"], 0);

  ASSERT_EQ(Fight(token_, 1'000'000), Json::object());
  // The guild's score is the sum over its members: 1,000,000 + 500,000 = 1,500,000.
  Fight(member_, 500'000);
  const Json after = Script(member_, "getGuildArenaRank");
  EXPECT_EQ(after["myGuildRank"], 0);
  EXPECT_EQ(after["myGuildScore"], 1'500'000);
  // On this board the playerId field holds the guild's id.
  EXPECT_EQ(Rows(after, "guildRankList")[0]["playerId"], guildId_);
  EXPECT_EQ(Rows(after, "guildRankList")[0]["value"], 1'500'000);
  EXPECT_EQ(Rows(after, "guildNameList")[0], "Lanterns");

  const std::string loner = NewPlayer("player-three");
  const Json alone = Script(loner, "getGuildArenaRank");
  EXPECT_FALSE(alone.contains("myGuildId")) << "a player without a guild has no own line";
  EXPECT_EQ(alone["myGuildRank"], -1);
  EXPECT_EQ(Rows(alone, "guildRankList").size(), Rows(after, "guildRankList").size());
}

TEST_F(GuildBattle, EachMemberCollectsLastWeeksRewardOnceAndTheWeekStartsAfresh) {
  ASSERT_EQ(Fight(token_, 1'000'000), Json::object());
  const Json quiet = Script(token_, "guildArenaRefresh");
  EXPECT_EQ(quiet["lastWeekRewardGem"], 0) << "no week has ended";
  EXPECT_FALSE(quiet.contains("lastWeekPosition"));

  // A full week crosses exactly one week's end, on whatever weekday the clock started.
  clock_.Advance(kWeek);
  const std::string newcomer = NewPlayer("player-three");
  // Read before the refresh, because the refresh itself pays the gems.
  const std::int64_t gems = Gems(token_);
  const Json paid = Script(token_, "guildArenaRefresh");
  EXPECT_EQ(paid["lastWeekPosition"], 0) << paid.dump();
  EXPECT_EQ(paid["lastWeekScore"], 1'000'000);
  EXPECT_GT(paid["lastWeekRewardGem"].get<int>(), 0);
  EXPECT_GT(paid["lastWeekRewardToken"].get<int>(), 0);
  EXPECT_EQ(Gems(token_), gems + paid["lastWeekRewardGem"].get<int>());
  EXPECT_EQ(paid["guildScore"], 0) << "the new week starts from nothing";
  EXPECT_EQ(paid["guildPosition"], -1);
  EXPECT_EQ(Script(token_, "guildArenaRefresh")["lastWeekRewardGem"], 0) << "paid once";

  // The member who did not fight shares the guild's reward, by either refresh, once.
  const Json shared = Script(member_, "getGuildDataAndReward");
  // The reward is not divided: the member who never fought gets the same gems as the one who did.
  EXPECT_EQ(shared["lastWeekRewardGem"], paid["lastWeekRewardGem"]);
  EXPECT_EQ(Script(member_, "guildArenaRefresh")["lastWeekRewardGem"], 0);

  // One who joins after the week ended had no part in it.
  Script(newcomer, "guildJoin", {{"guildId", guildId_}});
  EXPECT_EQ(Script(newcomer, "guildArenaRefresh")["lastWeekRewardGem"], 0);

  // The rivals' guilds fight the new week at once, so the board is never empty.
  EXPECT_FALSE(Rows(Script(token_, "getGuildArenaRank"), "guildRankList").empty());
  EXPECT_FALSE(Call("/leaderboard/around", R"({"statistic": "arena_guild_player", "count": 75})", token_)
                   .body["entries"]
                   .empty());
}

}  // namespace
}  // namespace lumenfort::backend
