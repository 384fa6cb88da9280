#include <gmock/gmock.h>

#include <sstream>

#include "app/drive/driver.h"
#include "app/drive/script.h"
#include "app/saves/home_start.h"
#include "app/saves/prepared_save.h"
#include "backend/pages/drop_table_page.h"
#include "base/files.h"
#include "support/temporary_folder.h"

namespace lumenfort {
namespace {

// The summon hall's rates button, in a game with its own world, leaves the page in the data folder,
// in the language the game shows, for the system's browser to open.
TEST(GamePages, TheHallsRatesButtonWritesThePageIntoTheDataFolder) {
  TemporaryFolder folder;
  ASSERT_EQ(saves::PlaceSave(folder.Path(), saves::SaveKind::kMidgame, 1, saves::BuildSaveCache()),
            std::nullopt);
  GameSetup setup{.headless = true, .seed = 1};
  setup.options.dataDir = folder.Path();
  std::ostringstream out;
  drive::Driver driver(setup, out);
  ASSERT_EQ(driver.Run(drive::ParseScript(saves::kReachHome), "start"), std::nullopt);
  ASSERT_FALSE(ReadFile(folder.Path() / backend::kDropTableFile));
  ASSERT_EQ(driver.Run(drive::ParseScript(R"(tap "Summon Button"
wait-for "Normal Gacha Popup"
wait 0.5
tap "Table Button"
wait 0.5
)"),
                       "hall"),
            std::nullopt)
      << out.str();
  const std::optional<std::string> page = ReadFile(folder.Path() / backend::kDropTableFile);
  ASSERT_TRUE(page);
  EXPECT_THAT(*page, ::testing::HasSubstr("<h1>召唤概率</h1>"));
  EXPECT_THAT(*page, ::testing::HasSubstr("伊索尔德"));
}

}  // namespace
}  // namespace lumenfort
