#pragma once

#include <functional>
#include <memory>

#include "net/backend_records.h"
#include "net/gateway/reply.h"

namespace lumenfort {

class BalanceTables;
class ServerNetworkManager;
struct InventoryModel;

// The player's holdings and the shop: the catalogue read at login, and the inventory reload that ends the
// login and follows every request whose effects the game does not mirror itself.
//
// A reload replaces the gateway's inventory with a new model at once and fills it as the two answers
// (holdings, and the read-only counts unless skipped) arrive in either order. Reloads never leave a broken
// model behind: a failed one puts the last complete inventory back, and one started while another runs
// takes over its callers, so that only the newest writes and every caller hears when it ends.
class InventoryRequests {
 public:
  explicit InventoryRequests(ServerNetworkManager& gateway);
  ~InventoryRequests();

  // Reads the catalogue, then reloads the inventory; `onSuccess` runs when that has ended.
  void GetCatalog(Reply<> onSuccess, Reply<> onFailure);
  // `skipUserInfo` keeps the feather limit, ingredients, memory pieces and tokens of the last inventory.
  // Both answers failing fails twice.
  void GetInventory(bool skipUserInfo, Reply<> onSuccess, Reply<> onFailure);
  // Gives owned characters the sub-stars that their memory pieces are worth.
  void ApplySubStars();
  // Turns the recharged feather counter into feathers.
  void RequestChargingFeather(Reply<> onSuccess, Reply<> onFailure);

 private:
  struct Reload;

  void OnInventory(const std::shared_ptr<Reload>& reload, const BackendInventory& answer);
  void OnReadOnlyData(const std::shared_ptr<Reload>& reload, const TextMap& data);
  void JoinStep(const std::shared_ptr<Reload>& reload);
  void Finish(const std::shared_ptr<Reload>& reload);
  void Fail(const std::shared_ptr<Reload>& reload);
  // A reload adds the feathers only while it is the newest, so that a superseded one writes nothing.
  void ChargeFeathers(std::function<void(int recharged)> onRecharged, Reply<> onFailure);
  bool IsNewest(const std::shared_ptr<Reload>& reload) const { return reload == newest_; }

  ServerNetworkManager& gateway_;
  std::shared_ptr<Reload> newest_;  // the reload in flight, if any
};

// The sub-stars that a character's memory pieces give it within its star; star 5 keeps what it has.
// Throws BalanceError or DataFault when the star's row is missing or needs fewer than four pieces.
void ApplySubStars(InventoryModel& inventory, const BalanceTables& tables);

}  // namespace lumenfort
