#pragma once

#include <cstdint>
#include <string>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"
#include "base/json_fwd.h"

namespace lumenfort::backend {

// What the reward scripts share: their JSON records in the read-only data and the title, and one way to
// grant any reward by the ids that mail, the calendar and the quests use.

// Rewards may raise the feathers held up to this; a reward that would go beyond waits or lapses.
inline constexpr std::int64_t kFeatherHoldLimit = 999;

// A read-only value that holds JSON, or `fallback` when it is absent.
Json ReadOnlyJson(PlayerStore& player, const std::string& key, const Json& fallback);
void SetReadOnlyJson(PlayerStore& player, const std::string& key, const Json& value);
// A JSON text of the title data or of a content file, parsed; `fallback` when absent.
Json TitleJson(const Title& title, const std::string& key, const Json& fallback);
Json ContentJson(const Title& title, const std::string& name, const Json& fallback);

// "Arena", "Gacha" or "Guild".
bool IsTokenShop(const std::string& shop);

// Whether more memory pieces of a hero would still raise it: always for a hero not owned, never at five
// stars, and otherwise while its pieces fall short of all the stars still to come.
bool AreMemoryPiecesOfUse(PlayerStore& player, const Title& title, const std::string& characterId,
                          std::int64_t now);

// Adds `count` units of a stacking consumable of the catalogue (a ticket or a potion); refuses
// "unknown_reward" for anything else.
void AddConsumable(PlayerStore& player, const Title& title, const std::string& itemId, std::int64_t count,
                   std::int64_t now);

// A reward by its reward id: "gem", "gold", "feather", "skip", "gacha", "booster", "guild_token",
// "arena_token", "memoryPiece" (of the hero `itemCode`), a "token_" id, an ingredient or a stacking item of
// the catalogue. Refuses "unknown_reward" for anything else.
void GrantReward(PlayerStore& player, const Title& title, const std::string& itemId,
                 const std::string& itemCode, std::int64_t count, std::int64_t now);

}  // namespace lumenfort::backend
