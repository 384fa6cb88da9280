/*
 * Checks the champion arena's season countdown, leaderboard, season reward, battle log and rival
 * row against small hand-made models. The fixture owns the models and the menu, and Links hands a
 * popup pointers to them, so a test fills the models first, then sets skipAnimation and links, and
 * then opens the popup with its values. The checks read back the texts and rows the popup made of
 * them. The countdown is tested as plain functions of a time and a reset day, and the rival row is
 * built straight from its layout without a popup.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/ui/shell_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/arena_models.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/characters/cells/list_item_slot.h"
#include "screens/modes/champion/list_item_champion_arena_opponent.h"
#include "screens/modes/champion/list_item_champion_battle_data.h"
#include "screens/modes/champion/season_countdown.h"
#include "screens/modes/champion/ui_popup_champion_arena_defence_result.h"
#include "screens/modes/champion/ui_popup_champion_arena_leaderboard.h"
#include "screens/modes/hall_of_fame/list_item_hall_of_fame.h"
#include "screens/sample_balance.h"

namespace lumenfort {
namespace {

// 2024-01-01 00:00 UTC, a Monday.
constexpr std::int64_t kMonday = 1704067200;
// Day number 1 stands for Monday: an hour before kMonday the countdown for this value reads one
// hour.
constexpr int kResetOnMonday = 1;

class ChampionScreenTest : public ShellTest {
 protected:
  // Short patterns keep the expected strings readable. ReloadTexts has to follow the last entry,
  // and a test that adds keys of its own calls it again.
  ChampionScreenTest() {
    texts["ui:left_season_time"] = "ends in {0}";
    texts["ui:time_days"] = "{0}d";
    texts["ui:time_hours"] = "{0}h";
    texts["ui:time_mins"] = "{0}m";
    texts["ui:time.end_soon"] = "soon";
    texts["ui:title_champion_arena_leaderboard"] = "Season {0}";
    texts["ui:title_champion_arena_reward"] = "Season {0} over";
    ReloadTexts();
  }
  // The cache is a function that builds a fresh set of pointers on each call. The pointers lead to
  // the fixture's own members, so a test may change a model after the links are set and the popup
  // still reads the new state.
  ArenaLinks Links() {
    return {.menu = &menu, .cache = [this] {
              return ArenaCache{
                  .user = &user, .setting = &setting, .championArena = &champion, .leaderboard = &ranks};
            }};
  }

  UserModel user;
  SettingModel setting;
  ChampionArenaModel champion;
  LeaderboardModel ranks;
  QuietArenaMenu menu;
};

// The text names the largest unit that fits, rounded down. Monday 10:00 leaves 6 days and 14 hours
// and reads 6d; one second less than a day drops to 23h; under a minute no number is left and the
// "soon" text fills the pattern.
TEST_F(ChampionScreenTest, TheSeasonEndsAtMidnightOfTheResetDayAWeekOnWhenItIsToday) {
  struct Case {
    std::int64_t now;
    const char* text;
  };
  const Case cases[] = {
      {kMonday + 10 * 3600, "ends in 6d"},         // on the reset day itself: next week
      {kMonday - 3600, "ends in 1h"},              // Sunday 23:00
      {kMonday - 1800, "ends in 30m"},             // Sunday 23:30
      {kMonday - 30, "ends in soon"},              // Sunday 23:59:30
      {kMonday - 86400, "ends in 1d"},             // exactly a day
      {kMonday - 86400 + 1, "ends in 23h"},        // a second less
      {kMonday + 3 * 86400 + 7200, "ends in 3d"},  // Thursday 02:00, three days and 22 hours
  };
  for (const Case& c : cases) EXPECT_EQ(SeasonLeftText(c.now, kResetOnMonday), c.text) << c.now;
  // At the very midnight of the reset day the answer is a full week, 604800 seconds, and not zero.
  EXPECT_EQ(SecondsToSeasonEnd(kMonday, kResetOnMonday), 7 * 86400);
}

// The title counts seasons from the starting one: 7 - 3 gives "Season 4", with no one added. Names
// lose their last four characters, so "Bram0002" shows as "Bram".
TEST_F(ChampionScreenTest, TheLeaderboardNamesItsSeasonAndRebuildsItsRows) {
  setting.ChampionArenaStartingSeason = 3;
  champion.CurrentSeason = 7;
  user.NickName = "Wren1234";
  ranks.ChampionArenaRankingList = {{.NickName = "Ashe0001", .Position = 1, .ScoreValue = 2300},
                                    {.NickName = "Bram0002", .Position = 2, .ScoreValue = 2250}};
  auto& board = Build<UIPopupChampionArenaLeaderboard>("modes/champion_leaderboard.xml", "Board");
  board.skipAnimation = true;
  board.links = Links();
  board.OpenWithValues(40, 1720);
  EXPECT_EQ(board.TitleText(), "Season 4");
  // An assertion rather than an expectation, because the next checks index into the rows.
  ASSERT_EQ(board.Rows().size(), 2u);
  EXPECT_EQ(board.Rows()[1]->NameText(), "Bram");
  EXPECT_EQ(board.Rows()[1]->RankText(), "#2");

  // The list is shortened in the fixture's model itself; Refresh finds it there through the cache,
  // with no new links or opening. A frame then runs before the rows are counted.
  ranks.ChampionArenaRankingList.pop_back();
  board.Refresh();
  Frames(1);
  EXPECT_EQ(board.Rows().size(), 1u) << "each refresh builds the list anew";
}

// The arguments come in the order season, score, rank, gems: 1941 lands under "Score" and 10
// becomes "#10". The season is shown as given here, while the leaderboard works its number out
// from two seasons.
TEST_F(ChampionScreenTest, TheSeasonRewardShowsItsResult) {
  auto& reward = Build<UIPopupChampionArenaReward>("modes/champion_reward.xml", "Reward");
  reward.skipAnimation = true;
  reward.links = Links();
  reward.OpenWithValues(3, 1941, 10, 300);
  // Reads the label by its node name, so the check covers the wiring to the layout as well as the
  // formatting.
  const auto text = [&](const char* name) {
    return FindOptional(reward.GetNode(), name)->GetComponent<engine::ui::Label>()->text;
  };
  EXPECT_EQ(text("Title Text"), "Season 3 over");
  EXPECT_EQ(text("Rank"), "#10");
  EXPECT_EQ(text("Score"), "1941");
  EXPECT_EQ(text("Gem Amount"), "300");
}

class RecordMenu final : public QuietArenaMenu {
 public:
  // A fixed time of 500 hours and 20 minutes, from which the log's ages are reckoned. The odd 20
  // minutes show that ages are rounded down.
  double Now() const override { return 500 * 3600 + 1200; }
};

TEST_F(ChampionScreenTest, TheBattleLogShowsTheRivalSideResultChangeAndAgeOfEachFight) {
  texts["ui:mine_record_win"] = "win";
  texts["ui:mine_record_lose"] = "loss";
  texts["ui:raid_time_recent"] = "now";
  texts["ui:raid_time_hours"] = "{0}h ago";
  texts["ui:raid_time_days"] = "{0}d ago";
  ReloadTexts();
  champion.CurrentSeason = 7;
  RecordMenu clock;
  auto& log = Build<UIPopupChampionArenaDefenceResult>("modes/champion_defence_result.xml", "Log");
  log.skipAnimation = true;
  // The log takes its time from the menu, so the clock replaces the fixture's menu while the cache
  // stays the same.
  log.links = {.menu = &clock, .cache = Links().cache};
  // An empty list is a valid opening and brings up the empty text; the second opening of the same
  // popup has to hide it again.
  log.OpenWithValues({});
  EXPECT_TRUE(log.IsEmptyTextShown());
  const int hour = 3600;
  log.OpenWithValues({{.Name = "Ashe0001",
                       .Win = true,
                       .IsDefense = true,
                       .EloChange = 12,
                       .TimeStamp = 470 * hour,
                       .Season = 6},
                      {.Name = "Bramble1",
                       .Win = false,
                       .IsDefense = false,
                       .EloChange = -9,
                       .TimeStamp = 495 * hour,
                       .Season = 7},
                      {.Name = "Cy01",
                       .Win = true,
                       .IsDefense = false,
                       .EloChange = 0,
                       .TimeStamp = 500 * hour + 5,
                       .Season = 7}});
  EXPECT_FALSE(log.IsEmptyTextShown());
  ASSERT_EQ(log.Rows().size(), 3u);
  // Ages against the clock: 470 h is 30 h 20 min old and reads "1d ago", 495 h reads "5h ago", and
  // 500 h plus 5 s is under an hour, so "now". A change of -9 is shown as "9" with the loss mark
  // carrying the sign, and 0 counts as no loss. Season 6 is past because the current one is 7.
  // "Cy01" has just the four characters that are cut, so its name is empty.
  const struct {
    const char* name;
    const char* result;
    const char* change;
    bool loss;
    const char* age;
    bool past;
    bool defence;
  } rows[] = {{"Ashe", "win", "12", false, "1d ago", true, true},
              {"Bram", "loss", "9", true, "5h ago", false, false},
              {"", "win", "0", false, "now", false, false}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const ListItemChampionBattleData& row = *log.Rows()[i];
    EXPECT_EQ(row.NameText(), rows[i].name) << i;
    EXPECT_EQ(row.ResultText(), rows[i].result) << i;
    EXPECT_EQ(row.ScoreChangeText(), rows[i].change) << i;
    EXPECT_EQ(row.IsRatingLossShown(), rows[i].loss) << i;
    EXPECT_EQ(row.TimeText(), rows[i].age) << i;
    EXPECT_EQ(row.IsPastSeason(), rows[i].past) << i;
    EXPECT_EQ(row.IsDefenceShown(), rows[i].defence) << i;
  }
}

// Twelve defenders form three teams of four, whose leaders stand at indexes 0, 4 and 8. A null
// entry keeps its place: its team's cell is empty, it adds no power, and the challenge still
// carries twelve entries.
TEST_F(ChampionScreenTest, ARivalRowShowsEachTeamsLeaderAndThePowerOfAllTwelve) {
  engine::Node& node = world.CreateNode("Rival", popupCanvas);
  const engine::ui::Layout layout = loader.Load("modes/champion_opponent_row.xml", node);
  auto& row = node.AddComponent<ListItemChampionArenaOpponent>();
  row.Bind(engine::ui::Layout("modes/champion_opponent_row.xml", node));
  std::vector<ListItemChampionArenaOpponent::Challenge> challenges;
  row.onChallenge = [&](const ListItemChampionArenaOpponent::Challenge& c) { challenges.push_back(c); };
  row.opponentIndex = 2;

  const BalanceTables& tables = SampleBalance();
  Characters defenders;
  std::int64_t power = 0;
  for (int i = 0; i < 12; ++i) {
    auto hero = std::make_shared<CharacterInstanceModel>(fmt::format("character_{:03}", i + 1));
    hero->GrowthInfo = {.Star = 2, .Rank = 3, .Level = 30 + i};
    // The fifth, the first place of team 2, is unknown.
    defenders.push_back(i == 4 ? nullptr : hero);
    // The expected power is summed with the same group buff of 8 that UpdateEntity gets below;
    // with another value the two sums could differ.
    if (i != 4) power += hero->GetCurrentPowerWithBuffs(8, 0, nullptr, {}, tables);
  }
  row.UpdateEntity(true, 1800, 4, "Ashe", defenders, 8, std::nullopt, "SERVER", {}, &tables);
  EXPECT_FALSE(row.IsCovered());
  EXPECT_EQ(row.Cells()[0]->CharacterId(), "character_001");
  EXPECT_EQ(row.Cells()[1]->CharacterId(), "");
  EXPECT_EQ(row.Cells()[2]->CharacterId(), "character_009");
  EXPECT_EQ(row.PowerText(), std::to_string(power));
  row.OnChallengebuttonClicked();
  ASSERT_EQ(challenges.size(), 1u);
  EXPECT_EQ(challenges[0].opponentIndex, 2);
  EXPECT_EQ(challenges[0].defenderCharacterList.size(), 12u);
  EXPECT_EQ(challenges[0].adventureGroupBuff, 8);

  // The same row is filled again without a rival. No defenders and null tables are accepted in
  // this state, and the click must not reach onChallenge, so the count stays at the one challenge
  // from before.
  row.UpdateEntity(false, 1500, 0, "", {}, 0, std::nullopt, "", {}, nullptr);
  row.OnChallengebuttonClicked();
  EXPECT_TRUE(row.IsCovered());
  EXPECT_EQ(challenges.size(), 1u) << "a row without a rival has nobody to fight";
}

}  // namespace
}  // namespace lumenfort
