/*
 * Checks how the settings menu's switch text is split into keys and values, and which values turn
 * a button on.
 */
#include "sdk/setting_switches.h"

#include <gtest/gtest.h>

namespace lumenfort::sdk {
namespace {

TEST(SettingSwitches, ShowAButtonOnlyForAnUpperCaseOn) {
  const auto switches = ReadSettingSwitches(R"({"Support":"ON","Group":"OFF","Social":"on"})");
  EXPECT_EQ(switches.size(), 3u);
  EXPECT_TRUE(IsSwitchOn(switches.at("Support")));
  EXPECT_FALSE(IsSwitchOn(switches.at("Group")));
  EXPECT_FALSE(IsSwitchOn(switches.at("Social"))) << "a value in lower case hides its button";
  EXPECT_FALSE(switches.contains("Other")) << "an absent key leaves its button as it is";
}

TEST(SettingSwitches, KeepWhiteSpaceAndSkipPiecesWithoutAColon) {
  // The piece `broken` has no colon and adds no entry, while the pieces around it are still read,
  // which leaves two.
  const auto switches = ReadSettingSwitches(R"({"Support": "ON", broken,"Group":"ON"})");
  EXPECT_EQ(switches.at("Support"), " ON") << "nothing is trimmed, so the spaced value is not on";
  EXPECT_FALSE(IsSwitchOn(switches.at("Support")));
  EXPECT_TRUE(IsSwitchOn(switches.at("Group")));
  EXPECT_EQ(switches.size(), 2u);
  EXPECT_TRUE(ReadSettingSwitches("").empty());
}

}  // namespace
}  // namespace lumenfort::sdk
