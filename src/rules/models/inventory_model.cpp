/*
 * Finds an owned character by a linear scan for its exact id, skipping null entries and returning
 * null when none matches.
 */
#include "rules/models/inventory_model.h"

#include <algorithm>

namespace lumenfort {

CharacterPtr InventoryModel::GetPurchasedCharacterInfo(std::string_view characterId) const {
  const auto found = std::ranges::find_if(PurchasedCharacterList, [&](const CharacterPtr& character) {
    return character && character->CharacterId == characterId;
  });
  return found == PurchasedCharacterList.end() ? nullptr : *found;
}

}  // namespace lumenfort
