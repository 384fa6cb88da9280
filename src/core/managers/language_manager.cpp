/*
 * Loads two text sheets into one table per data type and looks texts up by type and id. The
 * language is asked for at each lookup, so changing it needs no reload. A sheet that cannot be
 * read leaves its own tables as they were, and the other sheet still loads.
 */
#include "core/managers/language_manager.h"

#include <optional>

#include "base/log.h"

namespace lumenfort {
namespace {

// A missing sheet and a malformed one both come back empty, but only the malformed one is logged.
std::optional<LanguageDataModel> ReadSheet(const TextResources& texts, std::string_view path) {
  std::optional<std::string> text = texts ? texts(path) : std::nullopt;
  if (!text) return std::nullopt;
  try {
    LanguageDataModel sheet;
    sheet.FromJson(*text);
    return sheet;
  } catch (const JsonError& error) {
    Log::Error("LanguageManager.LoadData: {}: {}", path, error.what());
    return std::nullopt;
  }
}

}  // namespace

std::string TextInLanguage(const LocalizationModel& row, LanguageModeType language) {
  // English steps in only for an absent text; one that is present but empty stays empty.
  const auto orEnglish = [&](const std::optional<std::string>& text) {
    return text.value_or(row.English.value_or(""));
  };
  switch (language) {
    case LanguageModeType::ko: return row.Korean.value_or("");
    case LanguageModeType::ja: return orEnglish(row.Japanese);
    case LanguageModeType::zh_chs: return orEnglish(row.ChineseSimplified);
    case LanguageModeType::zh_cht: return orEnglish(row.ChineseTraditional);
    default: return row.English.value_or("");
  }
}

void LanguageManager::Table::Fill(std::vector<LocalizationModel> fill) {
  rows = std::move(fill);
  // Old entries must go first, since emplace does not overwrite: they would keep pointing at rows
  // of the former list. For the same reason the first of two rows with one id wins.
  byId.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) byId.emplace(rows[i].Id, i);
}

LanguageManager::LanguageManager(const CoreServices& services) : services_(services) {
  LoadData();
}

void LanguageManager::LoadData() {
  if (std::optional<LanguageDataModel> sheet = ReadSheet(services_.texts, kLanguageSheet)) {
    tables_[static_cast<int>(LanguageDataType::ENTITY)].Fill(std::move(sheet->Entity));
    tables_[static_cast<int>(LanguageDataType::UI)].Fill(std::move(sheet->UI));
    tables_[static_cast<int>(LanguageDataType::NARRATIVE)].Fill(std::move(sheet->Narrative));
  }
  if (std::optional<LanguageDataModel> sheet = ReadSheet(services_.texts, kVantoricSheet))
    tables_[static_cast<int>(LanguageDataType::VANTORIC)].Fill(std::move(sheet->Vantoric));
}

std::string LanguageManager::GetTextData(LanguageDataType dataTpye, std::string_view key, bool askTag) const {
  const auto index = static_cast<std::size_t>(dataTpye);
  // The cast turns a negative type into a huge index, so this one check covers both ends.
  if (index >= tables_.size()) return {};
  const Table& table = tables_[index];
  const auto found = table.byId.find(std::string(key));
  if (found == table.byId.end()) return {};
  const LocalizationModel& row = table.rows[found->second];
  if (askTag) return row.Tag;
  OptionManager* options = OptionManager::Instance();
  // Without an option manager the text comes in simplified Chinese.
  return TextInLanguage(row, options ? options->Language() : LanguageModeType::zh_chs);
}

}  // namespace lumenfort
