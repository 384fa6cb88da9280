#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/json_fwd.h"
#include "net/backend_client.h"
#include "net/backend_records.h"
#include "net/transport.h"

namespace lumenfort::backend {
class Backend;
}

namespace lumenfort::saves {

// A backend call that a prepared save needed and did not get: the call's name and the backend's reason.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One player signed in to an embedded backend, for making a save by code. It goes the game's own road,
// the backend client over a transport into the backend's entry point, but waits for each answer, so that
// a save is played forward one call after another. A refused call is an error: a save is only ever made
// of calls the backend accepted.
class SaveSession {
 public:
  // `backend` must outlive the session.
  explicit SaveSession(backend::Backend& backend);
  ~SaveSession();
  SaveSession(const SaveSession&) = delete;
  SaveSession& operator=(const SaveSession&) = delete;

  // Signs the device in as the game does for a guest, making the account on first use.
  BackendLogin LoginWithDevice(const std::string& deviceId);
  // Runs a script and gives its result; throws SaveError when the backend refused it.
  Json Script(const std::string& name, const Json& arguments);
  Json Script(const std::string& name);
  // The same, but a refusal is an answer: the result then holds "error" and "reasonOfError".
  Json TryScript(const std::string& name, const Json& arguments);
  // Buys a catalogue item at its price in a virtual currency.
  void Purchase(const std::string& itemId, const std::string& currency, int price);
  void RedeemCoupon(const std::string& code);
  void UpdatePlayerData(const TextMap& data);
  void SetDisplayName(const std::string& name);
  BackendInventory Inventory();
  std::vector<BackendCatalogItem> Catalog();
  const std::string& PlayerId() const { return client_.PlayerId(); }
  TextMap ReadOnlyData();
  std::vector<BackendLeaderboardEntry> LeaderboardAroundPlayer(const std::string& statistic, int count);

 private:
  // Hands out the answer of the call just made, and throws when it failed.
  void Settle(const std::string& call);
  // A script's result object, which holds "error" when the script refused.
  Json RunScript(const std::string& name, const Json& arguments);

  std::unique_ptr<Transport> transport_;
  BackendClient client_;
  std::optional<BackendFailure> failure_;
};

}  // namespace lumenfort::saves
