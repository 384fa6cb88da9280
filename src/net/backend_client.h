#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "net/backend_records.h"
#include "net/transport.h"

namespace lumenfort {

// The game's one way to the backend, shared by the gateway and the publisher's services. Each call
// returns at once; its answer waits until the game calls DeliverAnswers, which it does once every frame on
// the main thread, whatever the time scale. So a callback never runs inside the call that made it, nor on
// another thread. Exactly one of a call's two callbacks runs, unless the client is destroyed first.
class BackendClient {
 public:
  template <typename... Values>
  using Callback = std::function<void(Values...)>;
  using Failure = Callback<const BackendFailure&>;

  // `transport` must outlive the client.
  explicit BackendClient(Transport& transport);
  ~BackendClient();
  BackendClient(const BackendClient&) = delete;
  BackendClient& operator=(const BackendClient&) = delete;

  // Hands out every answer that has arrived, in the order they arrived.
  void DeliverAnswers();

  // Signed in: a login has succeeded, and its session token goes with every call.
  bool IsLoggedIn() const { return !sessionToken_.empty(); }
  const std::string& PlayerId() const { return playerId_; }
  // Forgets the session, as when the player leaves for another account; the next call needs a login.
  void SignOut() {
    sessionToken_.clear();
    playerId_.clear();
  }
  const std::string& TitleId() const { return titleId_; }
  void SetTitleId(std::string titleId) { titleId_ = std::move(titleId); }

  // Signs in; `createAccount` makes an account for a key that has none.
  void LoginWithCustomId(const std::string& customId, bool createAccount,
                         Callback<const BackendLogin&> onSuccess, Failure onFailure);
  void LoginWithDeviceId(const std::string& deviceId, const std::string& deviceModel, const std::string& os,
                         bool createAccount, Callback<const BackendLogin&> onSuccess, Failure onFailure);
  // `kind` is "custom", "device" or "services". Without `takeOver`, a key that opens another account is
  // refused.
  void LinkKey(const std::string& kind, const std::string& id, bool takeOver, Callback<> onSuccess,
               Failure onFailure);
  void UnlinkKey(const std::string& kind, Callback<> onSuccess, Failure onFailure);
  // Puts the key in place of the signed-in account's keys of that kind, in one step; refused when the
  // key opens another account.
  void ReplaceKey(const std::string& kind, const std::string& id, Callback<> onSuccess, Failure onFailure);
  // The proof that a phone number or Apple id needs to log in or be linked; sent with every later login
  // and link of that id.
  void SetLoginProof(const std::string& id, std::string proof) { proofs_[id] = std::move(proof); }
  // Answers the name as stored, with its tail.
  void SetDisplayName(const std::string& name, Callback<const std::string&> onSuccess, Failure onFailure);
  void SetProfileLanguage(const std::string& language, Callback<> onSuccess, Failure onFailure);
  // Registers this device's push token for the signed-in account; the backend sends the device
  // `confirmationMessage` as its first push.
  void RegisterForPush(const std::string& deviceToken, const std::string& confirmationMessage,
                       Callback<> onSuccess, Failure onFailure);

  void GetTitleData(Callback<const TextMap&> onSuccess, Failure onFailure);
  void GetTitleNews(int count, Callback<const std::vector<BackendNewsItem>&> onSuccess, Failure onFailure);
  void GetCatalog(Callback<const std::vector<BackendCatalogItem>&> onSuccess, Failure onFailure);
  void GetInventory(Callback<const BackendInventory&> onSuccess, Failure onFailure);
  // Buys with a virtual currency at the catalogue's price; answers the granted items, the bought one first.
  void PurchaseItem(const std::string& itemId, const std::string& currency, int price,
                    Callback<const std::vector<BackendItem>&> onSuccess, Failure onFailure);
  void RedeemCoupon(const std::string& code, Callback<const std::vector<BackendItem>&> onSuccess,
                    Failure onFailure);

  void GetPlayerData(Callback<const TextMap&> onSuccess, Failure onFailure);
  void UpdatePlayerData(const TextMap& data, Callback<> onSuccess, Failure onFailure);
  void GetReadOnlyData(Callback<const TextMap&> onSuccess, Failure onFailure);

  // The rows of a statistic's board from position `start`, and the rows around the signed-in player (who
  // stands last, with 0, before having a value).
  using Board = std::vector<BackendLeaderboardEntry>;
  void GetLeaderboard(const std::string& statistic, int start, int count, Callback<const Board&> onSuccess,
                      Failure onFailure);
  void GetLeaderboardAroundPlayer(const std::string& statistic, int count, Callback<const Board&> onSuccess,
                                  Failure onFailure);

  // Runs a server script. `argumentsJson` is the text of its argument object, or none to send none;
  // `record` notes the call in the account's event stream.
  void ExecuteScript(const std::string& name, const std::optional<std::string>& argumentsJson, bool record,
                     Callback<const BackendScriptAnswer&> onSuccess, Failure onFailure);

 private:
  struct Inbox;
  using Reader = std::function<std::function<void()>(const std::string& body)>;

  // Sends `body` (a JSON text) to `path`. Inside DeliverAnswers, `read` turns a successful answer's body
  // into the step that calls back; when it throws, `onFailure` runs instead.
  void Send(const std::string& path, std::string body, Reader read, Failure onFailure);
  void Login(std::string body, Callback<const BackendLogin&> onSuccess, Failure onFailure);
  // The body with the id's proof, when one is known.
  Json WithProof(Json body, const std::string& id) const;

  Transport& transport_;
  std::shared_ptr<Inbox> inbox_;
  std::string sessionToken_;
  std::string playerId_;
  std::string titleId_;
  std::map<std::string, std::string> proofs_;
};

}  // namespace lumenfort
