#include <algorithm>

#include "backend/economy/account_level.h"
#include "backend/economy/feathers.h"
#include "backend/economy/grants.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr std::size_t kTeamSize = 4;
const std::string kAppliedKey = "is_default_settings_applied";

// The read-only values of a new account. They equal what the game assumes when a key is absent, because
// the game has read its payload before this runs; the one exception is the daily-reward position, which it
// reads again before it is shown.
const std::vector<std::pair<std::string, std::string>> kStartingValues = {
    {"level", "1"},
    {"exp", "0"},
    {"is_max_level", "false"},
    {"gacha_level", "1"},
    {"gacha_exp", "0"},
    {"gacha_point_level", "1"},
    {"daily_reward_count", "-1"},
};

std::vector<std::string> StartingHeroes(const Title& title) {
  if (!title.accountRules.startHeroes.empty()) return title.accountRules.startHeroes;
  std::vector<std::string> heroes;
  for (const HeroRow& hero : title.heroes) {
    if (heroes.size() == kTeamSize) break;
    heroes.push_back(hero.characterId);
  }
  return heroes;
}

std::string TeamText(const std::vector<std::string>& heroes) {
  Json team = Json::object();
  for (std::size_t place = 0; place < kTeamSize; ++place) {
    team["Slot" + std::to_string(place + 1)] = place < heroes.size() ? heroes[place] : "";
  }
  return DumpJson(team);
}

Json Answer(PlayerStore& player) {
  Json result = Json::object();
  result["nextExp"] = player.Number(DataStore::kReadOnly, "next_exp", 0);
  if (auto team = player.Data(DataStore::kReadOnly, "character_slot_dungeon"))
    result["characterSlotDungeon"] = *team;
  if (auto team = player.Data(DataStore::kReadOnly, "character_slot_arena"))
    result["characterSlotArena"] = *team;
  return result;
}

// Sets a new account up once: its first heroes in the dungeon and arena teams, its starting currencies and
// a full stock of feathers. Called again, it changes nothing and answers the same.
Json DefaultPlayerSetting(ScriptCall& call) {
  PlayerStore& player = call.player;
  if (player.Data(DataStore::kReadOnly, kAppliedKey) == "true") return Answer(player);

  const std::vector<std::string> heroes = StartingHeroes(call.title);
  if (heroes.size() < kTeamSize) throw Refusal("title_has_too_few_heroes");
  for (const std::string& hero : heroes) GrantHero(player, call.title, hero);

  for (const auto& [key, value] : kStartingValues) player.SetData(DataStore::kReadOnly, key, value);
  player.SetData(DataStore::kReadOnly, "next_exp", std::to_string(AccountNextExp(call.title, 1)));
  const std::string team = TeamText(heroes);
  player.SetData(DataStore::kReadOnly, "character_slot_dungeon", team);
  player.SetData(DataStore::kReadOnly, "character_slot_arena", team);

  GrantCurrencies(player, call.title.accountRules.startCurrencies);
  for (const auto& [itemId, count] : call.title.accountRules.startItems) {
    for (int unit = 0; unit < count; ++unit) GrantItem(player, call.title, itemId, call.now);
  }
  const std::int64_t missing = FeatherLimit(call.title.accountRules, 1) - player.Currency("FE");
  if (missing > 0) player.AddCurrency("FE", missing);
  AccrueFeathers(player, call.title, call.now);

  player.SetData(DataStore::kReadOnly, kAppliedKey, "true");
  call.log.push_back("default settings applied");
  return Answer(player);
}

}  // namespace

void AddLoginScripts(ScriptRegistry& registry) {
  registry.Add("defaultPlayerSetting", DefaultPlayerSetting);
}

}  // namespace lumenfort::backend
