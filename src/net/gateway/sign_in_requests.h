#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/backend_records.h"
#include "net/gateway/login_data_reader.h"
#include "net/gateway/reply.h"

namespace lumenfort {

class ServerNetworkManager;

// Signing in: the login chain that fills the cache before the menu shows anything, the sign-out, and the
// re-read of the player's read-only data.
//
// The chain runs strictly in order, and its first failing step ends it with one reason: the login call with
// the combined payload, reading the payload, the version and maintenance gate, the default settings while
// the account has none yet, the catalogue and the inventory. A chain that fails leaves the gateway signed
// out, so that the next Login runs it again.
class SignInRequests {
 public:
  explicit SignInRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  // Failure reasons: "network", "in_maintenance", "below_min_version". Answers at once when signed in.
  void Login(Reply<> onSuccess, Reply<std::string> onFailure);
  // The next Login runs the whole chain again; the cached models stay until it replaces them.
  void Logout();
  // Reloads the read-only data and refreshes the user's levels, teams, guild id and booster runs.
  void GetPlayerInfo(Reply<> onSuccess, Reply<> onFailure, AbsentTeam absent = AbsentTeam::kKept);

 private:
  void OnLogin(const BackendLogin& login, Reply<> onSuccess, Reply<std::string> onFailure);
  void ApplyDefaultSettings(Reply<> onSuccess, Reply<> onFailure);

  ServerNetworkManager& gateway_;
};

// Compares two dotted versions of two to four whole numbers: negative, 0 or positive as `a` is below, equal
// to or above `b`. A missing part ranks below any present one, so 1.2 is below 1.2.0. None when either is
// not a dotted version.
std::optional<int> CompareDottedVersions(std::string_view a, std::string_view b);

}  // namespace lumenfort
