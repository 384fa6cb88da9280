/*
 * Holds an exclusive flock on a file in the folder for as long as the object keeps its descriptor
 * open.
 */
#include "app/data_folder_lock.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumenfort {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  // Without O_CLOEXEC a program started from this process would inherit the descriptor and could
  // keep the lock after it is closed here.
  descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor_ < 0)
    throw std::runtime_error(fmt::format("cannot make the lock file in the data folder {}: {}",
                                         folder.string(), std::strerror(errno)));
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  // Saved because close may overwrite errno.
  const int error = errno;
  // The destructor does not run when a constructor throws.
  close(descriptor_);
  descriptor_ = -1;
  if (error == EWOULDBLOCK)
    throw std::runtime_error(fmt::format(
        "the data folder {} is in use by another game or server; close that first, or choose another folder "
        "with --data-dir",
        folder.string()));
  throw std::runtime_error(
      fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(error)));
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace lumenfort
