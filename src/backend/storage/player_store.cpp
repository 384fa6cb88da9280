/*
 * Reads and writes everything one player holds: currencies, three key-value stores, items, tags,
 * coupon claims and events. Each method prepares its own statement and binds the store's player
 * id, so a call touches that player's rows alone. Nothing is cached, so a read sees the writes
 * made before it on the same connection. Methods that read and then write, such as AddCurrency,
 * open no transaction; the caller's transaction keeps the two steps together.
 */
#include "backend/storage/player_store.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <array>

#include "backend/errors.h"
#include "backend/storage/public_ids.h"
#include "base/json.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

// The SQL for one store. The three statements bind the player id first, then the key and the value
// where they have them.
struct DataStatements {
  const char* read;
  const char* readAll;
  const char* write;
};

// Table names cannot be bound, so each store has its own fixed statements.
constexpr std::array<DataStatements, 3> kData = {{
    {"SELECT value FROM player_data WHERE player_id = ? AND key = ?",
     "SELECT key, value FROM player_data WHERE player_id = ? ORDER BY key",
     "INSERT INTO player_data(player_id, key, value) VALUES(?, ?, ?) "
     "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value"},
    {"SELECT value FROM read_only_data WHERE player_id = ? AND key = ?",
     "SELECT key, value FROM read_only_data WHERE player_id = ? ORDER BY key",
     "INSERT INTO read_only_data(player_id, key, value) VALUES(?, ?, ?) "
     "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value"},
    {"SELECT value FROM internal_data WHERE player_id = ? AND key = ?",
     "SELECT key, value FROM internal_data WHERE player_id = ? ORDER BY key",
     "INSERT INTO internal_data(player_id, key, value) VALUES(?, ?, ?) "
     "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value"},
}};

const DataStatements& StatementsOf(DataStore store) {
  // The enumerator's number picks the row, so the order of DataStore and the order of kData must
  // change together.
  return kData[static_cast<std::size_t>(store)];
}

ItemInstance ReadItem(SQLite::Statement& row) {
  // Columns are read by position and must match the SELECT in Items: instance id, item id, display
  // name, custom data, expiry, uses. The last three may be NULL, which leaves the field unset;
  // unset uses are thus not the same as 0 uses.
  ItemInstance item{.instanceId = row.getColumn(0).getString(),
                    .itemId = row.getColumn(1).getString(),
                    .displayName = row.getColumn(2).getString()};
  if (!row.getColumn(3).isNull()) {
    item.customData = FromJsonText<std::map<std::string, std::string>>(row.getColumn(3).getString());
  }
  if (!row.getColumn(4).isNull()) item.expires = row.getColumn(4).getInt64();
  if (!row.getColumn(5).isNull()) item.uses = row.getColumn(5).getInt();
  return item;
}

}  // namespace

std::int64_t PlayerStore::Currency(const std::string& code) {
  SQLite::Statement query(connection_, "SELECT amount FROM currencies WHERE player_id = ? AND code = ?");
  SQLite::bind(query, playerId_, code);
  // A currency the player has never had has no row and reads as 0.
  return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

std::map<std::string, std::int64_t> PlayerStore::Currencies() {
  SQLite::Statement query(connection_,
                          "SELECT code, amount FROM currencies WHERE player_id = ? ORDER BY code");
  query.bind(1, playerId_);
  std::map<std::string, std::int64_t> amounts;
  while (query.executeStep()) amounts[query.getColumn(0).getString()] = query.getColumn(1).getInt64();
  return amounts;
}

void PlayerStore::AddCurrency(const std::string& code, std::int64_t delta) {
  // Bounding the change first keeps the sum between -kMaxAmount and twice kMaxAmount, so an
  // extreme change cannot overflow the addition.
  if (delta < -kMaxAmount || delta > kMaxAmount) throw Refusal("currency_limit");
  const std::int64_t amount = Currency(code) + delta;
  // Holding 300, a change of -300 leaves 0 and passes, while -500 would give -200 and is refused
  // with nothing written. Callers can therefore use a negative change as both the check and the
  // payment.
  if (amount < 0) throw Refusal("not_enough_currency");
  if (amount > kMaxAmount) throw Refusal("currency_limit");
  SetCurrency(code, amount);
}

void PlayerStore::SetCurrency(const std::string& code, std::int64_t amount) {
  // Repeats the bounds for callers that set an amount directly; here a negative amount is refused
  // as a limit too.
  if (amount < 0 || amount > kMaxAmount) throw Refusal("currency_limit");
  // Writes the row whether or not it exists. An amount of 0 keeps its row, so the code still
  // appears in Currencies.
  SQLite::Statement write(connection_,
                          "INSERT INTO currencies(player_id, code, amount) VALUES(?, ?, ?) "
                          "ON CONFLICT(player_id, code) DO UPDATE SET amount = excluded.amount");
  SQLite::bind(write, playerId_, code, amount);
  write.exec();
}

std::optional<std::string> PlayerStore::Data(DataStore store, const std::string& key) {
  SQLite::Statement query(connection_, StatementsOf(store).read);
  SQLite::bind(query, playerId_, key);
  // A missing key gives nullopt, which callers can tell from a stored empty text.
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
}

std::map<std::string, std::string> PlayerStore::AllData(DataStore store) {
  SQLite::Statement query(connection_, StatementsOf(store).readAll);
  query.bind(1, playerId_);
  std::map<std::string, std::string> data;
  while (query.executeStep()) data[query.getColumn(0).getString()] = query.getColumn(1).getString();
  return data;
}

void PlayerStore::SetData(DataStore store, const std::string& key, const std::string& value) {
  SQLite::Statement write(connection_, StatementsOf(store).write);
  SQLite::bind(write, playerId_, key, value);
  write.exec();
}

std::int64_t PlayerStore::Number(DataStore store, const std::string& key, std::int64_t fallback) {
  const auto text = Data(store, key);
  // The fallback stands in for a missing key and also for a text that does not parse as a number.
  return text ? ParseNumber<std::int64_t>(*text).value_or(fallback) : fallback;
}

std::vector<ItemInstance> PlayerStore::Items(std::int64_t now) {
  // Expired items are deleted before the read, so listing items is also a write. The limit itself
  // counts as expired: an item with expiry 1000 is listed at 999 and gone at 1000. Items without
  // an expiry stay.
  SQLite::Statement expire(connection_,
                           "DELETE FROM items WHERE player_id = ? AND expires IS NOT NULL AND expires <= ?");
  SQLite::bind(expire, playerId_, now);
  expire.exec();
  // Row order puts the items in a steady order, which also decides which one FindItem meets first.
  SQLite::Statement query(connection_,
                          "SELECT instance_id, item_id, display_name, custom_data, expires, uses FROM items "
                          "WHERE player_id = ? ORDER BY rowid");
  query.bind(1, playerId_);
  std::vector<ItemInstance> items;
  while (query.executeStep()) items.push_back(ReadItem(query));
  return items;
}

std::optional<ItemInstance> PlayerStore::FindItem(const std::string& itemId, std::int64_t now) {
  for (ItemInstance& item : Items(now)) {
    // The first match wins when the player holds several of the same item. Moving out of the list
    // is fine because it is a temporary that ends with this call. Going through Items means that
    // an expired item is not found.
    if (item.itemId == itemId) return std::move(item);
  }
  return std::nullopt;
}

ItemInstance PlayerStore::AddItem(const ItemInstance& item) {
  ItemInstance added = item;
  // Any instance id in the argument is replaced by a new one, so callers must use the returned
  // item to address this instance later.
  added.instanceId = NewPublicId(connection_, kInstanceIdBytes);
  SQLite::Statement write(
      connection_,
      "INSERT INTO items(instance_id, player_id, item_id, display_name, custom_data, expires, "
      "uses) VALUES(?, ?, ?, ?, ?, ?, ?)");
  write.bind(1, added.instanceId);
  write.bind(2, playerId_);
  write.bind(3, added.itemId);
  write.bind(4, added.displayName);
  // A parameter left unbound is NULL in SQLite. Unset fields are stored that way, and ReadItem
  // turns them back into unset ones.
  if (added.customData) write.bind(5, ToJsonText(*added.customData));
  if (added.expires) write.bind(6, *added.expires);
  if (added.uses) write.bind(7, *added.uses);
  write.exec();
  return added;
}

void PlayerStore::SetUses(const std::string& instanceId, int uses) {
  // Setting 0 uses keeps the row; nothing here removes a used-up item. Matching the player id as
  // well means that another player's instance id changes no row, and raises no error.
  SQLite::Statement write(connection_, "UPDATE items SET uses = ? WHERE player_id = ? AND instance_id = ?");
  SQLite::bind(write, uses, playerId_, instanceId);
  write.exec();
}

void PlayerStore::SetCustomData(const std::string& instanceId,
                                const std::map<std::string, std::string>& customData) {
  SQLite::Statement write(connection_,
                          "UPDATE items SET custom_data = ? WHERE player_id = ? AND instance_id = ?");
  // The whole map is replaced, not merged: a caller changing one entry must pass the others along
  // too.
  SQLite::bind(write, ToJsonText(customData), playerId_, instanceId);
  write.exec();
}

std::vector<std::string> PlayerStore::Tags() {
  SQLite::Statement query(connection_, "SELECT tag FROM tags WHERE player_id = ? ORDER BY rowid");
  query.bind(1, playerId_);
  std::vector<std::string> tags;
  while (query.executeStep()) tags.push_back(query.getColumn(0).getString());
  return tags;
}

void PlayerStore::SetTag(const std::string& tag, bool present) {
  // Both statements take the player id and then the tag, so one bind serves either. Removing a tag
  // that is not there does nothing.
  SQLite::Statement write(connection_, present ? "INSERT OR IGNORE INTO tags(player_id, tag) VALUES(?, ?)"
                                               : "DELETE FROM tags WHERE player_id = ? AND tag = ?");
  SQLite::bind(write, playerId_, tag);
  write.exec();
}

bool PlayerStore::ClaimOnce(const std::string& code, std::int64_t now) {
  SQLite::Statement claim(connection_,
                          "INSERT OR IGNORE INTO coupon_claims(code, player_id, claimed) VALUES(?, ?, ?)");
  SQLite::bind(claim, code, playerId_, now);
  // exec gives the number of rows added: 1 for a new claim, 0 when the insert was ignored because
  // the claim exists. Checking and claiming are thus one statement, and the caller should give the
  // reward just on true.
  return claim.exec() > 0;
}

bool PlayerStore::HasClaimed(const std::string& code) {
  SQLite::Statement query(connection_, "SELECT 1 FROM coupon_claims WHERE code = ? AND player_id = ?");
  SQLite::bind(query, code, playerId_);
  // Looks without claiming; the row's existence is the whole answer.
  return query.executeStep();
}

void PlayerStore::RecordEvent(const std::string& name, std::int64_t now) {
  // Every call adds a row, so the same event name can be recorded many times.
  SQLite::Statement write(connection_, "INSERT INTO events(player_id, time, name) VALUES(?, ?, ?)");
  SQLite::bind(write, playerId_, now, name);
  write.exec();
}

}  // namespace lumenfort::backend
