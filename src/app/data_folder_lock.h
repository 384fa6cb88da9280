#pragma once

#include <filesystem>

namespace lumenfort {

// Keeps a data folder to one running game, or one server, at a time: two on the same folder would each
// write the preferences and the world as if alone, and one would undo what the other did. The hold is
// the operating system's, so it ends with the process however that ends, and a stale file never locks
// anyone out.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "lock";

  // Throws std::runtime_error, with a line a player can read, when the folder is already held or the
  // lock file cannot be made.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace lumenfort
