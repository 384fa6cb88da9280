#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumenfort {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file in one step, so that a crash leaves the old content or the new. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace lumenfort
