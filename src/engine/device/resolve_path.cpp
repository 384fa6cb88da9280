/*
 * Builds a lookup that holds its own root and answers with a regular file beneath it, or nothing.
 */
#include "engine/device/resolve_path.h"

#include <system_error>

namespace lumenfort::engine {

ResolvePath JoinUnder(std::filesystem::path root) {
  return [root = std::move(root)](std::string_view resourcePath) -> std::optional<std::filesystem::path> {
    const std::filesystem::path relative =
        std::filesystem::path(std::u8string(resourcePath.begin(), resourcePath.end())).lexically_normal();
    // Normalising has folded inner dots, so "a/../b.png" is "b.png", while "a/../../b.png" starts
    // with ".." and is refused. Joining an absolute path would discard the root.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() || *relative.begin() == "..") {
      return std::nullopt;
    }
    std::filesystem::path file = root / relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
  };
}

}  // namespace lumenfort::engine
