/*
 * Follows guilds from founding to dissolution: joining openly or by application, handing over,
 * donating, chatting and being recommended. A guild is keyed by its master's id, so a change of
 * master changes the key that members and applicants hold. The first player founds through Found,
 * the other two join, apply or found their own, and Rows unpacks the lists in the answers. The
 * fixture shortens the limits on rejoining and donating, and the tests move the clock past them.
 */
#include "backend/progress_fixture.h"

namespace lumenfort::backend {
namespace {

// Three players of one world; the first founds the guilds.
class Guilds : public ProgressTest {
 protected:
  Guilds()
      : ProgressTest(1, [](Title& title) {
          // In seconds: the handover test advances the clock by exactly this much before the
          // player joins again.
          title.settings.GuildReJoinCoolTime = 600;
          // Counts donations in a day, not the gold given.
          title.settings.LimitGuildDonate = 1;
        }) {
    two_ = NewPlayer("player-two");
    three_ = NewPlayer("player-three");
    SetCurrency("GE", 5000);
    SetCurrency("GD", 5000);
  }
  Json Found(const std::string& name, bool isPrivate) {
    return Script(token_, "guildCreate", {{"guildName", name}, {"isPrivate", isPrivate}});
  }
  // The answer holds the list two layers deep: under key lies JSON text, and the object in that
  // text holds the list under field. It is returned by value, so a loop may run over the result
  // directly.
  static Json Rows(const Json& result, const std::string& key, const std::string& field) {
    return ParseJson(result[key].get<std::string>())[field];
  }

  std::string two_;
  std::string three_;
};

TEST_F(Guilds, AMasterHandsOverAndTheGuildMovesToTheNewMastersId) {
  const Json founded = Found("Lanterns", false);
  const std::string oldId = founded["guildId"];
  ASSERT_FALSE(oldId.empty()) << founded.dump();
  // Founding costs 500 gems: 5000 - 500 = 4500.
  EXPECT_EQ(founded["currentGemCount"], 4500);
  const Json joined = Script(two_, "guildJoin", {{"guildId", oldId}});
  ASSERT_EQ(joined["guildName"], "Lanterns") << joined.dump();
  EXPECT_EQ(Rows(joined, "memberList", "GuildMemberList").size(), 2u);
  EXPECT_EQ(Script(three_, "privateGuildJoin", {{"guildId", oldId}})["reasonOfError"], "guild_is_public");
  Script(token_, "guildPrivateSet", {{"isPrivate", true}});
  // A successful answer has no error field, and indexing the temporary Json by a missing key gives
  // null. The player is only an applicant now, not a member.
  EXPECT_EQ(Script(three_, "privateGuildJoin", {{"guildId", oldId}})["error"], nullptr);

  std::string newId;
  // The guild's id is also the founder's id in the member list, so of the two rows the one that
  // differs is the second player.
  for (const Json& row : Rows(joined, "memberList", "GuildMemberList"))
    if (row["Id"] != oldId) newId = row["Id"];
  EXPECT_EQ(Script(two_, "guildMasterTransfer", {{"newGuildMasterId", oldId}})["reasonOfError"],
            "not_master");
  EXPECT_EQ(Script(token_, "guildLeave")["reasonOfError"], "master_cannot_leave");
  EXPECT_EQ(Script(token_, "guildMasterTransfer", {{"newGuildMasterId", newId}})["guildId"], newId);

  // Members and the applicant follow the guild to its new key; the old master is a plain member.
  EXPECT_EQ(Script(token_, "getGuildDataAndReward")["guildId"], newId);
  // The application was made under the old id and must now name the new one, or the applicant
  // would point at a guild that no longer has that key.
  EXPECT_EQ(ParseJson(Script(three_, "getGuildRecommendation")["applyGuildList"].get<std::string>()),
            (Json{{"ApplyGuildList", {newId}}}));
  EXPECT_EQ(Script(token_, "getGuildApplicantList")["reasonOfError"], "not_master");
  EXPECT_EQ(Rows(Script(two_, "getGuildApplicantList"), "applicantList", "ApplicantList").size(), 1u);
  EXPECT_EQ(Script(token_, "guildLeave")["lastGuildLeaveTimeStamp"], clock_.Seconds());

  // The one who left waits before joining anew.
  EXPECT_EQ(Script(token_, "guildJoin", {{"guildId", newId}})["reasonOfError"], "rejoin_wait");
  // Waiting exactly the set 600 seconds is enough.
  clock_.Advance(600);
  // The guild has been private since before the handover, and a plain join is refused there, so
  // the new master opens it first.
  Script(two_, "guildPrivateSet", {{"isPrivate", false}});
  EXPECT_EQ(Script(token_, "guildJoin", {{"guildId", newId}})["guildId"], newId);
}

TEST_F(Guilds, NamesNoticesAndChatAreKeptAsWrittenWithinTheirLimits) {
  EXPECT_EQ(Found("ab", false)["reasonOfError"], "name_too_short");
  // The markup in the name shows that it is stored and returned unescaped.
  const std::string id = Found("<b>Lamp & Co</b>", true)["guildId"];
  EXPECT_EQ(Script(two_, "guildJoin", {{"guildId", id}})["reasonOfError"], "guild_is_private");
  EXPECT_TRUE(Script(token_, "getGuildDataAndReward")["isPrivate"]);
  EXPECT_EQ(Script(token_, "guildNoticeUpdate", {{"content", std::string(101, 'n')}})["error"], true);
  Script(token_, "guildNoticeUpdate", {{"content", "Raid at <8>"}});
  // A private guild is entered in three steps: the player applies, the master finds the id in the
  // applicant list, and the master accepts it. Only then can the player write in the chat.
  Script(two_, "privateGuildJoin", {{"guildId", id}});
  const std::string twoId =
      Rows(Script(token_, "getGuildApplicantList"), "applicantList", "ApplicantList")[0]["Id"];
  Script(token_, "guildApplicantAccept", {{"applicantId", twoId}});

  const Json data = Script(two_, "getGuildDataAndReward");
  EXPECT_EQ(data["guildName"], "<b>Lamp & Co</b>");
  EXPECT_EQ(data["notice"], "Raid at <8>");
  // Separates the chat from the member rows, which were read earlier; the check at the end
  // subtracts these 7 seconds to get back to that moment.
  clock_.Advance(7);
  Script(two_, "guildMessageAdd", {{"message", "hello \"all\""}});
  const Json chat = Script(token_, "guildMessageRefresh");
  const Json lines = ParseJson(chat["messageRecord"].get<std::string>());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["Message"], "hello \"all\"");
  EXPECT_EQ(lines[0]["Id"], twoId);
  // Chat lines are stamped in full seconds. The clock stands still between writing and reading, so
  // both stamps agree.
  EXPECT_EQ(lines[0]["TimeStamp"], chat["serverTimeStamp"]);
  // Member rows count hours since 1970.
  for (const Json& row : Rows(data, "memberList", "GuildMemberList"))
    EXPECT_EQ(row["LastTimeStamp"], (clock_.Seconds() - 7) / 3600);
}

TEST_F(Guilds, DonationsRaiseTheGuildAndCountAgainstTheDay) {
  Found("Lanterns", false);
  const Json donated = Script(token_, "guildDonate", {{"donateAmount", 1000}});
  // Gold turns into guild experience one for one.
  EXPECT_EQ(donated["guildExp"], 1000) << donated.dump();
  EXPECT_EQ(Currencies(token_)["GD"], 4000);
  EXPECT_EQ(Rows(Script(token_, "getGuildDataAndReward"), "memberList", "GuildMemberList")[0]["TotalDonate"],
            1000);
  // The player still has 4000 gold and offers only 10, so it is the number of donations that stops
  // this one.
  EXPECT_EQ(Script(token_, "guildDonate", {{"donateAmount", 10}})["reasonOfError"], "exceeded_daily_limit");
  clock_.Advance(86400);
  EXPECT_EQ(Script(token_, "guildDonate", {{"donateAmount", 10}})["guildExp"], 1010);
}

TEST_F(Guilds, AGuildHoldsFifteenMembers) {
  const std::string id = Found("Lanterns", false)["guildId"];
  // The founder is the first member, so 14 more make 15, and the next one is refused.
  for (int n = 0; n < 14; ++n)
    ASSERT_EQ(Script(NewPlayer("member-" + std::to_string(n)), "guildJoin", {{"guildId", id}})["guildId"],
              id);
  EXPECT_EQ(Script(two_, "guildJoin", {{"guildId", id}})["reasonOfError"], "guild_full");
  // The only guild is full, and full guilds are not recommended, so the list is empty.
  EXPECT_TRUE(Rows(Script(two_, "getGuildRecommendation"), "guildList", "GuildList").empty());
}

TEST_F(Guilds, ANameStaysTakenWhileItsGuildLastsAndOpenGuildsAreRecommendedFirst) {
  const std::string lanterns = Found("Lanterns", false)["guildId"];
  // Found acts for the first player only; this founds a guild for whichever player is given.
  const auto found = [&](const std::string& token, const std::string& name, bool isPrivate) {
    return Script(token, "guildCreate", {{"guildName", name}, {"isPrivate", isPrivate}});
  };
  EXPECT_EQ(found(two_, "Lanterns", true)["reasonOfError"], "name_taken");
  const std::string embers = found(two_, "Embers", true)["guildId"];
  const auto recommended = [&](const std::string& token) {
    std::vector<std::string> ids;
    for (const Json& row : Rows(Script(token, "getGuildRecommendation"), "guildList", "GuildList"))
      ids.push_back(row["GuildId"]);
    return ids;
  };
  // The order matters here: the open guild stands before the private one.
  EXPECT_EQ(recommended(three_), (std::vector<std::string>{lanterns, embers}));
  EXPECT_EQ(recommended(two_), (std::vector<std::string>{lanterns})) << "not the player's own guild";

  // A dissolved guild frees its name and leaves the recommendations.
  Script(token_, "guildDelete");
  EXPECT_EQ(recommended(three_), (std::vector<std::string>{embers}));
  const Json again = found(three_, "Lanterns", false);
  ASSERT_TRUE(again.contains("guildId")) << again.dump();
  // Two guilds exist now, but one is the player's own; the dissolved one, which had the same name,
  // does not come back.
  EXPECT_EQ(recommended(two_), (std::vector<std::string>{again["guildId"]}));
}

}  // namespace
}  // namespace lumenfort::backend
