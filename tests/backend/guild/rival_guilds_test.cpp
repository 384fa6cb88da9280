// A newcomer to a world of rivals finds guilds, guild-battle opponents and a mine with full and open floors.
#include <algorithm>

#include "backend/backend_fixture.h"
#include "backend/guild/guild_store.h"
#include "base/installation.h"

namespace lumenfort::backend {
namespace {

// Replaces the backend that the base fixture made with one that uses the title from the asset
// folder, on the same file and clock. The tests then look at the seeded guilds through the scripts
// a player's game would call. Many scripts return lists as JSON text inside the JSON answer, hence
// the second ParseJson around them.
class RivalGuilds : public BackendTest {
 protected:
  RivalGuilds() {
    // make_unique builds the new backend before the assignment destroys the old one, so without
    // this reset two backends would have the file open at once.
    backend_.reset();
    backend_ =
        std::make_unique<Backend>(File(), LoadTitle(AssetFolder() / "title"), clock_, PublisherSetup{}, true);
  }
  // Asks for the first 100 entries only, so a sum over the result covers a whole leaderboard just
  // while it has no more entries than that.
  Json Top(const std::string& token, const std::string& statistic) {
    return Call("/leaderboard", Json{{"statistic", statistic}, {"start", 0}, {"count", 100}}, token)
        .body["entries"];
  }
};

TEST_F(RivalGuilds, ALoneNewcomerFindsOpenAndPrivateGuildsAndAMineWithRoom) {
  const std::string token = NewPlayer();
  const Json guilds =
      ParseJson(Script(token, "getGuildRecommendation")["guildList"].get<std::string>())["GuildList"];
  ASSERT_GE(guilds.size(), 3u);
  // The list starts with an open guild and ends with a private one; the other tests rely on this
  // when they join the front guild without applying.
  EXPECT_FALSE(guilds.front()["IsPrivate"].get<bool>());
  EXPECT_TRUE(guilds.back()["IsPrivate"].get<bool>());
  EXPECT_GT(guilds.front()["GuildMemberCount"].get<int>(), 1);
  for (const Json& guild : guilds)
    EXPECT_GE(guild["GuildRanking"].get<int>(), 0) << "seeded guilds are ranked";
  const std::string open = guilds.front()["GuildId"];
  EXPECT_EQ(Script(token, "guildJoin", {{"guildId", open}})["guildId"], open);
  EXPECT_FALSE(ParseJson(Script(token, "guildMessageRefresh")["messageRecord"].get<std::string>()).empty());
  EXPECT_GE(Top(token, "arena_guild_player").size(), 3u);

  // MineSize counts floors from zero, so floor 5 is sizes[4] and floor 2 is sizes[1]. Each
  // leaderboard entry holds one participant's number of teams, and the sum is the floor's
  // occupancy.
  const std::vector<int> sizes = backend_->GetTitle().settings.MineSize;
  int topTeams = 0;
  for (const Json& entry : Top(token, "mine_floor_5")) topTeams += entry["value"].get<int>();
  EXPECT_EQ(topTeams, sizes[4]) << "the top floor is full";
  int secondTeams = 0;
  for (const Json& entry : Top(token, "mine_floor_2")) secondTeams += entry["value"].get<int>();
  EXPECT_GT(secondTeams, 0);
  EXPECT_LT(secondTeams, sizes[1]) << "the second floor has room";
}

TEST_F(RivalGuilds, ANewcomerOnEveryServerFindsGuildBattleOpponentsInGuilds) {
  const std::string token = NewPlayer();
  for (const std::string serverId : {"02", "03"}) {
    ASSERT_EQ(Script(token, "updateVirtualServer", {{"serverId", serverId}})["serverId"], serverId);
    // The other servers have their own leaderboards, named with the server id as a suffix, such as
    // arena_guild_player_02.
    const Json entries = Top(token, "arena_guild_player_" + serverId);
    // An assertion rather than an expectation, because an empty list would let the loop below pass
    // without checking an opponent.
    ASSERT_GE(entries.size(), 3u) << serverId;
    for (const Json& entry : entries) {
      const Json team = Script(token, "getGuildArenaTeam", {{"opponentId", entry["playerId"]}});
      // The default of an empty string makes a team without a guildName fail in the same way as
      // one whose name is empty.
      EXPECT_FALSE(team.value("guildName", "").empty()) << serverId;
    }
  }
}

TEST_F(RivalGuilds, TheRivalsInAGuildTalkAsTimeGoesByAndOnlyOnceForEachHour) {
  const std::string token = NewPlayer();
  const Json guilds =
      ParseJson(Script(token, "getGuildRecommendation")["guildList"].get<std::string>())["GuildList"];
  const std::string open = guilds.front()["GuildId"];
  ASSERT_EQ(Script(token, "guildJoin", {{"guildId", open}})["guildId"], open);
  const auto chat = [&] {
    return ParseJson(Script(token, "guildMessageRefresh")["messageRecord"].get<std::string>());
  };
  // Counts the lines present on joining, so that the loop below can start at this index and look
  // only at the lines added since.
  const std::size_t seeded = chat().size();
  const std::int64_t joined = clock_.Seconds();

  clock_.Advance(24 * 3600);
  const Json lines = chat();
  ASSERT_GT(lines.size(), seeded) << "a day brings some lines";
  EXPECT_LE(lines.size(), seeded + 24) << "at most one an hour";
  const Json members =
      ParseJson(Script(token, "getGuildDataAndReward")["memberList"].get<std::string>())["GuildMemberList"];
  // New lines come after the seeded ones. Each must be signed by a current member and stamped in
  // seconds, later than the joining and no later than now.
  for (std::size_t n = seeded; n < lines.size(); ++n) {
    EXPECT_TRUE(std::ranges::any_of(members, [&](const Json& row) { return row["Id"] == lines[n]["Id"]; }));
    EXPECT_GT(lines[n]["TimeStamp"].get<std::int64_t>(), joined);
    EXPECT_LE(lines[n]["TimeStamp"].get<std::int64_t>(), clock_.Seconds());
  }
  EXPECT_EQ(chat(), lines) << "the same hours are lived once";

  // Two years away still end in a bounded chat.
  clock_.Advance(2 * 365 * 24 * 3600);
  // Two years are 17520 hours, so at up to a line an hour the chat would grow far past 50 without
  // a limit.
  EXPECT_LE(chat().size(), 50u);
}

TEST_F(RivalGuilds, AfterAnyAbsenceEveryRivalMemberWasSeenWithinTheLastDay) {
  const std::string token = NewPlayer();
  const Json guilds =
      ParseJson(Script(token, "getGuildRecommendation")["guildList"].get<std::string>())["GuildList"];
  const std::string open = guilds.front()["GuildId"];
  ASSERT_EQ(Script(token, "guildJoin", {{"guildId", open}})["guildId"], open);
  const auto members = [&] {
    return ParseJson(
        Script(token, "getGuildDataAndReward")["memberList"].get<std::string>())["GuildMemberList"];
  };
  // More than two rows means that at least two rivals stand beside the player, so the checks below
  // do not pass on the player's row alone.
  ASSERT_GT(members().size(), 2u);
  // Five weeks away, then a day looked in on every four hours: every rival was about within the last whole
  // day gone by.
  clock_.Advance(35 * 24 * 3600);
  for (int hour = 0; hour <= 24; hour += 4, clock_.Advance(4 * 3600)) {
    // LastTimeStamp counts whole hours, not seconds as the chat's stamps do, so the clock is
    // brought to the same unit before comparing.
    const std::int64_t now = clock_.Seconds() / 3600;
    for (const Json& row : members()) {
      const std::int64_t seen = row["LastTimeStamp"].get<std::int64_t>();
      EXPECT_LE(seen, now) << row["Id"];
      EXPECT_GE(seen, now - 24) << row["Id"] << " at hour " << hour;
    }
  }
}

TEST_F(RivalGuilds, RivalsWithoutAGuildAskToJoinAPlayersPrivateGuildAsHoursGoBy) {
  const std::string token = NewPlayer();
  // The temporary connection closes at the end of this statement, so it is gone before guildCreate
  // needs the file.
  SQLite::Database(File().string(), SQLite::OPEN_READWRITE)
      .exec("UPDATE currencies SET amount = 5000 WHERE code = 'GE'");
  ASSERT_FALSE(
      Script(token, "guildCreate", {{"guildName", "Quiet Lanterns"}, {"isPrivate", true}}).contains("error"));
  const auto applicants = [&] {
    return ParseJson(
        Script(token, "getGuildApplicantList")["applicantList"].get<std::string>())["ApplicantList"];
  };
  EXPECT_TRUE(applicants().empty()) << "nobody asks within the founding hour";
  clock_.Advance(2 * 3600);
  const Json two = applicants();
  // Must stop the test on failure, since two[0] is read further down.
  ASSERT_EQ(two.size(), 2u) << "one an hour";
  EXPECT_EQ(applicants(), two) << "the same hours bring no one else";
  clock_.Advance(24 * 3600);
  // 26 hours have passed since the founding, yet the queue stops at three instead of growing by
  // one an hour.
  EXPECT_EQ(applicants().size(), 3u) << "a few wait at most";

  // The master takes one in; the rival's own applications are gone with it.
  const std::string taken = two[0]["Id"];
  const Json members = ParseJson(Script(token, "guildApplicantAccept", {{"applicantId", taken}})["memberList"]
                                     .get<std::string>())["GuildMemberList"];
  EXPECT_TRUE(std::ranges::any_of(members, [&](const Json& row) { return row["Id"] == taken; }));

  // An open guild takes no applications.
  Script(token, "guildPrivateSet", {{"isPrivate", false}});
  // One of the three was taken in, so the queue is below its limit of three, and it is the open
  // guild that keeps new applicants away.
  const std::size_t waiting = applicants().size();
  clock_.Advance(5 * 3600);
  EXPECT_EQ(applicants().size(), waiting);
}

// Follows applications to private guilds through each outcome: withdrawn from the guild's record,
// turned down by a full guild and accepted by one with room. The answer comes once an hour has
// passed since the asking, and asked() shows whether an application is still pending.
TEST_F(RivalGuilds, ARivalMasterTakesAnApplicantInAtTheNextHourUnlessTheGuildIsFull) {
  NewPlayer();
  // Signs in again to the same account, because this answer carries the player id as well as a
  // token.
  const Json signedIn = Call("/login", {{"customId", "player-one"}}, "").body;
  const std::string token = signedIn["sessionToken"];
  const std::string playerId = signedIn["playerId"];
  const Json ranks = Script(token, "getGuildArenaRank");
  const Json entries = ParseJson(ranks["guildRankList"].get<std::string>());
  const Json names = ParseJson(ranks["guildNameList"].get<std::string>());
  // The rank list and the name list run in parallel, so a name's position gives the entry with its
  // id. A missing name is reported with ADD_FAILURE, since the fatal assertions cannot be used in
  // a function that returns a value; the test then goes on with an empty id.
  const auto idOf = [&](const std::string& name) {
    for (std::size_t at = 0; at < names.size(); ++at)
      if (names[at] == name) return entries[at]["playerId"].get<std::string>();
    ADD_FAILURE() << name << " is not ranked";
    return std::string();
  };
  // The outcomes below depend on the seeded guilds: this one has a free place and the next has
  // none.
  const std::string roomy = idOf("Silver Oath");
  const std::string full = idOf("Night Crowns");
  const auto asked = [&] {
    return ParseJson(
        Script(token, "getGuildRecommendation")["applyGuildList"].get<std::string>())["ApplyGuildList"];
  };

  // An open guild is joined, not applied to.
  EXPECT_EQ(Script(token, "privateGuildJoin", {{"guildId", idOf("Dusk Wardens")}})["reasonOfError"],
            "guild_is_public");
  EXPECT_EQ(asked(), Json::array());

  // An application that the guild no longer holds is dropped, never answered with a place.
  ASSERT_EQ(Script(token, "privateGuildJoin", {{"guildId", roomy}})["error"], nullptr);
  {
    SQLite::Database raw(File().string(), SQLite::OPEN_READWRITE);
    GuildStore store(raw);
    Json guild = store.Find(roomy).value();
    // Changes only the local copy of the guild; Save writes it back. The player's own side is left
    // as it was, so the two disagree until the hour passes.
    WithdrawApplication(guild, playerId);
    store.Save(roomy, guild);
  }
  clock_.Advance(3600);
  EXPECT_EQ(asked(), Json::array());
  EXPECT_EQ(Script(token, "getGuildRecommendation")["myGuildId"], "");

  // A full guild turns the application down once its master has looked in.
  ASSERT_EQ(Script(token, "privateGuildJoin", {{"guildId", full}})["error"], nullptr);
  EXPECT_EQ(asked(), Json::array({full})) << "nobody answers within the hour of asking";
  clock_.Advance(3600);
  EXPECT_EQ(asked(), Json::array());

  // One with room takes the player in, and the game's next look finds the guild.
  ASSERT_EQ(Script(token, "privateGuildJoin", {{"guildId", roomy}})["error"], nullptr);
  // Still without a guild right after asking; only the hour that follows brings the place.
  EXPECT_EQ(Script(token, "getGuildRecommendation")["myGuildId"], "");
  clock_.Advance(3600);
  EXPECT_EQ(Script(token, "getGuildRecommendation")["myGuildId"], roomy);
  const Json data = Script(token, "getGuildDataAndReward");
  EXPECT_EQ(data["guildId"], roomy);
  const Json members = ParseJson(data["memberList"].get<std::string>())["GuildMemberList"];
  EXPECT_TRUE(std::ranges::any_of(members, [&](const Json& row) { return row["Id"] == playerId; }));
  EXPECT_EQ(asked(), Json::array());
  const Json login = Call("/login", {{"customId", "player-one"}}, "").body;
  // The membership must also reach the player's read-only data, which the game receives at login.
  EXPECT_EQ(login["payload"]["readOnlyData"]["guild_id"], roomy);
}

// The player never strikes in this test, so every loss of bossHP comes from the rivals, and the
// reward at the end shows that members share it without a hit of their own.
TEST_F(RivalGuilds, TheRivalsOfAGuildStrikeItsBossAndEveryMemberSharesTheChests) {
  // Early in a raid's week, so that the same boss stands throughout.
  constexpr std::int64_t kWeek = 7 * 24 * 3600;
  // Moves to one hour into the next week: at 100000 seconds into a week it advances 604800 -
  // 100000 + 3600 = 508400. The later steps of 12 hours and 6 days end at hour 157 of 168, still
  // within the same week.
  clock_.Advance(static_cast<double>(kWeek - static_cast<std::int64_t>(clock_.Seconds()) % kWeek + 3600));
  const std::string token = NewPlayer();
  const Json guilds =
      ParseJson(Script(token, "getGuildRecommendation")["guildList"].get<std::string>())["GuildList"];
  ASSERT_EQ(Script(token, "guildJoin", {{"guildId", guilds.front()["GuildId"]}})["error"], nullptr);
  const Json fresh = Script(token, "guildRaidRefresh");
  EXPECT_EQ(fresh["bossHP"], fresh["bossMaxHP"]) << "no hits before the player came";

  clock_.Advance(12 * 3600);
  const Json later = Script(token, "guildRaidRefresh");
  EXPECT_LT(later["bossHP"].get<std::int64_t>(), fresh["bossHP"].get<std::int64_t>());
  // However many they are, the rivals leave most of the boss to the players in its first half day.
  EXPECT_GT(later["bossHP"].get<std::int64_t>(), later["bossMaxHP"].get<std::int64_t>() / 2);
  const Json strikes = ParseJson(later["bossRaidRecord"].get<std::string>());
  EXPECT_FALSE(strikes.empty());
  // The member list shows each striker as seen no earlier than their strike.
  const Json members =
      ParseJson(Script(token, "getGuildDataAndReward")["memberList"].get<std::string>())["GuildMemberList"];
  for (const Json& strike : strikes) {
    // Strikes are matched to members by name. The assertion that follows has to come before the
    // dereference, as a striker missing from the list would give the end iterator.
    const auto striker =
        std::ranges::find_if(members, [&](const Json& row) { return row["Name"] == strike["Name"]; });
    ASSERT_NE(striker, members.end()) << strike["Name"];
    // Both stamps count hours, so they compare directly.
    EXPECT_GE((*striker)["LastTimeStamp"].get<std::int64_t>(), strike["TimeStamp"].get<std::int64_t>());
  }
  EXPECT_EQ(Script(token, "guildRaidRefresh")["bossHP"], later["bossHP"]) << "each hour is lived once";

  clock_.Advance(6 * 24 * 3600);
  // After six more days of hourly strikes the boss is down to exactly 0, and the same answer
  // carries the reward for the kill.
  const Json fallen = Script(token, "guildRaidRefresh");
  EXPECT_EQ(fallen["bossHP"], 0);
  EXPECT_GT(fallen["lastBossRewardToken"].get<int>(), 0) << "the kill's chest waits for the player too";
  EXPECT_GT(fallen["lastBossRewardQuarterGold"].get<int>(), 0);
}

}  // namespace
}  // namespace lumenfort::backend
