/*
 * Plays the guild, guild raid, guild battle and mine requests through the real gateway, with
 * several accounts taking turns on one embedded backend. Signing in as another account replaces
 * the gateway, so its models start afresh while the backend keeps the guilds, scores and mine
 * teams; ids needed across accounts are saved as strings first. Requests change the gateway's
 * models, which the tests then read, in places comparing them with the balance stored in the
 * backend. Gems are written straight into the backend's database. One test uses canned answers
 * instead, to show what an incomplete answer leaves behind.
 */
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "net/gateway/gateway_fixture.h"
#include "net/gateway/guild_battle_requests.h"
#include "net/gateway/guild_raid_requests.h"
#include "net/gateway/guild_requests.h"
#include "net/gateway/mine_requests.h"

namespace lumenfort {
namespace {

// Turns callback requests into plain return values and reaches the models through the current
// gateway.
class GuildTest : public GatewayTest {
 protected:
  // Waits for the outcome but does not drain, so requests that a callback sets off may still be on
  // their way when this returns.
  bool Succeeds(const std::function<void(Reply<>, Reply<>)>& request) {
    std::optional<bool> outcome;
    request([&] { outcome = true; }, [&] { outcome = false; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    return outcome.value_or(false);
  }
  // For requests whose failure carries a reason, which includes the starts of raids and battles as
  // well as joining. Success gives "", and a request never answered gives "no answer".
  std::string Joined(const std::function<void(Reply<>, Reply<std::string>)>& request) {
    std::optional<std::string> outcome;
    request([&] { outcome = ""; }, [&](const std::string& reason) { outcome = reason; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    return outcome.value_or("no answer");
  }
  // Every account can pay for a founding.
  void GiveGems() {
    // A second connection to the file the backend uses, closed at the end of this function. Only
    // accounts that have signed in before have a row to be paid.
    SQLite::Database raw((folder_.Path() / "world.db").string(), SQLite::OPEN_READWRITE);
    // Sets the balance to 5000 rather than adding to it, so calling it twice is harmless. SQLite
    // needs the "WHERE true" here: without it, the ON after a SELECT would be read as a join
    // condition.
    raw.exec(
        "INSERT INTO currencies SELECT player_id, 'GE', 5000 FROM accounts WHERE true "
        "ON CONFLICT(player_id, code) DO UPDATE SET amount = excluded.amount");
  }
  GuildRequests& Guilds() { return gateway_->Guilds(); }
  // Do not keep this reference across SignInAs(), which destroys the gateway behind it.
  GuildModel& Guild() { return *gateway_->guild; }
};

TEST_F(GuildTest, TwoPlayersFoundJoinHandOverChatAndLeave) {
  // The member signs in first only to have an account and an id that the founder can use later.
  SignInAs("member");
  const std::string memberId = gateway_->user->BackendId;
  SignInAs("founder");
  GiveGems();
  // The gems were written behind the gateway's back; signing in again makes a new gateway read
  // them.
  SignInAs("founder");
  const std::string founderId = gateway_->user->BackendId;
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().GuildCreate("Lanterns", true, ok, fail); }));
  // A guild's id is the backend id of its master, which matters again when the guild is handed
  // over.
  EXPECT_EQ(Guild().GuildId, founderId);
  EXPECT_TRUE(Guild().IsPrivate);
  EXPECT_EQ(Guild().GuildMasterId, founderId);

  SignInAs("member");
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().GetGuildRecommendation(ok, fail); }));
  // A private guild is still recommended; being private only changes how one gets in.
  ASSERT_EQ(Guild().RecommendGuildInfo.GuildList.size(), 1u);
  EXPECT_EQ(Joined([&](auto ok, auto fail) { Guilds().GuildJoin(founderId, ok, fail); }), "guild_is_private");
  // For a private guild this is an application: success puts the guild on the list of those
  // applied to, and membership waits for the master to accept.
  EXPECT_EQ(Joined([&](auto ok, auto fail) { Guilds().PrivateGuildJoin(founderId, ok, fail); }), "");
  EXPECT_EQ(Guild().ApplyGuildInfo.ApplyGuildList, std::vector<std::string>{founderId});

  SignInAs("founder");
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().GetGuildApplicantList(ok, fail); }));
  // The count is stored as a preference, which the test services keep as text.
  EXPECT_EQ(services_.preferences["applicant_list_count"], "1");
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().GuildApplicantAccept(memberId, ok, fail); }));
  EXPECT_EQ(Guild().GuildMemberData.GuildMemberList.size(), 2u);
  // The angle brackets check that a message comes back unchanged when the other player reads it.
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().AddGuildMessage("hi <all>", ok, fail); }));
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().GuildMasterTransfer(memberId, ok, fail); }));
  // Handing over renames the guild: its id becomes the new master's. An id saved before this
  // point, such as founderId, no longer names the guild.
  EXPECT_EQ(Guild().GuildId, memberId);
  EXPECT_EQ(Guild().GuildMasterId, memberId);

  SignInAs("member");
  std::optional<int> position;
  // Here the position only signals that the answer has come; the model is what gets checked.
  Guilds().GetGuildData([&](int p, int, int, int) { position = p; }, nullptr);
  ASSERT_TRUE(Pump([&] { return position.has_value(); }));
  EXPECT_EQ(Guild().GuildMasterId, gateway_->user->BackendId);
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().RefreshGuildMessage(ok, fail); }));
  ASSERT_EQ(Guild().GuildMessageList.size(), 1u);
  EXPECT_EQ(Guild().GuildMessageList[0].Message, "hi <all>");
  // The author stays the founder although the guild now carries the member's id.
  EXPECT_EQ(Guild().GuildMessageList[0].Id, founderId);
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().AddGuildMessage("hello", ok, fail); }));
  EXPECT_EQ(Guild().GuildMessageList.size(), 2u);
  // The master cannot leave while another member remains. The founder, now an ordinary member,
  // can.
  EXPECT_FALSE(Succeeds([&](auto ok, auto fail) { Guilds().LeaveGuild(ok, fail); }));

  SignInAs("founder");
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().LeaveGuild(ok, fail); }));
  EXPECT_EQ(Guild().GuildId, "");
  // Leaving clears the guild and notes the time of leaving.
  EXPECT_GT(Guild().LastLeaveGuildTimeStamp, 0);
}

TEST_F(GuildTest, AnAnswerWithoutARequiredKeyFailsAndKeepsWhatCameBefore) {
  SignInAs("founder");
  // The lists arrive as JSON text inside the JSON answer, hence the escaped quotes. This answer
  // has the applicants but no member list.
  CannedScript("guildApplicantAccept", R"({"applicantList": "{\"ApplicantList\": [{\"Id\": \"a\"}]}"})");
  EXPECT_FALSE(Succeeds([&](auto ok, auto fail) { Guilds().GuildApplicantAccept("a", ok, fail); }));
  // Keys are applied as they are read, so the applicants and their count stay even though the
  // request then fails.
  EXPECT_EQ(Guild().ApplicantData.ApplicantList.size(), 1u);
  EXPECT_EQ(services_.preferences["applicant_list_count"], "1");

  // The guild's name is missing here. A failure with no reason given by the script is reported as
  // "unknown".
  CannedScript("guildJoin", R"({"guildId": "g", "memberList": "{}"})");
  EXPECT_EQ(Joined([&](auto ok, auto fail) { Guilds().GuildJoin("g", ok, fail); }), "unknown");
  CannedScript("guildJoin", R"({"guildName": "G", "guildId": "g", "memberList": "{}"})");
  EXPECT_EQ(Joined([&](auto ok, auto fail) { Guilds().GuildJoin("g", ok, fail); }), "");
  // The answer names neither a level nor the experience needed, so these are the values a guild
  // gets without them.
  EXPECT_EQ(Guild().GuildNextExp, 100000);
  EXPECT_EQ(Guild().GuildLevel, 1);

  const int gems = gateway_->inventory->Gem;
  CannedScript("getGuildDataAndReward", R"({"guildName": "", "guildId": "", "memberList": "{}",
    "applicantList": "{}", "lastWeekRewardGem": 30})");
  // The wrapper drops the four numbers, since Succeeds() hands in a callback without arguments.
  EXPECT_FALSE(
      Succeeds([&](auto ok, auto fail) { Guilds().GetGuildData([ok](int, int, int, int) { ok(); }, fail); }));
  // The reward was added before the failure, so callers must not take a failed request to mean
  // that no gems came in.
  EXPECT_EQ(gateway_->inventory->Gem, gems + 30);
}

TEST_F(GuildTest, AMemberKillsTheRaidBossAndCollectsTheChests) {
  SignInAs("founder");
  GiveGems();
  SignInAs("founder");
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().GuildCreate("Lanterns", false, ok, fail); }));
  GuildRaidRequests& raid = gateway_->GuildRaid();
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { raid.GetGuildRaidData(ok, fail); }));
  // A copy on purpose: later answers change the model, and the tests below compare with the boss
  // as it was at full health.
  const GuildRaidModel boss = Guild().GuildRaidData;
  EXPECT_EQ(boss.BossTier, 1);
  EXPECT_EQ(boss.BossHP, boss.BossMaxHP);
  EXPECT_EQ(Guild().DailyLimitRaidLeft, 3);

  // Reuses the arena team that the login filled in, so that the raid has four heroes to send.
  gateway_->user->GuildRaidSlotInfo = gateway_->user->ArenaSlotInfo;
  // Filled in so that the check after the start can show that the start empties it.
  gateway_->recentMatchList = {"someone"};
  ASSERT_EQ(Joined([&](auto ok, auto fail) { raid.ReportGuildRaidStart(ok, fail); }), "");
  EXPECT_TRUE(gateway_->recentMatchList.empty());
  EXPECT_EQ(Guild().GuildRaidData.UsedCharacterIdList.size(), 4u);
  // Damage equal to the full health kills the boss in one raid.
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { raid.ReportGuildRaidEnd(boss.BossMaxHP, ok, fail); }));
  // The health, the log and the last reward are checked only after reading the raid again.
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { raid.GetGuildRaidData(ok, fail); }));
  EXPECT_EQ(Guild().GuildRaidData.BossHP, 0);
  EXPECT_EQ(Guild().GuildRaidData.GuildRaidLogList.size(), 1u);
  EXPECT_EQ(Guild().GuildRaidData.LastBossRewardGold, boss.BossRewardGold);

  const int gold = gateway_->inventory->Gold;
  std::optional<int> kill;
  raid.GuildRaidReceiveReward([&](int full, int, int, int, int, int) { kill = full; }, nullptr);
  ASSERT_TRUE(Pump([&] { return kill.has_value(); }));
  EXPECT_EQ(*kill, boss.BossRewardGold);
  // The total comes to 1.3 times the boss's reward, although the callback's first number is the
  // plain reward. With a reward of 1000, the gold rises by 1300; multiplying before dividing keeps
  // the fraction until the end.
  EXPECT_EQ(gateway_->inventory->Gold, gold + boss.BossRewardGold * 13 / 10);
  // The gold the gateway added by itself must agree with what the backend stored.
  EXPECT_EQ(gateway_->inventory->Gold, StoredInventory().currencies["GD"]);
  EXPECT_EQ(Guild().GuildRaidData.LastBossRewardQuarterGold, 0);
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { raid.UpgradeNextBossTier(true, ok, fail); }));
  EXPECT_TRUE(Guild().DidAskUpgradeBossTier);
}

TEST_F(GuildTest, AGuildBattleFindsAnotherGuildsMemberAndCountsTheDamage) {
  SignInAs("attacker");
  SignInAs("defender");
  // Both accounts exist by now, so this one call pays for both foundings.
  GiveGems();
  // Looks the requests up at each use, because signing in as the other player replaces the
  // gateway.
  const auto battles = [&]() -> GuildBattleRequests& { return gateway_->GuildBattles(); };
  // One whole battle: set the team, refresh, start, end. The assertions leave only this lambda
  // when they fail, and they need it to return nothing.
  const auto fight = [&](int damage) {
    gateway_->user->ArenaGuildSlotInfo = gateway_->user->ArenaSlotInfo;
    std::optional<bool> refreshed;
    battles().RefreshGuildArena([&](int, int, int, int) { refreshed = true; }, [&] { refreshed = false; });
    ASSERT_TRUE(Pump([&] { return refreshed.has_value(); }));
    ASSERT_TRUE(*refreshed);
    ASSERT_EQ(Joined([&](auto ok, auto fail) { battles().ReportGuildArenaStart(ok, fail); }), "");
    ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { battles().ReportGuildArenaEnd(damage, ok, fail); }));
  };
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().GuildCreate("Keepers", false, ok, fail); }));
  const std::string defenderId = gateway_->user->BackendId;
  {
    // Nobody has fought yet: the search offers nobody and says so once, so that the caller's wait ends.
    std::vector<int> offered;
    int failures = 0;
    battles().GetGuildArenaOpponentList([&](const int& index) { offered.push_back(index); },
                                        [&] { ++failures; });
    Drain();
    // A drain covers what was sent before it. The second one covers requests that were sent while
    // the first handed out answers.
    Drain();
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(failures, 1);
  }
  // Fighting gives the defender a score, after which the attacker's search finds this player.
  fight(500);

  SignInAs("attacker");
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { Guilds().GuildCreate("Lanterns", false, ok, fail); }));
  std::vector<int> offered;
  int failures = 0;
  battles().GetGuildArenaOpponentList([&](const int& index) { offered.push_back(index); },
                                      [&] { ++failures; });
  Drain();
  Drain();
  // The callback gets a position in ArenaOpponentList, and it comes once for the single opponent.
  ASSERT_EQ(offered, std::vector<int>{0});
  EXPECT_EQ(failures, 0);
  const LeaderboardParticipantModel& opponent = Guild().ArenaOpponentList[0];
  EXPECT_EQ(opponent.BackendId, defenderId);
  EXPECT_EQ(opponent.GuildName, "Keepers");
  EXPECT_EQ(opponent.GuildScore, 500);
  EXPECT_EQ(opponent.GuildPosition, 1);
  EXPECT_EQ(opponent.CharacterInstanceList.size(), 4u);
  // 800 beats the defender's 500, which is why the attacker's guild ends up first below.
  fight(800);
  std::optional<int> left;
  battles().RefreshGuildArena([&](int, int, int, int) { left = Guild().DailyLimitLeft; }, nullptr);
  ASSERT_TRUE(Pump([&] { return left.has_value(); }));
  EXPECT_EQ(*left, 2);
  EXPECT_EQ(Guild().Score, 800);
  EXPECT_EQ(Guild().Position, 1);
}

TEST_F(GuildTest, TwoPlayersDeployAdvanceFightAndCollectInTheMine) {
  const auto mine = [&]() -> MineRequests& { return gateway_->Mine(); };
  // Sends the arena team into the mine as team 1 and refreshes at once, so that the list shows it
  // deployed.
  const auto place = [&] {
    gateway_->user->MineSlot1Info = gateway_->user->ArenaSlotInfo;
    ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().SetMineTeam(1, ok, fail); }));
    ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().RefreshMine(true, ok, fail); }));
  };
  SignInAs("defender");
  const std::string defenderId = gateway_->user->BackendId;
  place();
  // Teams are numbered from 1 and the list from 0, so team 1 is entry 0.
  EXPECT_EQ(gateway_->MineList()[0].Floor, 1);
  EXPECT_TRUE(gateway_->MineList()[0].IsDeployed);
  EXPECT_TRUE(gateway_->MineList()[2].IsLocked);
  // Moves the defender from floor 1 to floor 2 without a fight, where the attacker's team will
  // find it.
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().AdvanceMineWithNoBattle(1, ok, fail); }));

  SignInAs("attacker");
  place();
  bool counted = false;
  mine().RefreshMineFloors(2, [&] { counted = true; });
  ASSERT_TRUE(Pump([&] { return counted; }));
  // Entry 1 is floor 2, and the one team there is the defender's.
  EXPECT_EQ(gateway_->MineFloorList[1].CurrentTeamNumber, 1);
  std::vector<int> arrivals;
  mine().GetMineOpponentList(
      1, [&](const int& count) { arrivals.push_back(count); }, nullptr);
  Drain();
  Drain();
  // The callback gives the number of opponents so far, so a single opponent means one call with 1.
  ASSERT_EQ(arrivals, std::vector<int>{1});
  const auto& opponents = gateway_->MineList()[0].MineBattleOpponentList;
  ASSERT_EQ(opponents.size(), 1u);
  EXPECT_EQ(opponents[0].BackendId, defenderId);
  EXPECT_EQ(opponents[0].Floor, 2);
  EXPECT_EQ(opponents[0].CharacterInstanceList.size(), 4u);

  ASSERT_EQ(Joined([&](auto ok, auto fail) { mine().ReportMineBattleStart(1, defenderId, 1, ok, fail); }),
            "");
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().ReportMineBattleEnd(true, ok, fail); }));
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().RefreshMine(true, ok, fail); }));
  // Winning moved the attacker up from floor 1 to the defender's floor.
  EXPECT_EQ(gateway_->MineList()[0].Floor, 2);
  EXPECT_GT(gateway_->MineCooldownLeft, 0);

  // A refresh that is not urgent is held back for 15 seconds of the scene's clock after the last one,
  // and in a new scene's first seconds.
  float sceneSeconds = 100;
  // The clock reads the variable by reference, so assigning to it below moves the scene's time.
  mine().SetSceneClock([&] { return sceneSeconds; });
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().RefreshMine(true, ok, fail); }));
  const std::size_t sent = Sent().size();
  // Exactly 15 seconds after the refresh at 100 is still too soon. The caller is told of success
  // although nothing is sent.
  sceneSeconds = 115;
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().RefreshMine(false, ok, fail); }));
  EXPECT_EQ(Sent().size(), sent);
  // 16 seconds is enough, and this refresh becomes the last one, at 116.
  sceneSeconds = 116;
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().RefreshMine(false, ok, fail); }));
  EXPECT_EQ(Sent().size(), sent + 1);
  sceneSeconds = 14;  // a new scene; the time of the last refresh stays
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().RefreshMine(false, ok, fail); }));
  EXPECT_EQ(Sent().size(), sent + 1);

  // Thirteen hours in seconds, enough for the team's work in the mine to be complete.
  clock_.Advance(13 * 3600);
  // Must be urgent: the scene clock still stands at 14, where an ordinary refresh is held back.
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().RefreshMine(true, ok, fail); }));
  EXPECT_TRUE(gateway_->MineList()[0].IsCompleted);
  const int gems = gateway_->inventory->Gem;
  ASSERT_TRUE(Succeeds([&](auto ok, auto fail) { mine().RetreatMineTeam(1, ok, fail); }));
  // Retreating a finished team pays out gems, and the line below checks that the backend stored
  // the same balance.
  EXPECT_GT(gateway_->inventory->Gem, gems);
  EXPECT_EQ(gateway_->inventory->Gem, StoredInventory().currencies["GE"]);
}

}  // namespace
}  // namespace lumenfort
