// A newcomer to a world of rivals finds guilds, guild-battle opponents and a mine with full and open floors.
#include "backend/backend_fixture.h"
#include "base/installation.h"

namespace lumenfort::backend {
namespace {

class RivalGuilds : public BackendTest {
 protected:
  RivalGuilds() {
    backend_.reset();
    backend_ =
        std::make_unique<Backend>(File(), LoadTitle(AssetFolder() / "title"), clock_, PublisherSetup{}, true);
  }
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
  EXPECT_FALSE(guilds.front()["IsPrivate"].get<bool>());
  EXPECT_TRUE(guilds.back()["IsPrivate"].get<bool>());
  EXPECT_GT(guilds.front()["GuildMemberCount"].get<int>(), 1);
  const std::string open = guilds.front()["GuildId"];
  EXPECT_EQ(Script(token, "guildJoin", {{"guildId", open}})["guildId"], open);
  EXPECT_FALSE(ParseJson(Script(token, "guildMessageRefresh")["messageRecord"].get<std::string>()).empty());
  EXPECT_GE(Top(token, "arena_guild_player").size(), 3u);

  const std::vector<int> sizes = backend_->GetTitle().settings.MineSize;
  int topTeams = 0;
  for (const Json& entry : Top(token, "mine_floor_5")) topTeams += entry["value"].get<int>();
  EXPECT_EQ(topTeams, sizes[4]) << "the top floor is full";
  int secondTeams = 0;
  for (const Json& entry : Top(token, "mine_floor_2")) secondTeams += entry["value"].get<int>();
  EXPECT_GT(secondTeams, 0);
  EXPECT_LT(secondTeams, sizes[1]) << "the second floor has room";
}

}  // namespace
}  // namespace lumenfort::backend
