/*
 * Answers the tutorial's and the battle's questions by looking up the gateway on its own node at
 * each call, and gives a new player's value while there is none.
 */
#include "app/managers_gateway_state.h"

#include "engine/scene/node.h"
#include "net/gateway/account_requests.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {

namespace {

constexpr int kNewPlayerProgress = 1;

}  // namespace

int ManagersGatewayState::TutorialProgress() const {
  const ServerNetworkManager* gateway = GetNode().GetComponent<ServerNetworkManager>();
  return gateway ? gateway->TutorialProgress() : kNewPlayerProgress;
}

// Without a gateway the step is dropped: nothing is kept here to send later.
void ManagersGatewayState::UpdateTutorialProgress(int progress) {
  if (ServerNetworkManager* gateway = GetNode().GetComponent<ServerNetworkManager>())
    gateway->Account().UpdateTutorialProgress(progress);
}

int ManagersGatewayState::AdventureGroupLevel() const {
  const ServerNetworkManager* gateway = GetNode().GetComponent<ServerNetworkManager>();
  return gateway ? gateway->AdventureGroup().Level : 0;
}

// Hands out a copy of the gateway's model. A missing gateway and a gateway without temple data
// both give an empty result.
std::optional<TempleListModel> ManagersGatewayState::TempleData() const {
  const ServerNetworkManager* gateway = GetNode().GetComponent<ServerNetworkManager>();
  if (!gateway || !gateway->TempleData()) return std::nullopt;
  return *gateway->TempleData();
}

// No gateway and no guild both read as level 0.
int ManagersGatewayState::GuildLevel() const {
  const ServerNetworkManager* gateway = GetNode().GetComponent<ServerNetworkManager>();
  return gateway && gateway->Guild() ? gateway->Guild()->GuildLevel : 0;
}

}  // namespace lumenfort
