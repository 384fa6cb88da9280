#include <gtest/gtest.h>

#include "core/ui/shell_fixture.h"
#include "engine/ui/label.h"
#include "rules/models/arena_models.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/modes/champion/season_countdown.h"
#include "screens/modes/champion/ui_popup_champion_arena_leaderboard.h"
#include "screens/modes/hall_of_fame/list_item_hall_of_fame.h"

namespace lumenfort {
namespace {

// 2024-01-01 00:00 UTC, a Monday.
constexpr std::int64_t kMonday = 1704067200;
constexpr int kResetOnMonday = 1;

class ChampionScreenTest : public ShellTest {
 protected:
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
  EXPECT_EQ(SecondsToSeasonEnd(kMonday, kResetOnMonday), 7 * 86400);
}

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
  ASSERT_EQ(board.Rows().size(), 2u);
  EXPECT_EQ(board.Rows()[1]->NameText(), "Bram");
  EXPECT_EQ(board.Rows()[1]->RankText(), "#2");

  ranks.ChampionArenaRankingList.pop_back();
  board.Refresh();
  Frames(1);
  EXPECT_EQ(board.Rows().size(), 1u) << "each refresh builds the list anew";
}

TEST_F(ChampionScreenTest, TheSeasonRewardShowsItsResult) {
  auto& reward = Build<UIPopupChampionArenaReward>("modes/champion_reward.xml", "Reward");
  reward.skipAnimation = true;
  reward.links = Links();
  reward.OpenWithValues(3, 1941, 10, 300);
  const auto text = [&](const char* name) {
    return FindOptional(reward.GetNode(), name)->GetComponent<engine::ui::Label>()->text;
  };
  EXPECT_EQ(text("Title Text"), "Season 3 over");
  EXPECT_EQ(text("Rank"), "#10");
  EXPECT_EQ(text("Score"), "1941");
  EXPECT_EQ(text("Gem Amount"), "300");
}

}  // namespace
}  // namespace lumenfort
