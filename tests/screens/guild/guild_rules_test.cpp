/*
 * Checks the guild's plain rules, which take values and return values without a screen or a clock:
 * name trimming, activity and age texts, countdowns, raid chest stages, member order, text entry
 * limits and donation ranges. Times are passed in as numbers, in hours for some functions and
 * seconds for others, so the unit matters at each call. Most tests are tables whose rows sit on
 * both sides of a limit.
 */
#include "screens/guild/guild_rules.h"

#include <gtest/gtest.h>

namespace lumenfort {
namespace {

// Exactly four characters are cut, so the # before them stays. A name of four characters or fewer
// becomes empty.
TEST(GuildRules, NamesLoseTheirFourCharacterTail) {
  EXPECT_EQ(WithoutTail("Mira#a1b2"), "Mira#");
  EXPECT_EQ(WithoutTail("林月a1b2"), "林月");
  EXPECT_EQ(WithoutTail("abcd"), "");
  EXPECT_EQ(WithoutTail("abc"), "");
  // A name is a name: braces and markup stay as they were written.
  EXPECT_EQ(WithoutTail("{0}<b>x</b>wxyz"), "{0}<b>x</b>");
}

// A missing own stamp or a stamp of -1 is unknown. Otherwise the distance in hours counts, in
// either direction: 1005 against 1000 gives 5 hours. From 24 hours on, whole days are shown: 1000
// - 905 = 95 hours gives 3 days. The last number is a band: 1 up to 3 days, 2 from 4 to 7 days, 3
// from 8.
TEST(GuildRules, MemberActivityCountsHoursAgainstThePlayersOwnStamp) {
  const int own = 1000;
  struct Case {
    const int* ownStamp;
    int stamp;
    MemberActivity shown;
  };
  const Case cases[] = {
      {&own, -1, {{"active_time_unknown", 0}, 0}},  {nullptr, 990, {{"active_time_unknown", 0}, 0}},
      {&own, 1000, {{"active_time_recent", 0}, 1}}, {&own, 1005, {{"active_time_hours", 5}, 1}},
      {&own, 977, {{"active_time_hours", 23}, 1}},  {&own, 905, {{"active_time_days", 3}, 1}},
      {&own, 900, {{"active_time_days", 4}, 2}},    {&own, 809, {{"active_time_days", 7}, 2}},
      {&own, 800, {{"active_time_days", 8}, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(MemberActivityOf(c.ownStamp, c.stamp), c.shown) << c.stamp;
}

TEST(GuildRules, RecordAgesAreHoursInTheRaidLogAndSecondsInTheChat) {
  struct Case {
    // Both age functions share this signature but not the unit: a difference of 23 is 23 hours in
    // the raid log, while the chat needs 3600 for a single hour.
    KeyedText (*age)(int, int);
    int now, stamp;
    KeyedText shown;
  };
  const Case cases[] = {
      {RaidLogAge, 500, 500, {"raid_time_recent", 0}},
      {RaidLogAge, 500, 499, {"raid_time_hours", 1}},
      {RaidLogAge, 500, 477, {"raid_time_hours", 23}},
      {RaidLogAge, 500, 452, {"raid_time_days", 2}},
      {ChatAge, 90000, 90000 - 59 * 60, {"raid_time_recent", 0}},
      {ChatAge, 90000, 90000 - 3600, {"raid_time_hours", 1}},
      {ChatAge, 90000, 90000 - 25 * 3600, {"raid_time_days", 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.age(c.now, c.stamp), c.shown) << c.now - c.stamp;
}

TEST(GuildRules, CountdownTexts) {
  // 24 hours less 40 minutes is 84000 seconds, shown as 23:20:00. Each part is padded to two
  // digits.
  EXPECT_EQ(RejoinWaitText(24 * 3600 - 40 * 60), "23:20:00");
  EXPECT_EQ(RejoinWaitText(3725), "01:02:05");
  EXPECT_EQ(RejoinWaitText(12 * 3600 + 5 * 60), "12:05:00");
  // The raid countdown shows its largest whole unit and drops the rest: 25 hours become 1 day,
  // 3599 seconds become 59 minutes, and 59 seconds become 0 minutes.
  EXPECT_EQ(RaidTimeLeft(25 * 3600), (KeyedText{"time_days", 1}));
  EXPECT_EQ(RaidTimeLeft(3599), (KeyedText{"time_mins", 59}));
  EXPECT_EQ(RaidTimeLeft(3600), (KeyedText{"time_hours", 1}));
  EXPECT_EQ(RaidTimeLeft(59), (KeyedText{"time_mins", 0}));
}

// The first chest value tells whether a reward waits, the second is the stage. With none waiting,
// the boss's health decides, and a limit belongs to the next stage: 75 of 100 is already stage 1,
// and 50 is stage 2.
TEST(GuildRules, TheChestShowsTheFirstWaitingStageOrTheStageTheBossStandsIn) {
  struct Case {
    GuildRaidModel raid;
    RaidChest chest;
  };
  const auto boss = [](int hp) { return GuildRaidModel{.BossHP = hp, .BossMaxHP = 100}; };
  // Two rewards wait here and the boss is down, yet the chest must show the earlier one, stage 0.
  GuildRaidModel firstAndKill = boss(0);
  firstAndKill.LastBossRewardQuarterToken = 3;
  firstAndKill.LastBossRewardGold = 900;
  GuildRaidModel halfOnly = boss(40);
  halfOnly.LastBossRewardHalfGold = 200;
  const Case cases[] = {
      {boss(80), {false, 0}}, {boss(75), {false, 1}},    {boss(51), {false, 1}},
      {boss(50), {false, 2}}, {firstAndKill, {true, 0}}, {halfOnly, {true, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(RaidChestOf(c.raid), c.chest) << c.raid.BossHP;
}

TEST(GuildRules, BossPictures) {
  // Two zeros go before the number whatever its width, so 12 gives 0012.
  EXPECT_EQ(BossTraitKey(1), "boss_trait_001");
  EXPECT_EQ(BossTraitKey(12), "boss_trait_0012");
  EXPECT_FALSE(UsesFullBossPreview("boss_001"));
  EXPECT_TRUE(UsesFullBossPreview("boss_003"));
  EXPECT_EQ(BossAnimationIndex("boss_001"), 0);
  EXPECT_EQ(BossAnimationIndex("boss_002"), 1);
  EXPECT_EQ(BossAnimationIndex("boss_003"), 2);
}

// After the master, members go by level, highest first; a and c both have 30 and stay in the given
// order. Donators go by total alone, so the master gets no lead there and m stays behind a, its
// equal at 10.
TEST(GuildRules, TheMasterLeadsTheMembersAndEqualsKeepTheirOrder) {
  const std::vector<GuildMemberModel> members = {{.Id = "a", .Level = 30, .TotalDonate = 10},
                                                 {.Id = "b", .Level = 40, .TotalDonate = 50},
                                                 {.Id = "m", .Level = 10, .TotalDonate = 10},
                                                 {.Id = "c", .Level = 30, .TotalDonate = 70}};
  std::vector<std::string> ids;
  for (const GuildMemberModel& m : OrderedMembers(members, "m")) ids.push_back(m.Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"m", "b", "a", "c"}));
  ids.clear();
  for (const GuildMemberModel& m : OrderedDonators(members)) ids.push_back(m.Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"c", "b", "a", "m"}));
  // A count belongs to the day it was stored under: 3 from day 19999 reads as 0 on day 20000.
  EXPECT_EQ(TodayCount(3, 19999, 20000), 0);
  EXPECT_EQ(TodayCount(3, 20000, 20000), 3);
}

TEST(GuildRules, EntryChecksOfTheSmallPopups) {
  struct Case {
    bool (*check)(std::string_view);
    std::string text;
    bool allowed;
  };
  // Lengths are in characters, not bytes: the three Chinese characters pass as a name where "ab"
  // is too short. A space is allowed, an exclamation mark is not. An id needs more than 10
  // characters, and a notice takes 1 to 100.
  const Case cases[] = {
      {IsGuildNameAllowed, "ab", false},
      {IsGuildNameAllowed, "a b", true},
      {IsGuildNameAllowed, "Lantern!", false},
      {IsGuildNameAllowed, "灯火会", true},
      {IsGuildNameAllowed, "", false},
      {IsGuildIdSearchable, std::string(10, 'x'), false},
      {IsGuildIdSearchable, std::string(11, 'x'), true},
      {IsNoticeAllowed, std::string(100, 'n'), true},
      {IsNoticeAllowed, std::string(101, 'n'), false},
      {IsNoticeAllowed, "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.check(c.text), c.allowed) << c.text;
}

TEST(GuildRules, TheDonationIsCappedByGoldTheCapAndTheLastLevelsMissingExperience) {
  // The first value is what can be given now, the second the upper limit. 500 gold under a cap of
  // 1000 gives {500, 1000}. At level 9 of 10 the missing experience, 1000 - 880 = 120, lowers
  // both; at level 4 the same gap does not count.
  EXPECT_EQ(DonateRangeOf(500, 1000, 3, 10, 0, 100), (DonateRange{500, 1000}));
  EXPECT_EQ(DonateRangeOf(5000, 1000, 9, 10, 880, 1000), (DonateRange{120, 120}));
  EXPECT_EQ(DonateRangeOf(5000, 1000, 4, 10, 880, 1000), (DonateRange{1000, 1000}));
  // A score of 0 means no rank yet, so a dash replaces the pattern even though a rank of 4 is
  // given.
  EXPECT_EQ(RankText("#{0}", 4, 0), "-");
  EXPECT_EQ(RankText("# {0}", 4, 120), "# 4");
}

}  // namespace
}  // namespace lumenfort
