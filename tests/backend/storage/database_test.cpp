/*
 * Tests that the world database keeps whole changes or none, and that it refuses files it cannot
 * use without altering them. Every test works on its own file in a temporary folder, writing
 * through Transact and counting accounts to see what stayed. Failures are provoked by an
 * exception, a page limit, a small full disk and files damaged beforehand. Where file bytes are
 * compared, the database is closed first, because in WAL mode recent changes may still lie outside
 * the main file.
 */
#include "backend/storage/database.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <cstdio>
#include <optional>
#include <string>

#include "backend/storage/schema.h"
#include "base/files.h"
#include "support/temporary_folder.h"

namespace lumenfort::backend {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

int Count(Database& database) {
  return database.Connection().execAndGet("SELECT count(*) FROM accounts").getInt();
}

TEST(Database, CreatesTheCurrentSchemaInDurableMode) {
  TemporaryFolder folder;
  Database database(folder.Path() / "world.db");
  auto& connection = database.Connection();
  EXPECT_EQ(connection.execAndGet("PRAGMA user_version").getInt(), SchemaVersion());
  EXPECT_EQ(connection.execAndGet("PRAGMA journal_mode").getString(), "wal");
  EXPECT_EQ(connection.execAndGet("PRAGMA synchronous").getInt(), 2);  // FULL
}

TEST(Database, AFailedTransactionLeavesNothingBehind) {
  TemporaryFolder folder;
  Database database(folder.Path() / "world.db");
  // The insert has already succeeded when the exception is thrown, so a count of 0 needs a real
  // rollback. Transact must also pass the exception on to its caller.
  EXPECT_THROW(database.Transact([&] {
    database.Connection().exec("INSERT INTO accounts(player_id, created) VALUES('A', 1)");
    throw std::runtime_error("refused halfway");
  }),
               std::runtime_error);
  EXPECT_EQ(Count(database), 0);
  // A second change on the same connection shows that the failed one left no transaction open.
  database.Transact(
      [&] { database.Connection().exec("INSERT INTO accounts(player_id, created) VALUES('B', 1)"); });
  EXPECT_EQ(Count(database), 1);
}

// A disk that fills up halfway through a change: the change is undone whole, what was there stays, and the
// file takes changes again once there is room.
TEST(Database, AChangeThatFindsTheDiskFullIsUndoneWhole) {
  TemporaryFolder folder;
  Database database(folder.Path() / "world.db");
  database.Transact(
      [&] { database.Connection().exec("INSERT INTO accounts(player_id, created) VALUES('A', 1)"); });
  auto& connection = database.Connection();
  const int pages = connection.execAndGet("PRAGMA page_count").getInt();
  // With the limit at the present size the file cannot grow, so SQLite reports a full database
  // without a full disk being needed.
  connection.exec(fmt::format("PRAGMA max_page_count={}", pages));
  try {
    database.Transact([&] {
      // This short row goes in before the long ones. If only the failing statement were undone, it
      // would stay and the count would not be 1.
      connection.exec("INSERT INTO accounts(player_id, created) VALUES('B', 1)");
      // Each id is padded with zeros to 200 characters, so 2000 rows need at least 400,000 bytes
      // of new space.
      for (int row = 0; row < 2000; ++row)
        connection.exec(fmt::format("INSERT INTO accounts(player_id, created) VALUES('{:0>200}', 1)", row));
    });
    // FAIL returns from the test at once, so the checks below run only after the expected
    // exception.
    FAIL() << "the change fitted";
  } catch (const SQLite::Exception& full) {
    EXPECT_EQ(full.getErrorCode(), SQLITE_FULL);
  }
  EXPECT_EQ(Count(database), 1);
  EXPECT_EQ(connection.execAndGet("PRAGMA quick_check").getString(), "ok");
  connection.exec(fmt::format("PRAGMA max_page_count={}", pages * 100));
  database.Transact(
      [&] { database.Connection().exec("INSERT INTO accounts(player_id, created) VALUES('B', 1)"); });
  EXPECT_EQ(Count(database), 2);
}

// A small disk of its own, mounted for the test where the machine allows it, and filled to the last byte.
class FullDisk {
 public:
  // Mounting usually needs privileges. A failure is only remembered, so that the test can skip
  // itself.
  FullDisk() { isMounted_ = mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, "size=2m") == 0; }
  // The body runs before folder_ is destroyed, so the disk is gone before its folder is removed.
  // MNT_DETACH lets the unmount succeed even while a file on it is still open.
  ~FullDisk() {
    if (isMounted_) umount2(folder_.Path().c_str(), MNT_DETACH);
  }
  // A copy would unmount the same folder a second time.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  bool IsMounted() const { return isMounted_; }
  const std::filesystem::path& Path() const { return folder_.Path(); }
  // Returns nothing because ASSERT_NE can only be used in a void function.
  void Fill() const {
    std::FILE* filler = std::fopen((Path() / "filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, 'x');
    // fwrite may succeed into its buffer alone, so each block is flushed too; a full disk shows in
    // either call.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
  }

 private:
  TemporaryFolder folder_;
  bool isMounted_ = false;
};

TEST(Database, AWorldOnAFullDiskIsRefusedAsSuchAndLeftWhole) {
  const FullDisk disk;
  if (!disk.IsMounted()) GTEST_SKIP() << "this machine lets the test mount no disk of its own";
  const std::filesystem::path file = disk.Path() / "world.db";
  {
    // The inner scope closes the database, so that the bytes read next are the finished file.
    Database database(file);
    database.Transact(
        [&] { database.Connection().exec("INSERT INTO accounts(player_id, created) VALUES('A', 1)"); });
  }
  const std::optional<std::string> before = ReadFile(file);
  disk.Fill();
  try {
    const Database refused(file);
    FAIL() << "a world opened on a full disk";
  } catch (const StorageError& error) {
    // A full disk must be told apart from a broken file, or an owner might give up a world that
    // only needs room.
    EXPECT_THAT(error.what(), HasSubstr("disk that holds it is full"));
    EXPECT_THAT(error.what(), Not(HasSubstr("damaged")));
  }
  EXPECT_EQ(ReadFile(file), before);
  // With the filler gone there is room again, and the same file must open with its account.
  std::filesystem::remove(disk.Path() / "filler");
  Database reopened(file);
  EXPECT_EQ(Count(reopened), 1);
}

TEST(Database, KeepsCommittedWorkAcrossReopening) {
  TemporaryFolder folder;
  {
    Database database(folder.Path() / "world.db");
    database.Transact(
        [&] { database.Connection().exec("INSERT INTO accounts(player_id, created) VALUES('A', 1)"); });
  }
  Database reopened(folder.Path() / "world.db");
  EXPECT_EQ(Count(reopened), 1);
}

// Each file is refused with a message that says why, and its bytes stay as they were.
TEST(Database, RefusesFilesItCannotUseAndLeavesThemUntouched) {
  struct Case {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"newer",
       [](const auto& path) {
         { Database database(path); }
         // Plain SQLite is used to plant the version, since Database itself writes the current
         // one.
         SQLite::Database raw(path.string(), SQLite::OPEN_READWRITE);
         raw.exec("PRAGMA user_version=99");
       },
       "newer version"},
      {"garbage", [](const auto& path) { WriteFileAtomically(path, std::string(5000, 'x')); }, "damaged"},
      {"truncated",
       [](const auto& path) {
         {
           Database database(path);
           // Moves the log's contents into the main file, so that the bytes changed below are the
           // ones that count.
           database.Connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
         }
         std::string bytes = *ReadFile(path);
         // Overwrites bytes 100 to 4099 and keeps the length. The first 100 bytes are SQLite's
         // file header, so the file still looks like a database and the damage lies behind it.
         bytes.replace(100, 4000, std::string(4000, '\x7f'));
         WriteFileAtomically(path, bytes);
       },
       "damaged"},
      {"foreign",
       [](const auto& path) {
         // A sound SQLite file, but with a table that is not from a world.
         SQLite::Database raw(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         raw.exec("CREATE TABLE recipes(name TEXT)");
       },
       "not a world file"},
  };
  for (const Case& test : cases) {
    TemporaryFolder folder;
    const auto path = folder.Path() / "world.db";
    test.make(path);
    const std::string before = *ReadFile(path);
    try {
      Database database(path);
      ADD_FAILURE() << test.name << " was opened";
    } catch (const StorageError& error) {
      EXPECT_THAT(error.what(), HasSubstr(test.reason)) << test.name;
      EXPECT_THAT(error.what(), HasSubstr("left as it is")) << test.name;
    }
    EXPECT_EQ(*ReadFile(path), before) << test.name;
  }
}

}  // namespace
}  // namespace lumenfort::backend
