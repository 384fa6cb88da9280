#include "app/options.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace lumenfort {
namespace {

TEST(GameOptions, ReadsWindowSizes) {
  EXPECT_EQ(ParseWindowSize("1280x720"), std::pair(1280, 720));
  EXPECT_EQ(ParseWindowSize("800X600"), std::pair(800, 600));
  for (const char* bad : {"", "1280", "1280x", "x720", "0x720", "-5x10", "12x34x56", "axb"}) {
    EXPECT_EQ(ParseWindowSize(bad), std::nullopt) << bad;
  }
}

TEST(GameOptions, ExplainsAnUnusableDataFolder) {
  TemporaryFolder folder;
  EXPECT_EQ(PrepareDataFolder(folder.Path() / "a" / "b"), std::nullopt);
  const auto file = folder.Path() / "file";
  std::ofstream(file) << "x";
  EXPECT_THAT(PrepareDataFolder(file / "save").value_or(""),
              testing::HasSubstr("cannot make the data folder"));
}

}  // namespace
}  // namespace lumenfort
