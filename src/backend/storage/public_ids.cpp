/*
 * Registers two SQL functions on a world's connection and asks for ids through them, so a caller
 * needs the connection and not the source. ServePublicIds must run first, since the queries in
 * NewPublicId and NewTailCharacter fail without the functions. SQLite hands the registered pointer
 * back to the callbacks, which draw from the seeded generator when there is one and from the
 * system's otherwise.
 */
#include "backend/storage/public_ids.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <string_view>

#include "backend/secrets.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

constexpr std::string_view kTailAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kMostBytes = 64;

PublicIds& Source(sqlite3_context* context) {
  return *static_cast<PublicIds*>(sqlite3_user_data(context));
}

void ResultText(sqlite3_context* context, const std::string& text) {
  // The text is often a temporary, so SQLITE_TRANSIENT makes SQLite take its own copy before
  // returning.
  sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void IdFunction(sqlite3_context* context, int, sqlite3_value** values) {
  const int bytes = sqlite3_value_int(values[0]);
  if (bytes < 1 || bytes > kMostBytes) return sqlite3_result_error(context, "public_id: bad length", -1);
  ResultText(context, Source(context).Hex(bytes));
}

void TailFunction(sqlite3_context* context, int, sqlite3_value**) {
  ResultText(context, std::string(1, Source(context).TailCharacter()));
}

}  // namespace

PublicIds PublicIds::Seeded(std::uint64_t seed) {
  PublicIds ids;
  ids.seeded_ = Random(seed);
  return ids;
}

std::string PublicIds::Hex(int bytes) {
  if (!seeded_) return ToUpper(RandomHex(bytes));
  std::string hex;
  for (int n = 0; n < bytes; ++n) {
    // Keeps eight bits of each draw; byte 0xAF gives index 10, then 15, and so "AF".
    const auto byte = static_cast<unsigned>(seeded_->Bits() & 0xFF);
    hex += kHexDigits[byte >> 4];
    hex += kHexDigits[byte & 0xF];
  }
  return hex;
}

char PublicIds::TailCharacter() {
  if (!seeded_) return RandomTailCharacter();
  return kTailAlphabet[static_cast<std::size_t>(seeded_->Range(0, static_cast<int>(kTailAlphabet.size())))];
}

void ServePublicIds(SQLite::Database& connection, PublicIds& ids) {
  // The false marks the function as not deterministic, so SQLite may not reuse one result for
  // several calls.
  connection.createFunction("public_id", 1, false, &ids, IdFunction);
  connection.createFunction("public_tail", 0, false, &ids, TailFunction);
}

std::string NewPublicId(SQLite::Database& connection, int bytes) {
  SQLite::Statement query(connection, "SELECT public_id(?)");
  query.bind(1, bytes);
  query.executeStep();
  return query.getColumn(0).getString();
}

char NewTailCharacter(SQLite::Database& connection) {
  return connection.execAndGet("SELECT public_tail()").getString().at(0);
}

}  // namespace lumenfort::backend
