/*
 * Runs the mine calls: placing, moving and recalling teams, and fighting for floors. Each player's
 * teams are one JSON value in internal data, loaded with LoadMine and stored whole with SaveMine,
 * while the floor boards hold a second count of them. MoveTeam keeps the two in step, writing the
 * boards at once and the JSON only in memory, so its callers must save afterwards. A battle takes
 * two calls: MineBattleStart records the pairing, and MineBattleEnd uses it up, checks that the
 * teams still stand one floor apart and starts the cooldown.
 */
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "backend/errors.h"
#include "backend/leaderboards.h"
#include "backend/scripts/arena_rules.h"
#include "backend/scripts/script.h"
#include "backend/storage/accounts.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

// --- The mine: four team places, each holding a team of four on one of five floors, where it collects
// gems by the hour for a limited time. Every team enters on floor 1; floors 2 to 5 hold only as many
// teams as the settings allow, and a team climbs either into a floor with room or by beating a team there,
// which then falls to the floor below. Each floor's board gives every player the number of teams they hold
// there. ---

constexpr int kTeams = 4;
constexpr int kFloors = 5;
constexpr int kMaxIdUnits = 64;
constexpr int kMaxTeamUnits = 400;
constexpr std::int64_t kMiningSeconds = 12 * kSecondsPerHour;
constexpr std::int64_t kBattleCooldown = 300;
constexpr std::size_t kKeptLog = 20;
constexpr std::array<double, kFloors> kFloorRates = {1.0, 2.0, 3.5, 5.0, 8.0};  // gems per hour
constexpr double kLeastRate = 0.01;  // a placed team never reads as unplaced
// Indexed by team number less one: the first two places are open from the start, the third needs
// gacha_level 6 and the fourth 8.
constexpr std::array<int, kTeams> kUnlockSummonLevel = {0, 0, 6, 8};
const std::string kMineKey = "mine";
const std::string kPendingKey = "mine_battle_pending";
const std::string kCooldownKey = "mine_battle_cooldown_end";

std::string FloorBoard(PlayerStore& player, int floor) {
  return ScopedStatistic("mine_floor_" + std::to_string(floor), ServerIdOf(player));
}
std::string TeamKey(int team) {
  return "mine_team_" + std::to_string(team);
}
std::string SubStarsKey(int team) {
  return "mine_team_" + std::to_string(team) + "_sub_stars";
}
// The formation the player last chose for a team, which the login and every later read of the player
// give back to the game.
std::string FormationKey(int team) {
  return "character_slot_mine_" + std::to_string(team);
}

// The player's mine: per team "floor" (0 for none), "since" (when its current rate began), "ends", "banked"
// (gems earned before "since") and "heroes"; and "log", per team, the battles fought.
Json LoadMine(PlayerStore& player) {
  // A player without a mine gets four unplaced teams, so team numbers 1 to 4 can be used as
  // indexes once one is taken off. Nothing is stored by loading.
  Json mine = ParseJson(player.Data(DataStore::kInternal, kMineKey).value_or("{}"));
  if (!mine.contains("teams")) mine["teams"] = Json::array();
  while (mine["teams"].size() < kTeams) mine["teams"].push_back({{"floor", 0}, {"log", Json::array()}});
  return mine;
}
void SaveMine(PlayerStore& player, const Json& mine) {
  player.SetData(DataStore::kInternal, kMineKey, DumpJson(mine));
}

double RateOf(int floor) {
  return floor < 1 ? 0 : kFloorRates[static_cast<std::size_t>(floor - 1)];
}

double Collected(const Json& team, std::int64_t now) {
  if (team.value("floor", 0) == 0) return 0;
  // Earning stops at "ends". A team with 2 gems banked that has stood on floor 3 for two hours has
  // 2 + 3.5 * 2 = 9, and keeps that figure if its time is then over.
  const std::int64_t until = std::min(now, team.value("ends", now));
  // A team pushed down after its time was over has "since" later than "ends"; this makes the
  // stretch 0 instead of negative, leaving only the banked gems.
  const std::int64_t since = std::min(until, team.value("since", until));
  return team.value("banked", 0.0) +
         RateOf(team["floor"]) * static_cast<double>(until - since) / kSecondsPerHour;
}

// Moves a placed team to another floor, keeping what it has collected.
void MoveTeam(PlayerStore& owner, Json& team, int floor, std::int64_t now) {
  Leaderboards boards(owner.Connection());
  const int from = team.value("floor", 0);
  const auto add = [&](int at, int delta) {
    // Floor 0 has no board: a team being placed comes from it and a recalled one goes to it.
    if (at < 1) return;
    const std::string board = FloorBoard(owner, at);
    // The board holds a number of teams, so a second team on a floor raises it to 2. At 0 the
    // entry is removed, and GetMineTeam relies on that to refuse opponents with no team there.
    const std::int64_t count = boards.Value(board, owner.Id()).value_or(0) + delta;
    if (count > 0)
      boards.SetValue(board, owner.Id(), count);
    else
      boards.Remove(board, owner.Id());
  };
  add(from, -1);
  add(floor, 1);
  // The order matters: Collected reads the old "since" and "floor", so changing either first would
  // pay the past hours at the new rate or lose them.
  team["banked"] = Collected(team, now);
  team["since"] = now;
  team["floor"] = floor;
}

int TeamsOn(PlayerStore& player, int floor) {
  // Adds up every player's count on the floor. An empty board would give NULL, which COALESCE
  // turns into 0, and a sum without grouping always has one row to read.
  SQLite::Statement sum(player.Connection(), "SELECT COALESCE(SUM(value), 0) FROM statistics WHERE name = ?");
  sum.bind(1, FloorBoard(player, floor));
  sum.executeStep();
  return sum.getColumn(0).getInt();
}

int Capacity(const Title& title, int floor) {
  const auto& sizes = title.settings.MineSize;
  return floor <= 1 || static_cast<std::size_t>(floor - 1) >= sizes.size()
             ? std::numeric_limits<int>::max()
             : sizes[static_cast<std::size_t>(floor - 1)];
}

int TeamNumber(ScriptCall& call, const char* key) {
  return static_cast<int>(call.arguments.Integer(key, 1, kTeams));
}

Json& PlacedTeam(Json& mine, int number) {
  Json& team = mine["teams"][static_cast<std::size_t>(number - 1)];
  if (team.value("floor", 0) == 0) throw Refusal("team_not_placed");
  return team;
}

Json MineRefresh(ScriptCall& call) {
  const Json mine = LoadMine(call.player);
  Json gems = Json::array(), floors = Json::array(), minutes = Json::array(), rates = Json::array(),
       logs = Json::array();
  for (const Json& team : mine["teams"]) {
    const int floor = team.value("floor", 0);
    // Cut down to hundredths, never up, so the game isn't shown more than was earned: 3.149
    // becomes 3.14.
    gems.push_back(std::floor(Collected(team, call.now) * 100) / 100);
    floors.push_back(floor);
    minutes.push_back(floor == 0 ? 0
                                 : std::max<std::int64_t>(0, (team.value("ends", call.now) - call.now) / 60));
    rates.push_back(floor == 0 ? 0.0 : std::max(kLeastRate, RateOf(floor)));
    logs.push_back(team.value("log", Json::array()));
  }
  const std::int64_t cooldown = call.player.Number(DataStore::kInternal, kCooldownKey, 0) - call.now;
  return {{"collectedGemsList", DumpJson(gems)},  {"currentFloorList", DumpJson(floors)},
          {"minutesLeftList", DumpJson(minutes)}, {"rewardRateList", DumpJson(rates)},
          {"defenceRecordsList", DumpJson(logs)}, {"cooldownLeft", std::max<std::int64_t>(0, cooldown)}};
}

Json SetMineTeam(ScriptCall& call) {
  const int number = TeamNumber(call, "targetTeamNumber");
  const std::vector<std::string> heroes =
      ReadOwnTeam(call.player, call.arguments.Text("currentCharacterSlotInfo", kMaxTeamUnits), kTeamPlaces);
  const std::string subStars =
      ReadSubStars(call.arguments.Text("currentCharacterSlotSubStars", kMaxTeamUnits), kTeamPlaces);
  if (call.player.Number(DataStore::kReadOnly, "gacha_level", 1) < kUnlockSummonLevel[number - 1])
    throw Refusal("team_locked");
  if (std::ranges::count(heroes, std::string()) > 0) throw Refusal("team_incomplete");
  Json mine = LoadMine(call.player);
  Json& team = mine["teams"][static_cast<std::size_t>(number - 1)];
  if (team.value("floor", 0) != 0) throw Refusal("team_already_placed");
  // A hero can work in one placed team at a time. Unplaced teams are skipped because they have no
  // heroes stored.
  for (const Json& other : mine["teams"]) {
    if (other.value("floor", 0) == 0) continue;
    for (const Json& hero : other["heroes"])
      if (std::ranges::find(heroes, hero.get<std::string>()) != heroes.end())
        throw Refusal("character_in_mine");
  }
  team["heroes"] = heroes;
  team["banked"] = 0.0;
  // Set once, when the team is placed. MoveTeam leaves it alone, so climbing raises the rate but
  // doesn't lengthen the run.
  team["ends"] = call.now + kMiningSeconds;
  MoveTeam(call.player, team, 1, call.now);
  team["banked"] = 0.0;
  // GetMineTeam reads the team and its sub stars from these keys, not from the mine's "heroes".
  call.player.SetData(DataStore::kReadOnly, TeamKey(number), TeamText(heroes));
  call.player.SetData(DataStore::kReadOnly, SubStarsKey(number), subStars);
  call.player.SetData(DataStore::kReadOnly, FormationKey(number), TeamText(heroes));
  SaveMine(call.player, mine);
  return Json::object();
}

Json MineRetreat(ScriptCall& call) {
  const int number = TeamNumber(call, "targetTeamNumber");
  Json mine = LoadMine(call.player);
  Json& team = PlacedTeam(mine, number);
  // Worked out before the move, and paid in whole gems: 7.9 collected pays 7 and the rest is
  // dropped. A finished team can retreat too, which is how its gems are fetched.
  const auto gems = static_cast<std::int64_t>(std::floor(Collected(team, call.now)));
  MoveTeam(call.player, team, 0, call.now);
  // Comes after MoveTeam, which needs the old floor to correct the board. Heroes and log go with
  // it, so the heroes can be placed again.
  team = {{"floor", 0}, {"log", Json::array()}};
  if (gems > 0) call.player.AddCurrency("GE", gems);
  SaveMine(call.player, mine);
  return {{"rewardGem", gems}};
}

Json MineAdvanceWithNoBattle(ScriptCall& call) {
  const int number = TeamNumber(call, "targetTeamNumber");
  Json mine = LoadMine(call.player);
  Json& team = PlacedTeam(mine, number);
  const int next = team["floor"].get<int>() + 1;
  if (next > kFloors) throw Refusal("top_floor");
  // A team whose time is over can only retreat or be pushed to a lower floor.
  if (call.now >= team.value("ends", call.now)) throw Refusal("mining_over");
  if (TeamsOn(call.player, next) >= Capacity(call.title, next)) throw Refusal("floor_full");
  MoveTeam(call.player, team, next, call.now);
  SaveMine(call.player, mine);
  return Json::object();
}

// The opponent's teams on one floor, each as one stored team.
Json GetMineTeam(ScriptCall& call) {
  const std::string opponentId = call.arguments.Text("opponentId", kMaxIdUnits);
  const int floor = static_cast<int>(call.arguments.Integer("targetFloor", 1, kFloors));
  if (opponentId == call.player.Id()) throw Refusal("own_team");
  if (!Leaderboards(call.player.Connection()).Value(FloorBoard(call.player, floor), opponentId))
    throw Refusal("unknown_opponent");
  PlayerStore opponent(call.player.Connection(), opponentId);
  const Json mine = LoadMine(opponent);
  Json numbers = Json::array(), subStars = Json::array(), items = Json::array(), answer = Json::object();
  for (int number = 1; number <= kTeams; ++number) {
    if (mine["teams"][static_cast<std::size_t>(number - 1)].value("floor", 0) != floor) continue;
    answer = StoredTeamAnswer(opponent, call.title, TeamKey(number), SubStarsKey(number), TeamKey(number),
                              kTeamPlaces);
    numbers.push_back(number);
    subStars.push_back(ParseJson(answer.value("subStars", "[]")));
    items.push_back(ParseJson(answer.value("slotItemList", "[]")));
  }
  Json result = {{"teamNumbers", DumpJson(numbers)},
                 {"subStarsList", DumpJson(subStars)},
                 {"slotItemsList", DumpJson(items)}};
  // Both come from the last team read, and are left out when no team stands on the floor.
  if (answer.contains("adventureGroupLevel")) result["adventureGroupLevel"] = answer["adventureGroupLevel"];
  if (answer.contains("templeData")) result["templeData"] = answer["templeData"];
  return result;
}

void RequireNoCooldown(ScriptCall& call) {
  if (call.now < call.player.Number(DataStore::kInternal, kCooldownKey, 0)) throw Refusal("left_cooldown");
}

Json MineBattleStart(ScriptCall& call) {
  const int number = TeamNumber(call, "myTeamNumber");
  const std::string opponentId = call.arguments.Text("opponentId", kMaxIdUnits);
  const int opponentNumber = TeamNumber(call, "opponentTeamNumber");
  RequireNoCooldown(call);
  Json mine = LoadMine(call.player);
  const Json& team = PlacedTeam(mine, number);
  if (call.now >= team.value("ends", call.now)) throw Refusal("mining_over");
  if (opponentId == call.player.Id()) throw Refusal("own_team");
  PlayerStore opponent(call.player.Connection(), opponentId);
  // Taken as a copy, because the mine it is read from is a temporary.
  const Json theirs = LoadMine(opponent)["teams"][static_cast<std::size_t>(opponentNumber - 1)];
  if (theirs.value("floor", 0) != team["floor"].get<int>() + 1) throw Refusal("opponent_moved");
  // Starting again replaces an earlier record, so at most one battle waits for its end. The
  // cooldown begins only at that end.
  call.player.SetData(
      DataStore::kInternal, kPendingKey,
      DumpJson(Json{{"team", number}, {"opponent", opponentId}, {"opponentTeam", opponentNumber}}));
  return Json::object();
}

void Note(Json& team, const std::string& name, bool win, bool isDefense, int floor, std::int64_t now) {
  Json& log = team["log"];
  if (!log.is_array()) log = Json::array();
  log.push_back({{"Name", name},
                 {"Win", win},
                 {"IsDefense", isDefense},
                 {"Floor", floor},
                 {"TimeStamp", now / kSecondsPerHour}});
  if (log.size() > kKeptLog) log.erase(log.begin());
}

// A win swaps the two teams' floors; either way both sides note the battle and the cooldown begins.
Json MineBattleEnd(ScriptCall& call) {
  const bool isWin = call.arguments.Flag("isWin");
  const auto pendingText = call.player.Data(DataStore::kInternal, kPendingKey);
  if (!pendingText || pendingText->empty()) throw Refusal("no_battle_started");
  const Json pending = ParseJson(*pendingText);
  // Cleared before the battle is settled so that one start gives one end; a repeated call is
  // refused.
  call.player.SetData(DataStore::kInternal, kPendingKey, "");
  call.player.SetData(DataStore::kInternal, kCooldownKey, std::to_string(call.now + kBattleCooldown));
  PlayerStore opponent(call.player.Connection(), pending["opponent"].get<std::string>());
  Json mine = LoadMine(call.player);
  Json theirMine = LoadMine(opponent);
  Json& team = mine["teams"][pending["team"].get<std::size_t>() - 1];
  Json& theirs = theirMine["teams"][pending["opponentTeam"].get<std::size_t>() - 1];
  const int floor = team.value("floor", 0);
  // Either team may have moved or retreated since the start. Then no floors change and the
  // opponent's log gets nothing, even on a win.
  const bool stillThere = floor != 0 && theirs.value("floor", 0) == floor + 1;
  Accounts accounts(call.player.Connection());
  if (isWin && stillThere) {
    // With our team on floor 2 and theirs on 3, theirs goes to 2 and ours to 3. Each floor keeps
    // its number of teams, so capacity needs no check here.
    MoveTeam(opponent, theirs, floor, call.now);
    MoveTeam(call.player, team, floor + 1, call.now);
  }
  Note(team, accounts.DisplayName(opponent.Id()), isWin, false, floor + 1, call.now);
  if (stillThere) Note(theirs, accounts.DisplayName(call.player.Id()), !isWin, true, floor + 1, call.now);
  SaveMine(call.player, mine);
  // Two separate mines, as MineBattleStart refuses the player's own id; for one player the second
  // save would undo the first.
  SaveMine(opponent, theirMine);
  return Json::object();
}

Json MineBattleResetCooldown(ScriptCall& call) {
  // Refused without a running cooldown, so no gems are spent for nothing.
  if (call.now >= call.player.Number(DataStore::kInternal, kCooldownKey, 0)) throw Refusal("no_cooldown");
  call.player.AddCurrency("GE", -TitleNumber(call.title, "price_unlock_arena_cooldown", 20));
  call.player.SetData(DataStore::kInternal, kCooldownKey, "0");
  return Json::object();
}

}  // namespace

void AddMineScripts(ScriptRegistry& registry) {
  registry.Add("mineRefresh", MineRefresh);
  registry.Add("setMineTeam", SetMineTeam);
  registry.Add("mineRetreat", MineRetreat);
  registry.Add("mineAdvanceWithNoBattle", MineAdvanceWithNoBattle);
  registry.Add("getMineTeam", GetMineTeam);
  registry.Add("mineBattleStart", MineBattleStart);
  registry.Add("mineBattleEnd", MineBattleEnd);
  registry.Add("mineBattleResetCooldown", MineBattleResetCooldown);
}

}  // namespace lumenfort::backend
