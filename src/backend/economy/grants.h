#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"

namespace lumenfort::backend {

// How things reach an account: heroes, items of the catalogue and whole bundles.

// A hero at the growth it starts with; nothing when the account already has it. Refuses "unknown_hero"
// for an id that the growth table lacks.
std::optional<ItemInstance> GrantHero(PlayerStore& player, const Title& title,
                                      const std::string& characterId);

// One unit of an item. A consumable adds its uses to the instance already held, and a hero is granted as
// GrantHero does; nothing when nothing was added. Refuses "unknown_item" for an id the catalogue lacks.
std::optional<ItemInstance> GrantItem(PlayerStore& player, const Title& title, const std::string& itemId,
                                      std::int64_t now);

// A catalogue entry bought or given: the entry itself first, then what its bundle holds, and its currencies.
// Packages and consumables stay held; the instance of any other entry is only listed.
std::vector<ItemInstance> GrantBundle(PlayerStore& player, const Title& title, const CatalogEntry& entry,
                                      std::int64_t now);

// Adds currencies, refusing codes that are not the game's.
void GrantCurrencies(PlayerStore& player, const std::map<std::string, std::int64_t>& amounts);

// The codes of the game's virtual currencies.
bool IsCurrencyCode(const std::string& code);

}  // namespace lumenfort::backend
