/*
 * Puts heroes, items and currencies into an account. GrantBundle is built on GrantItem for the
 * entry and its contents and on GrantCurrencies for the money, and GrantItem hands heroes on to
 * GrantHero. An empty result means that the hero was already owned, which is not an error; ids and
 * codes that are not known are refused by exception.
 */
#include "backend/economy/grants.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "backend/errors.h"
#include "backend/storage/public_ids.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

constexpr std::array<std::string_view, 9> kCurrencyCodes = {"GD", "GE", "FE", "FR", "DR",
                                                            "DT", "AD", "GP", "FP"};

std::map<std::string, std::string> StartingGrowth(int star) {
  // Only the growth text passes through fmt::format, so only there are the literal braces doubled.
  return {
      {"GrowthInfo", fmt::format(R"({{"Star":{},"SubStar":0,"Rank":0,"Level":1,"Exp":0}})", star)},
      {"SlotInfo", R"({"Slot1":0,"Slot2":0,"Slot3":0,"Slot4":0,"Slot5":0,"Slot6":0})"},
      {"SkillGrowthInfo", R"({"Skill1Level":1,"Skill2Level":1,"Skill3Level":1})"},
  };
}

bool IsHero(const std::string& itemId) {
  // A package id may contain "character_" as well, and must be granted as an ordinary item, not as
  // a hero.
  return Contains(itemId, "character_") && !Contains(itemId, "package");
}

}  // namespace

bool IsCurrencyCode(const std::string& code) {
  return std::ranges::find(kCurrencyCodes, code) != kCurrencyCodes.end();
}

void GrantCurrencies(PlayerStore& player, const std::map<std::string, std::int64_t>& amounts) {
  for (const auto& [code, amount] : amounts) {
    if (!IsCurrencyCode(code)) throw Refusal("unknown_currency");
    player.AddCurrency(code, amount);
  }
}

std::optional<ItemInstance> GrantHero(PlayerStore& player, const Title& title,
                                      const std::string& characterId) {
  const HeroRow* hero = title.FindHero(characterId);
  if (!hero) throw Refusal("unknown_hero");
  // Heroes are added without an expiry, so the lookup needs no current time.
  if (player.FindItem(characterId, 0)) return std::nullopt;
  // The catalogue supplies only the display name here; a hero it lacks goes by its id.
  const CatalogEntry* entry = title.FindItem(characterId);
  return player.AddItem({.itemId = characterId,
                         .displayName = entry ? entry->displayName : characterId,
                         .customData = StartingGrowth(hero->startStar)});
}

std::optional<ItemInstance> GrantItem(PlayerStore& player, const Title& title, const std::string& itemId,
                                      std::int64_t now) {
  // An id that looks like a hero but is not in the growth table falls through to the catalogue,
  // and is refused as "unknown_item" if it is not there either.
  if (IsHero(itemId) && title.FindHero(itemId)) return GrantHero(player, title, itemId);
  const CatalogEntry* entry = title.FindItem(itemId);
  if (!entry) throw Refusal("unknown_item");
  std::optional<std::int64_t> expires;
  if (entry->lifetimeSeconds > 0) expires = now + entry->lifetimeSeconds;
  if (entry->uses > 0) {
    if (auto held = player.FindItem(itemId, now)) {
      // Added in 64 bits, so that the limit is checked before the sum is narrowed to int. The
      // expiry worked out above goes only to a new instance, not to one already held.
      const std::int64_t uses = std::int64_t{held->uses.value_or(0)} + entry->uses;
      if (uses > kMaxAmount) throw Refusal("item_limit");
      player.SetUses(held->instanceId, static_cast<int>(uses));
      // Keeps the returned copy in step with the stored count, since callers list it in their
      // answers.
      held->uses = static_cast<int>(uses);
      return held;
    }
    return player.AddItem(
        {.itemId = itemId, .displayName = entry->displayName, .expires = expires, .uses = entry->uses});
  }
  return player.AddItem({.itemId = itemId, .displayName = entry->displayName, .expires = expires});
}

std::vector<ItemInstance> GrantBundle(PlayerStore& player, const Title& title, const CatalogEntry& entry,
                                      std::int64_t now) {
  std::vector<ItemInstance> granted;
  // A package stays held, and a consumable bought on its own (a potion) adds its uses.
  if (Contains(entry.itemId, "package") || entry.uses > 0) {
    if (auto own = GrantItem(player, title, entry.itemId, now)) granted.push_back(std::move(*own));
  } else {
    // Not passed to AddItem: the fresh id only lets the answer begin with the entry bought, while
    // its contents are granted below.
    granted.push_back({.instanceId = NewPublicId(player.Connection(), kInstanceIdBytes),
                       .itemId = entry.itemId,
                       .displayName = entry.displayName});
  }
  for (const std::string& itemId : entry.bundleItems) {
    auto item = GrantItem(player, title, itemId, now);
    // A hero already owned is skipped, so the rest of the bundle still arrives.
    if (!item) continue;
    // A consumable granted twice is one instance with more uses, and is listed once.
    const auto listed = std::ranges::find(granted, item->instanceId, &ItemInstance::instanceId);
    // The later copy replaces the listed one because it carries the new total: an item of 5 uses
    // granted twice to a player with none is listed once, with 10.
    if (listed == granted.end()) {
      granted.push_back(std::move(*item));
    } else {
      *listed = std::move(*item);
    }
  }
  GrantCurrencies(player, entry.bundleCurrencies);
  return granted;
}

}  // namespace lumenfort::backend
