#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>

namespace lumenfort::backend {

// Facts about the whole world rather than one account: whether it has been seeded, which season it is in.
class WorldValues {
 public:
  explicit WorldValues(SQLite::Database& connection) : connection_(connection) {}

  std::optional<std::string> Get(const std::string& key);
  std::int64_t NumberOr(const std::string& key, std::int64_t fallback);
  void Set(const std::string& key, const std::string& value);

 private:
  SQLite::Database& connection_;
};

}  // namespace lumenfort::backend
