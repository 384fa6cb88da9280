#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace lumenfort::backend {

// The largest amount of a currency or of uses; the game keeps them in 32-bit fields.
inline constexpr std::int64_t kMaxAmount = 2'000'000'000;

// One held item, as the game's inventory reader sees it.
struct ItemInstance {
  std::string instanceId;
  std::string itemId;
  std::string displayName;
  std::optional<std::map<std::string, std::string>> customData;
  std::optional<std::int64_t> expires;  // seconds since 1970-01-01 UTC
  std::optional<int> uses;
  RECORD(ItemInstance, instanceId, itemId, displayName, customData, expires, uses)
};

// The three kinds of key-value data an account keeps: what the game may write, what only the backend
// writes but the game reads, and what the game never sees.
enum class DataStore { kPlayer, kReadOnly, kInternal };

// The stored state of one account, read and changed inside the transaction of one call.
class PlayerStore {
 public:
  PlayerStore(SQLite::Database& connection, std::string playerId)
      : connection_(connection), playerId_(std::move(playerId)) {}

  const std::string& Id() const { return playerId_; }
  // The call's connection, for rules that look at other accounts too.
  SQLite::Database& Connection() const { return connection_; }

  std::int64_t Currency(const std::string& code);
  std::map<std::string, std::int64_t> Currencies();
  // Refuses "not_enough_currency" below 0 and "currency_limit" above kMaxAmount.
  void AddCurrency(const std::string& code, std::int64_t delta);
  void SetCurrency(const std::string& code, std::int64_t amount);

  std::optional<std::string> Data(DataStore store, const std::string& key);
  std::map<std::string, std::string> AllData(DataStore store);
  void SetData(DataStore store, const std::string& key, const std::string& value);
  // A whole number kept as text; `fallback` when absent or not a number.
  std::int64_t Number(DataStore store, const std::string& key, std::int64_t fallback);

  // Items that have expired by `now` are dropped first.
  std::vector<ItemInstance> Items(std::int64_t now);
  std::optional<ItemInstance> FindItem(const std::string& itemId, std::int64_t now);
  ItemInstance AddItem(const ItemInstance& item);  // a new instance id is given
  void SetUses(const std::string& instanceId, int uses);
  void SetCustomData(const std::string& instanceId, const std::map<std::string, std::string>& customData);

  std::vector<std::string> Tags();
  void SetTag(const std::string& tag, bool present);

  // Notes that the account has redeemed a coupon or one-time reward; false when it already had.
  bool ClaimOnce(const std::string& code, std::int64_t now);
  bool HasClaimed(const std::string& code);

  // The call's note in the account's event stream.
  void RecordEvent(const std::string& name, std::int64_t now);

 private:
  SQLite::Database& connection_;
  std::string playerId_;
};

}  // namespace lumenfort::backend
