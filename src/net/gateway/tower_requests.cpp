/*
 * Reports a tower battle's start and end by script, and on the end's answer updates the cached
 * gems, gold and cleared floor before calling back.
 */
#include "net/gateway/tower_requests.h"

#include "base/json.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {

void TowerRequests::ReportTowerStart(int floor, Reply<> onSuccess, Reply<std::string> onFailure) {
  Json arguments = Json::object();
  // The team is read from the cached user at the moment of the call, so user must be set.
  arguments["currentCharacterSlotInfo"] = gateway_.user->TowerSlotInfo.ToJson();
  arguments["floor"] = floor;
  RunScript(
      gateway_,
      {.script = "towerStart",
       .arguments = DumpJson(arguments),
       .entryLine = "ServerNetworkManager.ReportTowerStart",
       .label = "Report Tower Start"},
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); }, std::move(onFailure));
}

void TowerRequests::ReportTowerEnd(bool isWin, Reply<int, int> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "towerEnd",
       .arguments = DumpJson(Json{{"isWin", isWin}}),
       .entryLine = "ServerNetworkManager.ReportTowerEnd",
       .label = "Report Tower End"},
      [this, isWin, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        const int gem = result.Int("rewardGem");
        const int gold = result.Int("rewardGold");
        gateway_.inventory->Gem += gem;
        gateway_.inventory->Gold += gold;
        // The floor is not known here, so the count moves by one, 12 to 13; reporting the same win
        // twice would count two floors.
        if (isWin) ++gateway_.lastClearTowerFloor;
        onSuccess(gem, gold);
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
