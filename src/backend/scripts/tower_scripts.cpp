/*
 * Runs a tower battle as two script calls that share one pending floor in the player's internal
 * data. The start call checks the team and the floor, stores both and gives back an empty object.
 * The end call uses up the pending floor and, on a win, records it as the progress and adds its
 * reward in gems and gold.
 */
#include "backend/errors.h"
#include "backend/scripts/arena_rules.h"
#include "backend/scripts/script.h"
#include "base/json.h"
#include "rules/balance/title_tables.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxTeamUnits = 2000;
constexpr int kHighestFloor = 100'000;
const std::string kProgressKey = "tower_floor_progress";
const std::string kTeamKey = "character_slot_tower";
const std::string kPendingKey = "tower_pending_floor";

TowerInfoModel Tower(const Title& title) {
  // A title without the tower table gets a default-made model instead of an error.
  const auto text = title.data.find("balance_tower_json");
  return text == title.data.end() ? TowerInfoModel{} : FromJsonText<TowerInfoModel>(text->second);
}

// Only the floor above the highest cleared one can be fought; a new start replaces one left unfinished.
Json TowerStart(ScriptCall& call) {
  const std::string teamText = call.arguments.Text("currentCharacterSlotInfo", kMaxTeamUnits);
  const auto floor = static_cast<int>(call.arguments.Integer("floor", 1, kHighestFloor));
  const std::vector<std::string> team = ReadOwnTeam(call.player, teamText, kTeamPlaces);
  const TowerInfoModel tower = Tower(call.title);
  const std::int64_t cleared = call.player.Number(DataStore::kReadOnly, kProgressKey, 0);
  // With progress 4 stored, floor 5 passes both checks; with nothing stored the progress counts as
  // 0, so floor 1 does.
  if (cleared >= tower.MaxFloor) throw Refusal("tower_cleared");
  if (floor != cleared + 1) throw Refusal("not_next_floor");
  call.player.SetData(DataStore::kReadOnly, kTeamKey, TeamText(team));
  call.player.SetData(DataStore::kInternal, kPendingKey, std::to_string(floor));
  return Json::object();
}

Json TowerEnd(ScriptCall& call) {
  const bool isWin = call.arguments.Flag("isWin");
  const std::int64_t floor = call.player.Number(DataStore::kInternal, kPendingKey, 0);
  if (floor <= 0) throw Refusal("no_battle_started");
  // Zeroing the pending floor makes one start good for one end: a repeated call reads 0 and is
  // refused. A loss uses it up too, but leaves the progress alone.
  call.player.SetData(DataStore::kInternal, kPendingKey, "0");
  int gem = 0;
  int gold = 0;
  if (isWin) {
    const TowerInfoModel tower = Tower(call.title);
    for (const TowerRewardInfoModel& row : tower.RewardTable) {
      // The first row for the floor counts. A floor without a row pays 0 of both, and still
      // becomes the progress.
      if (row.Floor != floor) continue;
      gem = row.Gem;
      gold = row.Gold;
      break;
    }
    call.player.SetData(DataStore::kReadOnly, kProgressKey, std::to_string(floor));
    call.player.AddCurrency("GE", gem);
    call.player.AddCurrency("GD", gold);
  }
  return {{"rewardGem", gem}, {"rewardGold", gold}};
}

}  // namespace

void AddTowerScripts(ScriptRegistry& registry) {
  registry.Add("towerStart", TowerStart);
  registry.Add("towerEnd", TowerEnd);
}

}  // namespace lumenfort::backend
