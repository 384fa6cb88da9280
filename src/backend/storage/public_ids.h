#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>

#include "base/random.h"

namespace lumenfort::backend {

// Where the ids come from that name things but open nothing: player ids, item instance ids, and the tails
// that keep equal display names apart. A live world draws them from the system's generator, so that nobody
// guesses the id of an account before it exists; a world that is made for a scripted run draws them from a
// seed, so that making it again gives the same world. Secrets, such as session tokens and login proofs,
// never come from here (secrets.h).
//
// A world's connection hands them out (NewPublicId), so that every store that holds the connection reaches
// the source that the world was opened with.
class PublicIds {
 public:
  // Unpredictable: from the system's generator.
  PublicIds() = default;
  // The same seed gives the same ids in the same order.
  static PublicIds Seeded(std::uint64_t seed);

  // `bytes` bytes as upper-case hex.
  std::string Hex(int bytes);
  // A digit or capital letter, drawn evenly.
  char TailCharacter();

 private:
  std::optional<Random> seeded_;
};

// Sixteen hex digits for an item instance.
inline constexpr int kInstanceIdBytes = 8;

// Lets the connection hand out ids from `ids`, which must outlive it.
void ServePublicIds(SQLite::Database& connection, PublicIds& ids);

// The next id or tail character of the world behind the connection.
std::string NewPublicId(SQLite::Database& connection, int bytes);
char NewTailCharacter(SQLite::Database& connection);

}  // namespace lumenfort::backend
