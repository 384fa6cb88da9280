/*
 * Drives two ranking halls through popups built from their layout files, with a menu that only
 * records requests and rankings held in the fixture. A test fills the user, the ranks and the
 * preferences first and then calls Open, which sets the links before the popup opens and reads
 * them. The tests then check the popup's texts, pictures and flags. The menu loads nothing, so no
 * ranking arrives unless the test put it there.
 */
#include <gtest/gtest.h>

#include "core/ui/shell_fixture.h"
#include "rules/models/user_model.h"
#include "screens/modes/hall_of_fame/list_item_hall_of_fame.h"
#include "screens/modes/hall_of_fame/ui_popup_hall_of_fame.h"

namespace lumenfort {
namespace {

class RecordingMenu final : public HallOfFameMenu {
 public:
  // The request is noted but not answered, so the loading state stays up until a test calls
  // HideLoading itself.
  void RefreshHallOfFame() override { loads.push_back("RefreshHallOfFame"); }
  void RefreshHallOfFame2() override { loads.push_back("RefreshHallOfFame2"); }
  bool IsShowBeta() const override { return isShowBeta; }
  std::string PublisherText(const std::string& key) const override {
    return key == "open_test" ? "Beta" : key;
  }

  bool isShowBeta = false;
  std::vector<std::string> loads;
};

// Both halls from their real layouts over a small ranking.
class HallOfFameTest : public ShellTest {
 protected:
  HallOfFameTest() {
    texts["entity:server_01"] = "Lantern Gate";
    texts["entity:server_07"] = "Ember Vale";
    texts["ui:title_hall_of_fame"] = "Hall {0}";
    texts["ui:title_hall_of_fame_2"] = "Guilds {0}";
    ReloadTexts();
    user.NickName = "Wren1234";
  }
  template <typename T>
  T& Open(std::string_view file) {
    auto& popup = Build<T>(file, "Hall");
    popup.skipAnimation = true;
    // The cache callback hands out pointers to the fixture's user and ranks, so the rows show
    // whatever a test stored there before Open.
    popup.links = {.menu = &menu,
                   .cache = [this] { return HallOfFameCache{.user = &user, .leaderboard = &ranks}; }};
    popup.Open();
    return popup;
  }
  static LeaderboardParticipantModel Entry(int position, const char* name) {
    return {.NickName = name, .Position = position, .ScoreValue = 2000 - position};
  }

  UserModel user;
  LeaderboardModel ranks;
  RecordingMenu menu;
};

TEST_F(HallOfFameTest, EmptyRankingsShowTenEmptyRowsAndNoOwnLineUntilTheyLoad) {
  auto& hall = Open<UIPopupHallOfFame>("modes/hall_of_fame.xml");
  EXPECT_EQ(menu.loads, std::vector<std::string>{"RefreshHallOfFame"});
  EXPECT_TRUE(hall.IsLoadingShown());
  EXPECT_FALSE(hall.IsOwnLineShown());
  ASSERT_EQ(hall.ArenaRows().size(), 10u);
  ASSERT_EQ(hall.PowerRows().size(), 10u);
  for (const auto& row : hall.ArenaRows()) {
    EXPECT_EQ(row->RankText(), "");
    EXPECT_FALSE(row->IsBackgroundShown());
  }
  hall.HideLoading();
  EXPECT_FALSE(hall.IsLoadingShown());
}

TEST_F(HallOfFameTest, AShortRankingFillsUpAndThePodiumTakesItsPlates) {
  ranks.ArenaRankingList = {Entry(1, "Ashe0001"), Entry(2, "Bo02"), Entry(3, "Corvin03"),
                            Entry(4, "Dara0004")};
  ranks.PlayerPowerRankingList = {Entry(1, "Ashe0001")};
  // The stored rating has to be in place before the popup opens. No total power is given, so the
  // own line appears with the rating alone.
  preferences.SetText("last_elo_rating", "1706");
  auto& hall = Open<UIPopupHallOfFame>("modes/hall_of_fame.xml");
  const auto& rows = hall.ArenaRows();
  ASSERT_EQ(rows.size(), 10u);
  // The last four characters of a nickname are cut: "Ashe0001" leaves "Ashe", while "Bo02" is all
  // tail and leaves nothing.
  EXPECT_EQ(rows[0]->NameText(), "Ashe");
  EXPECT_EQ(rows[1]->NameText(), "") << "a name no longer than its tail";
  EXPECT_EQ(rows[3]->RankText(), "#4");
  EXPECT_EQ(rows[4]->RankText(), "");
  // Row 3 holds position 4, the first one off the podium, so its picture serves as the plain one
  // to compare with. Position 0 gets no plate either.
  const std::string plain = rows[3]->BackgroundPicture();
  EXPECT_NE(rows[0]->BackgroundPicture(), plain);
  EXPECT_NE(rows[1]->BackgroundPicture(), rows[0]->BackgroundPicture());
  EXPECT_NE(rows[2]->BackgroundPicture(), plain);
  EXPECT_EQ(RankingBackground(0, plain), plain);

  EXPECT_TRUE(hall.IsOwnLineShown());
  EXPECT_TRUE(hall.IsOwnRatingShown());
  EXPECT_FALSE(hall.IsOwnPowerShown()) << "no total power known yet";
}

TEST_F(HallOfFameTest, TheTitleNamesTheServerTheDefaultOneAsOne) {
  struct Case {
    const char* serverId;
    bool isShowBeta;
    const char* title;
  };
  // An empty id gives the name of server_01 and "07" that of server_07, both in capitals. The beta
  // mark follows the name only when the menu's flag is set.
  const Case cases[] = {{"", false, "Hall LANTERN GATE"},
                        {"07", false, "Hall EMBER VALE"},
                        {"07", true, "Hall EMBER VALE(Beta服)"}};
  for (const Case& c : cases) {
    user.ServerId = c.serverId;
    menu.isShowBeta = c.isShowBeta;
    auto& hall = Open<UIPopupHallOfFame>("modes/hall_of_fame.xml");
    EXPECT_EQ(hall.TitleText(), c.title);
    hall.Close();
    Frames(2);
  }
}

TEST_F(HallOfFameTest, TheGuildHallShowsItsRankingUnpaddedAndBlinksTwiceShortOnceLong) {
  ranks.GuildArenaRankingList = {Entry(1, "Ashe0001"), Entry(2, "Bo020002")};
  auto& hall = Open<UIPopupHallOfFame2>("modes/hall_of_fame_2.xml");
  EXPECT_EQ(hall.RowCount(), 2);
  EXPECT_EQ(hall.TitleText(), "Guilds LANTERN GATE");
  EXPECT_EQ(menu.loads, std::vector<std::string>{"RefreshHallOfFame2"});

  std::vector<float> alphas;
  // Sixteen quarter seconds cover one four-second round. A sample that falls on a switch reads the
  // new state: the one at 0.5 s is already 1, and the last, at 4.0 s, is the 0 that begins the
  // next round.
  for (int step = 0; step < 16; ++step) {
    Seconds(0.25f);
    alphas.push_back(hall.BlinkAlpha());
  }
  // Quarter seconds: off, on, off, on, off for half a second each, on for a second and a half, again.
  const std::vector<float> expected = {0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0};
  EXPECT_EQ(alphas, expected);
}

}  // namespace
}  // namespace lumenfort
