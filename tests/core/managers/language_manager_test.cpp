/*
 * Checks how text is looked up by language, table and key, which font a language gets, and that a
 * language change resets the glyph preparation. The fixture supplies two small sheets before the
 * managers are created. Lookups then go through the OptionManager's current language, so the Text
 * helper sets that first.
 */
#include "core/managers/language_manager.h"

#include "core/core_fixture.h"
#include "core/managers/font_choice.h"

namespace lumenfort {
namespace {

class LanguageTest : public CoreTest {
 protected:
  void SetUp() override {
    // The rows carry the edge cases: a repeated Id, of which the first row wins, an empty Japanese
    // cell, and a row with English alone. Both sheets also hold a table that belongs to the other
    // one, whose "ignored" row must never be found.
    texts[std::string(LanguageManager::kLanguageSheet)] = R"({
      "UI": [
        {"Id": "button_ok", "Tag": "portrait:hero", "English": "OK", "Korean": "확인", "Japanese": "",
         "ChineseSimplified": "确定"},
        {"Id": "button_ok", "English": "second"},
        {"Id": "title_only_english", "English": "Only"}],
      "Vantoric": [{"Id": "ignored", "English": "not from this sheet"}]})";
    texts[std::string(LanguageManager::kVantoricSheet)] =
        R"({"UI": [{"Id": "ignored", "English": "x"}], "Vantoric": [{"Id": "vt_login", "English": "Sign in"}]})";
    Load(kMenuSceneName);
  }
  std::string Text(LanguageModeType language, std::string_view key, bool askTag = false) {
    OptionManager::Instance()->SetLanguage(language);
    return LanguageManager::Instance()->GetTextData(LanguageDataType::UI, key, askTag);
  }
};

TEST_F(LanguageTest, EachLanguageReadsItsColumnWithEnglishForMissingOnes) {
  using enum LanguageModeType;
  struct Case {
    LanguageModeType language;
    std::string_view key;
    std::string_view text;
  };
  // An empty cell and an absent one differ: Japanese "button_ok" stays empty, while Japanese
  // "title_only_english" falls back to "Only". Korean does not fall back and gives an empty
  // string. Keys are case-sensitive, so "Button_OK" finds nothing.
  for (const Case& c :
       {Case{zh_chs, "button_ok", "确定"}, Case{ko, "button_ok", "확인"}, Case{ja, "button_ok", ""},
        Case{en, "button_ok", "OK"}, Case{ja, "title_only_english", "Only"},
        Case{zh_cht, "title_only_english", "Only"}, Case{ko, "title_only_english", ""},
        Case{en, "Button_OK", ""}, Case{en, "missing", ""}})
    EXPECT_EQ(Text(c.language, c.key), c.text) << LanguageName(c.language) << " " << c.key;
  // With askTag set, the row's Tag comes back in place of the text, whatever the language.
  EXPECT_EQ(Text(LanguageModeType::ko, "button_ok", true), "portrait:hero");
}

TEST_F(LanguageTest, EachSheetGivesOnlyItsOwnTables) {
  const LanguageManager& manager = *LanguageManager::Instance();
  EXPECT_EQ(manager.GetTextData(LanguageDataType::VANTORIC, "vt_login"), "Sign in");
  EXPECT_EQ(manager.GetTextData(LanguageDataType::VANTORIC, "ignored"), "");
  EXPECT_EQ(manager.GetTextData(LanguageDataType::UI, "ignored"), "");
  // A data type without a table gives an empty string, even for a key that exists in the UI table.
  EXPECT_EQ(manager.GetTextData(static_cast<LanguageDataType>(7), "button_ok"), "");
}

TEST(FontChoice, SecondaryChineseLabelsUseTheGlobalFace) {
  using enum LanguageModeType;
  EXPECT_EQ(FontNameFor(zh_chs, true), "Font-Global_2");
  EXPECT_EQ(FontNameFor(zh_cht, true), "Font-Global_2");
  EXPECT_EQ(FontNameFor(zh_chs, false), "Font-SC");
  EXPECT_EQ(FontNameFor(ja, true), "Font-JP_2");
  EXPECT_EQ(FontNameFor(ko, false), "Font-Global");
}

TEST_F(LanguageTest, ALanguageChangePreparesTheGlyphAtlasesAgain) {
  // The flag is static and outlives a single test, so it is raised by hand here. The managers
  // start in zh_chs, which makes the switch to en a real change.
  FontAtlasPreparation::didSetMinimumFontSize = true;
  OptionManager::Instance()->SetLanguage(LanguageModeType::en);
  EXPECT_FALSE(FontAtlasPreparation::didSetMinimumFontSize);
}

}  // namespace
}  // namespace lumenfort
