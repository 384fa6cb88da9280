/*
 * Checks the device services against the real environment: the data folder on disk, the clipboard,
 * the screen's density, the event queue and the refusal of links that aren't web links.
 */
#include "engine/device/services.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/headless_test_window.h"
#include "support/temporary_folder.h"

namespace lumenfort::engine {
namespace {

using ServicesTest = HeadlessTest;

TEST_F(ServicesTest, TheDataFolderIsMadeInTheUsersDataHome) {
  TemporaryFolder home;
  ASSERT_EQ(setenv("XDG_DATA_HOME", home.Path().c_str(), 1), 0);
  const std::optional<std::filesystem::path> folder = UserDataFolder();
  ASSERT_TRUE(folder);
  // The folder lies two levels below the data home.
  EXPECT_EQ(std::filesystem::path(*folder).parent_path().parent_path(), home.Path());
  EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

TEST_F(ServicesTest, ClipboardDpiAndQuit) {
  SetClipboardText("公会 guild");
  EXPECT_EQ(ClipboardText(), "公会 guild");
  EXPECT_GT(ScreenDpi(), 0);
  // Empties the queue first, so that the size check below counts the quit request alone.
  window.PollEvents();
  RequestQuit();
  const InputEvents events = window.PollEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<QuitRequested>(events[0]));
}

TEST_F(ServicesTest, OnlyWebLinksAreOpened) {
  for (const char* link :
       {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://host/x", "/usr/bin/xterm"}) {
    EXPECT_FALSE(OpenUrl(link)) << link;
  }
}

}  // namespace
}  // namespace lumenfort::engine
