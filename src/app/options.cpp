#include "app/options.h"

#include <fmt/core.h>

#include <fstream>
#include <system_error>

#include "base/text.h"

namespace lumenfort {

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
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
  if (!std::ofstream(probe)) return fmt::format("cannot write in the data folder {}", folder.string());
  std::filesystem::remove(probe, error);
  return std::nullopt;
}

}  // namespace lumenfort
