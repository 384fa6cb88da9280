/*
 * Parses the switch text by plain splitting, with no JSON reader, so a comma inside a quoted value
 * also ends the piece.
 */
#include "sdk/setting_switches.h"

#include <algorithm>

namespace lumenfort::sdk {

std::map<std::string, std::string> ReadSettingSwitches(std::string_view text) {
  std::string plain(text);
  std::erase_if(plain, [](char c) { return c == '{' || c == '}' || c == '"'; });
  std::map<std::string, std::string> switches;
  for (std::size_t start = 0; start <= plain.size();) {
    // Without a further comma the piece runs to the end of the text, and start then passes the
    // size, which ends the loop.
    const std::size_t end = std::min(plain.find(',', start), plain.size());
    const std::string_view piece = std::string_view(plain).substr(start, end - start);
    start = end + 1;
    const std::size_t colon = piece.find(':');
    if (colon == std::string_view::npos) continue;
    switches.emplace(std::string(piece.substr(0, colon)), std::string(piece.substr(colon + 1)));
  }
  return switches;
}

}  // namespace lumenfort::sdk
