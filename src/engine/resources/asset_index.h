#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumenfort::engine {

// Finds the file behind a resource path such as "Faces/face_character_002": the path under the asset
// folder without its extension, in any letter case. The folder is indexed once, when the index is made.
// Nothing outside the folder can be reached: paths with "..", absolute paths and links that lead out are
// refused. A resource that is not there is a quiet miss, remembered so that tests can list them.
class AssetIndex {
 public:
  explicit AssetIndex(std::filesystem::path folder);

  // The file, or nothing. With extensions (".png"), only files that end in one of them count, the first
  // extension listed winning when several exist.
  std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                            std::span<const std::string_view> extensions = {}) const;
  bool Has(std::string_view resourcePath) const { return Find(resourcePath).has_value(); }

  // Every resource path that was asked for and not found, in the letter case of the first request.
  std::vector<std::string> Missing() const;
  const std::filesystem::path& Folder() const { return folder_; }
  int FileCount() const { return fileCount_; }

 private:
  std::filesystem::path folder_;
  // Lower-case path without extension, to the files of that name in the order of their full paths.
  std::map<std::string, std::vector<std::filesystem::path>, std::less<>> files_;
  int fileCount_ = 0;
  mutable std::set<std::string, std::less<>> missing_;
  mutable std::vector<std::string> missingInOrder_;
};

}  // namespace lumenfort::engine
