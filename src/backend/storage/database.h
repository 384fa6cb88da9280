#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include "backend/storage/public_ids.h"

namespace lumenfort::backend {

// A world file that cannot be used; the file is left as it was found.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The world file. Every change runs inside Transact, which makes it whole and durable on disk before it
// returns, or undoes all of it. A file written by a newer program, or one that is damaged or not ours, is
// refused on opening and never written to. The connection hands out the world's ids from `ids`
// (public_ids.h).
class Database {
 public:
  // Creates the file when it is missing and brings an older one up to the current schema.
  // Throws StorageError.
  explicit Database(const std::filesystem::path& file, PublicIds ids = {});

  template <typename Work>
  auto Transact(Work&& work) -> decltype(work()) {
    Begin();
    try {
      if constexpr (std::is_void_v<decltype(work())>) {
        work();
        Commit();
      } else {
        auto result = work();
        Commit();
        return result;
      }
    } catch (...) {
      Rollback();
      throw;
    }
  }

  SQLite::Database& Connection() { return connection_; }

 private:
  void Begin();
  void Commit();
  void Rollback() noexcept;

  SQLite::Database connection_;
  std::unique_ptr<PublicIds> ids_;  // kept in one place, since the connection points at it
};

}  // namespace lumenfort::backend
