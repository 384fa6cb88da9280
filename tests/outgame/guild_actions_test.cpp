/*
 * Checks two guild raid formulas and the choice of a raid reward with tables of cases, then drives
 * the guild and guild battle actions through the fixture's gateway with canned, failing or real
 * answers. The fake popups write a line to the shared call record when an action opens or redraws
 * them, so a test reads the order of screens there, the alerts from Alerts() and the requests from
 * SentNames(). SetUp signs in, waits for the menu, puts the fakes into the controller's views and
 * clears the records, so what a test finds comes from its own steps. Answers arrive over later
 * frames, hence Settle() before the checks.
 */
#include "outgame/guild_actions.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "net/gateway/guild_requests.h"
#include "outgame/guild_battle_actions.h"
#include "outgame/outgame_fixture.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"

namespace lumenfort {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The cases sit on both sides of each step: tier 10 still gives 100, tier 11 gives 100 + 7 = 107,
// tier 15 stays there, and tier 16 gives 100 + 2 * 7 = 114.
TEST(BossTraitPower, RisesOnceAboveTierTenAndTwiceAboveFifteen) {
  struct Case {
    int tier;
    int power;
  };
  for (const Case& c : {Case{1, 100}, Case{10, 100}, Case{11, 107}, Case{15, 107}, Case{16, 114}})
    EXPECT_EQ(BossTraitPower(100, c.tier, 7), c.power) << "tier " << c.tier;
}

// The text names the next tier but multiplies by the current one: at tier 9 it says tier 10 with 9
// * 1000 hp, 9 * 3 tokens and 9 * 50 gold. The second line joins in at 10 and 15, the tiers whose
// next step also raises the trait power. From the highest tier, here 20, there is no question at
// all.
TEST(BossUpgradeQuestion, MultipliesByTheCurrentTierAndAddsTheHarderLineAtTenAndFifteen) {
  SettingModel setting;
  setting.GuildRaidBossMaxTier = 20;
  setting.GuildRaidBossHpIncrement = 1000;
  setting.GuildRaidRewardTokenIncrement = 3;
  setting.GuildRaidRewardGoldIncrement = 50;
  setting.GuildRaidTimeDecrement = 10;
  setting.GuildRaidTraitIncrement = 7;
  const std::string first = "tier {0} hp {1} token {2} gold {3}";
  const std::string second = "time -{0} trait +{1}";
  struct Case {
    int tier;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {9, "tier 10 hp 9000 token 27 gold 450"},
      {10, "tier 11 hp 10000 token 30 gold 500\ntime -10 trait +7"},
      {11, "tier 12 hp 11000 token 33 gold 550"},
      {14, "tier 15 hp 14000 token 42 gold 700"},
      {15, "tier 16 hp 15000 token 45 gold 750\ntime -10 trait +7"},
      {16, "tier 17 hp 16000 token 48 gold 800"},
      {20, std::nullopt},
      {21, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BossUpgradeQuestion(c.tier, setting, first, second), c.text) << c.tier;
}

// A pair counts as present when either its gold or its token is above zero, so {25, 0} and {0, 1}
// both win over the pairs before them. With all three pairs empty there is nothing to show.
TEST(ShownRaidReward, PrefersTheQuarterThenTheHalfThenTheFullPair) {
  struct Case {
    RaidRewardPair full, half, quarter;
    std::optional<std::pair<int, int>> shown;
  };
  const Case cases[] = {
      {{100, 5}, {0, 0}, {0, 0}, std::pair{100, 5}}, {{100, 5}, {0, 0}, {25, 0}, std::pair{25, 0}},
      {{100, 5}, {50, 0}, {0, 0}, std::pair{50, 0}}, {{0, 0}, {0, 2}, {0, 1}, std::pair{0, 1}},
      {{0, 0}, {0, 0}, {0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<RaidRewardPair> shown = ShownRaidReward(c.full, c.half, c.quarter);
    // Stops here when just one side has a value, so the comparison below never reads an empty
    // expectation.
    ASSERT_EQ(shown.has_value(), c.shown.has_value());
    if (shown) {
      EXPECT_EQ(std::pair(shown->gold, shown->token), *c.shown);
    }
  }
}

class FakeGuild final : public FakePopup<GuildPopupView> {
 public:
  // Leaves no line, so a refresh of the remaining time cannot disturb a check on the recorded
  // calls.
  void RefreshGuildRaidLeftTimteInformation() override {}
  void OpenWithValues(int tab) override {
    Record(fmt::format("guild.Open {}", tab));
    // Really opens the popup, but without a second line beside the one that carries the tab.
    OpenUnrecorded();
  }
  void OnTabButtonClicked(int tab) override { Record(fmt::format("guild.Tab {}", tab)); }
  void RefreshMyGuildInfo() override { Record("guild.MyGuild"); }
  void RefreshRecommendGuild() override { Record("guild.Recommend"); }
  void RefreshOpponentList() override { Record("guild.Opponents"); }
  void RefreshGuildBattle() override { Record("guild.Battle"); }
  void RefreshGuildRaid() override { Record("guild.Raid"); }
};

// Only writes the values down and does not open itself, so tests can check its line but not
// IsOpen().
class FakeReward final : public FakePopup<GuildRewardView> {
 public:
  void OpenWithValues(const GuildBattleReward& r) override {
    Record(
        fmt::format("reward.Open score {} position {} gem {} token {}", r.score, r.position, r.gem, r.token));
  }
};

// Opens for real besides recording its values, because the raid chest test asks afterwards whether
// the popup is still open.
class FakeRaidReward final : public FakePopup<GuildRaidRewardView> {
 public:
  void OpenWithValues(int gold, int token) override {
    Record(fmt::format("raidReward.Open gold {} token {}", gold, token));
    OpenUnrecorded();
  }
};

// The guild actions over the real gateway and backend, with the guild screens as fakes.
class GuildActionsTest : public OutgameTest {
 protected:
  void SetUp() override {
    // Each added text is its own key, so an alert can be compared by key rather than by wording.
    for (const char* key : {"message_guild_quit_failed_master", "message_donate_failed",
                            "message_guild_kick_failed", "message_get_guild_data_failed"})
      extraTexts.UI.push_back({.Id = key, .English = key});
    // Has to follow the added rows, or the lookup would be built without them.
    LanguageManager::Instance()->LoadData();
    // With consent and story marked as done, Enter() goes straight to the login.
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return Has("home.ShowMainMenu"); }));
    Drain();
    GuildViews& views = controller->Guild().views;
    // The typed pointer and the view the actions use are the same popup, so what a test does to
    // one is seen by the other.
    views.guild = guild = &Popup<FakeGuild>("guild");
    views.reward = &Popup<FakeReward>("reward");
    views.raidReward = &Popup<FakeRaidReward>("raidReward");
    calls.clear();
    ForgetSent();
  }
  GuildActions& Guild() { return controller->Guild(); }
  GuildBattleActions& Battles() { return controller->GuildBattles(); }
  GuildModel& CachedGuild() { return *gateway_->guild; }
  // Leaves exactly one blank opponent, so a list found empty later was emptied by the action under
  // test.
  void ListOpponent() {
    CachedGuild().ArenaOpponentList.clear();
    CachedGuild().ArenaOpponentList.push_back(LeaderboardParticipantModel{});
  }

  FakeGuild* guild = nullptr;
};

// The cache is prepared so that each action contradicts it: the guild is already private, the
// player is its master, and 11 gold is one more than the 10 held. A refusal must come before any
// request and without the loading cover. Asking for the privacy already set is the one case that
// passes without an alert.
TEST_F(GuildActionsTest, RefusesOnTheClientWhatTheCacheAlreadyRulesOut) {
  gateway_->guild->IsPrivate = true;
  gateway_->guild->GuildMasterId = gateway_->user->BackendId;
  gateway_->inventory->Gold = 10;
  struct Case {
    const char* name;
    std::function<void(OutgameController&)> act;
    std::vector<std::string> alerts;
  };
  const Case cases[] = {
      {"the same privacy", [](OutgameController& r) { r.Guild().GuildPrviateSet(true); }, {}},
      {"the master leaving",
       [](OutgameController& r) { r.Guild().LeaveGuild(); },
       {"message_guild_quit_failed_master"}},
      {"more gold than held",
       [](OutgameController& r) { r.Guild().GuildDonate(11); },
       {"message_not_enough_gold"}},
      {"an opponent no longer listed",
       [](OutgameController& r) { r.GuildBattles().GuildArenaStart(0); },
       {"message_etc"}},
  };
  for (const Case& c : cases) {
    c.act(*controller);
    EXPECT_FALSE(Covered()) << c.name;
    EXPECT_EQ(Alerts(), c.alerts) << c.name;
    EXPECT_THAT(SentNames(), IsEmpty()) << c.name;
    // Closes this case's alert and gives it half a second to go, so that the next case does not
    // find it in Alerts().
    for (UIPopupAlert* alert : world_.FindComponents<UIPopupAlert>()) alert->Close();
    world_.RunFrame(0.5f);
  }
}

TEST_F(GuildActionsTest, AnOpponentSearchThatFindsNobodyEmptiesTheRowsAndUncovers) {
  ListOpponent();
  // Opens the battle tab as the starting state; the record is cleared right after, so this opening
  // is not mistaken for one made by the search.
  guild->OpenWithValues(GuildPopupView::kBattleTab);
  calls.clear();
  Battles().RefreshGuildArenaOpponent();
  Settle();
  EXPECT_TRUE(CachedGuild().ArenaOpponentList.empty());
  EXPECT_THAT(calls, Contains("guild.Opponents"));
  // The screen stays on its tab: only redrawn, never opened again.
  EXPECT_THAT(calls, Not(Contains("guild.Open 0")));
}

// The battle tab opened from outside, whose opponent fetch then fails: the open tab is redrawn without
// rows, not swapped for the ranking.
TEST_F(GuildActionsTest, AFailedOpponentFetchAfterOpeningOnlyRedrawsTheBattleTab) {
  CachedGuild().ArenaOpponentList.clear();
  CannedScript("guildArenaRefresh", R"({"guildScore": 0, "dailyLimitLeft": 3})");
  // The refresh itself is answered, so the popup can open on tab 2; the planted failure hits just
  // the opponents' leaderboard request.
  faults_.FailNext("leaderboard/around");
  Battles().ShowGuildPopupBattle();
  Settle();
  EXPECT_TRUE(CachedGuild().ArenaOpponentList.empty());
  EXPECT_THAT(calls, Contains("guild.Open 2"));
  EXPECT_THAT(calls, Contains("guild.Opponents"));
  EXPECT_THAT(calls, Not(Contains("guild.Open 0")));
}

// A new guild's level, experience and donations come with its tab's own load, not from the founding.
TEST_F(GuildActionsTest, FoundingAGuildReloadsTheOwnGuildTab) {
  // A price of zero keeps the player's gold from deciding whether the founding goes through.
  gateway_->guildConfig->CreateGuildPrice = 0;
  // The member list travels as JSON text inside a JSON string, which is why its quotes are
  // escaped.
  CannedScript("guildCreate", R"({"guildId": "g1", "memberList": "{\"GuildMemberList\":[]}"})");
  Guild().CreateGuild("Lanterns", false);
  Settle();
  EXPECT_EQ(Alerts(), std::vector<std::string>{});
  EXPECT_THAT(calls, Contains("guild.Tab 1"));
}

// The menu is hidden when the report is sent, so a failure has to show it again or the player is
// left without one. The exact list also rules out any guild or reward screen in between.
TEST_F(GuildActionsTest, AFailedEndReportBringsTheMenuBackWithAnAlert) {
  CannedScript("guildArenaEnd", R"({"error": true})");
  Battles().GuildArenaEnd(1200);
  Settle();
  EXPECT_THAT(Screens(), ElementsAre("home.HideMainMenu all", "home.ShowMainMenu"));
  EXPECT_EQ(Alerts(), std::vector<std::string>{"message_etc"});
}

// The guild battle's team is picked into the cache; a start that fails puts back what the backend holds,
// and a refused one past the day's limit keeps the picks.
TEST_F(GuildActionsTest, AFailedStartPutsBackTheStoredTeamButTheDailyLimitKeepsIt) {
  UserModel& user = *gateway_->user;
  // A copy, not a reference: the pick below changes the cached slots, and the last check needs
  // them as they were before.
  const CharacterSlotModel stored = user.ArenaGuildSlotInfo;
  std::string picked;
  for (const auto& hero : gateway_->inventory->PurchasedCharacterList)
    if (hero->CharacterId != stored.Slot1) picked = hero->CharacterId;
  // Without a second hero the pick would equal the stored team and neither check below could tell
  // kept from restored.
  ASSERT_FALSE(picked.empty());
  user.ArenaGuildSlotInfo.Slot1 = picked;
  Battles().OnGuildArenaStartFailure("exceeded_daily_limit");
  Settle();
  EXPECT_EQ(user.ArenaGuildSlotInfo.Slot1, picked);
  // Removes the daily limit's alert, so the single alert counted at the end belongs to the second
  // failure.
  for (UIPopupAlert* alert : world_.FindComponents<UIPopupAlert>()) alert->Close();
  world_.RunFrame(0.5f);
  Battles().OnGuildArenaStartFailure("unknown");
  Settle();
  EXPECT_EQ(user.ArenaGuildSlotInfo.ToJson(), stored.ToJson());
  EXPECT_EQ(Alerts().size(), 1U);
}

// The backend counts positions from zero, so lastWeekPosition 2 is shown as 3. The callback gets
// the result in both cases and runs first; the home refresh and the popup follow only when a token
// or gem amount is above zero.
TEST_F(GuildActionsTest, TheWeeklyRewardOpensScoreFirstAndOnlyWhenSomethingWasCredited) {
  struct Case {
    const char* answer;
    std::vector<std::string> screens;
  };
  const Case cases[] = {
      {R"("lastWeekPosition": 2, "lastWeekScore": 900, "lastWeekRewardToken": 30, "lastWeekRewardGem": 50})",
       {"got position 3 score 900", "home.Refresh", "reward.Open score 900 position 3 gem 50 token 30"}},
      {R"("lastWeekPosition": 2, "lastWeekScore": 900, "lastWeekRewardToken": 0, "lastWeekRewardGem": 0})",
       {"got position 3 score 900"}},
  };
  for (const Case& c : cases) {
    // The object opened here is closed by the brace at the end of the case's answer, so a new case
    // must bring its own.
    CannedScript("getGuildDataAndReward", std::string(R"({"guildName": "Lanterns", "guildId": "g1", )") +
                                              R"("memberList": "{\"GuildMemberList\":[]}", )" +
                                              R"("applicantList": "{\"ApplicantList\":[]}", )" + c.answer);
    calls.clear();
    Guild().GetGuildData([](const GuildBattleReward& r) {
      Record(fmt::format("got position {} score {}", r.position, r.score));
    });
    Settle();
    EXPECT_EQ(Screens(), c.screens) << c.answer;
  }
}

// Every waiting chest is taken at once; its gold is in the top bar before the popup that names the first
// chest has closed.
TEST_F(GuildActionsTest, TheRaidChestsGoldShowsOnTheHomeScreenUnderItsPopup) {
  const int gold = gateway_->inventory->Gold;
  CannedScript(
      "guildRaidReceiveRewards",
      R"({"lastBossRewardQuarterGold": 300, "lastBossRewardQuarterToken": 4, "lastBossRewardGold": 900})");
  Battles().RequestRaidReward();
  Settle();
  // Both gold amounts are credited, 300 + 900 = 1200, while the popup names just the quarter pair
  // of 300 gold and 4 tokens, in line with the preference of ShownRaidReward.
  EXPECT_EQ(gateway_->inventory->Gold, gold + 1200);
  EXPECT_EQ(Screens(),
            (std::vector<std::string>{"guild.Raid", "home.Refresh", "raidReward.Open gold 300 token 4"}));
  EXPECT_TRUE(Guild().views.raidReward->IsOpen());
}

}  // namespace
}  // namespace lumenfort
