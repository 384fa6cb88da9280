/*
 * Keeps accounts, login keys and sessions in SQLite through two small helpers, one that runs a
 * change and one that reads a single text. Login keys arrive here already hashed, while session
 * tokens are made and hashed here, so a token passed to FindSession must be the plain one that
 * OpenSession gave. No method opens a transaction itself; callers that need several changes to
 * hold together wrap them in one.
 */
#include "backend/storage/accounts.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include "backend/secrets.h"
#include "backend/storage/public_ids.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

// Sixteen hex digits: long enough that ids are never guessed into collisions, and over the eleven
// characters the game's screens expect.
constexpr int kPlayerIdBytes = 8;
// Gives a token of 64 hex digits.
constexpr int kTokenBytes = 32;
constexpr int kSessionsKept = 4;

template <typename... Values>
void Execute(SQLite::Database& connection, const char* sql, const Values&... values) {
  SQLite::Statement statement(connection, sql);
  // Values fill the question marks from left to right, so their order at each call must follow the
  // SQL and not the method's parameters.
  SQLite::bind(statement, values...);
  statement.exec();
}

template <typename... Values>
std::optional<std::string> SelectText(SQLite::Database& connection, const char* sql,
                                      const Values&... values) {
  SQLite::Statement statement(connection, sql);
  SQLite::bind(statement, values...);
  // No row gives nullopt; when several rows match, the first one is taken and the rest are not
  // read.
  if (!statement.executeStep()) return std::nullopt;
  return statement.getColumn(0).getString();
}

}  // namespace

std::string Accounts::Create(std::int64_t now) {
  std::string playerId = NewPublicId(connection_, kPlayerIdBytes);
  Execute(connection_, "INSERT INTO accounts(player_id, created) VALUES(?, ?)", playerId, now);
  return playerId;
}

std::optional<std::string> Accounts::FindByKey(const std::string& keyHash) {
  return SelectText(connection_, "SELECT player_id FROM login_keys WHERE key_hash = ?", keyHash);
}

void Accounts::AddKey(const std::string& keyHash, const std::string& kind, const std::string& playerId) {
  Execute(connection_, "INSERT INTO login_keys(key_hash, kind, player_id) VALUES(?, ?, ?)", keyHash, kind,
          playerId);
}

void Accounts::MoveKey(const std::string& keyHash, const std::string& playerId) {
  // A hash that no row holds changes nothing and raises no error.
  Execute(connection_, "UPDATE login_keys SET player_id = ? WHERE key_hash = ?", playerId, keyHash);
}

int Accounts::RemoveKeys(const std::string& kind, const std::string& playerId) {
  SQLite::Statement statement(connection_, "DELETE FROM login_keys WHERE kind = ? AND player_id = ?");
  SQLite::bind(statement, kind, playerId);
  // For a DELETE, exec gives the number of rows removed, which is why this does not go through
  // Execute.
  return statement.exec();
}

int Accounts::KeyCount(const std::string& playerId) {
  // count(*) gives one row even when nothing matches, so the optional holds a value and an account
  // without keys gives 0.
  return std::stoi(*SelectText(connection_, "SELECT count(*) FROM login_keys WHERE player_id = ?", playerId));
}

std::string Accounts::OpenSession(const std::string& playerId, std::int64_t now) {
  std::string token = RandomHex(kTokenBytes);
  Execute(connection_, "INSERT INTO sessions(token_hash, player_id, created) VALUES(?, ?, ?)",
          HashSecret(token), playerId, now);
  // The new session is already in the table, so it counts among the four kept. An account with
  // four sessions that opens a fifth loses the one with the lowest rowid.
  Execute(connection_,
          "DELETE FROM sessions WHERE player_id = ? AND rowid NOT IN "
          "(SELECT rowid FROM sessions WHERE player_id = ? ORDER BY rowid DESC LIMIT ?)",
          playerId, playerId, kSessionsKept);
  // The table holds just the hash, so this is the one time the plain token can be handed out.
  return token;
}

std::optional<std::string> Accounts::FindSession(const std::string& token) {
  return SelectText(connection_, "SELECT player_id FROM sessions WHERE token_hash = ?", HashSecret(token));
}

std::string Accounts::DisplayName(const std::string& playerId) {
  // An unknown player id gives an empty name, not an error.
  return SelectText(connection_, "SELECT display_name FROM accounts WHERE player_id = ?", playerId)
      .value_or("");
}

bool Accounts::IsNameTaken(const std::string& name) {
  // The search covers all accounts, so a player's own present name counts as taken too.
  return SelectText(connection_, "SELECT player_id FROM accounts WHERE display_name = ?", name).has_value();
}

void Accounts::SetDisplayName(const std::string& playerId, const std::string& name) {
  Execute(connection_, "UPDATE accounts SET display_name = ? WHERE player_id = ?", name, playerId);
}

void Accounts::SetLanguage(const std::string& playerId, const std::string& language) {
  Execute(connection_, "UPDATE accounts SET language = ? WHERE player_id = ?", language, playerId);
}

}  // namespace lumenfort::backend
