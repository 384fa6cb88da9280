#include <gtest/gtest.h>

#include "screens/options/ui_popup_option.h"

namespace lumenfort {
namespace {

TEST(OptionChoicesTest, FrameRatesAndResolutionsMapBothWays) {
  // entry, the rate it stores, and the entry a stored rate shows
  EXPECT_EQ(FrameRateOfEntry(0), OptionManager::kAutomaticFrameRate);
  EXPECT_EQ(FrameRateOfEntry(2), 60);
  EXPECT_EQ(FrameRateOfEntry(9), OptionManager::kAutomaticFrameRate);
  EXPECT_EQ(EntryOfFrameRate(120), 3);
  EXPECT_EQ(EntryOfFrameRate(45), 0);  // a rate not offered shows as automatic
  EXPECT_EQ(EntryOfFrameRate(OptionManager::kAutomaticFrameRate), 0);

  EXPECT_EQ(DpiOfEntry(0), 160);
  EXPECT_EQ(DpiOfEntry(2), 240);
  EXPECT_EQ(DpiOfEntry(4), 320);
  EXPECT_EQ(DpiOfEntry(7), 240);
  EXPECT_EQ(EntryOfDpi(280), 3);
  EXPECT_FALSE(EntryOfDpi(220));  // keeps the selection it had
}

TEST(OptionChoicesTest, LanguagesAreListedInTheOrderOfTheirValues) {
  const std::vector<std::string> entries = LanguageEntries();
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[static_cast<int>(LanguageModeType::zh_chs)], "简体中文");
  EXPECT_EQ(entries[static_cast<int>(LanguageModeType::zh_cht)], "繁體中文");
  EXPECT_EQ(entries[static_cast<int>(LanguageModeType::en)], "English");
}

}  // namespace
}  // namespace lumenfort
