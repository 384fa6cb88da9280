/*
 * Checks the inbox and the supply box as popups that depend on time and settings. ClockMenu
 * supplies the current time and records requests, while InboxTest owns the mail and setting models
 * that the popups reach through `cache`. Build returns a popup that is linked but not yet open, so
 * a test can fill the models first and call Open itself. Step then moves time on, and the rows are
 * read again.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "core/ui/layout_test.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "screens/rewards/ui_popup_inbox.h"
#include "screens/rewards/ui_popup_supply_box.h"

namespace lumenfort {
namespace {

class ClockMenu final : public QuietRewardMenu {
 public:
  double Now() const override { return now; }
  void RequestAttachedItem(int mailId) override { calls.push_back("receive " + std::to_string(mailId)); }
  void RequestDeleteMail(int mailId) override { calls.push_back("delete " + std::to_string(mailId)); }
  // The three flags are folded into one text, such as "ad gold" or "plain feather", so a wrong
  // flag shows up in the comparison.
  void RequestSupplyBoxReward(bool isAds, bool isGold, bool isFeather) override {
    calls.push_back(std::string(isAds ? "ad " : "plain ") + (isGold ? "gold" : "") +
                    (isFeather ? "feather" : ""));
  }
  // Expiry times in the tests are on this same scale: a mail with ExpiredTime 1002 has two seconds
  // left at the start.
  double now = 1000;
  std::vector<std::string> calls;
};

class InboxTest : public LayoutTest {
 protected:
  template <typename T>
  T& Build(std::string_view file) {
    engine::Node& holder = world_.CreateNode(std::string(file));
    T& popup = BuildScreen<T>(loader_, file, holder);
    popup.links = {.menu = &menu_,
                   .cache = [this] { return RewardCache{.setting = &setting_, .post = &post_}; }};
    return popup;
  }
  // Moves the test clock, the menu's time and the world together; mail expiry is compared with the
  // menu's time, so frames alone would not age a mail. A quarter second is exact in binary, so
  // repeated steps add up without rounding drift.
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += 0.25f) {
      clock_.Advance(0.25);
      menu_.now += 0.25;
      world_.RunFrame(0.25f);
    }
  }

  ClockMenu menu_;
  SettingModel setting_;
  PostListModel post_;
};

TEST_F(InboxTest, MailUnderASecondIsLeftOutAndExpiryTurnsClaimIntoDelete) {
  // At 1000 the first mail has 2 seconds left and the second 0.5, so the second gets no row. The
  // third has 8000 seconds, which is over two hours.
  post_.MailList = {{.Id = 1,
                     .Message = "hello",
                     .AttachedItem = PostRewardModel{.ItemId = "gold", .Count = 5},
                     .ExpiredTime = 1002},
                    {.Id = 2, .Message = "gone", .ExpiredTime = 1000.5},
                    {.Id = 3,
                     .Message = "odd",
                     .AttachedItem = PostRewardModel{.ItemId = "potion", .Count = 1},
                     .ExpiredTime = 9000}};
  UIPopupInbox& inbox = Build<UIPopupInbox>("rewards/inbox.xml");
  inbox.Open();
  Step(0.5f);
  ASSERT_EQ(inbox.Rows().size(), 2u);
  // This reference is used again after the next Step, so the test needs the row to stay in place
  // and change its own state as the mail expires.
  ListItemPost& gold = *inbox.Rows()[0];
  EXPECT_EQ(gold.Clock().key, "time.end_soon");
  EXPECT_TRUE(gold.CanReceive());
  EXPECT_FALSE(gold.CanDelete());
  EXPECT_FALSE(inbox.Rows()[1]->CanReceive()) << "an attachment of no known kind can only be deleted";
  EXPECT_EQ(inbox.Rows()[1]->Clock().key, "time_hours");

  // The time becomes 1003.5, which is 1.5 seconds past the expiry. Stopping less than a second
  // past it would still read as ending soon.
  Step(3);
  EXPECT_EQ(gold.Clock().key, "time_end");
  EXPECT_FALSE(gold.CanReceive());
  ASSERT_TRUE(gold.CanDelete());
  gold.OnDeleteButtonClick();
  EXPECT_EQ(menu_.calls, std::vector<std::string>{"delete 1"});
}

TEST_F(InboxTest, TheEmptyTextShowsWheneverNoMailIsListed) {
  UIPopupInbox& inbox = Build<UIPopupInbox>("rewards/inbox.xml");
  inbox.Open();
  Step(0.25f);
  EXPECT_TRUE(inbox.ShowsEmptyText());

  post_.MailList = {{.Id = 4, .Message = "late", .ExpiredTime = 10},
                    {.Id = 5, .Message = "kept", .ExpiredTime = 9000}};
  inbox.Refresh();
  ASSERT_EQ(inbox.Rows().size(), 1u);
  EXPECT_FALSE(inbox.ShowsEmptyText());

  // The claimed mail is gone and the expired one stays behind on the server.
  post_.MailList.pop_back();
  inbox.Refresh();
  EXPECT_TRUE(inbox.Rows().empty());
  // The model still holds the expired mail, so the text has to follow the listed rows and not the
  // size of MailList.
  EXPECT_TRUE(inbox.ShowsEmptyText());
}

TEST_F(InboxTest, SupplyBoxOffersGoldFirstThenFeathersEachPlainOrByAd) {
  setting_.SupplyBoxPeriod = 14400;
  UIPopupSupplyBox& box = Build<UIPopupSupplyBox>("rewards/supply_box.xml");
  box.Open();
  ASSERT_EQ(box.Rows().size(), 2u);
  // Expected amounts are read from the setting model, so a change to its defaults does not break
  // the test.
  EXPECT_EQ(box.Rows()[0]->AmountText(), std::to_string(setting_.SupplyBoxGoldRewardAmount));
  EXPECT_EQ(box.Rows()[0]->AdsAmountText(), std::to_string(setting_.SupplyBoxGoldAdsRewardAmount));
  EXPECT_EQ(box.Rows()[1]->IconPicture(), "ui/home/feather");
  box.Rows()[0]->OnAdsRewardButtonClicked();
  box.Rows()[1]->OnRewardButtonClicked();
  EXPECT_EQ(menu_.calls, (std::vector<std::string>{"ad gold", "plain feather"}));
}

}  // namespace
}  // namespace lumenfort
