/*
 * Builds the summoning rates page as one HTML string and finds the words it shows. ReadPageTexts
 * loads one language's column of the text sheet into a lookup function, and DropTablePage asks
 * that function for headings and hero names while it lays out a table per summon kind from OddsOf.
 * A key without a text is shown as itself, so an unreadable sheet still gives a full page. Sheet
 * texts are escaped on their way into the markup.
 */
#include "backend/pages/drop_table_page.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <memory>

#include "backend/economy/summon_odds.h"
#include "base/files.h"
#include "base/installation.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

// The language code comes first, then the name of the sheet column that holds that language.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kColumns = {
    {{"en", "English"},
     {"ko", "Korean"},
     {"zh_chs", "ChineseSimplified"},
     {"zh_cht", "ChineseTraditional"},
     {"ja", "Japanese"}}};
constexpr std::string_view kDefaultLanguage = "zh_chs";
// Read in this order into one map, so an Id found in both tables keeps its text from UI.
constexpr std::array<std::string_view, 2> kTables = {"Entity", "UI"};
constexpr int kPercent = 100;

// Reads the input byte by byte and never its own output, so an ampersand it writes is not escaped
// again and UTF-8 text passes unchanged. The result fits element text and double-quoted
// attributes; a single quote stays as it is.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The page's colours follow the game's night panels and lantern gold.
constexpr std::string_view kStyle =
    "body{margin:0;padding:24px;background:#171B36;color:#FFFFFF;font-family:sans-serif}"
    "h1{color:#FFD66B;text-align:center}h2{color:#FFD66B;margin-top:32px}"
    "p{color:#B4BAE0;text-align:center}"
    "table{width:100%;max-width:720px;margin:0 auto;border-collapse:collapse;background:#323A6B}"
    "th{background:#222850;color:#FFD66B;padding:8px}td{padding:8px;border-top:1px solid #2A2F5A}"
    "td.n{text-align:right}tr.pickup td{color:#FFD66B;font-weight:bold}"
    "section{max-width:720px;margin:0 auto}";

std::string Stars(int count) {
  std::string stars;
  for (int star = 0; star < count; ++star) stars += "\u2605";
  return stars;
}

// Gives raw text, which the callers escape. An empty function counts as having no texts, so the
// key comes back.
std::string Word(const PageText& text, std::string_view key) {
  std::optional<std::string> found = text ? text(key) : std::nullopt;
  return found ? std::move(*found) : std::string(key);
}

std::string Table(const SummonOdds& odds, std::string_view pickupId, const PageText& text) {
  const auto word = [&](std::string_view key) { return Word(text, key); };
  std::string html = fmt::format(
      "<table><tr><th>{}</th><th>{}</th><th>{}</th></tr>", Escaped(word("drop_table_column_hero")),
      Escaped(word("drop_table_column_stars")), Escaped(word("drop_table_column_chance")));
  for (const SummonChance& chance : odds.chances) {
    const std::string& id = chance.hero->characterId;
    // The cast makes the whole calculation floating point: weight 3 out of 200 shows as 1.50%,
    // where whole numbers would give 1.
    const double share = static_cast<double>(kPercent) * chance.weight / odds.totalWeight;
    html += fmt::format("<tr{}><td>{}</td><td>{}</td><td class=\"n\">{:.2f}%</td></tr>",
                        id == pickupId ? " class=\"pickup\"" : "", Escaped(word(id + "_name")),
                        Stars(chance.hero->startStar), share);
  }
  return html + "</table>";
}

}  // namespace

std::string DropTablePage(const Title& title, const PageText& text) {
  const std::string& pickupId = title.settings.PickUpGachaCharacterId;
  // Unlike the helper of the same name in Table, this one already escapes, so its results go
  // straight into the markup.
  const auto word = [&](std::string_view key) { return Escaped(Word(text, key)); };
  // The style goes in as an argument because its braces would be taken for replacement fields
  // inside the format string.
  std::string html = fmt::format(
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{0}</title><style>{1}</style></head>"
      "<body><h1>{0}</h1><p>{2}</p>",
      word("drop_table_title"), kStyle, word("drop_table_intro"));
  // With an empty pick-up id no row is highlighted.
  html += fmt::format("<section><h2>{}</h2>{}</section>", word("title_summon_normal"),
                      Table(OddsOf(title, ""), "", text));
  if (!pickupId.empty())
    html += fmt::format("<section><h2>{}</h2>{}</section>", word("title_summon_pickup"),
                        Table(OddsOf(title, pickupId), pickupId, text));
  return html + "</body></html>";
}

PageText ReadPageTexts(const std::filesystem::path& sheet, std::string_view language) {
  const auto column =
      std::ranges::find(kColumns, language, &std::pair<std::string_view, std::string_view>::first);
  const std::string name(column == kColumns.end() ? "ChineseSimplified" : column->second);
  // Shared because the returned function outlives this call and may be copied; all copies read one
  // map. The transparent comparison lets a string_view be looked up without building a string.
  auto texts = std::make_shared<std::map<std::string, std::string, std::less<>>>();
  if (const std::optional<std::string> content = ReadFile(sheet)) {
    try {
      const Json tables = ParseJson(*content);
      for (const std::string_view table : kTables)
        for (const Json& row : tables.value(std::string(table), Json::array()))
          if (row.contains("Id") && row.contains(name))
            (*texts)[row["Id"].get<std::string>()] = row[name].get<std::string>();
    } catch (const JsonError&) {
      // A failure partway leaves some rows already stored; dropping them keeps the page from
      // mixing translated words with bare keys.
      texts->clear();
    }
  }
  return [texts](std::string_view key) -> std::optional<std::string> {
    const auto found = texts->find(key);
    if (found == texts->end()) return std::nullopt;
    return found->second;
  };
}

std::filesystem::path TextSheetFile() {
  return AssetFolder() / "Text Sheets" / "text_language.json";
}

// "/pages/drop_table/en" gives "en", while "/pages/drop_table/" and "/pages/drop_tables" give the
// default. The size test comes first so that the index after the prefix is in range. The language
// is not checked here; ReadPageTexts settles unknown ones.
std::string PageLanguage(std::string_view path) {
  if (path.size() > kDropTablePath.size() + 1 && path.starts_with(kDropTablePath) &&
      path[kDropTablePath.size()] == '/')
    return std::string(path.substr(kDropTablePath.size() + 1));
  return std::string(kDefaultLanguage);
}

}  // namespace lumenfort::backend
