/*
 * Gathers the gateway's temple data and balance table as pointers, copying neither.
 */
#include "net/gateway/server_network_manager.h"
#include "screens/modes/temple/temple_links.h"

namespace lumenfort {

TempleCache TempleCacheOf(const ServerNetworkManager& gateway) {
  return {.temple = gateway.TempleData(), .balance = &gateway.TempleBalanceInfo()};
}

}  // namespace lumenfort
