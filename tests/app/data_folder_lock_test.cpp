/*
 * Checks that one data folder serves one holder at a time, first with the bare lock and then with
 * two whole games. Each test ends its first holder with an inner block, so that what follows meets
 * a folder already let go.
 */
#include "app/data_folder_lock.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "base/clock.h"
#include "engine/device/preferences.h"
#include "support/temporary_folder.h"

namespace lumenfort {
namespace {

std::optional<std::string> RefusalOf(const std::filesystem::path& folder) {
  try {
    // The lock lives only within this call, so a probe that succeeds leaves the folder free again.
    const DataFolderLock lock(folder);
  } catch (const std::runtime_error& refusal) {
    return refusal.what();
  }
  return std::nullopt;
}

TEST(DataFolderLockTest, HoldsTheFolderUntilLetGo) {
  const TemporaryFolder folder;
  {
    const DataFolderLock first(folder.Path());
    const std::optional<std::string> refusal = RefusalOf(folder.Path());
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find(folder.Path().string()), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("in use"), std::string::npos) << *refusal;
  }
  EXPECT_FALSE(RefusalOf(folder.Path()));
}

TEST(DataFolderLockTest, SecondGameOnTheFolderIsRefusedWhileTheFirstPlaysOn) {
  const TemporaryFolder folder;
  const ManualClock clock;
  const GameSetup setup{.options = {.dataDir = folder.Path()}, .headless = true, .seed = 1};
  {
    Game first(setup, clock);
    first.Frame(1.0f / 60, {});
    EXPECT_THROW(Game(setup, clock), std::runtime_error);
    first.Frame(1.0f / 60, {});
    first.Preferences().SetInt("kept", 1);
  }
  // The value was set after the second game was refused, so reading 1 here shows that the refusal
  // left the first game's saving intact.
  Game next(setup, clock);
  EXPECT_EQ(next.Preferences().GetInt("kept"), 1) << "the first game's last save was not lost";
}

}  // namespace
}  // namespace lumenfort
