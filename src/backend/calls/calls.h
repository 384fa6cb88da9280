#pragma once

#include <cstdint>
#include <string>

#include "backend/arguments.h"
#include "backend/storage/player_store.h"
#include "backend/title/title.h"
#include "base/json_fwd.h"
#include "base/random.h"

namespace SQLite {
class Database;
}

namespace lumenfort::backend {

// What one call is handed: the connection inside the call's transaction, the title, the time, its body,
// and the signed-in player (empty for the login itself).
struct CallContext {
  SQLite::Database& connection;
  const Title& title;
  std::int64_t now;
  const Arguments& body;
  Random& random;
  std::string playerId;

  PlayerStore Player() const { return PlayerStore(connection, playerId); }
};

// Each call answers a JSON object, or throws CallError or Refusal (errors.h).
using Call = Json (*)(CallContext& call);

Json LoginCall(CallContext& call);
Json DisplayNameCall(CallContext& call);
Json LanguageCall(CallContext& call);
Json LinkCall(CallContext& call);
Json UnlinkCall(CallContext& call);
// "/push" {"deviceToken", "confirmationMessage"}: the device's push registration.
Json PushRegistrationCall(CallContext& call);

Json TitleDataCall(CallContext& call);
Json NewsCall(CallContext& call);
Json PlayerDataCall(CallContext& call);
Json UpdatePlayerDataCall(CallContext& call);
Json ReadOnlyDataCall(CallContext& call);

Json CatalogCall(CallContext& call);
Json InventoryCall(CallContext& call);
Json PurchaseCall(CallContext& call);
Json CouponCall(CallContext& call);

// Runs a script of the registry; its refusals are answered as its result, see ScriptAnswerForRefusal.
Json RunScriptCall(CallContext& call);
Json ScriptAnswerForRefusal(const std::string& reason);

// Pieces of the answers that several calls share.
Json ItemsJson(const std::vector<ItemInstance>& items);
Json InventoryJson(PlayerStore& player, const Title& title, std::int64_t now);

}  // namespace lumenfort::backend
