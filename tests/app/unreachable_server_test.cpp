/*
 * Plays a headless game whose server refuses connections, from guest sign-in through the consent
 * and story steps to the alert's button. The journey script does the acting, and the game's own
 * state is read once it has run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/drive/driver.h"
#include "app/game_fixture.h"
#include "support/temporary_folder.h"

namespace lumenfort {
namespace {

// Nothing listens on this port of the machine itself, so every request is refused at once.
constexpr std::string_view kNoServer = "http://127.0.0.1:1";

TEST(UnreachableServerTest, LoginSaysSoAndTheGameEndsNamingTheServer) {
  const TemporaryFolder folder;
  GameSetup setup{.headless = true, .seed = 5};
  setup.options.dataDir = folder.Path();
  setup.options.server = kNoServer;
  std::ostringstream out;
  drive::Driver driver(setup, out);
  const std::string start = std::string(kGuestSignIn) + std::string(saves::kConsentAndStory) +
                            R"(wait-for "Alert Panel/Accept Button"
wait 1
expect "Alert Panel/Content" 出了点问题，请稍后再试。
tap "Alert Panel/Accept Button"
)";
  // Run gives an optional text. An absent one counts as empty and passes, while a failing step
  // shows its text in the test output.
  EXPECT_EQ(driver.Run(drive::ParseScript(start), "unreachable.journey").value_or(""), "");
  EXPECT_TRUE(driver.GetGame().QuitRequested()) << "the alert's button ends the game, to be started again";
  EXPECT_EQ(driver.GetGame().UnreachableServer().value_or(""), kNoServer);
}

}  // namespace
}  // namespace lumenfort
