#include <gtest/gtest.h>

#include "game_fixture.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {
namespace {

using OutgameScreens = MidgameTest;

// The roster gives the home screen back drawn afresh: what changed while it was open (an unlock spends
// pieces and gold) shows at once in the bars it brings back.
TEST_F(OutgameScreens, ClosingTheRosterRedrawsTheHomeScreen) {
  ASSERT_EQ(Run(R"(tap "Hero Button"
wait-for "Character List Popup"
wait 0.5
)"),
            std::nullopt)
      << out.str();
  OutgameController* controller = OutgameController::Instance();
  ASSERT_NE(controller, nullptr);
  controller->Gateway().inventory->Gold = 12'345;
  EXPECT_EQ(Run(R"(back
wait 1
expect-gone "Character List Popup"
expect "Wallet Group/Gold/Amount" 12,345
)"),
            std::nullopt)
      << out.str();
}

}  // namespace
}  // namespace lumenfort
