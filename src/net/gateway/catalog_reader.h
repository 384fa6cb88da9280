#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/backend_records.h"
#include "rules/models/shop_models.h"

namespace lumenfort {

// Makes a character at its starting growth, or none when it has no growth row.
using DefaultCharacterMaker = std::function<CharacterPtr(std::string_view characterId)>;

// Sorts the catalogue's items into the shop model by the families their ids name, in the catalogue's
// order; an item of no family is ignored. Throws DataFault at a character without a growth row, or at an
// item that lacks a value its family needs (custom data, a bundle amount, a price); the items before it stay.
void ReadCatalog(const std::vector<BackendCatalogItem>& items, CatalogModel& catalog,
                 const DefaultCharacterMaker& makeCharacter);

// A real-money price in hundredths as the shop shows it: 648 gives "¥6.48", 600 "¥6".
std::string RealMoneyPriceText(std::int64_t hundredths);

}  // namespace lumenfort
