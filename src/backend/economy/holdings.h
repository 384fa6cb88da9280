#pragma once

#include <cstdint>
#include <string>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort::backend {

// What an account holds besides currencies and heroes: ingredients and memory pieces, kept as lists in the
// read-only data where the game reads them, the uses of consumable items (potions and tickets), and the
// three shop tokens. Spending more than is held refuses, and nothing grows past kMaxAmount.

IngredientListModel Ingredients(PlayerStore& player);
void AddIngredient(PlayerStore& player, const std::string& ingredientId, std::int64_t delta);

MemoryPieceListModel MemoryPieces(PlayerStore& player);
void AddMemoryPieces(PlayerStore& player, const std::string& characterId, std::int64_t delta);

// Uses left of the held item, 0 when none is held.
int ItemUses(PlayerStore& player, const std::string& itemId, std::int64_t now);
// Adds to the held item's uses, or gives the item with that many; refuses "not_enough_items" below 0.
void AddItemUses(PlayerStore& player, const Title& title, const std::string& itemId, std::int64_t delta,
                 std::int64_t now);

// A shop token: "Arena", "Gacha" or "Guild".
std::int64_t Tokens(PlayerStore& player, const std::string& shop);
void AddTokens(PlayerStore& player, const std::string& shop, std::int64_t delta);

// The ids of the consumables that the dungeons and summons spend.
inline const std::string kSkipTicket = "ticket_skip";
inline const std::string kSummonTicket = "ticket_gacha";
inline const std::string kBoosterTicket = "ticket_booster";

}  // namespace lumenfort::backend
