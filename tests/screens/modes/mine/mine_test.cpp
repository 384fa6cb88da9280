/*
 * Tests the mine rules as plain functions and then the mine popups that build on them. The screen
 * tests share one fixture: its models stand in for the cache, the popups read them through Links,
 * and every action ends in a menu that writes it down as a short string. Tests change the models
 * or the menu's clock, press a button or step the time, and compare the list of strings. Team
 * numbers count from 1 in most of these calls, while the vectors count from 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ui/layout_test.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/modes/mine/list_item_mine_floor.h"
#include "screens/modes/mine/list_item_mine_opponents.h"
#include "screens/modes/mine/list_item_mine_team.h"
#include "screens/modes/mine/mine_rules.h"
#include "screens/modes/mine/ui_popup_mine.h"
#include "screens/modes/mine/ui_popup_mine_detail.h"
#include "screens/sample_balance.h"

namespace lumenfort {
namespace {

TEST(MineRulesTest, TextsOfCountsFloorsAndWaits) {
  // The whole part stands in normal size and exactly four decimals follow in small type, so 12.5
  // is padded to .5000.
  EXPECT_EQ(RunningGemsText(12.5f), "12<size=30>.5000</size>");
  EXPECT_EQ(RunningGemsText(0.0123f), "0<size=30>.0123</size>");
  struct Floor {
    int floor, current, places;
    const char* text;
  };
  // Floor 1 has no limit and ignores both numbers. A count of -1 gives no text, and a count above
  // the places is capped, so 7 of 5 reads "5 / 5".
  for (const Floor& f :
       {Floor{1, 30, 12, "∞"}, Floor{2, -1, 10, ""}, Floor{3, 7, 5, "5 / 5"}, Floor{4, 3, 6, "3 / 6"}})
    EXPECT_EQ(FloorCountText(f.floor, f.current, f.places), f.text) << f.floor;
  // The guard lasts three seconds from the first argument: one second later two are left, and from
  // the third second on the wait stays 0 and does not go negative.
  EXPECT_EQ(MineGuardWait(100, 101), 2);
  EXPECT_EQ(MineGuardWait(100, 103), 0);
  EXPECT_EQ(MineGuardWait(100, 200), 0);
}

TEST(MineRulesTest, BattleAgesAreWholeHoursEitherWayAndOutcomesFollowSideAndResult) {
  // The clock is in seconds and the stamps are in whole hours. At hour 1000.5 a stamp of 977 is 23
  // hours old and 976 is already one day, while 950 is 50 hours and so two days. A stamp ahead of
  // the clock counts too: 1003 gives 3, since the half hour is dropped before the distance is
  // taken.
  const double now = 1000.5 * kSecondsPerHour;
  struct Age {
    std::int64_t stamp;
    std::string_view key;
    std::int64_t value;
  };
  for (const Age& a :
       {Age{1000, "raid_time_recent", 0}, Age{995, "raid_time_hours", 5}, Age{977, "raid_time_hours", 23},
        Age{976, "raid_time_days", 1}, Age{950, "raid_time_days", 2}, Age{1003, "raid_time_hours", 3}}) {
    const MineLogAge age = MineLogAgeOf(now, a.stamp);
    EXPECT_EQ(age.key, a.key) << a.stamp;
    EXPECT_EQ(age.value, a.value) << a.stamp;
  }
  using enum MineLogColour;
  struct Outcome {
    bool isWin, isDefence;
    std::string_view result, floor;
    MineLogColour floorColour;
  };
  // The floor changes hands only when the attacking side wins: a lost defence loses it and a won
  // attack gains it. In the other two cases the floor text is empty and the colour unchanged.
  for (const Outcome& o : {Outcome{false, true, "mine_record_lose", "mine_record_floor_lose", kLost},
                           Outcome{true, true, "mine_record_win", "", kUnchanged},
                           Outcome{true, false, "mine_record_win", "mine_record_floor_win", kWon},
                           Outcome{false, false, "mine_record_lose", "", kUnchanged}}) {
    const MineLogOutcome outcome = MineLogOutcomeOf(o.isWin, o.isDefence);
    EXPECT_EQ(outcome.resultKey, o.result);
    EXPECT_EQ(outcome.floorKey, o.floor);
    EXPECT_EQ(outcome.floorColour, o.floorColour);
  }
}

TEST(MineRulesTest, EachStepDigsOneSecondOfGemsAndTellsWhenATeamsTimeIsOver) {
  std::vector<MineModel> mines(3);
  mines[0] = {.IsDeployed = true, .MinutesLeft = 2, .RewardRate = 36};
  mines[1] = {.IsDeployed = true, .IsCompleted = true, .CollectedGems = 5, .RewardRate = 36};
  mines[2] = {.IsDeployed = false};
  // The second argument is the total time passed, not the length of the step; each call adds one
  // second of gems whatever it says. At 36 gems an hour that is 0.01 a call, so a hundred calls
  // give 1.
  for (int step = 1; step <= 100; ++step) EXPECT_FALSE(StepCollectedGems(mines, static_cast<float>(step)));
  EXPECT_NEAR(mines[0].CollectedGems, 1.0f, 1e-4f);
  // A completed team keeps its gems as they were, even though it is still marked as deployed and
  // has a rate.
  EXPECT_EQ(mines[1].CollectedGems, 5);
  EXPECT_FALSE(StepCollectedGems(mines, 119.9f));
  // Two minutes left end at exactly 120 seconds, so 119.9 must still say no.
  EXPECT_TRUE(StepCollectedGems(mines, 120.0f));
  // The completed team's 8 is left out, which leaves 1.5 + 2.
  EXPECT_FLOAT_EQ(TotalRewardRate({{.IsDeployed = true, .RewardRate = 1.5f},
                                   {.IsDeployed = true, .RewardRate = 2},
                                   {.IsDeployed = true, .IsCompleted = true, .RewardRate = 8}}),
                  3.5f);
}

// One list takes every kind of call, so a test checks the order between them as well. The clock
// and the refresh stamp are plain fields; by default they lie 100 seconds apart, which keeps the
// guard out of the way.
class WatchingMineMenu final : public QuietMineMenu {
 public:
  int CurrentSecond() const override { return now; }
  int TimeMineRefreshedForOtherReasons() const override { return stamp; }
  void LogEvent(std::string_view event) override { calls.push_back("event " + std::string(event)); }
  void ShowToast(std::string_view text, bool) override { calls.push_back("toast " + std::string(text)); }
  void ShowMinePopup(bool reset) override { calls.push_back(reset ? "reload" : "open"); }
  void ShowMineDetailedPopup(int team) override { calls.push_back("detail " + std::to_string(team)); }
  void RetreatMineTeam(int team) override { calls.push_back("retreat " + std::to_string(team)); }
  void ShowCharacterDeploy(const DeployTarget& target) override {
    calls.push_back("deploy " + std::to_string(target.dungeonIndex) + (target.isMineBattle ? " mine" : "") +
                    " min " + std::to_string(target.additionalInfo.MinLevel));
  }
  int now = 100;
  int stamp = 0;
  std::vector<std::string> calls;
};

// The mine screens over a small cache: team 1 digs on floor 5, team 2 on floor 2 with two minutes left,
// team 3 waits, team 4 is closed.
class MineScreenTest : public LayoutTest {
 protected:
  MineScreenTest() : LayoutTest(5) {
    setting_.MineMinLevel = 20;
    mines_ = {{.IsDeployed = true, .Floor = 5, .MinutesLeft = 300, .CollectedGems = 1, .RewardRate = 8},
              {.IsDeployed = true, .Floor = 2, .MinutesLeft = 2, .RewardRate = 2},
              {},
              {.IsLocked = true, .UnlockLevel = 8}};
    for (int floor = 1; floor <= 5; ++floor) floors_.push_back({.Floor = floor, .MaxAllowedTeamNumber = 4});
  }

  // The cache is put together anew on each call and points at the fixture's models, so a change
  // made after opening is seen at the popup's next read. The cooldown is copied, so it too is
  // current only as of that call.
  MineLinks Links() {
    return {.menu = &menu_, .cache = [this] {
              return MineCache{.user = &user_,
                               .inventory = &inventory_,
                               .balance = &SampleBalance(),
                               .setting = &setting_,
                               .mines = &mines_,
                               .floors = &floors_,
                               .mineCooldownLeft = cooldown_};
            }};
  }
  // The links have to be set before Open, which reads the cache to fill the teams and floors.
  UIPopupMine& OpenMine() {
    auto& mine = BuildScreen<UIPopupMine>(loader_, "modes/mine.xml", world_.CreateNode("Mine"));
    mine.links = Links();
    mine.skipAnimation = true;
    mine.Open();
    return mine;
  }
  UIPopupMineDetail& OpenDetail() {
    auto& detail =
        BuildScreen<UIPopupMineDetail>(loader_, "modes/mine_detail.xml", world_.CreateNode("Detail"));
    detail.links = Links();
    detail.skipAnimation = true;
    detail.OpenWithValues(1);
    return detail;
  }

  UserModel user_;
  InventoryModel inventory_;
  SettingModel setting_;
  std::vector<MineModel> mines_;
  std::vector<MineFloorModel> floors_;
  int cooldown_ = 0;
  WatchingMineMenu menu_;
};

TEST_F(MineScreenTest, EachTeamPlaceShowsItsStateAndTheTopFloorCannotBeChallenged) {
  UIPopupMine& mine = OpenMine();
  const auto& teams = mine.Teams();
  EXPECT_TRUE(teams[0]->IsDeployed());
  // Team 1 stands on floor 5, the highest in floors_, while team 2 on floor 2 still has floors
  // above it.
  EXPECT_FALSE(teams[0]->CanChallenge()) << "nothing lies beyond floor 5";
  EXPECT_TRUE(teams[1]->CanChallenge());
  EXPECT_FALSE(teams[2]->IsDeployed());
  EXPECT_FALSE(teams[2]->IsLocked());
  EXPECT_TRUE(teams[3]->IsLocked());
  EXPECT_EQ(teams[0]->RunningGemsText(), "1<size=30>.0000</size>");
  ASSERT_EQ(mine.Floors().size(), 5u);
  EXPECT_EQ(mine.Floors()[0]->TeamCountText(), "∞");
}

TEST_F(MineScreenTest, ActionsWaitForTheGuardAndTheDeployFormsAMineTeam) {
  UIPopupMine& mine = OpenMine();
  ListItemMineTeam& digging = *mine.Teams()[1];
  ListItemMineTeam& waiting = *mine.Teams()[2];
  menu_.stamp = 99;  // a reload one second ago
  waiting.OnDeployButtonClicked();
  digging.OnChallengeButtonClicked();
  // With the clock at 100 and the stamp at 99, two seconds of the guard are left, and a full
  // refresh is held back just like the two buttons.
  mine.ForceFullRefresh();
  // The deploy still counts its tap; each action then only says how long to wait.
  EXPECT_EQ(menu_.calls, (std::vector<std::string>{"event Click,mineStart3", "toast ", "toast ", "toast "}));
  menu_.calls.clear();
  // Three seconds have now passed, the earliest moment at which the guard lets an action through.
  menu_.stamp = 97;
  waiting.OnDeployButtonClicked();
  digging.OnChallengeButtonClicked();
  digging.OnReceiveRewardButtonClicked();
  // The deploy target counts teams from 0, so team 3 is "deploy 2", while its event says 3. The
  // detail and retreat calls count from 1, so their 2 is the digging team 2. The minimum level
  // comes from the setting.
  EXPECT_EQ(menu_.calls, (std::vector<std::string>{"event Click,mineStart3", "deploy 2 mine min 20",
                                                   "detail 2", "retreat 2"}));
}

TEST_F(MineScreenTest, TheLiveCountReloadsOnceWhenATeamsTimeRunsOut) {
  UIPopupMine& mine = OpenMine();
  // Team 2 has two minutes left, so 119 steps of one second stay just short of its end.
  for (int step = 0; step < 119; ++step) mine.UpdateCollectedGems(1.0f);
  EXPECT_TRUE(menu_.calls.empty());
  // The live count is written into the cached model itself: 119 seconds at 2 gems an hour.
  EXPECT_NEAR(mines_[1].CollectedGems, 119 * 2 / 3600.0f, 1e-4f);
  mine.UpdateCollectedGems(1.0f);
  // The step after the end must not ask for a second load; the popup has cleared its update flag
  // by then.
  mine.UpdateCollectedGems(0.5f);
  EXPECT_EQ(menu_.calls, std::vector<std::string>{"open"});
  EXPECT_FALSE(mine.needUpdateCollectedGems);
}

TEST_F(MineScreenTest, TheOfferDrawsANewPickOfAtMostThreeAndCoversTheRest) {
  for (int n = 1; n <= 5; ++n)
    mines_[0].MineBattleOpponentList.push_back({.BackendId = "rival" + std::to_string(n),
                                                .NickName = "Rival" + std::to_string(n) + "abcd",
                                                .TeamNumber = n});
  // This is a full copy, taken before any draw, so the loop below can tell if picking rivals has
  // reordered the cached list.
  const std::vector<MineBattleOpponentModel> cached = mines_[0].MineBattleOpponentList;
  UIPopupMineDetail& detail = OpenDetail();
  std::set<std::string> firstRows;
  for (int redraw = 0; redraw < 8; ++redraw) {
    detail.RefreshOpponentList();
    // A set drops repeats, so a size of 3 shows that one draw does not offer the same rival twice.
    std::set<std::string> names;
    for (const auto& row : detail.Opponents()) names.insert(row->NameText());
    EXPECT_EQ(names.size(), 3u);
    firstRows.insert(detail.Opponents()[0]->NameText());
  }
  // If the first place is drawn evenly from five rivals, eight equal draws in a row would come up
  // about once in 78,000 runs.
  EXPECT_GT(firstRows.size(), 1u) << "every redraw picks anew";
  for (std::size_t n = 0; n < cached.size(); ++n)
    EXPECT_EQ(mines_[0].MineBattleOpponentList[n].BackendId, cached[n].BackendId)
        << "the cache keeps its order";

  // With one rival left, rows 2 and 3 have nobody to show and are covered. Row 1 has its name but
  // is covered for another reason, as the next check says.
  mines_[0].MineBattleOpponentList.resize(1);
  detail.RefreshOpponentList();
  EXPECT_EQ(detail.Opponents()[0]->NameText(), "Rival1");
  EXPECT_TRUE(detail.Opponents()[0]->IsCovered()) << "a team without heroes stays under the cover";
  EXPECT_TRUE(detail.Opponents()[1]->IsCovered());
  EXPECT_TRUE(detail.Opponents()[2]->IsCovered());
}

}  // namespace
}  // namespace lumenfort
