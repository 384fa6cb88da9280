#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/ui/layout_test.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/guild/guild_rows.h"
#include "screens/guild/ui_popup_guild.h"
#include "screens/guild/ui_popup_guild_chat.h"

namespace lumenfort {
namespace {

// A menu whose sends answer at once and whose real-time clock the test sets.
class WatchedMenu final : public QuietGuildMenu {
 public:
  int RealSecond() const override { return second; }
  int LastGuildMessageSecond() const override { return sentAt; }
  // Counts important toasts alone; an ordinary one leaves no trace here.
  void ShowToast(std::string_view, bool isImportant) override { toasts += isImportant ? 1 : 0; }
  void AddGuildMessage(const std::string& message, Action onSuccess) override {
    sent.push_back(message);
    // The send time is stored before the callback runs, so that a screen redrawing from onSuccess
    // already sees the new wait.
    sentAt = second;
    onSuccess();
  }
  void ShowAskBossUpgrade() override { ++asked; }
  // Answers within the call, so a tab that loads its recommendations first has switched by the
  // time the click returns.
  void GetGuildRecommendation(Action onSuccess) override {
    ++recommendationLoads;
    onSuccess();
  }
  // The rejoin wait is measured on this clock, apart from the second counter that spaces out chat
  // messages.
  double Now() const override { return now; }

  int second = 100;
  int sentAt = 0;
  int toasts = 0;
  int asked = 0;
  int recommendationLoads = 0;
  double now = 1'000'000;
  std::vector<std::string> sent;
};

class GuildScreensTest : public LayoutTest {
 protected:
  // By default the player is the master of a guild with one member. Tests overwrite these fields
  // for other roles before opening the popup.
  GuildScreensTest() {
    user_.BackendId = "me";
    guild_.GuildId = "guild_one";
    guild_.GuildMasterId = "me";
    guild_.GuildMemberData.GuildMemberList = {{.Id = "me", .Name = "Mira0000", .Level = 10}};
    setting_.GuildMaxLevel = 10;
    setting_.GuildReJoinCoolTime = 86400;
  }
  // The cache holds pointers to the fixture's models, so edits need no new links, just a refresh
  // or another opening.
  GuildLinks Links() {
    return {.menu = &menu_,
            .cache = [this] { return GuildCache{.guild = &guild_, .setting = &setting_, .user = &user_}; }};
  }
  // Builds and links the popup but does not open it, so that a test can still change the models or
  // links first.
  UIPopupGuild& Guild() {
    UIPopupGuild& guild = BuildScreen<UIPopupGuild>(loader_, "guild/guild.xml", world_.CreateNode("Guild"));
    guild.links = Links();
    return guild;
  }
  UIPopupGuildChat& Chat() {
    UIPopupGuildChat& chat =
        BuildScreen<UIPopupGuildChat>(loader_, "guild/chat.xml", world_.CreateNode("Chat"));
    chat.links = Links();
    chat.skipAnimation = true;
    return chat;
  }

  UserModel user_;
  GuildModel guild_;
  SettingModel setting_;
  WatchedMenu menu_;
};

TEST_F(GuildScreensTest, ArrivingMessagesKeepWhatThePlayerIsTyping) {
  UIPopupGuildChat& chat = Chat();
  chat.Open();
  EXPECT_FALSE(chat.CanSend()) << "nothing typed yet";
  chat.Type("half-way through a sen");
  // Another member's message reaches the chat through the model and a refresh, a path that must
  // leave the input alone.
  guild_.GuildMessageList.push_back({.Id = "other", .Name = "Brann0000", .Message = "hello", .TimeStamp = 5});
  chat.Refresh();
  EXPECT_EQ(chat.Typed(), "half-way through a sen");
  EXPECT_TRUE(chat.CanSend());

  chat.OnSendButtonClicked();
  EXPECT_EQ(menu_.sent, std::vector<std::string>{"half-way through a sen"});
  EXPECT_EQ(chat.Typed(), "") << "the player's own send clears the input";
  EXPECT_FALSE(chat.CanSend());

  // Three seconds later the chat still waits; five seconds after the send it takes the next one.
  chat.Type("again");
  menu_.second += 3;
  // The first send was stamped 100, so this try at 103 is refused with a toast. The typed text
  // stays, and the try at 105 sends it without typing again.
  chat.OnSendButtonClicked();
  EXPECT_EQ(menu_.toasts, 1);
  EXPECT_EQ(menu_.sent.size(), 1u);
  menu_.second += 2;
  chat.OnSendButtonClicked();
  EXPECT_EQ(menu_.sent.size(), 2u);
}

TEST_F(GuildScreensTest, TheRaidShowsThePreviewItsBossUses) {
  UIPopupGuild& guild = Guild();
  guild_.GuildRaidData = {.BossId = "boss_003", .BossHP = 10, .BossMaxHP = 100};
  guild.OpenWithValues(GuildPopupView::kRaidTab);
  EXPECT_TRUE(guild.IsShown("Boss Preview"));
  EXPECT_FALSE(guild.IsShown("Boss Preview Blob"));
  // The boss changes while the tab is open, so the refresh has to show one preview and hide the
  // other; setting just the new one would leave both visible.
  guild_.GuildRaidData.BossId = "boss_002";
  guild.RefreshGuildRaid();
  EXPECT_TRUE(guild.IsShown("Boss Preview Blob")) << "a new boss must not stay hidden";
  EXPECT_FALSE(guild.IsShown("Boss Preview"));
}

// How bright the chest is drawn: its tint, blended by a wash towards the wash's colour.
float ChestGain(engine::World& world) {
  // The mean of the three channels, scaled to 0 to 1; alpha is left out.
  const auto level = [](engine::Color c) { return (c.r + c.g + c.b) / (3 * 255.f); };
  // A wash of 0 leaves the tint as it is and a wash of 1 gives the wash colour. With a white tint
  // and a black wash of 0.4, the result is 1 + (0 - 1) * 0.4 = 0.6.
  for (const engine::ui::Image* image : world.FindComponents<engine::ui::Image>())
    if (image->GetNode().Name() == "Chest Icon")
      return level(image->tint) + (level(image->washColour) - level(image->tint)) * image->wash;
  // ADD_FAILURE does not leave the function, so a value still has to be returned.
  ADD_FAILURE() << "no chest";
  return 0;
}

TEST_F(GuildScreensTest, AnEmptyRaidChestLooksDimmerThanOneWaitingToBeTaken) {
  UIPopupGuild& guild = Guild();
  guild_.GuildRaidData = {
      .BossId = "boss_001", .BossHP = 40, .BossMaxHP = 100, .LastBossRewardHalfGold = 500};
  guild.OpenWithValues(GuildPopupView::kRaidTab);
  const float waiting = ChestGain(world_);
  EXPECT_TRUE(guild.IsInteractable("Reward Button"));
  // Just the reward goes; the boss keeps its health, so the difference in brightness comes from
  // the chest being empty. Comparing the two states keeps the test free of exact colours.
  guild_.GuildRaidData.LastBossRewardHalfGold = 0;
  guild.RefreshGuildRaid();
  EXPECT_FALSE(guild.IsInteractable("Reward Button"));
  EXPECT_LT(ChestGain(world_), waiting) << "an empty chest must not shine brighter than a full one";
}

TEST_F(GuildScreensTest, AFallenBossAsksOnlyTheMasterWhoHasNotAnswered) {
  UIPopupGuild& guild = Guild();
  guild_.GuildRaidData = {.BossId = "boss_001", .BossHP = 0, .BossMaxHP = 100};
  struct Case {
    std::string master;
    bool answered;
    int asked;
  };
  for (const Case& c : {Case{"me", false, 1}, Case{"me", true, 0}, Case{"someone", false, 0}}) {
    // The menu and the popup are shared by all cases, so the count starts again before each
    // opening.
    menu_.asked = 0;
    guild_.GuildMasterId = c.master;
    guild_.DidAskUpgradeBossTier = c.answered;
    // Opening the raid tab is what asks the question. With the boss at 0 health the play button
    // stays closed in all three cases, whoever the master is.
    guild.OpenWithValues(GuildPopupView::kRaidTab);
    EXPECT_EQ(menu_.asked, c.asked) << c.master << " answered " << c.answered;
    EXPECT_FALSE(guild.IsInteractable("Raid Play Button"));
  }
}

TEST_F(GuildScreensTest, RowsWithoutAnOpponentAreCoveredAndCannotBeChallenged) {
  UIPopupGuild& guild = Guild();
  LeaderboardParticipantModel named;
  named.GuildName = "NO GUILD";
  // An entry counts as an opponent even when its four characters are null, so these rows must be
  // drawn uncovered and cope with the empty team.
  named.CharacterInstanceList = {nullptr, nullptr, nullptr, nullptr};
  guild_.ArenaOpponentList = {named, named};
  guild.OpenWithValues(GuildPopupView::kBattleTab);
  const auto& rows = world_.FindComponents<ListItemGuildArenaOpponent>();
  // The popup has three rows whatever the length of the list, so two opponents leave the third
  // without one.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(rows[0]->IsCovered());
  EXPECT_FALSE(rows[1]->IsCovered());
  EXPECT_TRUE(rows[2]->IsCovered());
  // After a failed refresh the list is empty: every row is covered.
  guild_.ArenaOpponentList.clear();
  // The same row objects are drawn again, so those uncovered before have to be covered now.
  guild.RefreshOpponentList();
  for (const ListItemGuildArenaOpponent* row : rows) EXPECT_TRUE(row->IsCovered());
}

TEST_F(GuildScreensTest, TheOwnGuildTabShowsWhatTheRoleAndLevelAllow) {
  struct Case {
    const char* name;
    std::string master;
    bool isPrivate;
    int level;
    bool applicants, leave, donate;
    std::string exp;
  };
  // Applicants need both the master and a private guild. A member can leave, while the master can
  // delete instead. Level 10 equals the fixture's GuildMaxLevel, so the experience reads "Max" and
  // donating is closed.
  const Case cases[] = {
      {"master of a private guild", "me", true, 3, true, false, true, "40/100"},
      {"master of a public guild", "me", false, 3, false, false, true, "40/100"},
      {"member", "someone", true, 3, false, true, true, "40/100"},
      {"highest level", "me", true, 10, true, false, false, "Max"},
  };
  UIPopupGuild& guild = Guild();
  for (const Case& c : cases) {
    guild_.GuildMasterId = c.master;
    guild_.IsPrivate = c.isPrivate;
    guild_.GuildLevel = c.level;
    guild_.GuildExp = 40;
    guild_.GuildNextExp = 100;
    // One donation is left in each case, so the daily limit cannot be what closes the button at
    // the highest level.
    guild_.DailyLimitDonateLeft = 1;
    guild.OpenWithValues(GuildPopupView::kMyGuildTab);
    EXPECT_EQ(guild.IsShown("Applicant Button"), c.applicants) << c.name;
    EXPECT_EQ(guild.IsShown("Leave Button"), c.leave) << c.name;
    EXPECT_EQ(guild.IsShown("Delete Button"), !c.leave) << c.name;
    EXPECT_EQ(guild.IsInteractable("Donate Button"), c.donate) << c.name;
    EXPECT_EQ(guild.Text("Guild Exp"), c.exp) << c.name;
  }
}

TEST_F(GuildScreensTest, TheOwnGuildKeepsItsNameBesideTheRankingsGuildNames) {
  guild_.GuildName = "Lantern Keepers";
  LeaderboardModel leaderboard;
  leaderboard.GuildArenaRankingList.resize(2);
  leaderboard.GuildArenaRankingList[0].GuildName = "Ember Crown";
  UIPopupGuild& guild = Guild();
  // This replaces the usual cache to add a leaderboard. The callback holds the local leaderboard
  // by reference, so it must stay alive as long as the popup is used.
  guild.links.cache = [&] {
    return GuildCache{.guild = &guild_, .setting = &setting_, .user = &user_, .leaderboard = &leaderboard};
  };
  // The ranking is opened first so that its rows, which also have nodes called "Guild Name", are
  // filled before the own guild is drawn.
  guild.OpenWithValues(GuildPopupView::kRankingTab);
  guild.OpenWithValues(GuildPopupView::kMyGuildTab);
  std::vector<std::string> shownNames;
  // The node name alone matches labels of the hidden ranking too; the hierarchy check keeps those
  // on the visible tab.
  for (const engine::ui::Label* label : world_.FindComponents<engine::ui::Label>())
    if (label->GetNode().Name() == "Guild Name" && label->GetNode().ActiveInHierarchy())
      shownNames.push_back(label->text);
  EXPECT_EQ(shownNames, std::vector<std::string>{"Lantern Keepers"});
}

TEST_F(GuildScreensTest, WithoutAGuildTheBattleTabsAreClosedAndTheRejoinWaitHoldsTheSearch) {
  guild_ = GuildModel{};
  // The player left 40 minutes ago, so 86400 - 2400 = 84000 seconds of the rejoin wait remain.
  guild_.LastLeaveGuildTimeStamp = static_cast<int>(menu_.now) - 40 * 60;
  UIPopupGuild& guild = Guild();
  guild.OpenWithValues(GuildPopupView::kRankingTab);
  EXPECT_FALSE(guild.IsInteractable("Tabs/Tab 2"));
  EXPECT_FALSE(guild.IsInteractable("Tabs/Tab 3"));
  // The closed tabs look closed beside an open one: another frame and a dimmed label.
  world_.RunFrame(0.1f);
  const auto look = [&](std::string_view tab) {
    // The parent is checked as well, so that a node of the same name elsewhere in the world is not
    // taken for the tab.
    for (const engine::ui::Image* image : world_.FindComponents<engine::ui::Image>())
      if (image->GetNode().Name() == tab && image->GetNode().Parent()->Name() == "Tabs")
        return std::pair(image->picture,
                         image->GetNode().Find("Label")->GetComponent<engine::ui::Label>()->tint);
    ADD_FAILURE() << "no tab " << tab;
    return std::pair(std::string(), engine::Color{});
  };
  EXPECT_EQ(look("Tab 2"), look("Tab 3"));
  EXPECT_NE(look("Tab 2").first, look("Tab 1").first);
  EXPECT_NE(look("Tab 2").second, look("Tab 1").second);
  // The refused click shows a toast, requests no recommendations and leaves the current tab as it
  // was.
  guild.OnTabButtonClicked(GuildPopupView::kMyGuildTab);
  EXPECT_EQ(menu_.toasts, 1);
  EXPECT_EQ(menu_.recommendationLoads, 0);
  EXPECT_EQ(guild.currentTabId, GuildPopupView::kRankingTab);
  // Moves the leaving a full day further back, to 88800 seconds ago, which is past the wait of
  // 86400.
  guild_.LastLeaveGuildTimeStamp -= 86400;
  guild.OnTabButtonClicked(GuildPopupView::kMyGuildTab);
  EXPECT_EQ(menu_.recommendationLoads, 1);
  EXPECT_EQ(guild.currentTabId, GuildPopupView::kMyGuildTab);
}

}  // namespace
}  // namespace lumenfort
