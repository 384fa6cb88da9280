#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/managers/instance.h"
#include "core/managers/option_manager.h"
#include "core/managers/platform.h"
#include "core/models/language_data_model.h"
#include "engine/scene/component.h"

namespace lumenfort {

// The text tables: names of entities, interface texts, dialogue lines, and the sign-in service's own.
enum class LanguageDataType { ENTITY = 0, UI = 1, NARRATIVE = 2, VANTORIC = 3 };

// Every text a player reads, by table and key, in the language of the options at the moment of asking.
// Japanese and the two Chinese columns fall back to English when a row lacks them; Korean does not; a
// language that holds the empty text stays empty. A key that is missing gives the empty text.
class LanguageManager : public engine::Component, public Reachable<LanguageManager> {
 public:
  static constexpr std::string_view kLanguageSheet = "Text Sheets/text_language";
  static constexpr std::string_view kVantoricSheet = "Text Sheets/text_vantoric";

  explicit LanguageManager(const CoreServices& services);

  // Reads both sheets; a sheet that is missing or broken leaves its tables empty.
  void LoadData();
  // The row's Tag in place of its text when askTag is set.
  std::string GetTextData(LanguageDataType dataTpye, std::string_view key, bool askTag = false) const;

 private:
  struct Table {
    std::vector<LocalizationModel> rows;
    std::unordered_map<std::string, std::size_t> byId;  // the first row of an id
    void Fill(std::vector<LocalizationModel> fill);
  };

  CoreServices services_;
  std::array<Table, 4> tables_;
};

// The text of a row in a language, with the fallbacks described above.
std::string TextInLanguage(const LocalizationModel& row, LanguageModeType language);

}  // namespace lumenfort
