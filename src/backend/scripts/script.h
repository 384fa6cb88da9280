#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/arguments.h"
#include "backend/storage/player_store.h"
#include "backend/title/title.h"
#include "base/json_fwd.h"
#include "base/random.h"

namespace lumenfort::backend {

// What a script is handed: the caller's stored state inside the call's transaction, the title, the time,
// its validated arguments, the backend's generator of chance, and a log that travels back with the answer.
struct ScriptCall {
  PlayerStore& player;
  const Title& title;
  std::int64_t now;
  const Arguments& arguments;
  Random& random;
  std::vector<std::string>& log;
};

// A script returns its result object. To say no it throws Refusal (errors.h), and a bad argument throws
// from Arguments; either way all it changed is undone and the caller gets {"error": true, ...}.
using Script = Json (*)(ScriptCall& call);

// Every script, by name.
class ScriptRegistry {
 public:
  void Add(const std::string& name, Script script);
  Script Find(const std::string& name) const;  // null when unknown
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Script> scripts_;
};

// Each family of scripts registers itself in its own file.
void AddLoginScripts(ScriptRegistry& registry);
void AddInventoryScripts(ScriptRegistry& registry);
void AddProfileScripts(ScriptRegistry& registry);
void AddDungeonScripts(ScriptRegistry& registry);
void AddGrowthScripts(ScriptRegistry& registry);
void AddSummonScripts(ScriptRegistry& registry);
void AddPublisherScripts(ScriptRegistry& registry);
void AddAdScripts(ScriptRegistry& registry);
void AddMailScripts(ScriptRegistry& registry);
void AddShopScripts(ScriptRegistry& registry);
void AddRewardScripts(ScriptRegistry& registry);
void AddDailyScripts(ScriptRegistry& registry);
void AddAdventureScripts(ScriptRegistry& registry);
void AddArenaScripts(ScriptRegistry& registry);
void AddChampionArenaScripts(ScriptRegistry& registry);
void AddRankingScripts(ScriptRegistry& registry);
void AddTowerScripts(ScriptRegistry& registry);
void AddGuildScripts(ScriptRegistry& registry);
void AddGuildRaidScripts(ScriptRegistry& registry);
void AddGuildBattleScripts(ScriptRegistry& registry);
void AddMineScripts(ScriptRegistry& registry);
void AddStoreScripts(ScriptRegistry& registry);

// The registry with every family.
const ScriptRegistry& AllScripts();

}  // namespace lumenfort::backend
