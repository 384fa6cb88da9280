#include <gtest/gtest.h>

#include <sstream>

#include "app/drive/driver.h"
#include "app/drive/script.h"
#include "app/saves/home_start.h"
#include "app/saves/prepared_save.h"
#include "outgame/login_flow.h"
#include "outgame/outgame_controller.h"
#include "support/temporary_folder.h"

namespace lumenfort {
namespace {

// The settings lend the nickname popup a place over their tab while it is open. Once it has closed and
// the settings are gone, the popup opens where it always did: seen, and with its refusal in the ordinary
// alert.
TEST(SettingsNickname, ThePopupLentToTheSettingsShowsAgainOnceTheyAreClosed) {
  TemporaryFolder folder;
  ASSERT_EQ(saves::PlaceSave(folder.Path(), saves::SaveKind::kMidgame, 1, saves::BuildSaveCache()),
            std::nullopt);
  GameSetup setup{.headless = true, .seed = 1};
  setup.options.dataDir = folder.Path();
  std::ostringstream out;
  drive::Driver driver(setup, out);
  const auto run = [&](std::string_view script) {
    return driver.Run(drive::ParseScript(script), "test.journey");
  };
  ASSERT_EQ(run(saves::kReachHome), std::nullopt) << out.str();
  ASSERT_EQ(run(R"(tap "Option Button"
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
  EXPECT_EQ(run(R"(wait-for "Name Field"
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
