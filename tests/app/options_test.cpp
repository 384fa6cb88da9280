/*
 * Checks what the start options make of good and bad text: a window size becomes two numbers or
 * nothing, a refusal names the option and its value, and a data folder is made or the failure
 * explained.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace lumenfort {
namespace {

TEST(GameOptions, ReadsWindowSizes) {
  EXPECT_EQ(ParseWindowSize("1280x720"), std::pair(1280, 720));
  EXPECT_EQ(ParseWindowSize("800X600"), std::pair(800, 600));
  // Missing sides, a zero, a minus sign, a third number and letters are refused alike; the text is
  // printed because the cases share one check.
  for (const char* bad : {"", "1280", "1280x", "x720", "0x720", "-5x10", "12x34x56", "axb"}) {
    EXPECT_EQ(ParseWindowSize(bad), std::nullopt) << bad;
  }
}

TEST(GameOptions, ExplainsTheFirstBadOptionInOneLine) {
  const struct {
    std::string language;
    std::string server;
    std::string window;
    std::string fault;
  } cases[] = {
      {"", "", "1024x768", ""},
      {"ja", "https://world.example.org:8640", "1280x720", ""},
      {"de", "", "1280x720", "--language: de is not one of en, ko, zh_chs, zh_cht, ja"},
      {"", "", "big", "--window: big is not a size such as 1280x720"},
      {"", "world.example.org", "1280x720",
       "--server: world.example.org is not an address such as https://world.example.org:8640"},
  };
  for (const auto& test : cases) {
    GameOptions options{.server = test.server, .language = test.language};
    EXPECT_EQ(CheckGameOptions(options, test.window).value_or(""), test.fault) << test.window;
    // The window goes in as text and comes back in the options as numbers: 1024x768 must leave
    // 1024 and 768 there.
    if (test.fault.empty()) {
      EXPECT_EQ(fmt::format("{}x{}", options.windowWidth, options.windowHeight), test.window);
    }
  }
}

TEST(GameOptions, ExplainsAnUnusableDataFolder) {
  TemporaryFolder folder;
  EXPECT_EQ(PrepareDataFolder(folder.Path() / "a" / "b"), std::nullopt);
  const auto file = folder.Path() / "file";
  // The unnamed stream closes with the statement and leaves a plain file, under which no folder
  // can be made.
  std::ofstream(file) << "x";
  EXPECT_THAT(PrepareDataFolder(file / "save").value_or(""),
              testing::HasSubstr("cannot make the data folder"));
}

}  // namespace
}  // namespace lumenfort
