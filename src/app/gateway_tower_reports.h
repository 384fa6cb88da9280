#pragma once

#include "outgame/outgame_services.h"

namespace lumenfort {

// The menu's tower reports, sent by the gateway's tower family. Without a gateway nothing is sent and
// no answer comes.
class GatewayTowerReports final : public TowerReports {
 public:
  void ReportTowerStart(int floor, Reply<> onSuccess, Reply<std::string> onFailure) override;
  void ReportTowerEnd(bool isWin, Reply<int, int> onSuccess, Reply<> onFailure) override;
};

}  // namespace lumenfort
