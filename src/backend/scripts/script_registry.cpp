/*
 * Builds a single table from script name to function. The first call of AllScripts lets the
 * families add their scripts to a local registry, which is then kept for the life of the process
 * and handed out by const reference.
 */
#include <stdexcept>

#include "backend/scripts/script.h"

namespace lumenfort::backend {

void ScriptRegistry::Add(const std::string& name, Script script) {
  // emplace leaves an existing entry alone and returns false, so a repeated name throws here
  // instead of silently hiding one of the two scripts.
  if (!scripts_.emplace(name, script).second) throw std::logic_error("two scripts are called " + name);
}

Script ScriptRegistry::Find(const std::string& name) const {
  const auto script = scripts_.find(name);
  return script == scripts_.end() ? nullptr : script->second;
}

std::vector<std::string> ScriptRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, script] : scripts_) names.push_back(name);
  return names;
}

const ScriptRegistry& AllScripts() {
  // If a family throws, the static stays unset and the next call builds it again.
  static const ScriptRegistry registry = [] {
    ScriptRegistry all;
    AddLoginScripts(all);
    AddInventoryScripts(all);
    AddProfileScripts(all);
    AddDungeonScripts(all);
    AddGrowthScripts(all);
    AddSummonScripts(all);
    AddPublisherScripts(all);
    AddAdScripts(all);
    AddMailScripts(all);
    AddShopScripts(all);
    AddRewardScripts(all);
    AddDailyScripts(all);
    AddAdventureScripts(all);
    AddArenaScripts(all);
    AddChampionArenaScripts(all);
    AddRankingScripts(all);
    AddTowerScripts(all);
    AddGuildScripts(all);
    AddGuildRaidScripts(all);
    AddGuildBattleScripts(all);
    AddMineScripts(all);
    AddStoreScripts(all);
    return all;
  }();
  return registry;
}

}  // namespace lumenfort::backend
