#include "backend/economy/holdings.h"

#include <sodium.h>

#include <algorithm>
#include <array>

#include "backend/economy/grants.h"
#include "backend/errors.h"
#include "base/clock.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr int kTopStar = 5;
constexpr std::string_view kTokenPrefix = "token_";
constexpr std::array<std::string_view, 3> kTokenShops = {"Arena", "Gacha", "Guild"};
const std::string kPiecesKey = "owned_memory_piece_list";
const std::string kIngredientsKey = "owned_ingredient_list";

struct CurrencyReward {
  std::string_view rewardId;
  std::string_view code;
};
constexpr std::array<CurrencyReward, 3> kCurrencyRewards = {
    {{"gem", "GE"}, {"gold", "GD"}, {"feather", "FE"}}};

struct ItemReward {
  std::string_view rewardId;
  std::string_view itemId;
};
constexpr std::array<ItemReward, 3> kTicketRewards = {
    {{"skip", "ticket_skip"}, {"gacha", "ticket_gacha"}, {"booster", "ticket_booster"}}};
constexpr std::array<ItemReward, 2> kTokenRewards = {{{"guild_token", "Guild"}, {"arena_token", "Arena"}}};

// Adds to the entry of a list record ({"<list>": [{"Id", "Count"}]}) kept under `key`.
void AddToCountedList(PlayerStore& player, const std::string& key, const std::string& listName,
                      const std::string& id, std::int64_t count) {
  Json record = ReadOnlyJson(player, key, Json::object());
  Json& list = record[listName];
  if (!list.is_array()) list = Json::array();
  auto entry = std::ranges::find_if(list, [&](const Json& row) { return row.value("Id", "") == id; });
  if (entry == list.end()) entry = list.insert(list.end(), Json{{"Id", id}, {"Count", 0}});
  const std::int64_t total = entry->value("Count", std::int64_t{0}) + count;
  if (total < 0) throw Refusal("not_enough_items");
  if (total > kMaxAmount) throw Refusal("item_limit");
  (*entry)["Count"] = total;
  SetReadOnlyJson(player, key, record);
}

std::int64_t CountInList(PlayerStore& player, const std::string& key, const std::string& listName,
                         const std::string& id) {
  const Json record = ReadOnlyJson(player, key, Json::object());
  for (const Json& row : record.value(listName, Json::array())) {
    if (row.value("Id", "") == id) return row.value("Count", std::int64_t{0});
  }
  return 0;
}

}  // namespace

bool IsTokenShop(const std::string& shop) {
  return std::ranges::find(kTokenShops, shop) != kTokenShops.end();
}

std::int64_t DayOf(std::int64_t now) {
  return now >= 0 ? now / kSecondsPerDay : (now - kSecondsPerDay + 1) / kSecondsPerDay;
}

int RandomBelow(int bound) {
  if (sodium_init() < 0) throw std::runtime_error("the system's random generator cannot be used");
  return static_cast<int>(randombytes_uniform(static_cast<std::uint32_t>(std::max(bound, 1))));
}

Json ReadOnlyJson(PlayerStore& player, const std::string& key, const Json& fallback) {
  const auto text = player.Data(DataStore::kReadOnly, key);
  return text ? ParseJson(*text) : fallback;
}

void SetReadOnlyJson(PlayerStore& player, const std::string& key, const Json& value) {
  player.SetData(DataStore::kReadOnly, key, DumpJson(value));
}

Json TitleJson(const Title& title, const std::string& key, const Json& fallback) {
  const auto text = title.data.find(key);
  return text == title.data.end() ? fallback : ParseJson(text->second);
}

Json ContentJson(const Title& title, const std::string& name, const Json& fallback) {
  const auto text = title.content.find(name);
  return text == title.content.end() ? fallback : ParseJson(text->second);
}

std::int64_t Tokens(PlayerStore& player, const std::string& shop) {
  return player.Number(DataStore::kReadOnly, "token_" + shop, 0);
}

void AddTokens(PlayerStore& player, const std::string& shop, std::int64_t delta) {
  const std::int64_t total = Tokens(player, shop) + delta;
  if (total < 0) throw Refusal("not_enough_tokens");
  if (total > kMaxAmount) throw Refusal("token_limit");
  player.SetData(DataStore::kReadOnly, "token_" + shop, std::to_string(total));
}

std::int64_t MemoryPieces(PlayerStore& player, const std::string& characterId) {
  return CountInList(player, kPiecesKey, "MemoryPieceList", characterId);
}

void AddMemoryPieces(PlayerStore& player, const std::string& characterId, std::int64_t count) {
  AddToCountedList(player, kPiecesKey, "MemoryPieceList", characterId, count);
}

void AddIngredients(PlayerStore& player, const std::string& ingredientId, std::int64_t count) {
  AddToCountedList(player, kIngredientsKey, "IngredientList", ingredientId, count);
}

bool AreMemoryPiecesOfUse(PlayerStore& player, const Title& title, const std::string& characterId,
                          std::int64_t now) {
  const auto hero = player.FindItem(characterId, now);
  if (!hero) return true;
  int star = 1;
  if (hero->customData && hero->customData->contains("GrowthInfo"))
    star = ParseJson(hero->customData->at("GrowthInfo")).value("Star", 1);
  if (star >= kTopStar) return false;
  const Json stars =
      TitleJson(title, "balance_growth_json", Json::object()).value("StarUpInfo", Json::array());
  std::int64_t needed = 0;
  for (int next = star + 1; next <= kTopStar; ++next) {
    if (static_cast<std::size_t>(next) <= stars.size()) needed += stars[next - 1].value("MP", 0);
  }
  return MemoryPieces(player, characterId) < needed;
}

void AddUses(PlayerStore& player, const Title& title, const std::string& itemId, std::int64_t count,
             std::int64_t now) {
  const CatalogEntry* entry = title.FindItem(itemId);
  if (!entry || entry->uses <= 0) throw Refusal("unknown_reward");
  if (count <= 0 || count > kMaxAmount / entry->uses) throw Refusal("item_limit");
  const std::int64_t added = count * entry->uses;
  if (auto held = player.FindItem(itemId, now)) {
    const std::int64_t uses = held->uses.value_or(0) + added;
    if (uses > kMaxAmount) throw Refusal("item_limit");
    player.SetUses(held->instanceId, static_cast<int>(uses));
    return;
  }
  player.AddItem({.itemId = itemId, .displayName = entry->displayName, .uses = static_cast<int>(added)});
}

void GrantReward(PlayerStore& player, const Title& title, const std::string& itemId,
                 const std::string& itemCode, std::int64_t count, std::int64_t now) {
  if (count <= 0) throw Refusal("empty_reward");
  for (const auto& [rewardId, code] : kCurrencyRewards) {
    if (itemId == rewardId) return player.AddCurrency(std::string(code), count);
  }
  for (const auto& [rewardId, ticket] : kTicketRewards) {
    if (itemId == rewardId) return AddUses(player, title, std::string(ticket), count, now);
  }
  for (const auto& [rewardId, shop] : kTokenRewards) {
    if (itemId == rewardId) return AddTokens(player, std::string(shop), count);
  }
  if (itemId == "memoryPiece") {
    if (!title.FindHero(itemCode)) throw Refusal("unknown_reward");
    return AddMemoryPieces(player, itemCode, count);
  }
  if (itemId.starts_with(kTokenPrefix) && IsTokenShop(itemId.substr(kTokenPrefix.size())))
    return AddTokens(player, itemId.substr(kTokenPrefix.size()), count);
  if (itemId.starts_with("ingredient_")) return AddIngredients(player, itemId, count);
  AddUses(player, title, itemId, count, now);
}

}  // namespace lumenfort::backend
