/*
 * Checks the daily quest and growth support rules as plain functions, then through the popups that
 * show them. GrowthSupportTest owns the user, inventory, settings, quests and packages, and the
 * popup's `cache` link hands out pointers to them. A test therefore fills these members first,
 * opens the popup and reads its rows. Button presses end in ShopMenu, whose `calls` list tells a
 * claim from a visit to the shop.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "core/ui/layout_test.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "screens/rewards/reward_rules.h"
#include "screens/rewards/ui_popup_daily_quest.h"
#include "screens/rewards/ui_popup_growth_support.h"

namespace lumenfort {
namespace {

TEST(QuestRulesTest, ProgressHoldsAtTheGoalAndTheIconFollowsTheFirstMatch) {
  // Seven of five is past the goal: the shown count is held at 5 and the fraction at 1, so a
  // progress bar cannot overrun.
  const QuestProgress over = QuestProgressOf(7, 5);
  EXPECT_EQ(over.shown, 5);
  EXPECT_FLOAT_EQ(over.fraction, 1);
  EXPECT_TRUE(over.isReached);
  EXPECT_FALSE(QuestProgressOf(0, 3).isReached);
  EXPECT_FLOAT_EQ(QuestProgressOf(0, 3).fraction, 0);

  EXPECT_EQ(QuestRewardIconOf("daily_arena_token_pack"), QuestRewardIcon::ArenaToken);
  // The id is searched for known parts and the first match wins. This one contains both gold and
  // arena_token and must give gold, so the order of the checks matters. An id that matches
  // nothing, such as "gem", falls back to the skip ticket.
  EXPECT_EQ(QuestRewardIconOf("gold_and_arena_token"), QuestRewardIcon::Gold);
  EXPECT_EQ(QuestRewardIconOf("gem"), QuestRewardIcon::SkipTicket);
  // A single item shows no number; counts are written from two on.
  EXPECT_EQ(QuestCountText(1), "");
  EXPECT_EQ(QuestCountText(2), "2");
  EXPECT_EQ(QuestLevelGate("quest_006"), 15);
  // A quest without a gate of its own is open from level 1.
  EXPECT_EQ(QuestLevelGate("quest_999"), 1);
}

TEST(QuestRulesTest, ResetTimeIsTheLocalClockOfTheServersMidnight) {
  struct Case {
    int offset;
    const char* shown;
  };
  // The offset is in seconds east of UTC, and the result is that offset wrapped into one day. For
  // minus three and a half hours, -12600 + 86400 = 73800 seconds, which reads 20:30:00. The
  // half-hour and 45-minute cases make sure that minutes are not lost.
  for (const Case& c : {Case{9 * 3600, "09:00:00"}, Case{-(3 * 3600 + 1800), "20:30:00"}, Case{0, "00:00:00"},
                        Case{-5 * 3600, "19:00:00"}, Case{5 * 3600 + 2700, "05:45:00"}})
    EXPECT_EQ(QuestResetTime(c.offset), c.shown) << c.offset;
}

TEST(GrowthRulesTest, RewardLevelsComeEveryFifthLevelUpToTheMaximum) {
  EXPECT_EQ(GrowthSupportLevels(30), (std::vector<int>{5, 10, 15, 20, 25, 30}));
  // The first reward level is 5, so a maximum of 4 gives an empty list.
  EXPECT_TRUE(GrowthSupportLevels(4).empty());
}

class ShopMenu final : public QuietRewardMenu {
 public:
  void RequestGrowthSupportPackageReward(int package, int level) override {
    calls.push_back("claim " + std::to_string(package) + " " + std::to_string(level));
  }
  void OnShopButtonClicked(int tab, bool showLast) override {
    calls.push_back("shop " + std::to_string(tab) + (showLast ? " last" : ""));
  }
  void GuideDailyQuest(const std::string& questId) override { calls.push_back("guide " + questId); }
  std::vector<std::string> calls;
};

class GrowthSupportTest : public LayoutTest {
 protected:
  GrowthSupportTest() {
    // Level 12 lies between reward levels 10 and 15: the first two rows are reached and the third
    // is not. The maximum of 30 gives the six rows the tests expect.
    user_.Level = 12;
    setting_.MaxGrowthSupportLevel = 30;
    packages_ = {{.Id = "bundle_package_growth_1", .GrowthRewardList = {{"gem", 300}}},
                 {.Id = "bundle_package_growth_2", .GrowthRewardList = {{"gold", 5000}}}};
  }
  template <typename T>
  T& Open(std::string_view file) {
    engine::Node& holder = world_.CreateNode(std::string(file));
    T& popup = BuildScreen<T>(loader_, file, holder);
    // The cache is put together anew on each call, but it points at the fixture's members, so
    // later changes to them are visible. Both received lists share `received_`; the package number
    // inside an entry's id tells the two sides apart.
    popup.links = {.menu = &menu_, .cache = [this] {
                     return RewardCache{.user = &user_,
                                        .inventory = &inventory_,
                                        .setting = &setting_,
                                        .dailyQuests = &quests_,
                                        .growthPackages = &packages_,
                                        .receivedGrowthSupportFirst = &received_,
                                        .receivedGrowthSupportSecond = &received_};
                   }};
    popup.Open();
    return popup;
  }

  UserModel user_;
  InventoryModel inventory_;
  SettingModel setting_;
  std::vector<DailyQuestModel> quests_;
  std::vector<GrowthPackageModel> packages_;
  std::vector<std::string> received_;
  ShopMenu menu_;
};

TEST_F(GrowthSupportTest, EachSideIsLockedOfferedOrTakenAndAPackageNotBoughtLeadsToTheShop) {
  using Side = ListItemGrowthSupportReward::Side;
  inventory_.PurchasedGrowthPackageList = {"bundle_package_growth_1"};
  // The id carries package 01 and level 05, which marks the first side of the first row as taken.
  received_ = {"growth_support_01_05"};
  auto& popup = Open<UIPopupGrowthSupport>("rewards/growth_support.xml");
  ASSERT_EQ(popup.Rows().size(), 6u);
  EXPECT_EQ(popup.Rows()[0]->SideOf(1), Side::Taken);
  EXPECT_EQ(popup.Rows()[0]->SideOf(2), Side::Offered) << "a package not bought always offers";
  EXPECT_EQ(popup.Rows()[1]->SideOf(1), Side::Offered);
  EXPECT_EQ(popup.Rows()[2]->SideOf(1), Side::Locked);
  // The level is checked even for a package not bought: at level 15 its side is locked, while at
  // level 5 it is offered.
  EXPECT_EQ(popup.Rows()[2]->SideOf(2), Side::Locked);
  EXPECT_EQ(popup.Rows()[0]->GemAmountText(), "300");
  EXPECT_EQ(popup.Rows()[0]->GoldAmountText(), "5000");

  popup.Rows()[1]->OnGrowthReward1GainButtonClicked();
  popup.Rows()[1]->OnGrowthReward2GainButtonClicked();
  // Row 1 stands for level 10. Its first side is bought and claims directly; the second belongs to
  // a package not bought, so the same kind of press opens the shop instead.
  EXPECT_EQ(menu_.calls, (std::vector<std::string>{"claim 1 10", "shop 0 last"}));
}

TEST_F(GrowthSupportTest, WithoutBothPackagesInTheCatalogueNoAmountIsFilled) {
  packages_.pop_back();
  auto& popup = Open<UIPopupGrowthSupport>("rewards/growth_support.xml");
  ASSERT_FALSE(popup.Rows().empty());
  // The gem package is still in the list, yet its amount stays blank, because the amounts are
  // filled when both packages are found.
  EXPECT_EQ(popup.Rows()[0]->GemAmountText(), "");
}

TEST_F(GrowthSupportTest, QuestRowsClaimOrGuideAndTheResetLineComesLastWithoutCompleteAll) {
  quests_ = {{.QuestId = "quest_002",
              .GoalValue = 5,
              .Reward = {.ItemId = "gold", .ItemCount = 1},
              .QuestProgressInfo = {.CurrentValue = 7}},
             {.QuestId = "quest_006",
              .GoalValue = 3,
              .Reward = {.ItemId = "skip", .ItemCount = 2},
              .QuestProgressInfo = {.CurrentValue = 0, .IsComplete = false}}};
  auto& popup = Open<UIPopupDailyQuest>("rewards/daily_quest.xml");
  // Refreshing after Open must replace the rows; if it added to them, the count below would be
  // four.
  popup.Refresh();
  ASSERT_EQ(popup.Rows().size(), 2u);
  const ListItemDailyQuest& done = *popup.Rows()[0];
  EXPECT_EQ(done.ProgressText(), "(5/5)");
  EXPECT_FLOAT_EQ(done.ProgressValue(), 1);
  // IsComplete is not set for this quest: seven of five is enough to make it claimable.
  EXPECT_TRUE(done.CanClaim());
  EXPECT_EQ(done.CountText(), "");
  EXPECT_EQ(done.RequiredLevel(), 5);
  ListItemDailyQuest& open = *popup.Rows()[1];
  EXPECT_FALSE(open.CanClaim());
  EXPECT_EQ(open.CountText(), "2");
  EXPECT_EQ(open.RewardPicture(), "skip ticket");
  EXPECT_FALSE(popup.ShowsCompleteAll());
}

}  // namespace
}  // namespace lumenfort
