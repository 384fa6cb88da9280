/*
 * Takes a guild's raid boss through its stages and checks the limits on those who fight it. The
 * guild shares the boss's hit points, and refresh shows each member which chests are open, while a
 * separate script pays them out. Fight runs a battle from start to end with a team built by Team.
 * Heroes and battles are counted per day, whereas the boss's next tier waits for the following
 * week.
 */
#include "backend/progress_fixture.h"

namespace lumenfort::backend {
namespace {

// A guild of two fighting one boss; its hit points are small enough for a few battles.
class GuildRaid : public ProgressTest {
 protected:
  GuildRaid() {
    SetCurrency("GE", 5000);
    member_ = NewPlayer("player-two");
    guildId_ = Script(token_, "guildCreate", {{"guildName", "Lanterns"}, {"isPrivate", false}})["guildId"];
    Script(member_, "guildJoin", {{"guildId", guildId_}});
  }
  // Fills four slots from the list and leaves the rest as empty strings: one hero gives Slot1 its
  // id and Slot2 to Slot4 "". Names beyond the fourth are dropped. The slots travel as JSON text,
  // not as a nested object.
  static Json Team(const std::vector<std::string>& heroes) {
    Json slots = Json::object();
    for (std::size_t n = 0; n < 4; ++n)
      slots["Slot" + std::to_string(n + 1)] = n < heroes.size() ? heroes[n] : "";
    return {{"currentCharacterSlotInfo", DumpJson(slots)}, {"currentCharacterSlotSubStars", "[0,0,0,0]"}};
  }
  // The start checks heroes and limits, so its refusal is returned before an end is tried. The
  // season comes from a refresh in between, because the end must name it.
  Json Fight(const std::string& token, const std::vector<std::string>& heroes, std::int64_t damage) {
    Json started = Script(token, "guildRaidStart", Team(heroes));
    if (started.value("error", false)) return started;
    const std::int64_t season = Script(token, "guildRaidRefresh")["currentSeason"];
    return Script(token, "guildRaidEnd", {{"damage", damage}, {"season", season}});
  }

  std::string member_;
  std::string guildId_;
};

TEST_F(GuildRaid, TheBossPaysEveryMemberAChestAtThreeQuartersHalfAndTheKill) {
  const Json boss = Script(token_, "guildRaidRefresh");
  ASSERT_EQ(boss["bossTier"], 1) << boss.dump();
  const std::int64_t full = boss["bossMaxHP"];
  const std::int64_t token = boss["bossRewardToken"];
  const std::int64_t gold = boss["bossRewardGold"];
  EXPECT_EQ(boss["dailyLimitLeft"], 3);

  // Just short of the first stage pays nothing; crossing it and the second at once pays both.
  EXPECT_EQ(Fight(token_, {"character_001"}, full / 4 - 1), Json::object());
  EXPECT_EQ(Script(member_, "guildRaidRefresh")["lastBossRewardQuarterGold"], 0);
  // Together the two battles take half the hit points: with 1000, 249 + 251 = 500, which passes
  // both 750 and 500 left.
  Fight(member_, {"character_002"}, full / 4 + 1);
  Json seen = Script(member_, "guildRaidRefresh");
  EXPECT_EQ(seen["lastBossRewardQuarterGold"], gold / 10);
  EXPECT_EQ(seen["lastBossRewardHalfToken"], token / 5);
  EXPECT_EQ(ParseJson(seen["bossRaidRecord"].get<std::string>()).size(), 2u);
  EXPECT_EQ(ParseJson(seen["bossRaidRecord"].get<std::string>())[0]["TimeStamp"], clock_.Seconds() / 3600);

  // The damage exceeds what is left, and the hit points stop at 0 rather than go below. The
  // founder brings a hero not yet used today.
  Fight(token_, {"character_009"}, full);
  seen = Script(token_, "guildRaidRefresh");
  EXPECT_EQ(seen["bossHP"], 0);
  EXPECT_EQ(seen["lastBossRewardGold"], gold);
  const std::int64_t goldBefore = Currencies(token_)["GD"];
  const Json collected = Script(token_, "guildRaidReceiveRewards", Json::object());
  EXPECT_EQ(collected["lastBossRewardToken"], token) << collected.dump();
  // All three stages are paid in one call: with a gold reward of 1000, the kill gives 1000, the
  // first stage 100 and the second 200.
  EXPECT_EQ(Currencies(token_)["GD"], goldBefore + gold + gold / 10 + gold / 5);
  EXPECT_EQ(Script(token_, "guildRaidReceiveRewards", Json::object())["reasonOfError"], "no_reward");
  // The hero is new to this member, who has fought once today, so neither the hero rule nor the
  // daily limit can be the reason.
  EXPECT_EQ(Fight(member_, {"character_017"}, 1)["reasonOfError"], "boss_defeated");

  // The master's answer on the next tier is explicit, once per boss.
  EXPECT_EQ(Script(member_, "upgradeNextBossTier", {{"isAgree", true}})["reasonOfError"], "not_master");
  EXPECT_EQ(Script(token_, "upgradeNextBossTier", {{"isAgree", true}}), (Json{{"error", false}}));
  EXPECT_EQ(Script(token_, "guildRaidRefresh")["didAskUpgradeBossTier"], true);
  // Agreeing only records the answer; the higher tier appears with the new week.
  clock_.Advance(7 * 86400);
  EXPECT_EQ(Script(token_, "guildRaidRefresh")["bossTier"], 2);
}

TEST_F(GuildRaid, AMemberFightsThreeTimesADayEachHeroOnce) {
  EXPECT_EQ(Fight(token_, {"character_001", "character_002"}, 1), Json::object());
  EXPECT_EQ(Fight(token_, {"character_002"}, 1)["reasonOfError"], "character_already_used");
  EXPECT_EQ(ParseJson(Script(token_, "guildRaidRefresh")["usedCharacterIdList"].get<std::string>()),
            (Json{"character_001", "character_002"}));
  Fight(token_, {"character_009"}, 1);
  // Neither hero has fought today, and this is the third accepted battle, so 3 - 3 = 0 are left.
  Fight(token_, {"character_017"}, 1);
  EXPECT_EQ(Script(token_, "guildRaidRefresh")["dailyLimitLeft"], 0);
  clock_.Advance(86400);
  // The new day clears the used heroes along with the count, so the first hero may fight again.
  EXPECT_EQ(Fight(token_, {"character_001"}, 1), Json::object());
  // The Fight above has closed its battle, and every end needs a start of its own.
  EXPECT_EQ(Script(token_, "guildRaidEnd", {{"damage", 1}, {"season", 0}})["reasonOfError"],
            "no_battle_started");
}

}  // namespace
}  // namespace lumenfort::backend
