#include <algorithm>
#include <array>

#include "backend/economy/grants.h"
#include "backend/economy/holdings.h"
#include "backend/economy/summon_odds.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "backend/scripts/summon_draws.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

// Summoning heroes. A summon draws one or ten heroes from every hero of the title that is not hidden; the
// pick-up summon draws its pick-up hero three times as often as any other. A hero already held (or drawn
// earlier in the same summon) comes as summon tokens instead. Each draw also gives summoning experience,
// which raises the summoning level, and summoning points, which buy the pick-up hero outright.

constexpr int kIdUnits = 64;
constexpr int kSummonExpPerDraw = 10;
constexpr int kSummonPointsPerDraw = 10;
constexpr int kTopSummonLevel = 10;
constexpr int kCashbackGems = 1000;
// Summon tokens that a duplicate gives, by the hero's starting star (1 to 5).
constexpr std::array<int, 5> kDuplicateTokens = {5, 10, 25, 50, 100};

const std::string kCashbackKey = "gem_cashback_pending";
const std::string kCashbackSummon = "bundle_gacha_special_10";

struct SummonOffer {
  std::string_view gachaId;
  int draws;
  bool pickup;
};
constexpr std::array<SummonOffer, 4> kOffers = {{
    {"bundle_gacha_normal_01", 1, false},
    {"bundle_gacha_normal_10", 10, false},
    {"bundle_gacha_special_01", 1, true},
    {"bundle_gacha_special_10", 10, true},
}};

// Summoning experience fills the level's requirement and carries over; the top level keeps none.
void GainSummonExp(PlayerStore& player, const Title& title, int experience) {
  const std::vector<int>& required = title.summonLevels.RequiredExp;
  std::int64_t level = player.Number(DataStore::kReadOnly, "gacha_level", 1);
  std::int64_t exp = player.Number(DataStore::kReadOnly, "gacha_exp", 0) + experience;
  while (level < kTopSummonLevel && level < std::ssize(required) &&
         required[static_cast<std::size_t>(level)] > 0 && exp >= required[static_cast<std::size_t>(level)]) {
    exp -= required[static_cast<std::size_t>(level)];
    ++level;
  }
  if (level >= kTopSummonLevel) exp = 0;
  player.SetData(DataStore::kReadOnly, "gacha_level", std::to_string(level));
  player.SetData(DataStore::kReadOnly, "gacha_exp", std::to_string(exp));
}

}  // namespace

GachaResultListModel DrawHeroes(ScriptCall& call, int draws, bool pickup) {
  const SummonOdds odds = OddsOf(call.title, pickup ? call.title.settings.PickUpGachaCharacterId : "");
  if (odds.chances.empty()) throw Refusal("nothing_to_summon");
  GachaResultListModel results;
  for (int draw = 0; draw < draws; ++draw) {
    const HeroRow& hero = Draw(odds, call.random);
    int tokens = 0;
    if (!GrantHero(call.player, call.title, hero.characterId)) {
      tokens = kDuplicateTokens[static_cast<std::size_t>(std::clamp(hero.startStar, 1, 5) - 1)];
      AddTokens(call.player, "Gacha", tokens);
    }
    results.GachaResultList.push_back({hero.characterId, tokens});
  }
  GainSummonExp(call.player, call.title, draws * kSummonExpPerDraw);
  call.player.AddCurrency("GP", std::int64_t{draws} * kSummonPointsPerDraw);
  return results;
}

namespace {

Json Gacha(ScriptCall& call) {
  const std::string gachaId = call.arguments.Text("gachaId", kIdUnits);
  const auto offer = std::ranges::find(kOffers, gachaId, &SummonOffer::gachaId);
  if (offer == kOffers.end()) throw InvalidArgument("\"gachaId\" is not a summon");
  const CatalogEntry* entry = call.title.FindItem(gachaId);
  if (!entry || !entry->prices.contains("GE")) throw Refusal("unknown_item");
  // An empty pool is refused before anything is paid.
  if (OddsOf(call.title, offer->pickup ? call.title.settings.PickUpGachaCharacterId : "").chances.empty())
    throw Refusal("nothing_to_summon");

  // A single summon is paid with a summon ticket while one is held.
  if (offer->draws == 1 && ItemUses(call.player, kSummonTicket, call.now) > 0) {
    AddItemUses(call.player, call.title, kSummonTicket, -1, call.now);
  } else {
    call.player.AddCurrency("GE", -entry->prices.at("GE"));
  }
  if (gachaId == kCashbackSummon && call.player.Data(DataStore::kInternal, kCashbackKey) == "true") {
    call.player.SetData(DataStore::kInternal, kCashbackKey, "false");
    call.player.AddCurrency("GE", kCashbackGems);
  }

  const GachaResultListModel results = DrawHeroes(call, offer->draws, offer->pickup);
  return {{"gachaLevel", call.player.Number(DataStore::kReadOnly, "gacha_level", 1)},
          {"gachaExp", call.player.Number(DataStore::kReadOnly, "gacha_exp", 0)},
          {"result", results.ToJson()}};
}

// The pick-up hero for summoning points, once; each claim raises the point level.
Json GainCharacter(ScriptCall& call) {
  const std::string& pickupId = call.title.settings.PickUpGachaCharacterId;
  if (pickupId.empty() || !call.title.FindHero(pickupId)) throw Refusal("no_pickup_hero");
  if (call.title.pickupPrice <= 0) throw Refusal("no_pickup_price");
  if (call.player.FindItem(pickupId, call.now)) throw Refusal("hero_already_owned");
  call.player.AddCurrency("GP", -call.title.pickupPrice);
  GrantHero(call.player, call.title, pickupId);
  const std::int64_t level = call.player.Number(DataStore::kReadOnly, "gacha_point_level", 1) + 1;
  call.player.SetData(DataStore::kReadOnly, "gacha_point_level", std::to_string(level));
  return {{"gachaPointLevel", level}};
}

// The refund offer, taken once: the next ten-times pick-up summon pays back its cash-back in gems.
Json RegisterGemCashback(ScriptCall& call) {
  if (!call.arguments.Keys().empty()) throw InvalidArgument("the cash-back takes no arguments");
  if (call.player.Data(DataStore::kReadOnly, "registered_gem_cashback") == "true")
    throw Refusal("cashback_already_registered");
  if (call.player.Number(DataStore::kReadOnly, "level", 1) < call.title.settings.RefundlOfferMinLevel)
    throw Refusal("level_too_low");
  call.player.SetData(DataStore::kReadOnly, "registered_gem_cashback", "true");
  call.player.SetData(DataStore::kInternal, kCashbackKey, "true");
  return {{"registeredGemCashback", true}};
}

}  // namespace

void AddSummonScripts(ScriptRegistry& registry) {
  registry.Add("gacha", Gacha);
  registry.Add("gainCharacter", GainCharacter);
  registry.Add("registerGemCashback", RegisterGemCashback);
}

}  // namespace lumenfort::backend
