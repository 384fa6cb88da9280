/*
 * Runs battles and sweeps for three kinds of dungeon through one set of functions, with the kind
 * passed along to pick limits, keys and prices. StartRun checks the floor, charges the player and
 * leaves a Run record in the internal store; EndRun or EndSweep must find a matching record
 * through TakeRun, which empties it before the rewards are worked out. RewardOfRun builds the
 * reward of one run and Grant pays it. Cleared floors, the day's entries and the booster count
 * also live in the player's store, which is the only link between one call and the next.
 */
#include <algorithm>
#include <array>

#include "backend/economy/account_level.h"
#include "backend/economy/day_turn.h"
#include "backend/economy/dungeon_rewards.h"
#include "backend/economy/feathers.h"
#include "backend/economy/heroes.h"
#include "backend/economy/holdings.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"
#include "rules/models/daily_models.h"
#include "rules/models/user_model.h"

namespace lumenfort::backend {
namespace {

// The dungeon campaign as the backend keeps it. A run is reported at its start, which pays the feathers
// (and the skip tickets of a sweep) and counts the day's entries, and once at its end, which pays the
// rewards; an end without its start, or a second end, is refused.

constexpr int kSpecialDungeonCount = 2;
constexpr int kSpecialFloorCount = 7;
constexpr int kMaxSweepRuns = 25;
constexpr int kHardEntryFeathers = 5;    // once per start, however many runs
constexpr int kHardDailyEntries = 3;     // per hard floor
constexpr int kSpecialDailyEntries = 2;  // per special dungeon
constexpr int kFirstThreeStarGems = 30;
constexpr int kTopStars = 3;
constexpr int kRunsPerBooster = 10;
constexpr int kIdUnits = 64;
constexpr int kTeamTextUnits = 512;

const std::string kRunKey = "dungeon_run";
const std::string kEntriesKey = "dungeon_entries";
const std::string kBoosterUsedKey = "booster_used_count";

// Holds what differs between the kinds as plain data, so StartRun, EndRun and EndSweep need no
// copy per kind. The dungeon and floor numbers are the highest accepted index, counted from 1.
struct KindInfo {
  const char* clearKey;   // where the cleared floors are kept
  const char* answerKey;  // and under which key an end report hands them back
  int dungeons;
  int floors;
};
// The rows must stand in the numeric order of DungeonKind, because InfoOf uses the kind's value as
// the index.
constexpr std::array<KindInfo, 3> kKinds = {{
    {"dungeon_clear_normal", "dungeonClearNormal", kMainDungeonCount, kNormalFloorCount},
    {"dungeon_clear_hard", "dungeonClearHard", kMainDungeonCount, kHardFloorCount},
    {"dungeon_clear_special", "dungeonClearSpecial", kSpecialDungeonCount, kSpecialFloorCount},
}};

const KindInfo& InfoOf(DungeonKind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}

// A run that has been started and not yet ended.
struct Run {
  int kind = 0;
  int dungeon = 0;
  int floor = 0;
  bool skip = false;
  // 0 means that there is no run, which is what a default Run holds; StartRun stores at least 1.
  int count = 0;
  RECORD(Run, kind, dungeon, floor, skip, count)
};

// The day's entries of hard floors and special dungeons.
struct Entries {
  std::int64_t day = 0;
  std::map<std::string, int> used;
  RECORD(Entries, day, used)
};

const BalanceTables& Tables(const Title& title) {
  if (!title.balance.IsLoaded()) throw Refusal("title_lacks_balance");
  return title.balance;
}

DungeonClearInfoListModel Clears(PlayerStore& player, DungeonKind kind) {
  const auto text = player.Data(DataStore::kReadOnly, InfoOf(kind).clearKey);
  return text ? FromJsonText<DungeonClearInfoListModel>(*text) : DungeonClearInfoListModel{};
}

// Fills only the three clear lists, which lets StarsOf and IsOpen use UserModel's own rules. The
// rest of the model keeps its defaults and tells nothing about the player.
UserModel ClearsOf(PlayerStore& player) {
  UserModel user;
  user.DungeonNormalClearInfo = Clears(player, DungeonKind::kNormal);
  user.DungeonHardClearInfo = Clears(player, DungeonKind::kHard);
  user.DungeonSpecialClearInfo = Clears(player, DungeonKind::kSpecial);
  return user;
}

int StarsOf(const UserModel& user, DungeonKind kind, int dungeon, int floor) {
  switch (kind) {
    case DungeonKind::kNormal: return user.GetDungeonStarNormal(dungeon, floor);
    case DungeonKind::kHard: return user.GetDungeonStarHard(dungeon, floor);
    case DungeonKind::kSpecial: return user.GetDungeonStarSpecial(dungeon, floor);
  }
  return 0;
}

// Normal and hard floors follow UserModel's rules. In a special dungeon floor 1 is always open,
// and a later floor needs a star on the one before it, so floor 3 opens once floor 2 has at least
// one star.
bool IsOpen(const UserModel& user, DungeonKind kind, int dungeon, int floor) {
  switch (kind) {
    case DungeonKind::kNormal: return user.CheckDungeonAvailNormal(dungeon, floor);
    case DungeonKind::kHard: return user.CheckDungeonAvailHard(dungeon, floor);
    case DungeonKind::kSpecial: return floor == 1 || user.GetDungeonStarSpecial(dungeon, floor - 1) > 0;
  }
  return false;
}

// Hard entries count per floor, special ones per dungeon; normal floors have no daily limit.
std::optional<std::string> EntryKey(DungeonKind kind, int dungeon, int floor) {
  // The prefixes keep both kinds apart in one map. Floors 1 and 5 of special dungeon 2 share the
  // key special_2 and so share its two entries.
  if (kind == DungeonKind::kHard) return "hard_" + DungeonClearId(dungeon, floor);
  if (kind == DungeonKind::kSpecial) return "special_" + std::to_string(dungeon);
  return std::nullopt;
}

Entries TodaysEntries(PlayerStore& player, std::int64_t now) {
  const auto text = player.Data(DataStore::kInternal, kEntriesKey);
  Entries entries = text ? FromJsonText<Entries>(*text) : Entries{};
  // Entries from another day are dropped in memory only; the store keeps the old text until
  // StartRun writes the next entry.
  if (entries.day != DayOf(now)) entries = {DayOf(now), {}};
  return entries;
}

int UsedToday(const Entries& entries, const std::string& key) {
  const auto used = entries.used.find(key);
  return used == entries.used.end() ? 0 : used->second;
}

int FloorArgument(const Arguments& arguments, const char* key, DungeonKind kind, bool dungeon) {
  const KindInfo& info = InfoOf(kind);
  return static_cast<int>(arguments.Integer(key, 1, dungeon ? info.dungeons : info.floors));
}

// The team of a start report: at least one owned hero, none twice. It becomes the dungeon team.
void KeepTeam(ScriptCall& call) {
  CharacterSlotModel team;
  try {
    team = FromJsonText<CharacterSlotModel>(call.arguments.Text("currentCharacterSlotInfo", kTeamTextUnits));
  } catch (const JsonError&) {
    throw InvalidArgument("\"currentCharacterSlotInfo\" must be the text of a team");
  }
  std::vector<std::string> heroes;
  for (const std::string* place : {&team.Slot1, &team.Slot2, &team.Slot3, &team.Slot4}) {
    if (place->empty()) continue;
    CheckText("currentCharacterSlotInfo", *place, kIdUnits);
    if (std::ranges::find(heroes, *place) != heroes.end()) throw Refusal("hero_twice_in_team");
    if (!FindOwnedHero(call.player, *place, call.now)) throw Refusal("hero_not_owned");
    heroes.push_back(*place);
  }
  if (heroes.empty()) throw Refusal("empty_team");
  call.player.SetData(DataStore::kReadOnly, "character_slot_dungeon", team.ToJson());
}

// Checks the arguments and the floor, then takes entries, skip tickets and feathers in turn. The
// Run record is written last, so this start can be ended only after its charges have gone through.
// There is one record per player: a new start replaces a run that was not ended.
Json StartRun(ScriptCall& call, DungeonKind kind) {
  const Arguments& args = call.arguments;
  const int dungeon = FloorArgument(args, "selectedDungeonIndex", kind, true);
  const int floor = FloorArgument(args, "selectedFloorIndex", kind, false);
  const bool skip = args.Flag("isSkip");
  const int count = static_cast<int>(args.Integer("playCount", 1, kMaxSweepRuns));
  if (kind != DungeonKind::kSpecial) {
    args.Flag("isNewWingPolicy");
    if (args.Flag("isHard") != (kind == DungeonKind::kHard)) throw InvalidArgument("\"isHard\" disagrees");
  }
  if (!skip && count != 1) throw InvalidArgument("a battle is one run");
  const BalanceTables& tables = Tables(call.title);
  KeepTeam(call);

  const UserModel clears = ClearsOf(call.player);
  if (!IsOpen(clears, kind, dungeon, floor)) throw Refusal("floor_locked");
  if (skip && StarsOf(clears, kind, dungeon, floor) < kTopStars) throw Refusal("needs_three_stars");

  if (const auto key = EntryKey(kind, dungeon, floor)) {
    Entries entries = TodaysEntries(call.player, call.now);
    const int allowed = kind == DungeonKind::kHard ? kHardDailyEntries : kSpecialDailyEntries;
    // The whole count must fit into the day: with 2 of 3 hard entries used, 1 more run passes,
    // while 2 would make 4 and are refused.
    if (UsedToday(entries, *key) + count > allowed) throw Refusal("exceeded_daily_limit");
    // Counted at the start and not given back by EndRun, so a lost or abandoned battle also uses
    // up its entry.
    entries.used[*key] = UsedToday(entries, *key) + count;
    call.player.SetData(DataStore::kInternal, kEntriesKey, entries.ToJson());
  }
  if (skip) {
    if (ItemUses(call.player, kSkipTicket, call.now) < count) throw Refusal("not_enough_skip_ticket");
    AddItemUses(call.player, call.title, kSkipTicket, -count, call.now);
  }
  const int perRun = kind == DungeonKind::kSpecial ? tables.GetDungeonSpecialTicketRewardInfo(dungeon).RT
                                                   : tables.GetDungeonMainTicketRewardInfo(dungeon).RT;
  // The price grows with the runs, the hard surcharge does not: 3 hard runs at 6 each cost 18 + 5
  // = 23. The multiplication is done in 64 bits.
  const std::int64_t feathers =
      std::int64_t{count} * perRun + (kind == DungeonKind::kHard ? kHardEntryFeathers : 0);
  // Comes before the balance is read, so that the check and the charge work on the amount it
  // leaves.
  AccrueFeathers(call.player, call.title, call.now);
  if (call.player.Currency("FE") < feathers) throw Refusal("not_enough_feather");
  call.player.AddCurrency("FE", -feathers);

  const Run run{static_cast<int>(kind), dungeon, floor, skip, count};
  call.player.SetData(DataStore::kInternal, kRunKey, run.ToJson());
  return {{"playCount", count}, {"usedFeather", feathers}};
}

// Takes the started run that the end report names; it can end only once.
Run TakeRun(ScriptCall& call, DungeonKind kind, int dungeon, int floor, bool skip) {
  const auto text = call.player.Data(DataStore::kInternal, kRunKey);
  // Empty text is what a taken run leaves behind. It gives a default Run, whose count of 0 is
  // refused below, just as for a player with no record at all.
  const Run run = text && !text->empty() ? FromJsonText<Run>(*text) : Run{};
  // Kind, dungeon, floor and skip must all match, so a sweep cannot be ended as a battle nor a
  // battle as a sweep. On a mismatch this function leaves the record as it is, and the right
  // report can still end it.
  if (run.count == 0 || run.kind != static_cast<int>(kind) || run.dungeon != dungeon || run.floor != floor ||
      run.skip != skip) {
    throw Refusal("no_run_started");
  }
  call.player.SetData(DataStore::kInternal, kRunKey, "");
  return run;
}

bool IsEventOn(const Title& title, const std::string& eventId, std::int64_t now) {
  const auto event = std::ranges::find(title.hotTimeEvents, eventId, &HotTimeEventInfoModel::EventId);
  return event != title.hotTimeEvents.end() && event->IsOn && event->StartTimeStamp <= now &&
         now <= event->EndTimeStamp;
}

// A factor to multiply with, never below 1: without a running event, or with a weight of 0 or
// less, the reward stays as it is.
int EventWeight(const Title& title, const std::string& eventId, std::int64_t now) {
  if (!IsEventOn(title, eventId, now)) return 1;
  const auto event = std::ranges::find(title.hotTimeEvents, eventId, &HotTimeEventInfoModel::EventId);
  return std::max(event->Weight, 1);
}

// One run's reward with the running events, and doubled ingredients when a booster use is taken.
RunReward RewardOfRun(ScriptCall& call, DungeonKind kind, int dungeon, int floor, bool useBooster) {
  RunReward reward = FloorReward(Tables(call.title), kind, dungeon, floor);
  reward.exp *= EventWeight(call.title, "Exp", call.now);
  reward.gold *= EventWeight(call.title, "Gold", call.now);
  int itemFactor = EventWeight(call.title, "Item", call.now);
  if (useBooster && kind != DungeonKind::kSpecial) {
    const int used = static_cast<int>(call.player.Number(DataStore::kReadOnly, kBoosterUsedKey, 0));
    if (ItemUses(call.player, kBoosterTicket, call.now) > 0) {
      // Multiplies with the event: an item weight of 2 and a booster give 4. The factor reaches
      // ingredients and memory pieces, not gold, exp or potions.
      itemFactor *= 2;
      // With 9 used, this is the tenth run: the ticket is taken and the count returns to 0. With 0
      // used, the ticket stays and the count becomes 1.
      const bool spent = used + 1 >= kRunsPerBooster;
      if (spent) AddItemUses(call.player, call.title, kBoosterTicket, -1, call.now);
      call.player.SetData(DataStore::kReadOnly, kBoosterUsedKey, std::to_string(spent ? 0 : used + 1));
    }
  }
  for (IngredientModel& ingredient : reward.ingredients) ingredient.Count *= itemFactor;
  for (MemoryPieceModel& piece : reward.memoryPieces) piece.Count *= itemFactor;
  return reward;
}

void Grant(ScriptCall& call, const RunReward& reward) {
  call.player.AddCurrency("GD", reward.gold);
  call.player.AddCurrency("GE", reward.gem);
  for (const IngredientModel& ingredient : reward.ingredients)
    AddIngredient(call.player, ingredient.Id, ingredient.Count);
  for (const MemoryPieceModel& piece : reward.memoryPieces)
    AddMemoryPieces(call.player, piece.Id, piece.Count);
  const std::array<std::pair<const char*, int>, 3> potions = {{{"exp_potion_big", reward.bigPotions},
                                                               {"exp_potion_normal", reward.normalPotions},
                                                               {"exp_potion_small", reward.smallPotions}}};
  for (const auto& [potion, count] : potions) {
    if (count > 0) AddItemUses(call.player, call.title, potion, count, call.now);
  }
  if (reward.exp > 0) GainAccountExp(call.player, call.title, reward.exp, call.now);
}

// Keeps the best stars of a cleared floor; gives the stars it had before.
int RecordClear(ScriptCall& call, DungeonKind kind, int dungeon, int floor, int star) {
  DungeonClearInfoListModel clears = Clears(call.player, kind);
  const std::string id = DungeonClearId(dungeon, floor);
  auto row = std::ranges::find(clears.ClearInfoList, id, &DungeonClearInfoModel::Id);
  // A first clear gets a row with 0 stars, so the caller sees 0 as the earlier value. The iterator
  // is taken anew, since inserting can invalidate the old one.
  if (row == clears.ClearInfoList.end())
    row = clears.ClearInfoList.insert(clears.ClearInfoList.end(), {id, 0});
  const int before = row->Star;
  // A weaker repeat keeps the better result: 2 stars before and 1 now stays 2.
  row->Star = std::max(before, star);
  call.player.SetData(DataStore::kReadOnly, InfoOf(kind).clearKey, clears.ToJson());
  return before;
}

// Ends a single battle. A lost one still uses up its record but gets no grant, and the answer then
// carries the values of an untouched RunReward.
Json EndRun(ScriptCall& call, DungeonKind kind) {
  const Arguments& args = call.arguments;
  const int dungeon = FloorArgument(args, "clearedDungeonIndex", kind, true);
  const int floor = FloorArgument(args, "clearedFloorIndex", kind, false);
  if (kind != DungeonKind::kSpecial && args.Flag("isHard") != (kind == DungeonKind::kHard))
    throw InvalidArgument("\"isHard\" disagrees");
  const bool clear = args.Flag("isClear");
  const bool booster = kind != DungeonKind::kSpecial && args.Flag("isUseBooster");
  // A cleared floor must report 1 to 3 stars; a stored 0 would keep the next special floor locked
  // in IsOpen.
  const int star = static_cast<int>(args.Integer("star", clear ? 1 : 0, kTopStars));
  // Taken after the arguments are read, so a malformed report does not use up the run.
  TakeRun(call, kind, dungeon, floor, false);

  RunReward reward;
  Json answer = Json::object();
  if (clear) {
    reward = RewardOfRun(call, kind, dungeon, floor, booster);
    const int before = RecordClear(call, kind, dungeon, floor, star);
    // Compares with the stars from before this run: 2 then 3 pays 30 gems, 3 then 3 pays none. The
    // amount replaces the gem value of the floor's reward and must be set before Grant.
    if (kind != DungeonKind::kSpecial && before < kTopStars && star == kTopStars)
      reward.gem = kFirstThreeStarGems;
    Grant(call, reward);
    answer[InfoOf(kind).answerKey] = Clears(call.player, kind).ToJson();
  }
  answer["rewardGold"] = reward.gold;
  answer["rewardGem"] = reward.gem;
  if (kind == DungeonKind::kSpecial) {
    answer["rewardBigPotion"] = reward.bigPotions;
    answer["rewardNormalPotion"] = reward.normalPotions;
    answer["rewardSmallPotion"] = reward.smallPotions;
  } else {
    answer["rewardExp"] = reward.exp;
    Json items = Json::object();
    items["IngredientList"] = ParseJson(IngredientListModel{reward.ingredients}.ToJson())["IngredientList"];
    items["MemoryPieceList"] =
        ParseJson(MemoryPieceListModel{reward.memoryPieces}.ToJson())["MemoryPieceList"];
    answer["rewardItems"] = DumpJson(items);
  }
  return answer;
}

// Pays a sweep run by run and returns the sums as well as each run's reward. It does not call
// RecordClear, because StartRun lets only floors with three stars be swept, so there are no stars
// to improve and no first-time gems to pay.
Json EndSweep(ScriptCall& call, DungeonKind kind) {
  const Arguments& args = call.arguments;
  const int dungeon = FloorArgument(args, "selectedDungeonIndex", kind, true);
  const int floor = FloorArgument(args, "selectedFloorIndex", kind, false);
  const int count = static_cast<int>(args.Integer("playCount", 1, kMaxSweepRuns));
  bool booster = false;
  if (kind != DungeonKind::kSpecial) {
    if (args.Flag("isHard") != (kind == DungeonKind::kHard)) throw InvalidArgument("\"isHard\" disagrees");
    booster = args.Flag("isUseBooster");
  }
  const Run run = TakeRun(call, kind, dungeon, floor, true);
  // The count must be the one paid for at the start, or a start of 1 run could collect the rewards
  // of 25.
  if (run.count != count) throw Refusal("no_run_started");

  DungeonSkipRewardListModel runs;
  RunReward total;
  // Each round works out its own reward, because the booster can run out midway. With 8 uses
  // counted and one ticket left, runs 1 and 2 are doubled, the second takes the ticket, and run 3
  // pays without the doubling.
  for (int index = 0; index < count; ++index) {
    const RunReward reward = RewardOfRun(call, kind, dungeon, floor, booster);
    Grant(call, reward);
    runs.DungeonClearRewardList.push_back({.ExpReward = reward.exp,
                                           .GoldReward = reward.gold,
                                           .GemReward = reward.gem,
                                           .IngredientReward = {reward.ingredients},
                                           .MemoryPieceReward = {reward.memoryPieces}});
    total.exp += reward.exp;
    total.gold += reward.gold;
    total.gem += reward.gem;
    total.bigPotions += reward.bigPotions;
    total.normalPotions += reward.normalPotions;
    total.smallPotions += reward.smallPotions;
  }
  return {{"rewardTotalExp", total.exp},
          {"rewardTotalGold", total.gold},
          {"rewardTotalGem", total.gem},
          {"rewardBigPotion", total.bigPotions},
          {"rewardNormalPotion", total.normalPotions},
          {"rewardSmallPotion", total.smallPotions},
          {"rewardItemsList", runs.ToJson()}};
}

// The day's allowed and used entries of every hard floor or every special dungeon.
Json DailyAllowedCountAndUsedCounts(ScriptCall& call) {
  const std::string name = call.arguments.Text("name", kIdUnits);
  if (name != "dungeon_hard" && name != "dungeon_special") throw InvalidArgument("\"name\" is not a limit");
  const Entries entries = TodaysEntries(call.player, call.now);
  DailyLimitAndUseCountListModel list;
  if (name == "dungeon_hard") {
    for (int dungeon = 1; dungeon <= kMainDungeonCount; ++dungeon) {
      for (int floor = 1; floor <= kHardFloorCount; ++floor) {
        const std::string id = DungeonClearId(dungeon, floor);
        // EntryKey gives a key for every hard floor, so the dereference holds. The id sent out has
        // no hard_ prefix, unlike the stored key.
        list.DailyLimitAndUseCountList.push_back(
            {id, kHardDailyEntries, UsedToday(entries, *EntryKey(DungeonKind::kHard, dungeon, floor))});
      }
    }
  } else {
    for (int dungeon = 1; dungeon <= kSpecialDungeonCount; ++dungeon) {
      // Floor 1 stands for the whole dungeon, as the special key leaves the floor out.
      list.DailyLimitAndUseCountList.push_back(
          {std::to_string(dungeon), kSpecialDailyEntries,
           UsedToday(entries, *EntryKey(DungeonKind::kSpecial, dungeon, 1))});
    }
  }
  return {{"result", list.ToJson()}};
}

Json DungeonStart(ScriptCall& call) {
  return StartRun(call, call.arguments.Flag("isHard") ? DungeonKind::kHard : DungeonKind::kNormal);
}
Json DungeonEnd(ScriptCall& call) {
  return EndRun(call, call.arguments.Flag("isHard") ? DungeonKind::kHard : DungeonKind::kNormal);
}
Json DungeonEndSkipped(ScriptCall& call) {
  return EndSweep(call, call.arguments.Flag("isHard") ? DungeonKind::kHard : DungeonKind::kNormal);
}
Json DungeonSpecialStart(ScriptCall& call) {
  return StartRun(call, DungeonKind::kSpecial);
}
Json DungeonSpecialEnd(ScriptCall& call) {
  return EndRun(call, DungeonKind::kSpecial);
}
Json DungeonSpecialEndSkipped(ScriptCall& call) {
  return EndSweep(call, DungeonKind::kSpecial);
}

}  // namespace

// The normal and hard campaigns share script names and are told apart by isHard, while the special
// dungeons have names of their own, whose handlers fix the kind.
void AddDungeonScripts(ScriptRegistry& registry) {
  registry.Add("dailyAllowedCountAndUsedCounts", DailyAllowedCountAndUsedCounts);
  registry.Add("dungeonStart", DungeonStart);
  registry.Add("dungeonEnd", DungeonEnd);
  registry.Add("dungeonEndSkipped", DungeonEndSkipped);
  registry.Add("dungeonSpecialStart", DungeonSpecialStart);
  registry.Add("dungeonSpecialEnd", DungeonSpecialEnd);
  registry.Add("dungeonSpecialEndSkipped", DungeonSpecialEndSkipped);
}

}  // namespace lumenfort::backend
