#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace lumenfort {

// One row of a text table: its key, free data for the screens (the dialogue's portrait commands), and its
// text in each language. A language the row does not have is absent, which is not the same as empty.
struct LocalizationModel {
  std::string Id;
  std::string Tag;
  std::optional<std::string> Korean;
  std::optional<std::string> English;
  std::optional<std::string> Japanese;
  std::optional<std::string> ChineseSimplified;
  std::optional<std::string> ChineseTraditional;
  RECORD(LocalizationModel, Id, Tag, Korean, English, Japanese, ChineseSimplified, ChineseTraditional)
};

// A text sheet: the rows of each table in sheet order.
struct LanguageDataModel {
  std::vector<LocalizationModel> Entity;
  std::vector<LocalizationModel> UI;
  std::vector<LocalizationModel> Narrative;
  std::vector<LocalizationModel> Vantoric;
  RECORD(LanguageDataModel, Entity, UI, Narrative, Vantoric)
};

// The word lists of the name maker.
struct NickNameModel {
  std::vector<std::string> HeadWordList;
  std::vector<std::string> TailWordList;
  RECORD(NickNameModel, HeadWordList, TailWordList)
};

}  // namespace lumenfort
