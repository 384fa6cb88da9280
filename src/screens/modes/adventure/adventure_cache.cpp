/*
 * Gathers pointers into the gateway's state without copying it, so the result is for immediate use
 * and should be fetched again for each redraw; catalogue and inventory lists are null while the
 * gateway has none.
 */
#include "net/gateway/server_network_manager.h"
#include "screens/modes/adventure/adventure_links.h"

namespace lumenfort {

AdventureCache AdventureCacheOf(const ServerNetworkManager& gateway) {
  return {.adventureGroup = &gateway.AdventureGroup(),
          .balance = &gateway.AdventureGroupBalanceData(),
          .catalogCharacters = gateway.Catalog() ? &gateway.Catalog()->CharacterList : nullptr,
          .hiddenCharacters = &gateway.HiddenCharacter(),
          .ownedCharacters = gateway.Inventory() ? &gateway.Inventory()->PurchasedCharacterList : nullptr,
          .setting = gateway.Setting()};
}

}  // namespace lumenfort
