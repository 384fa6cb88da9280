#include <gtest/gtest.h>

#include "game_fixture.h"
#include "outgame/login_flow.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {
namespace {

using SettingsNickname = MidgameTest;

// The settings lend the nickname popup a place over their tab while it is open. Once it has closed and
// the settings are gone, the popup opens where it always did: seen, and with its refusal in the ordinary
// alert.
TEST_F(SettingsNickname, ThePopupLentToTheSettingsShowsAgainOnceTheyAreClosed) {
  ASSERT_EQ(Run(R"(tap "Option Button"
wait-for "VantoricSetting"
wait 0.5
tap "Nickname Button"
wait-for "Name Field"
wait 0.5
tap "Nickname Panel/Cancel Button"
wait 1
expect-gone "Name Field"
tap "Sound Tab Button"
wait 0.5
tap "Option Panel/Close Button"
wait 1
expect-gone "VantoricSetting"
)"),
            std::nullopt)
      << out.str();

  ASSERT_NE(OutgameController::Instance(), nullptr);
  OutgameController::Instance()->Login().ShowNicknamePopup();
  EXPECT_EQ(Run(R"(wait-for "Name Field"
wait 0.5
tap "Nickname Panel/Change Button"
wait-for "Alert Popup"
wait 0.5
expect "Alert Panel/Content" 请使用和现有的不同的昵称。
)"),
            std::nullopt)
      << out.str();
}

}  // namespace
}  // namespace lumenfort
