/*
 * Claims coupons and one-time rewards from the backend. A coupon is a direct backend call whose
 * granted items are ignored here, while a one-time reward is a script whose amounts are added to
 * the cached inventory through a table that pairs each result key with its field. A new kind of
 * currency or ticket needs only a new row in that table and its size raised.
 */
#include "net/gateway/reward_requests.h"

#include <array>

#include "base/json.h"
#include "base/log.h"
#include "net/backend_client.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

using Field = int& (*)(InventoryModel&);
// Each accessor returns a reference, so adding to it changes the inventory itself. The size must
// match the rows: with fewer rows than declared the code still compiles, but the missing accessors
// are null and calling one crashes.
const std::array<std::pair<std::string_view, Field>, 6> kRewards = {{
    {"rewardGem", [](InventoryModel& held) -> int& { return held.Gem; }},
    {"rewardGold", [](InventoryModel& held) -> int& { return held.Gold; }},
    {"rewardFeather", [](InventoryModel& held) -> int& { return held.Feather; }},
    {"rewardSkipTicket", [](InventoryModel& held) -> int& { return held.SkipTicket.Count; }},
    {"rewardGachaTicket", [](InventoryModel& held) -> int& { return held.GachaTicket.Count; }},
    {"rewardBoosterTicket", [](InventoryModel& held) -> int& { return held.BoosterTicket.Count; }},
}};

}  // namespace

void RewardRequests::RedeemCoupon(const std::string& code, Reply<> onSuccess, Reply<> onFailure) {
  gateway_.Client().RedeemCoupon(
      code, gateway_.WhileAlive([onSuccess = std::move(onSuccess)](const std::vector<BackendItem>&) {
        Log::Info("ServerNetworkManager.RedeemCoupon");
        onSuccess();
      }),
      gateway_.WhileAlive(OnBackendError(DropReason(std::move(onFailure)))));
}

void RewardRequests::OneTimeReward(const std::string& id, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "oneTimeReward",
       .arguments = DumpJson(Json{{"id", id}}),
       .entryLine = "ServerNetworkManager.OneTimeReward",
       .resultLine = "One Time Reward: "},
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // Reading and adding are separate passes so that a reward is applied whole or not at all.
        // If the fourth amount is of the wrong kind, Int throws before the first is added, and the
        // request fails with the inventory untouched. Absent keys count as 0: an answer with only
        // "rewardGem" of 100 raises the gems by 100 and nothing else.
        std::array<int, kRewards.size()> amounts{};
        for (std::size_t k = 0; k < kRewards.size(); ++k) amounts[k] = result.Int(kRewards[k].first, 0);
        for (std::size_t k = 0; k < kRewards.size(); ++k)
          kRewards[k].second(*gateway_.inventory) += amounts[k];
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
