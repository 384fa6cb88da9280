/*
 * Sends the dungeon requests to backend scripts through RunScript and brings the cached state in
 * the gateway up to date from the answers. The public methods mostly build JSON arguments and hand
 * them to a shared helper for limits, starts or skipped ends, while the two fought ends run their
 * scripts themselves. A start clears the recent match list first and, for a skipped run, sends a
 * second request for quest progress. An end copies the rewards out of the answer, then reloads
 * player data and inventory, and passes the rewards on after that.
 */
#include "net/gateway/dungeon_requests.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "base/json.h"
#include "base/log.h"
#include "net/gateway/dungeon_reward_cache.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/sign_in_requests.h"
#include "rules/models/daily_models.h"

namespace lumenfort {
namespace {

constexpr std::string_view kPrefix = "ServerNetworkManager.";

// The daily quests that skipped runs count towards; special dungeons past the second count for none.
std::string SkipQuest(bool isSpecial, bool isHard, int dungeonIndex) {
  // Hardness is looked at for ordinary dungeons only, and the dungeon index for special ones only.
  // A skipped hard run gives "quest_002" whatever its dungeon, and special dungeon 2 gives
  // "quest_004".
  if (!isSpecial) return isHard ? "quest_002" : "quest_001";
  if (dungeonIndex == 1) return "quest_003";
  if (dungeonIndex == 2) return "quest_004";
  // The empty id is the sign for ReportStart to send no progress request.
  return "";
}

// Without a user the text is that of a default team, so the argument is present in both cases. The
// team travels as JSON text inside the arguments, not as a nested object.
std::string TeamText(const ServerNetworkManager& gateway) {
  return gateway.user ? gateway.user->DungeonSlotInfo.ToJson() : CharacterSlotModel{}.ToJson();
}

// Reads one nested record of an answer. A missing key gives a default record instead of a fault,
// so an end without reward items still reports its gold and gems.
template <typename Record>
Record RecordOf(const ScriptResult& result, std::string_view key) {
  const auto text = result.Nested(key);
  return text ? FromJsonText<Record>(*text) : Record{};
}

// A cleared run's new records of each dungeon kind that the answer has, all read before any is kept.
void KeepClears(const ScriptResult& result,
                const std::vector<std::pair<std::string_view, DungeonClearInfoListModel*>>& kinds) {
  // Reading and storing are two passes, so a text that fails to parse leaves every target as it
  // was, even when an earlier one parsed well. A kind that the answer leaves out gets no entry
  // here and keeps its old records.
  std::vector<std::pair<DungeonClearInfoListModel*, DungeonClearInfoListModel>> read;
  for (const auto& [key, target] : kinds) {
    if (const auto text = result.Nested(key))
      read.emplace_back(target, FromJsonText<DungeonClearInfoListModel>(*text));
  }
  for (auto& [target, clears] : read) *target = std::move(clears);
}

}  // namespace

void DungeonRequests::GetDungeonHardDailyLimit(Reply<> onSuccess, Reply<> onFailure) {
  GetDailyLimit("dungeon_hard", "GetDungeonHardDailyLimit", "Hard", gateway_.dungeonHardDailyLimitAndUseList,
                std::move(onSuccess), std::move(onFailure));
}

void DungeonRequests::GetDungeonSpecialDailyLimit(Reply<> onSuccess, Reply<> onFailure) {
  GetDailyLimit("dungeon_special", "GetDungeonSpecialDailyLimit", "Special",
                gateway_.dungeonSpecialDailyLimitAndUseList, std::move(onSuccess), std::move(onFailure));
}

// Shared by the hard and special limits, which differ in the name sent, the log words and the list
// filled. `target` is held by reference until the answer arrives, so it must be a list that
// outlives the request, as the gateway's own members do.
void DungeonRequests::GetDailyLimit(const std::string& name, const std::string& method,
                                    const std::string& words, DailyLimitAndUseCountListModel& target,
                                    Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "dailyAllowedCountAndUsedCounts",
       .arguments = DumpJson(Json{{"name", name}}),
       .entryLine = std::string(kPrefix) + method,
       .resultLine = "Refresh Get Dungeon " + words + " Daily Limit: "},
      [&target, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // An answer without "result" keeps the limits already cached and still counts as a
        // success.
        if (const auto text = result.Nested("result"))
          target = FromJsonText<DailyLimitAndUseCountListModel>(*text);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void DungeonRequests::ReportDungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSkip,
                                         int playCount, Reply<> onSuccess, Reply<std::string> onFailure) {
  Json arguments = {{"currentCharacterSlotInfo", TeamText(gateway_)},
                    {"selectedDungeonIndex", dungeonIndex},
                    {"selectedFloorIndex", floorIndex},
                    {"isHard", isHard},
                    {"isSkip", isSkip},
                    {"playCount", playCount},
                    {"isNewWingPolicy", true}};
  // A fought run passes an empty quest id here, so only skipped runs add progress at the start.
  ReportStart("dungeonStart", "ReportDungeonStart", "Report Dungeon Start", DumpJson(arguments),
              isSkip ? SkipQuest(false, isHard, dungeonIndex) : "", playCount, std::move(onSuccess),
              std::move(onFailure));
}

void DungeonRequests::ReportDungeonSpecialStart(int dungeonIndex, int floorIndex, bool isSkip, int playCount,
                                                Reply<> onSuccess, Reply<std::string> onFailure) {
  Json arguments = {{"currentCharacterSlotInfo", TeamText(gateway_)},
                    {"selectedDungeonIndex", dungeonIndex},
                    {"selectedFloorIndex", floorIndex},
                    {"isSkip", isSkip},
                    {"playCount", playCount}};
  // Special dungeons have no hard variant, hence the fixed false; SkipQuest does not read it when
  // the first argument is true.
  ReportStart("dungeonSpecialStart", "ReportDungeonSpecialStart", "Report Dungeon Special Start",
              DumpJson(arguments), isSkip ? SkipQuest(true, false, dungeonIndex) : "", playCount,
              std::move(onSuccess), std::move(onFailure));
}

// The common path of both starts. `onFailure` goes to RunScript unwrapped, because a start passes
// the refusal's reason on to its caller, where the other requests drop it.
void DungeonRequests::ReportStart(const std::string& script, const std::string& method,
                                  const std::string& words, std::string arguments, std::string questId,
                                  int playCount, Reply<> onSuccess, Reply<std::string> onFailure) {
  // Cleared before the request goes out, so the list is empty even if the backend then refuses the
  // start.
  gateway_.recentMatchList.clear();
  RunScript(
      gateway_,
      {.script = script,
       .arguments = std::move(arguments),
       .label = words,
       .noResultLine = std::string(kPrefix) + method + " : No json result exists"},
      [this, questId = std::move(questId), playCount, onSuccess = std::move(onSuccess)](const ScriptResult&) {
        // The progress grows by the number of runs: skipping special dungeon 2 with a playCount of
        // 3 adds 3 to "quest_004". The start's own success follows at once and does not depend on
        // how that second request ends.
        if (!questId.empty()) AddQuestProgress(questId, playCount);
        onSuccess();
      },
      std::move(onFailure));
}

void DungeonRequests::ReportDungeonEnd(
    int dungeonIndex, int floorIndex, bool isHard, bool isClear, bool isUseBooster, int star,
    Reply<int, int, int, IngredientListModel, MemoryPieceListModel> onSuccess, Reply<> onFailure) {
  Json arguments = {{"clearedDungeonIndex", dungeonIndex},
                    {"clearedFloorIndex", floorIndex},
                    {"isHard", isHard},
                    {"isClear", isClear},
                    {"isUseBooster", isUseBooster},
                    {"star", star}};
  // Made from a copy of `onFailure` before the answer's handler takes the original by move. Both
  // are needed: this one serves a failed script, the other a failed reload afterwards. The same
  // order is kept in the other ends.
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "dungeonEnd",
       .arguments = DumpJson(arguments),
       .label = "Report Dungeon End",
       .noResultLine = "ServerNetworkManager.ReportDungeonEnd : No json result exists"},
      [this, isClear, onSuccess = std::move(onSuccess),
       onFailure = std::move(onFailure)](const ScriptResult& result) {
        // Ingredients and memory pieces are both read from "rewardItems", each model from the same
        // text.
        const auto ingredients = RecordOf<IngredientListModel>(result, "rewardItems");
        const auto memoryPieces = RecordOf<MemoryPieceListModel>(result, "rewardItems");
        const int gold = result.Int("rewardGold");
        const int gem = result.Int("rewardGem");
        const int exp = result.Int("rewardExp");
        // The records are written into the user, so there must be one; a lost run keeps none, even
        // if the answer carries some. This happens before the reload is asked for.
        if (isClear && gateway_.user) {
          KeepClears(result, {{"dungeonClearNormal", &gateway_.user->DungeonNormalClearInfo},
                              {"dungeonClearHard", &gateway_.user->DungeonHardClearInfo}});
        }
        // The rewards are captured by value, since the reload answers later, when this handler's
        // locals are gone. The order handed on is experience, gold, gems, not the order in which
        // they were read; all three are ints, so a swap would compile unnoticed.
        ReloadBoth([=] { onSuccess(exp, gold, gem, ingredients, memoryPieces); }, onFailure);
      },
      std::move(onError));
}

void DungeonRequests::ReportDungeonSpecialEnd(int dungeonIndex, int floorIndex, bool isClear, int star,
                                              Reply<int, int, int, int, int> onSuccess, Reply<> onFailure) {
  Json arguments = {{"clearedDungeonIndex", dungeonIndex},
                    {"clearedFloorIndex", floorIndex},
                    {"isClear", isClear},
                    {"star", star}};
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "dungeonSpecialEnd",
       .arguments = DumpJson(arguments),
       .label = "Report Dungeon Special End",
       .noResultLine = "ServerNetworkManager.ReportDungeonSpecialEnd : No json result exists"},
      [this, isClear, onSuccess = std::move(onSuccess),
       onFailure = std::move(onFailure)](const ScriptResult& result) {
        // A special end has no experience figure to report; its potions come as three counts of
        // their own. A lost run reads them too, as the answer alone decides what was paid.
        const int gold = result.Int("rewardGold");
        const int gem = result.Int("rewardGem");
        const int big = result.Int("rewardBigPotion");
        const int normal = result.Int("rewardNormalPotion");
        const int small = result.Int("rewardSmallPotion");
        if (isClear && gateway_.user)
          KeepClears(result, {{"dungeonClearSpecial", &gateway_.user->DungeonSpecialClearInfo}});
        ReloadBoth([=] { onSuccess(gold, gem, big, normal, small); }, onFailure);
      },
      std::move(onError));
}

// Unlike the fought ends, a skipped end sends neither a clear flag nor stars, and its handler
// leaves the user's clear records alone.
void DungeonRequests::ReportDungeonEndSkipped(int dungeonIndex, int floorIndex, int playCount, bool isHard,
                                              bool isUseBooster, SkipReply onSuccess, Reply<> onFailure) {
  Json arguments = {{"selectedDungeonIndex", dungeonIndex},
                    {"selectedFloorIndex", floorIndex},
                    {"playCount", playCount},
                    {"isHard", isHard},
                    {"isUseBooster", isUseBooster}};
  ReportSkipped("dungeonEndSkipped", "ReportDungeonEndSkipped", DumpJson(arguments), std::move(onSuccess),
                std::move(onFailure));
}

void DungeonRequests::ReportDungeonSpecialEndSkipped(int dungeonIndex, int floorIndex, int playCount,
                                                     SkipReply onSuccess, Reply<> onFailure) {
  Json arguments = {
      {"selectedDungeonIndex", dungeonIndex}, {"selectedFloorIndex", floorIndex}, {"playCount", playCount}};
  ReportSkipped("dungeonSpecialEndSkipped", "ReportDungeonSpecialEndSkipped", DumpJson(arguments),
                std::move(onSuccess), std::move(onFailure));
}

// Serves both kinds of skipped end. They share one label, so it is the method name in the
// no-result line that tells them apart in the log.
void DungeonRequests::ReportSkipped(const std::string& script, const std::string& method,
                                    std::string arguments, SkipReply onSuccess, Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = script,
       .arguments = std::move(arguments),
       .label = "Report Dungeon End Skipped",
       .noResultLine = std::string(kPrefix) + method + " : No json result exists"},
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        // These are totals over all the skipped runs, while the list below splits the rewards by
        // run. Six ints in a row go to SkipReply, so their order must stay that of its
        // declaration: experience, gold, gems, then big, normal and small potions.
        const int exp = result.Int("rewardTotalExp");
        const int gold = result.Int("rewardTotalGold");
        const int gem = result.Int("rewardTotalGem");
        const int big = result.Int("rewardBigPotion");
        const int normal = result.Int("rewardNormalPotion");
        const int small = result.Int("rewardSmallPotion");
        const auto runs = RecordOf<DungeonSkipRewardListModel>(result, "rewardItemsList");
        ReloadBoth([=] { onSuccess(exp, gold, gem, big, normal, small, runs); }, onFailure);
      },
      std::move(onError));
}

void DungeonRequests::ReloadBoth(std::function<void()> onSuccess, Reply<> onFailure) {
  // Both reloads are given the same join, so `onSuccess` waits for the second of them, whichever
  // that is. Calling `onSuccess` from one reload alone would let a screen read the other's stale
  // data.
  const std::function<void()> join = JoinOfTwo(std::move(onSuccess));
  gateway_.SignIn().GetPlayerInfo(join, onFailure);
  gateway_.Stock().GetInventory(false, join, std::move(onFailure));
}

// Sent by ReportStart after a skipped start. The answer's progress records are copied into the
// cached quests, matched by quest id.
void DungeonRequests::AddQuestProgress(const std::string& questId, int addedValue) {
  RunScript(
      gateway_,
      {.script = "updateDailyQuestProgress",
       .arguments = DumpJson(Json{{"questId", questId}, {"addedValue", addedValue}}),
       .entryLine = "ServerNetworkManager.UpdateDailyQuestProgress",
       .label = "Update Daily Quest Progress"},
      [this](const ScriptResult& result) {
        const auto text = result.Nested("dailyQuestProgressList");
        // A missing list is a fault here, unlike the optional records elsewhere, because the list
        // is all this answer is read for.
        if (!text) throw DataFault("\"dailyQuestProgressList\" is missing");
        for (const DailyQuestProgressModel& progress :
             FromJsonText<std::vector<DailyQuestProgressModel>>(*text)) {
          // A record whose quest is not in the cached list is passed over, and cached quests that
          // the answer does not name keep their progress.
          const auto quest =
              std::ranges::find(gateway_.dailyQuestList, progress.Id, &DailyQuestModel::QuestId);
          if (quest != gateway_.dailyQuestList.end()) quest->QuestProgressInfo = progress;
        }
      },
      nullptr);
}

void DungeonRequests::BuildHelperModels() {
  // The list is replaced as a whole, so running this again adds no duplicates. If a row is
  // missing, the exception comes before the assignment and the old list stays. The balance tables
  // must be filled first.
  gateway_.dungeonRewardList = BuildDungeonRewardCache(gateway_.Services().Balance());
}

}  // namespace lumenfort
