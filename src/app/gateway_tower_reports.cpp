/*
 * Hands the menu's tower reports to the gateway's tower requests, looking the gateway up afresh
 * for each report.
 */
#include "app/gateway_tower_reports.h"

#include "net/gateway/server_network_manager.h"
#include "net/gateway/tower_requests.h"

namespace lumenfort {

void GatewayTowerReports::ReportTowerStart(int floor, Reply<> onSuccess, Reply<std::string> onFailure) {
  if (ServerNetworkManager* gateway = ServerNetworkManager::Instance())
    gateway->Tower().ReportTowerStart(floor, std::move(onSuccess), std::move(onFailure));
}

// Success brings two integers, but failure comes without a reason, unlike ReportTowerStart, whose
// failure carries a text.
void GatewayTowerReports::ReportTowerEnd(bool isWin, Reply<int, int> onSuccess, Reply<> onFailure) {
  if (ServerNetworkManager* gateway = ServerNetworkManager::Instance())
    gateway->Tower().ReportTowerEnd(isWin, std::move(onSuccess), std::move(onFailure));
}

}  // namespace lumenfort
