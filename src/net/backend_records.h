#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace lumenfort {

// The values that the backend's answers carry, as the backend client hands them to the game.

using TextMap = std::map<std::string, std::string>;
using AmountMap = std::map<std::string, std::int64_t>;

// One held item.
struct BackendItem {
  std::string instanceId;
  std::string itemId;
  std::string displayName;
  std::optional<TextMap> customData;
  std::optional<std::int64_t> expires;  // seconds since 1970-01-01 UTC
  std::optional<int> uses;              // remaining uses of a consumable
  RECORD(BackendItem, instanceId, itemId, displayName, customData, expires, uses)
};

// One entry of the catalogue.
struct BackendCatalogItem {
  std::string itemId;
  std::string displayName;
  std::string customData;  // the text of a JSON object whose values are texts
  std::vector<std::string> bundleItems;
  AmountMap bundleCurrencies;
  AmountMap prices;  // by currency code; "RM" is a real-money price in hundredths
  RECORD(BackendCatalogItem, itemId, displayName, customData, bundleItems, bundleCurrencies, prices)
};

struct BackendCatalog {
  std::vector<BackendCatalogItem> items;
  RECORD(BackendCatalog, items)
};

struct BackendInventory {
  std::vector<BackendItem> items;
  AmountMap currencies;
  AmountMap rechargeSeconds;  // by currency code: seconds until it next grows
  RECORD(BackendInventory, items, currencies, rechargeSeconds)
};

// Everything the login hands over at once.
struct BackendLoginPayload {
  std::string displayName;
  AmountMap currencies;
  std::vector<BackendItem> items;
  TextMap playerData;
  TextMap readOnlyData;
  TextMap titleData;
  std::vector<std::string> tags;
  RECORD(BackendLoginPayload, displayName, currencies, items, playerData, readOnlyData, titleData, tags)
};

struct BackendLogin {
  std::string playerId;
  bool newlyCreated = false;
  BackendLoginPayload payload;
  RECORD(BackendLogin, playerId, newlyCreated, payload)
};

struct BackendNewsItem {
  std::string id;
  std::int64_t time = 0;  // seconds since 1970-01-01 UTC
  std::string title;
  std::string body;
  RECORD(BackendNewsItem, id, time, title, body)
};

// One row of a leaderboard; positions count from 0.
struct BackendLeaderboardEntry {
  std::string displayName;
  std::string playerId;
  int position = 0;
  std::int64_t value = 0;
  RECORD(BackendLeaderboardEntry, displayName, playerId, position, value)
};

// What a script answered: its result object as JSON text (none when it returned nothing), and the lines
// it logged.
struct BackendScriptAnswer {
  std::optional<std::string> result;
  std::vector<std::string> log;
};

// Why a call failed. Status 0: no answer came; otherwise the backend's status and its short code.
struct BackendFailure {
  int status = 0;
  std::string code;
  std::string message;
};

}  // namespace lumenfort
