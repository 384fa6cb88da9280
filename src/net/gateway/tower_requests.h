#pragma once

#include <string>

#include "net/gateway/reply.h"

namespace lumenfort {

class ServerNetworkManager;

// The tower, climbed one floor at a time with the tower team: the floor's start before the battle, its
// outcome after it, with the gems and gold the server pays.
class TowerRequests {
 public:
  explicit TowerRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void ReportTowerStart(int floor, Reply<> onSuccess, Reply<std::string> onFailure);
  // Passes the gems and the gold received; a win raises the highest cleared floor by one.
  void ReportTowerEnd(bool isWin, Reply<int, int> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
