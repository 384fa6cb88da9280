/*
 * Gathers the server state that the summoning screens draw into one value, with two lookups for
 * facts about a hero. It copies no model: the result borrows from the gateway and the balance
 * tables, and must not outlive them.
 */
#include "net/gateway/server_network_manager.h"
#include "rules/balance/balance_tables.h"
#include "screens/home/summon/summon_links.h"

namespace lumenfort {

SummonCache SummonCacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance) {
  const CatalogModel* catalog = gateway.Catalog().get();
  return {.user = gateway.User().get(),
          .inventory = gateway.Inventory().get(),
          .catalog = catalog,
          .setting = gateway.Setting(),
          .benefits = &gateway.SummonLevelBenefitInfo(),
          .pickupCharacterExchagePrice = gateway.PickupCharacterExchagePrice(),
          .characterVisual = [&balance](std::string_view id) { return balance.GetCharacterVisual(id); },
          .characterStar =
              [catalog](std::string_view id) {
                for (const CharacterPtr& character : catalog->CharacterList)
                  if (character && character->CharacterId == id) return character->CharacterStar();
                // An id that the catalogue lacks has 0 stars.
                return 0;
              }};
}

}  // namespace lumenfort
