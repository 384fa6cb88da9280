/*
 * Handles the daily reward calendar and the daily quests through server scripts, keeping the
 * gateway's copies in step with the answers. Claiming the calendar reward reloads the whole
 * inventory, while quest rewards are added to the local inventory directly through AddReward.
 * Quest progress arrives separately from the quests and is joined to dailyQuestList by id, so that
 * list must be filled before progress is requested. The claim methods then mark quests complete in
 * the same list.
 */
#include "net/gateway/daily_requests.h"

#include <algorithm>
#include <array>

#include "base/json.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

using Field = int& (*)(InventoryModel&);
// Maps the server's item names to the counters they raise. Each entry returns a reference, so
// AddReward can add in place; a new kind of counted reward needs only a row here and the array
// size raised.
const std::array<std::pair<std::string_view, Field>, 5> kRewards = {{
    {"gold", [](InventoryModel& held) -> int& { return held.Gold; }},
    {"gem", [](InventoryModel& held) -> int& { return held.Gem; }},
    {"skip", [](InventoryModel& held) -> int& { return held.SkipTicket.Count; }},
    {"guild_token", [](InventoryModel& held) -> int& { return held.GuildToken; }},
    {"arena_token", [](InventoryModel& held) -> int& { return held.ArenaToken; }},
}};

// Builds the log lines from the method name passed in, which is free text and need not equal the
// calling method's name.
ScriptCall Call(std::string script, std::optional<std::string> arguments, const std::string& method,
                std::string label) {
  return {.script = std::move(script),
          .arguments = std::move(arguments),
          .entryLine = "ServerNetworkManager." + method,
          .label = std::move(label),
          .noResultLine = "ServerNetworkManager." + method + ": No json result exists"};
}

}  // namespace

// With "gem" and 50 the inventory's Gem grows by 50. An id outside the table changes nothing here,
// though the callers still report that reward to their onSuccess.
void DailyRequests::AddReward(const std::string& itemId, int count) {
  const auto reward = std::ranges::find(kRewards, itemId, &std::pair<std::string_view, Field>::first);
  if (reward != kRewards.end()) reward->second(*gateway_.inventory) += count;
}

void DailyRequests::GetDailyRewardInfo(Reply<> onSuccess, Reply<> onFailure) {
  // The copy is needed because onFailure is also moved into the success handler, which calls it
  // when the answer lacks its table.
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      Call("requestDailyRewardInfo", std::nullopt, "RequestDailyRewardInfo", "Request Daily Reward Info"),
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        const auto table = result.Nested("dailyRewardTable");
        if (!table) return onFailure();
        // The calendar is parsed and the count read before anything is stored, so text that fails
        // to parse leaves the old table and count untouched.
        auto calendar = FromJsonText<DailyRewardListModel>(*table);
        const std::optional<int> count = result.Has("userDailyRewardCount")
                                             ? std::optional(result.Int("userDailyRewardCount"))
                                             : std::nullopt;
        gateway_.dailyRewardTable = std::move(calendar);
        // The count is optional in the answer, and there may be no user yet; in either case the
        // calendar is still stored and the call succeeds.
        if (count && gateway_.user) gateway_.user->DailyRewardCount = *count;
        onSuccess();
      },
      std::move(onError));
}

void DailyRequests::RequestDailyReward(bool isMemoryPieceFull, Reply<bool, DailyRewardModel> onSuccess,
                                       Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      Call("requestDailyReward", DumpJson(Json{{"isMemoryPieceFull", isMemoryPieceFull}}),
           "RequestDailyReward", "Request Daily Reward"),
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        DailyRewardModel reward;
        // The model's own defaults serve as fallbacks, so an answer without an item still yields a
        // valid reward object.
        reward.ItemId = result.Text("itemId", reward.ItemId);
        reward.ItemCount = result.Int("count", reward.ItemCount);
        const bool isFeatherLimit = result.Flag("isFeatherLimit");
        if (result.Has("updatedDailyRewardCount") && gateway_.user)
          gateway_.user->DailyRewardCount = result.Int("updatedDailyRewardCount");
        // The reward is not added locally; the reloaded inventory already contains it. onSuccess
        // waits for that reload, and a failed reload ends in onFailure even though the daily count
        // has been updated by then.
        gateway_.Stock().GetInventory(
            false, [onSuccess, isFeatherLimit, reward] { onSuccess(isFeatherLimit, reward); }, onFailure);
      },
      std::move(onError));
}

// Shared by the two progress requests. Quests that the answer does not mention keep their earlier
// progress, and entries for unknown quests are dropped; an answer without the list fails and
// changes nothing.
void DailyRequests::AttachProgress(const ScriptResult& result, const Reply<>& onSuccess,
                                   const Reply<>& onFailure) {
  const auto text = result.Nested("dailyQuestProgressList");
  if (!text) return onFailure();
  for (DailyQuestProgressModel& entry : FromJsonText<std::vector<DailyQuestProgressModel>>(*text)) {
    const auto quest = std::ranges::find(gateway_.dailyQuestList, entry.Id, &DailyQuestModel::QuestId);
    // Moving the entry is fine here because its Id has already been used for the look-up and the
    // parsed list is discarded after the loop.
    if (quest != gateway_.dailyQuestList.end()) quest->QuestProgressInfo = std::move(entry);
  }
  onSuccess();
}

void DailyRequests::GetDailyQuestProgress(Reply<> onSuccess, Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_, Call("dailyQuestProgress", std::nullopt, "GetDailyQuestProgress", "Request Daily Quest Info"),
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        AttachProgress(result, onSuccess, onFailure);
      },
      std::move(onError));
}

// Sends the amount to add, not the new total; the local value changes only when the server's
// answer is attached.
void DailyRequests::UpdateDailyQuestProgress(const std::string& questId, int addedValue, Reply<> onSuccess,
                                             Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      Call("updateDailyQuestProgress", DumpJson(Json{{"questId", questId}, {"addedValue", addedValue}}),
           "UpdateDailyQuestProgress", "Update Daily Quest Progress"),
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        AttachProgress(result, onSuccess, onFailure);
      },
      std::move(onError));
}

// Common path of the single quest and mission claims, which differ only in script and method name.
// The inventory and the quest are both updated before onSuccess runs, so the caller sees the new
// state.
void DailyRequests::QuestReward(const std::string& script, const std::string& method,
                                const std::string& questId, Reply<DailyQuestRewardModel> onSuccess,
                                Reply<> onFailure) {
  ScriptCall call = Call(script, DumpJson(Json{{"questId", questId}}), method, "Request Daily Quest Reward");
  RunScript(
      gateway_, std::move(call),
      [this, questId, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        DailyQuestRewardModel reward;
        reward.ItemId = result.Text("itemId", reward.ItemId);
        reward.ItemCount = result.Int("count", reward.ItemCount);
        AddReward(reward.ItemId, reward.ItemCount);
        const auto quest = std::ranges::find(gateway_.dailyQuestList, questId, &DailyQuestModel::QuestId);
        // An empty progress id means that no progress was ever attached to this quest, so there is
        // nothing to mark.
        if (quest != gateway_.dailyQuestList.end() && !quest->QuestProgressInfo.Id.empty())
          quest->QuestProgressInfo.IsComplete = true;
        onSuccess(reward);
      },
      DropReason(std::move(onFailure)));
}

void DailyRequests::RequestDailyQuestReward(const std::string& questId,
                                            Reply<DailyQuestRewardModel> onSuccess, Reply<> onFailure) {
  QuestReward("requestDailyQuestReward", "RequestDailyQuestReward", questId, std::move(onSuccess),
              std::move(onFailure));
}

void DailyRequests::MissionReward(const std::string& questId, Reply<DailyQuestRewardModel> onSuccess,
                                  Reply<> onFailure) {
  QuestReward("missionReward", "MissionReward", questId, std::move(onSuccess), std::move(onFailure));
}

void DailyRequests::RequestDailyQuestRewardAll(Reply<std::vector<DailyQuestRewardModel>> onSuccess,
                                               Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("requestDailyQuestRewardAll", std::nullopt, "RequestDailyQuestRewardAll",
           "Request Daily Quest Reward All"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        std::vector<DailyQuestRewardModel> rewards;
        // An answer without a list counts as a success with no rewards: onSuccess gets an empty
        // vector.
        if (const auto text = result.Nested("rewardItemList"))
          rewards = FromJsonText<std::vector<DailyQuestRewardModel>>(*text);
        for (const DailyQuestRewardModel& reward : rewards) AddReward(reward.ItemId, reward.ItemCount);
        for (DailyQuestModel& quest : gateway_.dailyQuestList) {
          DailyQuestProgressModel& progress = quest.QuestProgressInfo;
          // Which quests were claimed is worked out from local progress: with a goal of 5, a value
          // of 5 or more is marked complete and 4 is not. Progress that is out of date would
          // therefore leave a claimed quest open here.
          if (!progress.Id.empty() && progress.CurrentValue >= quest.GoalValue) progress.IsComplete = true;
        }
        onSuccess(rewards);
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
