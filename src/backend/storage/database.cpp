#include "backend/storage/database.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include "backend/storage/schema.h"

namespace lumenfort::backend {
namespace {

constexpr int kBusyMilliseconds = 5000;

int ReadPragma(SQLite::Database& connection, const char* name) {
  return connection.execAndGet(fmt::format("PRAGMA {}", name)).getInt();
}

// Whether the disk that holds `file` has too little room left for the smallest change.
bool IsDiskFull(const std::filesystem::path& file) {
  constexpr std::uintmax_t kLeastRoom = 256 * 1024;
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(file.parent_path(), error);
  // When the free space cannot be read, the answer is no, and the caller keeps its first message.
  return !error && space.available < kLeastRoom;
}

// Looks at an existing file without writing to it, and says what is wrong with it, if anything.
void Inspect(const std::filesystem::path& file) {
  std::string problem;
  try {
    SQLite::Database reader(file.string(), SQLite::OPEN_READONLY);
    const std::string check = reader.execAndGet("PRAGMA quick_check").getString();
    const int version = ReadPragma(reader, "user_version");
    const int application = ReadPragma(reader, "application_id");
    const int tables = reader.execAndGet("SELECT count(*) FROM sqlite_master").getInt();
    if (check != "ok") {
      // Damage is reported first, since the other values mean little in a damaged file. An
      // application id of 0 is accepted just when there are no tables: such a file has not had its
      // first schema step yet.
      problem = "it is damaged (" + check + ")";
    } else if (application != kApplicationId && (application != 0 || tables != 0)) {
      problem = "it is not a world file";
    } else if (version > SchemaVersion()) {
      problem =
          fmt::format("it was written by a newer version of the game (format {}, this one reads up to {})",
                      version, SchemaVersion());
    }
  } catch (const SQLite::Exception& error) {
    problem = fmt::format("it is damaged or not a world file ({})", error.what());
    // Reading a world kept with a write-ahead log makes a small index file beside it: on a full disk that
    // fails, and the file itself is sound.
    const int code = error.getErrorCode();
    // A clear sign of damage keeps its own message, even when the disk is full as well.
    if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && IsDiskFull(file))
      problem = "the disk that holds it is full; free some space, then start again";
  }
  if (!problem.empty()) {
    throw StorageError(fmt::format("The world file {} cannot be used: {}. It has been left as it is.",
                                   file.string(), problem));
  }
}

SQLite::Database Open(const std::filesystem::path& file) {
  std::error_code error;
  // file_size sets the error for a missing file, and an empty file has size 0. Both skip the
  // inspection and are filled by the schema steps.
  if (std::filesystem::file_size(file, error) > 0 && !error) Inspect(file);
  try {
    // Another connection's lock is waited for up to five seconds before a statement fails.
    return SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
  } catch (const SQLite::Exception& failure) {
    throw StorageError(fmt::format("The world file {} cannot be opened: {}", file.string(), failure.what()));
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file, PublicIds ids)
    : connection_(Open(file)), ids_(std::make_unique<PublicIds>(ids)) {
  ServePublicIds(connection_, *ids_);
  try {
    const std::string journal = connection_.execAndGet("PRAGMA journal_mode=WAL").getString();
    if (journal != "wal") throw StorageError("the file cannot keep a write-ahead log");
    connection_.exec("PRAGMA synchronous=FULL");
    // SQLite ignores this setting inside a transaction and does not keep it in the file, so it is
    // set on each opening, before the first Transact.
    connection_.exec("PRAGMA foreign_keys=ON");
    const auto steps = SchemaSteps();
    // The stored version is the number of steps already done. A file at 2 with a schema version of
    // 4 runs steps[2] and steps[3]. Each step commits together with its new number, so a failure
    // leaves the file at the last finished step, and the next opening goes on from there.
    for (int version = ReadPragma(connection_, "user_version"); version < SchemaVersion(); ++version) {
      Transact([&] {
        connection_.exec(std::string(steps[static_cast<std::size_t>(version)]));
        connection_.exec(fmt::format("PRAGMA user_version={}", version + 1));
        connection_.exec(fmt::format("PRAGMA application_id={}", kApplicationId));
      });
    }
  } catch (const SQLite::Exception& error) {
    throw StorageError(fmt::format("The world file {} cannot be opened: {}", file.string(), error.what()));
  }
}

void Database::Begin() {
  // Takes the write lock at once, so waiting for another writer happens here and not halfway
  // through the work. Transact calls this outside its try block, so a failed begin, such as one
  // inside an open transaction, rolls nothing back.
  connection_.exec("BEGIN IMMEDIATE");
}

void Database::Commit() {
  connection_.exec("COMMIT");
}

void Database::Rollback() noexcept {
  // tryExec returns an error code instead of throwing. SQLite may already have ended the
  // transaction after some errors, and the failure of this ROLLBACK must not hide the first
  // exception.
  connection_.tryExec("ROLLBACK");
}

}  // namespace lumenfort::backend
