/*
 * Reads and changes the counted things an account holds: ingredients, memory pieces, item uses and
 * shop tokens. Ingredients and memory pieces are each one JSON list in the read-only data, tokens
 * are one number per shop, and uses belong to item instances. A change is given as a signed delta,
 * and is refused before anything is written if the result would be negative or above kMaxAmount.
 */
#include "backend/economy/holdings.h"

#include <algorithm>

#include "backend/errors.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

const std::string kIngredientKey = "owned_ingredient_list";
const std::string kMemoryPieceKey = "owned_memory_piece_list";

template <typename List>
List ReadList(PlayerStore& player, const std::string& key) {
  const auto text = player.Data(DataStore::kReadOnly, key);
  // An account that has never held any gets an empty list, so no setup is needed.
  return text ? FromJsonText<List>(*text) : List{};
}

// Adds to the count of the entry with the id, adding the entry when it is new.
template <typename Entries>
void AddToEntry(Entries& entries, const std::string& id, std::int64_t delta, const char* shortReason) {
  auto entry = std::ranges::find(entries, id, [](const auto& e) { return e.Id; });
  // Computed in 64 bits, so that both checks come before the narrowing to int. Holding 5 with a
  // delta of -7 gives -2 and is refused; a delta of -5 leaves the entry listed with a count of 0.
  const std::int64_t count = (entry == entries.end() ? 0 : entry->Count) + delta;
  if (count < 0) throw Refusal(shortReason);
  if (count > kMaxAmount) throw Refusal("item_limit");
  if (entry == entries.end()) {
    entries.push_back({id, static_cast<int>(count)});
  } else {
    entry->Count = static_cast<int>(count);
  }
}

}  // namespace

IngredientListModel Ingredients(PlayerStore& player) {
  return ReadList<IngredientListModel>(player, kIngredientKey);
}

void AddIngredient(PlayerStore& player, const std::string& ingredientId, std::int64_t delta) {
  IngredientListModel list = Ingredients(player);
  AddToEntry(list.IngredientList, ingredientId, delta, "not_enough_ingredients");
  // The whole list is written back, so a change made to the stored list between the read above and
  // this line would be lost.
  player.SetData(DataStore::kReadOnly, kIngredientKey, list.ToJson());
}

MemoryPieceListModel MemoryPieces(PlayerStore& player) {
  return ReadList<MemoryPieceListModel>(player, kMemoryPieceKey);
}

void AddMemoryPieces(PlayerStore& player, const std::string& characterId, std::int64_t delta) {
  MemoryPieceListModel list = MemoryPieces(player);
  AddToEntry(list.MemoryPieceList, characterId, delta, "not_enough_memory_pieces");
  player.SetData(DataStore::kReadOnly, kMemoryPieceKey, list.ToJson());
}

int ItemUses(PlayerStore& player, const std::string& itemId, std::int64_t now) {
  const auto held = player.FindItem(itemId, now);
  // An item not held and one held without a use count both answer 0.
  return held ? held->uses.value_or(0) : 0;
}

void AddItemUses(PlayerStore& player, const Title& title, const std::string& itemId, std::int64_t delta,
                 std::int64_t now) {
  const auto held = player.FindItem(itemId, now);
  const std::int64_t uses = (held ? held->uses.value_or(0) : 0) + delta;
  if (uses < 0) throw Refusal("not_enough_items");
  if (uses > kMaxAmount) throw Refusal("item_limit");
  if (held) {
    player.SetUses(held->instanceId, static_cast<int>(uses));
  } else if (delta > 0) {
    const CatalogEntry* entry = title.FindItem(itemId);
    // An id that the catalogue lacks is still added, named by the id. No expiry is set here,
    // unlike in GrantItem.
    player.AddItem({.itemId = itemId,
                    .displayName = entry ? entry->displayName : itemId,
                    .uses = static_cast<int>(uses)});
  }
}

std::int64_t Tokens(PlayerStore& player, const std::string& shop) {
  // The shop's name is part of the key, so each shop has its own balance: "arena" is kept under
  // "token_arena". A missing key counts as 0.
  return player.Number(DataStore::kReadOnly, "token_" + shop, 0);
}

void AddTokens(PlayerStore& player, const std::string& shop, std::int64_t delta) {
  const std::int64_t tokens = Tokens(player, shop) + delta;
  if (tokens < 0) throw Refusal("not_enough_tokens");
  if (tokens > kMaxAmount) throw Refusal("item_limit");
  player.SetData(DataStore::kReadOnly, "token_" + shop, std::to_string(tokens));
}

}  // namespace lumenfort::backend
