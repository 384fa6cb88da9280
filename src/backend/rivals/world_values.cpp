/*
 * Reads and writes single rows of the world table by key, keeping each value as text that is
 * parsed only when a number is asked for.
 */
#include "backend/rivals/world_values.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include "base/text.h"

namespace lumenfort::backend {

std::optional<std::string> WorldValues::Get(const std::string& key) {
  SQLite::Statement row(connection_, "SELECT value FROM world WHERE key = ?");
  row.bind(1, key);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

// The fallback covers both an absent key and text that does not parse.
std::int64_t WorldValues::NumberOr(const std::string& key, std::int64_t fallback) {
  const std::optional<std::string> text = Get(key);
  if (!text) return fallback;
  return ParseNumber<std::int64_t>(*text).value_or(fallback);
}

void WorldValues::Set(const std::string& key, const std::string& value) {
  // An existing key has its value replaced.
  SQLite::Statement write(connection_,
                          "INSERT INTO world(key, value) VALUES(?, ?) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  SQLite::bind(write, key, value);
  write.exec();
}

}  // namespace lumenfort::backend
