/*
 * Answers the script calls for the adventure group, temple prayers, growth-support claims and the
 * supply box. A handler checks the request against title data and the player's stored state,
 * throws Refusal when a rule fails, then changes the player and returns JSON. Progress lives in
 * the player's read-only data, with the supply box's ad counter in internal data. The group
 * handlers share GroupState, which recomputes experience from the owned heroes, and both
 * growth-support handlers go through ClaimGrowthSupport before paying.
 */
#include <algorithm>

#include "backend/economy/day_turn.h"
#include "backend/economy/holdings.h"
#include "backend/economy/reward_grants.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxIdUnits = 64;
constexpr int kMasteryRank = 9;
constexpr int kChanceScale = 10'000;
constexpr int kGrowthSupportStep = 5;  // a growth-support reward every fifth account level

// --- The adventure group: an account level whose experience the heroes earn by being unlocked, levelled
// and ranked up. Only the level reached and the mastered heroes are stored; the experience left over is
// what the heroes have earned less what the levels took. ---

const std::string kGroupKey = "adventure_group_data";

struct Growth {
  int level = 1;
  int rank = 0;
};

std::vector<std::pair<std::string, Growth>> Heroes(ScriptCall& call) {
  std::vector<std::pair<std::string, Growth>> heroes;
  for (const ItemInstance& item : call.player.Items(call.now)) {
    if (!call.title.FindHero(item.itemId)) continue;
    Growth growth;
    // GrowthInfo is JSON text inside the item's custom data, so it needs its own parse. A hero
    // without it counts as level 1 and rank 0.
    if (item.customData && item.customData->contains("GrowthInfo")) {
      const Json info = ParseJson(item.customData->at("GrowthInfo"));
      growth = {info.value("Level", 1), info.value("Rank", 0)};
    }
    heroes.emplace_back(item.itemId, growth);
  }
  return heroes;
}

// Entry L is the experience needed to go from level L to L + 1, so the list's length is also the
// top level. Without this content the list is empty and GroupState reports level 0 as the maximum.
std::vector<std::int64_t> LevelSteps(const Title& title) {
  return ContentJson(title, "progression", Json::object())
      .value("AdventureGroupNextExp", std::vector<std::int64_t>{});
}

// Works out the state afresh from the heroes and the stored level. With steps {100, 200}, 250
// experience earned and a stored level of 1, Exp is 250 - 100 = 150, NextExp is 200 and IsMaxLevel
// is false.
Json GroupState(ScriptCall& call) {
  const Json balance = TitleJson(call.title, "balance_adventure_group_json", Json::object());
  std::int64_t earned = 0;
  for (const auto& [id, growth] : Heroes(call)) {
    // Level 1 and rank 0 add nothing beyond the unlock reward. With rewards of 10, 3 and 20, a
    // hero at level 5 and rank 2 gives 10 + 4 x 3 + 2 x 20 = 62.
    earned += balance.value("UnlockExpReward", 0) +
              std::int64_t{growth.level - 1} * balance.value("LevelUpExpReward", 0) +
              std::int64_t{growth.rank} * balance.value("RankUpExpReward", 0);
  }
  const Json stored = ReadOnlyJson(call.player, kGroupKey, Json::object());
  const std::vector<std::int64_t> steps = LevelSteps(call.title);
  // The clamp keeps the loop and the NextExp lookup inside steps if the stored level exceeds the
  // table.
  const auto level = std::clamp<std::int64_t>(stored.value("Level", 0), 0, std::ssize(steps));
  for (std::int64_t below = 0; below < level; ++below) earned -= steps[static_cast<std::size_t>(below)];
  const bool isMax = level >= std::ssize(steps);
  // Exp stops at zero if the heroes' total is below what the passed levels cost, as can happen
  // when the title's numbers change.
  return {{"Level", level},
          {"Exp", std::max<std::int64_t>(0, earned)},
          {"NextExp", isMax ? 0 : steps[static_cast<std::size_t>(level)]},
          {"IsMaxLevel", isMax},
          {"MasterCharacterIdList", stored.value("MasterCharacterIdList", Json::array())}};
}

Json GroupAnswer(const Json& state) {
  return {{"level", state["Level"]},
          {"exp", state["Exp"]},
          {"nextExp", state["NextExp"]},
          {"isMaxLevel", state["IsMaxLevel"]},
          {"masterCharacterIdList", DumpJson(state["MasterCharacterIdList"])}};
}

Json RefreshAdventureGroupData(ScriptCall& call) {
  const Json state = GroupState(call);
  // GroupState reads back only Level and MasterCharacterIdList from this record; the experience
  // fields written here are recomputed on every call.
  SetReadOnlyJson(call.player, kGroupKey, state);
  return GroupAnswer(state);
}

// Raises the level by one per call, even if the experience covers more. Nothing is deducted
// directly: storing the higher level makes the next GroupState subtract one more step.
Json AdventureGroupLevelUp(ScriptCall& call) {
  Json state = GroupState(call);
  if (state["IsMaxLevel"].get<bool>()) throw Refusal("max_level");
  if (state["Exp"].get<std::int64_t>() < state["NextExp"].get<std::int64_t>())
    throw Refusal("not_enough_exp");
  // The new level must be stored before GroupState runs again, because it takes the level from
  // this record.
  Json stored = ReadOnlyJson(call.player, kGroupKey, Json::object());
  stored["Level"] = state["Level"].get<std::int64_t>() + 1;
  SetReadOnlyJson(call.player, kGroupKey, stored);
  state = GroupState(call);
  SetReadOnlyJson(call.player, kGroupKey, state);
  Json answer = GroupAnswer(state);
  answer.erase("masterCharacterIdList");
  return answer;
}

// The gems for a hero at the top level and rank 9, once per hero.
Json RequestMasterCharacterReward(ScriptCall& call) {
  const std::string characterId = call.arguments.Text("characterId", kMaxIdUnits);
  const auto heroes = Heroes(call);
  const auto hero = std::ranges::find(heroes, characterId, &std::pair<std::string, Growth>::first);
  if (hero == heroes.end()) throw Refusal("hero_not_owned");
  if (hero->second.level < call.title.settings.MaxLevel || hero->second.rank < kMasteryRank)
    throw Refusal("not_mastered");
  Json state = GroupState(call);
  // This is a reference into state, so the push_back below also changes the record stored at the
  // end. That stored list is what limits the reward to once per hero.
  Json& mastered = state["MasterCharacterIdList"];
  if (std::ranges::find(mastered, Json(characterId)) != mastered.end()) throw Refusal("already_received");
  mastered.push_back(characterId);
  const std::int64_t gems = TitleJson(call.title, "balance_adventure_group_json", Json::object())
                                .value("MasterCharacterGemReward", 0);
  if (gems > 0) call.player.AddCurrency("GE", gems);
  SetReadOnlyJson(call.player, kGroupKey, state);
  return {{"rewardGem", gems}, {"masterCharacterIdList", DumpJson(mastered)}};
}

// --- Temple statues: a paid prayer raises a statue from level L with the chance (table[L + 1] +
// failed tries x bonus[L + 1]) / 10000. ---

Json TempleLevelUp(ScriptCall& call) {
  const std::string templeId = call.arguments.Text("templeId", kMaxIdUnits);
  const Json balance = TitleJson(call.title, "balance_temple_json", Json::object());
  Json temples =
      ReadOnlyJson(call.player, "temple_data", TitleJson(call.title, "default_temple_data", Json::object()));
  Json& list = temples["TempleList"];
  if (!list.is_array()) throw Refusal("unknown_temple");
  // The iterator points into temples, so the writes through it below reach the record stored at
  // the end.
  const auto statue =
      std::ranges::find_if(list, [&](const Json& row) { return row.value("TempleId", "") == templeId; });
  if (statue == list.end()) throw Refusal("unknown_temple");
  if (statue->value("IsLocked", false)) throw Refusal("temple_locked");
  const int level = statue->value("Level", 0);
  const int tries = statue->value("TryCount", 0);
  const std::vector<int> chances = balance.value("ProbabilityTable", std::vector<int>{});
  const std::vector<int> bonuses = balance.value("ProbabilityBonusTable", std::vector<int>{});
  // Both tables are indexed by the level being reached. Prayers end at TempleMaxLevel or at the
  // end of the probability table, whichever comes first, and the refusal comes before the payment.
  const auto next = static_cast<std::size_t>(level) + 1;
  if (level >= balance.value("TempleMaxLevel", 0) || next >= chances.size()) throw Refusal("max_level");
  // The gems are charged before the draw, so a failed prayer costs as much as a successful one.
  call.player.AddCurrency("GE", -balance.value("RequireGem", 0));
  // Going from level 3 with chances[4] = 3000, bonuses[4] = 500 and two failed tries gives 3000 +
  // 2 x 500 = 4000, or 40 percent. A level past the end of the bonus table gets no bonus.
  const std::int64_t chance =
      chances[next] + std::int64_t{tries} * (next < bonuses.size() ? bonuses[next] : 0);
  // Success resets the tries, so the bonus builds up only over failures at one level.
  const bool isLevelUp = call.random.Range(0, kChanceScale) < chance;
  (*statue)["Level"] = isLevelUp ? level + 1 : level;
  (*statue)["TryCount"] = isLevelUp ? 0 : tries + 1;
  Json answer = {{"level", (*statue)["Level"]}, {"isLevelUp", isLevelUp}};
  SetReadOnlyJson(call.player, "temple_data", temples);
  return answer;
}

// --- Growth support: a bought growth package pays its reward at every fifth account level reached. ---

struct GrowthPackage {
  int number;  // in the reward ids, "growth_support_0N_LL"
  std::string_view packageId;
  std::string_view listKey;
};
constexpr std::array<GrowthPackage, 2> kPackages = {{
    {1, "bundle_package_growth_1", "growth_support_1_received_reward_list"},
    {2, "bundle_package_growth_2", "growth_support_2_received_reward_list"},
}};

// Checks the claim and notes it; gives the package's rewards as (item id, amount).
std::vector<std::pair<std::string, std::int64_t>> ClaimGrowthSupport(ScriptCall& call,
                                                                     const GrowthPackage& package,
                                                                     Json& received) {
  const std::string rewardId = call.arguments.Text("growthSupportRewardId", kMaxIdUnits);
  const std::string prefix = "growth_support_0" + std::to_string(package.number) + "_";
  // The id must be the prefix plus exactly two characters that parse as a number:
  // "growth_support_01_15" gives 15, while "growth_support_01_5" fails the length check.
  const auto level = rewardId.starts_with(prefix) && rewardId.size() == prefix.size() + 2
                         ? ParseNumber<int>(rewardId.substr(prefix.size()))
                         : std::nullopt;
  const int top = call.title.settings.MaxGrowthSupportLevel;
  if (!level || *level < kGrowthSupportStep || *level % kGrowthSupportStep != 0 || *level > top)
    throw Refusal("unknown_reward");
  if (!call.player.FindItem(std::string(package.packageId), call.now)) throw Refusal("package_not_bought");
  if (call.player.Number(DataStore::kReadOnly, "level", 1) < *level) throw Refusal("level_not_reached");
  received = ReadOnlyJson(call.player, std::string(package.listKey), Json::array());
  if (std::ranges::find(received, Json(rewardId)) != received.end()) throw Refusal("already_received");
  received.push_back(rewardId);
  SetReadOnlyJson(call.player, std::string(package.listKey), received);

  // The reward list belongs to the package and not to the level, so each claimed level pays the
  // same amounts. The list is itself JSON text within the custom data and needs a second parse;
  // without it nothing is paid.
  const CatalogEntry* entry = call.title.FindItem(std::string(package.packageId));
  const Json custom = entry && !entry->customData.empty() ? ParseJson(entry->customData) : Json::object();
  const Json rewards = ParseJson(custom.value("growth_reward_list", "[]"));
  std::vector<std::pair<std::string, std::int64_t>> pays;
  for (const Json& row : rewards)
    pays.emplace_back(row.value("ItemId", ""), row.value("Amount", std::int64_t{0}));
  return pays;
}

Json RequestGrowthSupportFirst(ScriptCall& call) {
  Json received;
  std::int64_t gems = 0;
  // ClaimGrowthSupport runs once, before the first pass of the loop, so the claim is noted and
  // received is filled before any payment.
  for (const auto& [itemId, amount] : ClaimGrowthSupport(call, kPackages[0], received)) {
    if (itemId != "gem") throw Refusal("unknown_reward");
    gems += amount;
  }
  call.player.AddCurrency("GE", gems);
  return {{"rewardGemAmount", gems}, {"updatedReceivedRewardList", DumpJson(received)}};
}

// The second package pays large potions (a bundle of them counts its potions), feathers, gold and summon
// tokens, each under the answer key the game adds it from.
Json RequestGrowthSupportSecond(ScriptCall& call) {
  Json received;
  Json answer = Json::object();
  // Sums by answer key, so several rows of one kind show as a single total; a kind that is not
  // paid has no key.
  const auto add = [&](const std::string& key, std::int64_t amount) {
    answer[key] = answer.value(key, std::int64_t{0}) + amount;
  };
  for (const auto& [itemId, amount] : ClaimGrowthSupport(call, kPackages[1], received)) {
    if (itemId == "feather") {
      call.player.AddCurrency("FE", amount);
      add("rewardWingAmount", amount);
    } else if (itemId == "gold") {
      call.player.AddCurrency("GD", amount);
      add("rewardGoldAmount", amount);
    } else if (itemId == "token_Gacha") {
      AddTokens(call.player, "Gacha", amount);
      add("rewardSummonStoneAmount", amount);
    } else if (Contains(itemId, "exp_potion_03") || itemId == "exp_potion_big") {
      const CatalogEntry* bundle = call.title.FindItem(itemId);
      const Json custom =
          bundle && !bundle->customData.empty() ? ParseJson(bundle->customData) : Json::object();
      // Two of a bundle whose ItemCount is "10" count as 20 potions. A missing or unreadable count
      // is taken as 1, and the potions are added as exp_potion_big whatever the bundle's id.
      const std::int64_t potions =
          amount * (itemId == "exp_potion_big"
                        ? 1
                        : ParseNumber<std::int64_t>(custom.value("ItemCount", "1")).value_or(1));
      AddConsumable(call.player, call.title, "exp_potion_big", potions, call.now);
      add("rewardBigPotionAmount", potions);
    } else {
      throw Refusal("unknown_reward");
    }
  }
  answer["updatedReceivedRewardList"] = DumpJson(received);
  return answer;
}

// --- The supply box: once a period, gold or feathers, twice as many after a rewarded ad, which counts
// against the ad's daily views. ---

Json RequestSupplyBox(ScriptCall& call) {
  const bool isAds = call.arguments.Flag("isAds");
  const bool isGold = call.arguments.Flag("isGold");
  const bool isFeather = call.arguments.Flag("isFeather");
  if (isGold == isFeather) throw Refusal("choose_gold_or_feathers");
  const SettingModel& settings = call.title.settings;
  const std::int64_t last = call.player.Number(DataStore::kReadOnly, "last_supply_box_timestamp", 0);
  // With a last opening at 1000 and a period of 3600, a request at 4599 is too early and one at
  // 4600 is accepted. An account with no record counts from 0.
  if (call.now < last + settings.SupplyBoxPeriod) throw Refusal("not_ready");
  if (isAds) {
    const std::int64_t dailyViews = ContentJson(call.title, "ads", Json::object())
                                        .value("ads_supply_box", Json::object())
                                        .value("times", 0);
    // The count holds only for the day stored beside it; on another day, or without a record, it
    // starts again from 0.
    const std::int64_t seen =
        call.player.Number(DataStore::kInternal, "supply_box_ads_day", -1) == DayOf(call.now)
            ? call.player.Number(DataStore::kInternal, "supply_box_ads_seen", 0)
            : 0;
    if (seen >= dailyViews) throw Refusal("no_ads_left_today");
    // Day and count are written together, since a new count beside an old day would be read as 0.
    // The wait was checked earlier, so a request that comes too soon uses up no view.
    call.player.SetData(DataStore::kInternal, "supply_box_ads_day", std::to_string(DayOf(call.now)));
    call.player.SetData(DataStore::kInternal, "supply_box_ads_seen", std::to_string(seen + 1));
  }
  const int gold = !isGold ? 0
                   : isAds ? settings.SupplyBoxGoldAdsRewardAmount
                           : settings.SupplyBoxGoldRewardAmount;
  const int feathers = !isFeather ? 0
                       : isAds    ? settings.SupplyBoxFeatherAdsRewardAmount
                                  : settings.SupplyBoxFeatherRewardAmount;
  if (gold > 0) call.player.AddCurrency("GD", gold);
  if (feathers > 0) call.player.AddCurrency("FE", feathers);
  call.player.SetData(DataStore::kReadOnly, "last_supply_box_timestamp", std::to_string(call.now));
  return {
      {"rewardGoldAmount", gold}, {"rewardFeatherAmount", feathers}, {"lastSupplyBoxTimeStamp", call.now}};
}

}  // namespace

void AddAdventureScripts(ScriptRegistry& registry) {
  registry.Add("refreshAdventureGroupData", RefreshAdventureGroupData);
  registry.Add("adventureGroupLevelUp", AdventureGroupLevelUp);
  registry.Add("requestMasterCharacterReward", RequestMasterCharacterReward);
  registry.Add("templeLevelUp", TempleLevelUp);
  registry.Add("requestGrowthSupportFirst", RequestGrowthSupportFirst);
  registry.Add("requestGrowthSupportSecond", RequestGrowthSupportSecond);
  registry.Add("requestSupplyBox", RequestSupplyBox);
}

}  // namespace lumenfort::backend
