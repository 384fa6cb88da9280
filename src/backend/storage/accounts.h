#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>

namespace lumenfort::backend {

// Accounts and what opens them. Login keys and session tokens are kept only as hashes (secrets.h), so the
// file never holds what would let someone sign in. A player id is public: it names an account and opens
// nothing.
class Accounts {
 public:
  explicit Accounts(SQLite::Database& connection) : connection_(connection) {}

  std::string Create(std::int64_t now);  // gives the new player id
  std::optional<std::string> FindByKey(const std::string& keyHash);
  void AddKey(const std::string& keyHash, const std::string& kind, const std::string& playerId);
  // Moves a key that another account holds over to this one.
  void MoveKey(const std::string& keyHash, const std::string& playerId);
  // Gives the number of keys removed.
  int RemoveKeys(const std::string& kind, const std::string& playerId);
  int KeyCount(const std::string& playerId);

  // A new session token for the account; its older sessions beyond the newest few end.
  std::string OpenSession(const std::string& playerId, std::int64_t now);
  std::optional<std::string> FindSession(const std::string& token);

  std::string DisplayName(const std::string& playerId);
  bool IsNameTaken(const std::string& name);
  void SetDisplayName(const std::string& playerId, const std::string& name);
  void SetLanguage(const std::string& playerId, const std::string& language);

 private:
  SQLite::Database& connection_;
};

}  // namespace lumenfort::backend
