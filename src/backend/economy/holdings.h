#pragma once

#include <cstdint>
#include <string>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"
#include "base/json_fwd.h"

namespace lumenfort::backend {

// The holdings that the game reads from the read-only data rather than from the inventory (tokens,
// memory pieces, ingredients), the stacking consumables, and one way to grant any reward by the ids that
// mail, the calendar and the quests use.

// Rewards may raise the feathers held up to this; a reward that would go beyond waits or lapses.
inline constexpr std::int64_t kFeatherHoldLimit = 999;

// The whole days since 1970-01-01 UTC; the day turns at midnight UTC.
std::int64_t DayOf(std::int64_t now);

// A number drawn evenly from 0 to `bound` - 1 by the system's generator; `bound` is at least 1.
int RandomBelow(int bound);

// A read-only value that holds JSON, or `fallback` when it is absent.
Json ReadOnlyJson(PlayerStore& player, const std::string& key, const Json& fallback);
void SetReadOnlyJson(PlayerStore& player, const std::string& key, const Json& value);
// A JSON text of the title data or of a content file, parsed; `fallback` when absent.
Json TitleJson(const Title& title, const std::string& key, const Json& fallback);
Json ContentJson(const Title& title, const std::string& name, const Json& fallback);

bool IsTokenShop(const std::string& shop);
// "Arena", "Gacha" or "Guild" tokens, kept as "token_" followed by the shop.
std::int64_t Tokens(PlayerStore& player, const std::string& shop);
void AddTokens(PlayerStore& player, const std::string& shop, std::int64_t delta);

// Memory pieces of a hero, by its character id, and ingredients, by their id.
std::int64_t MemoryPieces(PlayerStore& player, const std::string& characterId);
void AddMemoryPieces(PlayerStore& player, const std::string& characterId, std::int64_t count);
void AddIngredients(PlayerStore& player, const std::string& ingredientId, std::int64_t count);

// Whether more memory pieces of a hero would still raise it: always for a hero not owned, never at five
// stars, and otherwise while its pieces fall short of all the stars still to come.
bool AreMemoryPiecesOfUse(PlayerStore& player, const Title& title, const std::string& characterId,
                          std::int64_t now);

// Adds `count` units of a stacking consumable of the catalogue (a ticket or a potion).
void AddUses(PlayerStore& player, const Title& title, const std::string& itemId, std::int64_t count,
             std::int64_t now);

// A reward by its reward id: "gem", "gold", "feather", "skip", "gacha", "booster", "guild_token",
// "arena_token", "memoryPiece" (of the hero `itemCode`), a "token_" id, an ingredient or a stacking item of
// the catalogue. Refuses "unknown_reward" for anything else.
void GrantReward(PlayerStore& player, const Title& title, const std::string& itemId,
                 const std::string& itemCode, std::int64_t count, std::int64_t now);

}  // namespace lumenfort::backend
