/*
 * Sends requests through the shell with answers the test gives by hand, and checks the cover, the
 * alerts and the balance check around them; the last test covers the return from the background.
 * SetUp marks the gateway as logged in with an empty user, in place of a real login.
 */
#include "outgame/outgame_shell.h"

#include <gmock/gmock.h>

#include "outgame/account_actions.h"
#include "outgame/outgame_fixture.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class OutgameShellTest : public OutgameTest {
 protected:
  void SetUp() override {
    gateway_->isLoggedIn = true;
    gateway_->user = std::make_shared<UserModel>();
    Enter();
    calls.clear();
  }
  // A request whose answers the test gives by hand.
  void Send(std::optional<Cost> cost = {}) {
    // The sender only keeps the two replies, so the request stays open until the test calls one.
    // The success handler notes whether the cover was still up, which proves the order.
    controller->Shell().Request(
        [this](auto onSuccess, auto onFailure) {
          sent = true;
          succeed = std::move(onSuccess);
          fail = std::move(onFailure);
        },
        [this] { Record(Covered() ? "success under the cover" : "success"); }, "message_test_failed", cost);
  }

  bool sent = false;
  Reply<> succeed;
  Reply<> fail;
};

TEST_F(OutgameShellTest, ARequestIsSentUnderTheCoverWhichEitherAnswerTakesAwayFirst) {
  Send();
  EXPECT_TRUE(sent);
  EXPECT_TRUE(Covered());
  controller->Shell().ShowLoading();  // the cover is one switch, not a count
  succeed();
  EXPECT_FALSE(Covered());
  EXPECT_THAT(calls, ElementsAre("success"));
  EXPECT_THAT(Alerts(), IsEmpty());

  Send();
  fail();
  EXPECT_FALSE(Covered());
  EXPECT_THAT(Alerts(), ElementsAre("message_test_failed"));
}

TEST_F(OutgameShellTest, AShortBalanceAlertsAndSendsNothing) {
  // 9 of 10 is short; an exact 10 of 10 is enough.
  Send(Cost{.owned = 9, .price = 10, .shortKey = "message_not_enough_gem"});
  EXPECT_FALSE(sent);
  EXPECT_FALSE(Covered());
  EXPECT_THAT(Alerts(), ElementsAre("message_not_enough_gem"));
  Send(Cost{.owned = 10, .price = 10});
  EXPECT_TRUE(sent);
}

TEST_F(OutgameShellTest, AnAnswerAfterTheMenuHasGoneFindsNothingToCall) {
  Send();
  Enter();  // a new menu scene, with a new controller
  calls.clear();
  // Both replies belong to the first controller, which went with its scene; they must neither run
  // the handler nor alert.
  succeed();
  fail();
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(OutgameShellTest, ReturningFromTheBackgroundRestartsTheLoginOnlyAfterARecordedLongPause) {
  AccountActions& account = controller->Account();
  clock_.Advance(1000);
  account.RefreshForApplicationRefocused();  // no pause was ever recorded
  EXPECT_TRUE(gateway_->IsLoggedIn());

  account.OnApplicationPause();
  // A return one second short of the limit leaves the recorded pause in place: the next second
  // completes the limit from that same pause.
  clock_.Advance(AccountActions::kRefocusLimit - 1);
  account.RefreshForApplicationRefocused();
  EXPECT_TRUE(gateway_->IsLoggedIn());
  clock_.Advance(1);
  account.RefreshForApplicationRefocused();
  EXPECT_FALSE(gateway_->IsLoggedIn());
  EXPECT_TRUE(SceneChangeManager::Instance()->ForceShowPromotion);
}

}  // namespace
}  // namespace lumenfort
