/*
 * Declares the shared command line options, checks what they gave, and prepares the data folder.
 * Failures come back as text, and an empty result means success.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <system_error>

#include "base/text.h"
#include "core/managers/option_manager.h"

namespace lumenfort {

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
  // Lower case first, so "1280X720" passes. "1280x720x2" splits into three sides and is refused.
  const std::vector<std::string> sides = Split(ToLower(text), 'x');
  if (sides.size() != 2) return std::nullopt;
  const auto width = ParseNumber<int>(sides[0]);
  const auto height = ParseNumber<int>(sides[1]);
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return std::pair(*width, *height);
}

std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fmt::format("cannot make the data folder {}: {}", folder.string(), error.message());
  const std::filesystem::path probe = folder / ".write-test";
  // The temporary stream closes at the end of this condition, before the probe is removed. A probe
  // that cannot be removed does not count as a failure.
  if (!std::ofstream(probe)) return fmt::format("cannot write in the data folder {}", folder.string());
  std::filesystem::remove(probe, error);
  return std::nullopt;
}

// The parser keeps references to these variables, so they must outlive the parse. `window` should
// hold a default size beforehand, as an empty text fails the check.
void AddGameOptions(CLI::App& app, GameOptions& options, std::string& window) {
  app.add_option("--data-dir", options.dataDir, "Folder for saves, preferences and the log");
  app.add_option("--server", options.server, "Play on a shared server at this address");
  app.add_option("--language", options.language, "The language to start in: en, ko, zh_chs, zh_cht or ja");
  app.add_option("--window", window, "Window size, such as 1280x720");
}

std::optional<std::string> CheckGameOptions(GameOptions& options, const std::string& window) {
  const auto size = ParseWindowSize(window);
  if (!size) return fmt::format("--window: {} is not a size such as 1280x720", window);
  // Written before the later checks: a wrong language or server still leaves the new size in
  // `options`.
  std::tie(options.windowWidth, options.windowHeight) = *size;
  if (!options.language.empty() && !LanguageFromName(options.language))
    return fmt::format("--language: {} is not one of en, ko, zh_chs, zh_cht, ja", options.language);
  // Lowered for the comparison alone; the address keeps the case it was given in.
  const std::string lower = ToLower(options.server);
  if (!options.server.empty() && !lower.starts_with("http://") && !lower.starts_with("https://"))
    return fmt::format("--server: {} is not an address such as https://world.example.org:8640",
                       options.server);
  return std::nullopt;
}

}  // namespace lumenfort
