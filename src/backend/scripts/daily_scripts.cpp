/*
 * Answers the scripts of two daily features, the attendance calendar and the daily quests. The
 * calendar keeps one number per player, the position last claimed, and a claim spends one DR and
 * moves that number on. The quest handlers share one path: Progress builds today's list from the
 * title's quests and the stored rows, a handler changes entries of that list in memory, and
 * SaveProgress writes the whole list back with today's day number. Progress has to be read before
 * anything is saved, because saving stamps the list as today's.
 */
#include <algorithm>

#include "backend/economy/day_turn.h"
#include "backend/economy/holdings.h"
#include "backend/economy/reward_grants.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxIdUnits = 64;
constexpr std::int64_t kMaxProgressStep = 1000;
const std::string kCountKey = "daily_reward_count";
const std::string kProgressKey = "daily_quest_progress";
// The day number to which the stored progress belongs. It sits in the internal store while the
// list goes through the read-only one, so the two must be written together, as SaveProgress does.
const std::string kProgressDayKey = "daily_quest_day";
// A memory-piece day whose pieces would be of no use gives summon tickets instead.
const std::string kSubstituteHero = "character_002";
constexpr std::int64_t kSubstituteTickets = 5;
constexpr std::int64_t kOtherSubstituteTickets = 1;

Json Calendar(const Title& title) {
  return ContentJson(title, "attendance", Json{{"DailyRewardList", Json::array()}});
}

// --- The attendance calendar: one claim per daily-reward ticket, day after day, from the start again
// after the last day. The count is the position last claimed, -1 before the first. ---

Json RequestDailyRewardInfo(ScriptCall& call) {
  return {{"dailyRewardTable", DumpJson(Calendar(call.title))},
          {"userDailyRewardCount", call.player.Number(DataStore::kReadOnly, kCountKey, -1)}};
}

Json RequestDailyReward(ScriptCall& call) {
  call.arguments.Flag("isMemoryPieceFull");  // the backend decides this itself
  // A copy, because Calendar returns a temporary and the day picked below is a reference into this
  // list.
  const Json days = Calendar(call.title)["DailyRewardList"];
  if (days.empty()) throw Refusal("no_calendar");
  // Spent only after the empty-calendar check, so a title without a calendar costs the player no
  // ticket.
  call.player.AddCurrency("DR", -1);
  std::int64_t position = call.player.Number(DataStore::kReadOnly, kCountKey, -1) + 1;
  // Wraps to the first day after the last one, and also when the calendar has become shorter than
  // the stored position. With 7 days, a stored 6 gives 7 and so 0; a player without a stored count
  // starts from -1 and gets 0 as well.
  if (position < 0 || position >= std::ssize(days)) position = 0;
  const Json& day = days[static_cast<std::size_t>(position)];
  std::string itemId = day.value("ItemId", "");
  std::string itemCode = day.value("ItemCode", "");
  std::int64_t count = day.value("ItemCount", std::int64_t{0});
  bool isFeatherLimit = false;
  if (itemId == "memoryPiece" && !AreMemoryPiecesOfUse(call.player, call.title, itemCode, call.now)) {
    count = itemCode == kSubstituteHero ? kSubstituteTickets : kOtherSubstituteTickets;
    itemId = "gacha";
    itemCode = "gacha_ticket";
  }
  if (itemId == "feather") {
    // With room for 3 feathers and a day worth 5, the player gets 3 and isFeatherLimit is true. A
    // balance at or over the limit gives a room of 0, not a negative one.
    const std::int64_t room = std::max<std::int64_t>(0, kFeatherHoldLimit - call.player.Currency("FE"));
    isFeatherLimit = count > room;
    count = std::min(count, room);
  }
  // A count cut to 0 grants nothing, yet the position below still moves on and the day counts as
  // claimed.
  if (count > 0) GrantReward(call.player, call.title, itemId, itemCode, count, call.now);
  call.player.SetData(DataStore::kReadOnly, kCountKey, std::to_string(position));
  return {{"itemId", itemId},
          {"count", count},
          {"isFeatherLimit", isFeatherLimit},
          {"updatedDailyRewardCount", position}};
}

// --- Daily quests: the game reports progress, which counts up to each quest's goal; a quest at its goal
// pays its reward once. All progress starts again at the turn of the day. ---

Json Quests(const Title& title) {
  return TitleJson(title, "daily_quest_data", Json::array());
}

// The result is a reference into the given list, so callers hold that list in a local for as long
// as they use the quest.
const Json& FindQuest(const Json& quests, const std::string& questId) {
  const auto quest =
      std::ranges::find_if(quests, [&](const Json& row) { return row.value("QuestId", "") == questId; });
  if (quest == quests.end()) throw Refusal("unknown_quest");
  return *quest;
}

// Every quest's progress today, in the title's order; what is stored from an earlier day counts for nothing.
Json Progress(ScriptCall& call) {
  const bool isToday = call.player.Number(DataStore::kInternal, kProgressDayKey, -1) == DayOf(call.now);
  const Json stored =
      isToday
          ? ReadOnlyJson(call.player, kProgressKey, Json::object()).value("DailyProgressList", Json::array())
          : Json::array();
  Json list = Json::array();
  // Goes through the title's quests rather than the stored rows: a new quest starts at 0, and a
  // row whose quest has left the title drops out at the next save.
  for (const Json& quest : Quests(call.title)) {
    const std::string id = quest.value("QuestId", "");
    const auto found =
        std::ranges::find_if(stored, [&](const Json& row) { return row.value("Id", "") == id; });
    list.push_back(found != stored.end() ? *found
                                         : Json{{"Id", id}, {"CurrentValue", 0}, {"IsComplete", false}});
  }
  return list;
}

void SaveProgress(ScriptCall& call, const Json& list) {
  call.player.SetData(DataStore::kInternal, kProgressDayKey, std::to_string(DayOf(call.now)));
  SetReadOnlyJson(call.player, kProgressKey, Json{{"DailyProgressList", list}});
}

Json ProgressAnswer(const Json& list) {
  return {{"dailyQuestProgressList", DumpJson(list)}};
}

Json DailyQuestProgress(ScriptCall& call) {
  return ProgressAnswer(Progress(call));
}

Json UpdateDailyQuestProgress(ScriptCall& call) {
  const std::string questId = call.arguments.Text("questId", kMaxIdUnits);
  const std::int64_t added = call.arguments.Integer("addedValue", 1, kMaxProgressStep);
  const Json quests = Quests(call.title);
  const std::int64_t goal = FindQuest(quests, questId).value("GoalValue", std::int64_t{0});
  Json list = Progress(call);
  for (Json& entry : list) {
    // Progress stops at the goal: 8 of 10 plus a report of 5 gives 10, not 13.
    if (entry["Id"] == questId)
      entry["CurrentValue"] = std::min(goal, entry.value("CurrentValue", std::int64_t{0}) + added);
  }
  SaveProgress(call, list);
  return ProgressAnswer(list);
}

// Pays one finished quest and marks it; false when it is not finished or already paid.
bool PayQuest(ScriptCall& call, const Json& quest, Json& entry, Json& reward) {
  if (entry.value("IsComplete", false) ||
      entry.value("CurrentValue", std::int64_t{0}) < quest.value("GoalValue", std::int64_t{0}))
    return false;
  const Json& pays = quest["Reward"];
  GrantReward(call.player, call.title, pays.value("ItemId", ""), pays.value("ItemCode", ""),
              pays.value("ItemCount", std::int64_t{0}), call.now);
  // Marks only the caller's list in memory; the caller has to run SaveProgress afterwards, or the
  // quest could be paid again.
  entry["IsComplete"] = true;
  reward = {{"ItemId", pays.value("ItemId", "")},
            {"ItemCode", pays.value("ItemCode", "")},
            {"ItemCount", pays.value("ItemCount", 0)}};
  return true;
}

// The reward of one quest; a rewarded ad's mission claims in the same way.
Json RequestDailyQuestReward(ScriptCall& call) {
  const std::string questId = call.arguments.Text("questId", kMaxIdUnits);
  const Json quests = Quests(call.title);
  const Json& quest = FindQuest(quests, questId);
  Json list = Progress(call);
  Json reward;
  for (Json& entry : list) {
    if (entry["Id"] != questId) continue;
    // When PayQuest returns false it has left the entry as it was, so IsComplete still tells the
    // two reasons apart.
    if (!PayQuest(call, quest, entry, reward))
      throw Refusal(entry.value("IsComplete", false) ? "already_received" : "quest_not_finished");
  }
  SaveProgress(call, list);
  return {{"itemId", reward["ItemId"]}, {"count", reward["ItemCount"]}};
}

Json RequestDailyQuestRewardAll(ScriptCall& call) {
  const Json quests = Quests(call.title);
  Json list = Progress(call);
  Json rewards = Json::array();
  for (Json& entry : list) {
    Json reward;
    if (PayQuest(call, FindQuest(quests, entry["Id"].get<std::string>()), entry, reward))
      rewards.push_back(reward);
  }
  if (rewards.empty()) throw Refusal("no_quest_finished");
  SaveProgress(call, list);
  return {{"rewardItemList", DumpJson(rewards)}};
}

}  // namespace

void AddDailyScripts(ScriptRegistry& registry) {
  registry.Add("requestDailyRewardInfo", RequestDailyRewardInfo);
  registry.Add("requestDailyReward", RequestDailyReward);
  registry.Add("dailyQuestProgress", DailyQuestProgress);
  registry.Add("updateDailyQuestProgress", UpdateDailyQuestProgress);
  registry.Add("requestDailyQuestReward", RequestDailyQuestReward);
  registry.Add("missionReward", RequestDailyQuestReward);
  registry.Add("requestDailyQuestRewardAll", RequestDailyQuestRewardAll);
}

}  // namespace lumenfort::backend
