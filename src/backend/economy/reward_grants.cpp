/*
 * Turns a reward id, a code and a count into a change of what the player holds. GrantReward tries
 * the fixed reward ids first, then the prefixed ones, and leaves the rest to AddConsumable, which
 * looks the item up in the title's catalogue. Amounts and ids that fail these checks are refused
 * by throwing before anything is added. The JSON helpers at the top return their fallback only
 * when a text is absent; a text that is present is always parsed.
 */
#include "backend/economy/reward_grants.h"

#include <algorithm>
#include <array>

#include "backend/economy/holdings.h"
#include "backend/errors.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr int kTopStar = 5;
constexpr std::string_view kTokenPrefix = "token_";
constexpr std::array<std::string_view, 3> kTokenShops = {"Arena", "Gacha", "Guild"};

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
// The second field here is a shop name for AddTokens, not a catalogue id as in the ticket table.
constexpr std::array<ItemReward, 2> kTokenRewards = {{{"guild_token", "Guild"}, {"arena_token", "Arena"}}};

}  // namespace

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

bool IsTokenShop(const std::string& shop) {
  return std::ranges::find(kTokenShops, shop) != kTokenShops.end();
}

bool AreMemoryPiecesOfUse(PlayerStore& player, const Title& title, const std::string& characterId,
                          std::int64_t now) {
  const auto hero = player.FindItem(characterId, now);
  if (!hero) return true;
  int star = 1;
  // A hero without growth data, or without a star in it, counts as one star.
  if (hero->customData && hero->customData->contains("GrowthInfo"))
    star = ParseJson(hero->customData->at("GrowthInfo")).value("Star", 1);
  if (star >= kTopStar) return false;
  const Json stars =
      TitleJson(title, "balance_growth_json", Json::object()).value("StarUpInfo", Json::array());
  std::int64_t needed = 0;
  // Row `next - 1` holds the pieces for reaching star `next`. A three-star hero adds up rows 3 and
  // 4, the costs of stars 4 and 5. Rows missing from the table add nothing, so without a table the
  // sum is 0 and the answer is false.
  for (int next = star + 1; next <= kTopStar; ++next) {
    if (static_cast<std::size_t>(next) <= stars.size()) needed += stars[next - 1].value("MP", 0);
  }
  const MemoryPieceListModel pieces = MemoryPieces(player);
  const auto held = std::ranges::find(pieces.MemoryPieceList, characterId, &MemoryPieceModel::Id);
  return (held == pieces.MemoryPieceList.end() ? 0 : held->Count) < needed;
}

void AddConsumable(PlayerStore& player, const Title& title, const std::string& itemId, std::int64_t count,
                   std::int64_t now) {
  const CatalogEntry* entry = title.FindItem(itemId);
  if (!entry || entry->uses <= 0) throw Refusal("unknown_reward");
  // Dividing the limit instead of multiplying the count keeps the product below from overflowing.
  // For an item with 5 uses, a count of 3 passes and adds 15 uses.
  if (count <= 0 || count > kMaxAmount / entry->uses) throw Refusal("item_limit");
  AddItemUses(player, title, itemId, count * entry->uses, now);
}

void GrantReward(PlayerStore& player, const Title& title, const std::string& itemId,
                 const std::string& itemCode, std::int64_t count, std::int64_t now) {
  if (count <= 0) throw Refusal("empty_reward");
  for (const auto& [rewardId, code] : kCurrencyRewards) {
    if (itemId == rewardId) return player.AddCurrency(std::string(code), count);
  }
  for (const auto& [rewardId, ticket] : kTicketRewards) {
    if (itemId == rewardId) return AddConsumable(player, title, std::string(ticket), count, now);
  }
  for (const auto& [rewardId, shop] : kTokenRewards) {
    if (itemId == rewardId) return AddTokens(player, std::string(shop), count);
  }
  if (itemId == "memoryPiece") {
    if (!title.FindHero(itemCode)) throw Refusal("unknown_reward");
    return AddMemoryPieces(player, itemCode, count);
  }
  // "token_Arena" pays Arena tokens. A "token_" id with another ending falls through to the
  // catalogue lookup below.
  if (itemId.starts_with(kTokenPrefix) && IsTokenShop(itemId.substr(kTokenPrefix.size())))
    return AddTokens(player, itemId.substr(kTokenPrefix.size()), count);
  if (itemId.starts_with("ingredient_")) return AddIngredient(player, itemId, count);
  AddConsumable(player, title, itemId, count, now);
}

}  // namespace lumenfort::backend
