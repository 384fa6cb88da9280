/*
 * Points to the gateway's user and rankings without copying them, so the result must not outlive
 * them.
 */
#include "net/gateway/server_network_manager.h"
#include "screens/modes/hall_of_fame/hall_of_fame_links.h"

namespace lumenfort {

HallOfFameCache HallOfFameCacheOf(const ServerNetworkManager& gateway) {
  return {.user = gateway.user.get(), .leaderboard = &gateway.Leaderboard()};
}

}  // namespace lumenfort
