/*
 * Sends the three summoning scripts and copies what their answers report into the cached user
 * before the caller's callback runs. A draw goes through RevealOrder and then waits for a fresh
 * inventory read, as a claim does, while the cash-back registration calls back directly. A failed
 * script reaches onFailure through DropReason.
 */
#include "net/gateway/summon_requests.h"

#include <algorithm>
#include <map>

#include "base/json.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "rules/list_shuffle.h"

namespace lumenfort {
namespace {

constexpr std::string_view kRefundOfferFinishTime = "refund_offer_finish_time";

}  // namespace

std::vector<GachaResultModel> RevealOrder(const std::vector<GachaResultModel>& results, Random& random) {
  std::vector<GachaResultModel> order = Shuffle(results, random);
  std::map<std::string, int> draws;
  // The totals must be complete before the partition, because a hero's first copy counts as a
  // repeat too once a second exists. Shuffled as B, A, C with 5 tokens, A, C with 0 tokens, the
  // draws are A 2, B 1, C 2, and the result is A, A, C with 0, B, C with 5.
  for (const GachaResultModel& result : order) ++draws[result.CharacterId];
  const auto isRepeat = [&draws](const GachaResultModel& result) {
    return result.Token == 0 && draws[result.CharacterId] > 1;
  };
  std::stable_partition(order.begin(), order.end(), isRepeat);
  return order;
}

void SummonRequests::Gacha(const std::string& gachaId, Reply<GachaResultListModel, bool> onSuccess,
                           Reply<> onFailure) {
  // Wrapped before the call, since the handler below takes onFailure by move and the order in
  // which arguments are evaluated is unspecified.
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "gacha",
       .arguments = DumpJson(Json{{"gachaId", gachaId}}),
       .entryLine = "ServerNetworkManager.Gacha." + gachaId,
       .label = "Gacha",
       .noResultLine = "ServerNetworkManager.Gacha: No json result exists"},
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        const int level = result.Int("gachaLevel", -1);
        const int exp = result.Int("gachaExp", -1);
        const auto resultText = result.Nested("result");
        // The level and experience hold even when the draw itself did not come back.
        bool isSummonLevelUp = false;
        if (UserModel* user = gateway_.user.get()) {
          // Has guards both writes, so the -1 defaults are never stored. The comparison must
          // precede the write: cached 3 and answered 4 gives true, 4 and 4 gives false, and so
          // does a missing user.
          if (result.Has("gachaLevel")) {
            isSummonLevelUp = user->SummonLevel < level;
            user->SummonLevel = level;
          }
          if (result.Has("gachaExp")) user->SummonExp = exp;
        }
        if (!resultText) return onFailure();
        GachaResultListModel draw = FromJsonText<GachaResultListModel>(*resultText);
        draw.GachaResultList = RevealOrder(draw.GachaResultList, gateway_.GetWorld().Generator());
        // The draw is captured by value because this handler may have returned when the inventory
        // arrives.
        gateway_.Stock().GetInventory(
            false, [onSuccess, draw, isSummonLevelUp] { onSuccess(draw, isSummonLevelUp); }, onFailure);
      },
      std::move(onError));
}

void SummonRequests::ClaimPickupCharacter(Reply<> onSuccess, Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "gainCharacter",
       .entryLine = "ServerNetworkManager.ClaimPickupCharacter",
       .label = "Claim Pickup Character"},
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        // An answer without the level leaves the cached one as it was, and the inventory is read
        // either way.
        if (result.Has("gachaPointLevel") && gateway_.user)
          gateway_.user->GachaPointLevel = result.Int("gachaPointLevel");
        gateway_.Stock().GetInventory(true, onSuccess, onFailure);
      },
      std::move(onError));
}

void SummonRequests::RegisterGemCashback(Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "registerGemCashback",
       .arguments = "{}",
       .entryLine = "ServerNetworkManager.RegisterGemCashback",
       .label = "Register Gem Cashback",
       .noResultLine = "ServerNetworkManager.GemCashback: No json result exists"},
      [this, onSuccess = std::move(onSuccess)](const ScriptResult&) {
        if (UserModel* user = gateway_.user.get()) {
          user->RegisteredGemCashback = true;
          user->IsRefundOfferOn = false;
          user->RefundOfferLeftTime = 0;
        }
        GatewayServices& services = gateway_.Services();
        if (services.HasPreference(kRefundOfferFinishTime)) services.DeletePreference(kRefundOfferFinishTime);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
