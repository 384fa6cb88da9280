#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/title/title.h"

namespace lumenfort::backend {

// The summoning rates page that the summon halls link to: the chance of every hero in the normal and in
// the pick-up summon, worked out from the same odds that the draws use, in the player's language. The
// shared server serves it; a game with its own backend writes it into its data folder and opens that.

// A text of the game's text sheet by its key (hero names and the page's words), or none.
using PageText = std::function<std::optional<std::string>(std::string_view key)>;

inline constexpr std::string_view kDropTablePath = "/pages/drop_table";
inline constexpr std::string_view kDropTableFile = "drop_table.html";

std::string DropTablePage(const Title& title, const PageText& text);

// The texts of one language ("en", "zh_chs", ...; any other reads as simplified Chinese) from the
// game's text sheet; a sheet that cannot be read gives no texts, and the page then shows the keys.
PageText ReadPageTexts(const std::filesystem::path& sheet, std::string_view language);

// The game's text sheet among the built resources.
std::filesystem::path TextSheetFile();

// The language that a page path asks for: the part after "/pages/drop_table/", simplified Chinese when
// there is none.
std::string PageLanguage(std::string_view path);

}  // namespace lumenfort::backend
