/*
 * Walks the asset folder once in the constructor and builds a map from lower-cased relative path
 * without extension to files. Lookups then consult only that map, never the disk, so files added
 * later are not seen. Find lowers the request with the same function that made the keys, and notes
 * each miss.
 */
#include "engine/resources/asset_index.h"

#include <algorithm>
#include <system_error>

#include "base/log.h"

namespace lumenfort::engine {
namespace {

// Changes ASCII letters only, whatever the locale; bytes of other characters stay as they are, so
// accented letters still have to match in case.
std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return text;
}

// Compares whole path components, so "/data/art2" is not inside "/data/art". An empty path, as a
// failed canonical gives, counts as outside.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

// Resource paths are relative, use "/" and never climb.
bool IsSafe(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find(':') != std::string_view::npos)
    return false;
  // Running while start equals the size catches a trailing slash: "a/" leaves an empty last part
  // and is refused.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

}  // namespace

AssetIndex::AssetIndex(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code failure;
  const std::filesystem::path root = std::filesystem::canonical(folder_, failure);
  if (failure) {
    Log::Warning("The asset folder {} cannot be read", folder_.string());
    return;
  }
  std::vector<std::filesystem::path> found;
  for (auto entry = std::filesystem::recursive_directory_iterator(
           root, std::filesystem::directory_options::skip_permission_denied, failure);
       !failure && entry != std::filesystem::recursive_directory_iterator(); entry.increment(failure)) {
    std::error_code ignored;
    if (!entry->is_regular_file(ignored)) continue;
    // A link may point anywhere; only what ends up inside the folder counts.
    if (entry->is_symlink(ignored) && !IsInside(std::filesystem::canonical(entry->path(), ignored), root))
      continue;
    found.push_back(entry->path());
  }
  // Directory order is unspecified; sorting makes the choice among files sharing a key repeatable.
  std::sort(found.begin(), found.end());
  for (const std::filesystem::path& file : found) {
    std::filesystem::path relative = file.lexically_relative(root);
    // Drops the last extension only: "Faces/Hero.v2.PNG" gets the key "faces/hero.v2".
    relative.replace_extension();
    files_[Lowered(relative.generic_string())].push_back(file);
    ++fileCount_;
  }
}

std::optional<std::filesystem::path> AssetIndex::Find(std::string_view resourcePath,
                                                      std::span<const std::string_view> extensions) const {
  if (!IsSafe(resourcePath)) {
    Log::Warning("The resource path \"{}\" is refused", resourcePath);
    return std::nullopt;
  }
  const std::string key = Lowered(std::string(resourcePath));
  if (const auto found = files_.find(key); found != files_.end()) {
    if (extensions.empty()) return found->second.front();
    // Extensions form the outer loop so that the caller's order beats path order.
    for (const std::string_view extension : extensions)
      for (const std::filesystem::path& file : found->second)
        if (Lowered(file.extension().string()) == Lowered(std::string(extension))) return file;
  }
  // Also reached when the name exists but no extension fits. Requests differing only in case are
  // listed once; refused paths never get here.
  if (missing_.insert(key).second) missingInOrder_.emplace_back(resourcePath);
  return std::nullopt;
}

std::vector<std::string> AssetIndex::Missing() const {
  return missingInOrder_;
}

}  // namespace lumenfort::engine
