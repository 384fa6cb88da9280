/*
 * Reads files whole as raw bytes, and replaces them by way of a draft beside the target.
 */
#include "base/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace lumenfort {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ignored;
  const std::ifstream file(path, std::ios::binary);
  // Opening a directory can succeed on Linux, so it is ruled out separately.
  if (!file || std::filesystem::is_directory(path, ignored)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  // The draft shares the target's folder, since a rename is atomic only within one file system.
  const std::string draft = path.string() + ".new";
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(draft.c_str(), "wb"), std::fclose);
  // The content must reach the disk before the rename, or a crash could leave the name on an
  // incomplete file.
  const bool isWritten = file &&
                         std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  if (!isWritten) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
  std::filesystem::rename(draft, path);
}

}  // namespace lumenfort
