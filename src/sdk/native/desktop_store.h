#pragma once

#include <functional>
#include <string>

namespace lumenfort {
class BackendClient;
}

namespace lumenfort::sdk {

// How one store purchase ended.
enum class StoreOutcome { kGranted, kCancelled, kFailed };

// The store of the desktop edition, which takes no payment. It asks the player first, saying plainly that
// no money is charged, and on a yes asks the backend to grant the offer. Only the offer's id travels: what
// the account receives is the backend's catalogue's to say, and the backend may refuse (a shared world
// takes store purchases only when it runs as a sandbox), which ends the purchase as failed.
class DesktopStore {
 public:
  // Puts the question to the player and answers once, true to go ahead; an answer that never comes ends
  // nothing.
  using Ask = std::function<void(const std::string& question, std::function<void(bool)> answer)>;

  DesktopStore(BackendClient& backend, Ask ask) : backend_(backend), ask_(std::move(ask)) {}

  // `name` and `price` are the offer as the player reads them. `done` runs once, in a later frame when the
  // backend is asked.
  void Purchase(const std::string& itemId, const std::string& name, const std::string& price,
                std::function<void(StoreOutcome)> done);

  // The question in the game's own two-button dialog.
  static Ask GameDialog();

 private:
  BackendClient& backend_;
  Ask ask_;
};

// The backend script that grants a store purchase.
inline constexpr const char* kGrantStorePurchaseScript = "grantStorePurchase";

}  // namespace lumenfort::sdk
