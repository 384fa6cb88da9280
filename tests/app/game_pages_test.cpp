#include <gmock/gmock.h>

#include "backend/pages/drop_table_page.h"
#include "base/files.h"
#include "game_fixture.h"

namespace lumenfort {
namespace {

using GamePages = MidgameTest;

// The summon hall's rates button, in a game with its own world, leaves the page in the data folder,
// in the language the game shows, for the system's browser to open.
TEST_F(GamePages, TheHallsRatesButtonWritesThePageIntoTheDataFolder) {
  ASSERT_FALSE(ReadFile(folder.Path() / backend::kDropTableFile));
  ASSERT_EQ(Run(R"(tap "Summon Button"
wait-for "Normal Gacha Popup"
wait 0.5
tap "Table Button"
wait 0.5
)"),
            std::nullopt)
      << out.str();
  const std::optional<std::string> page = ReadFile(folder.Path() / backend::kDropTableFile);
  ASSERT_TRUE(page);
  EXPECT_THAT(*page, ::testing::HasSubstr("<h1>召唤概率</h1>"));
  EXPECT_THAT(*page, ::testing::HasSubstr("伊索尔德"));
}

}  // namespace
}  // namespace lumenfort
