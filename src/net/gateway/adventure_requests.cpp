/*
 * Progression requests each run one backend script and write its answer into the gateway's cached
 * models before calling onSuccess. The helpers at the top build the script call and read the parts
 * that several answers share. Callbacks first read the values they need into locals and then
 * change the cache, so a read that throws leaves the models untouched. Rewards are added to the
 * cached inventory as amounts, so each answer must be applied exactly once, and the gateway's
 * inventory has to be set by the time a reward arrives.
 */
#include "net/gateway/adventure_requests.h"

#include <algorithm>

#include "base/json.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

// `method` goes into both log lines, so the entry line and the no-result line name the same
// request. Arguments of nullopt mean that the script is called without any.
ScriptCall Call(std::string script, std::optional<std::string> arguments, const std::string& method,
                std::string label) {
  return {.script = std::move(script),
          .arguments = std::move(arguments),
          .entryLine = "ServerNetworkManager." + method,
          .label = std::move(label),
          .noResultLine = "ServerNetworkManager." + method + ": No json result exists"};
}

std::optional<std::vector<std::string>> IdList(const ScriptResult& result, std::string_view key) {
  const auto text = result.Nested(key);
  // Nullopt means that the answer has no such list, and callers then keep what they have. An empty
  // list in the answer is a real value and replaces the cached one.
  if (!text) return std::nullopt;
  return FromJsonText<std::vector<std::string>>(*text);
}

// Writes the group's level keys that the answer holds into `group`.
void ReadLevel(const ScriptResult& result, AdventureGroupModel& group) {
  // The current value is the fallback for each key, so what `group` holds on entry decides what a
  // missing key means. With Level 3 and Exp 40 in `group`, an answer holding only level 4 gives
  // Level 4 and Exp 40.
  group.Level = result.Int("level", group.Level);
  group.Exp = result.Int("exp", group.Exp);
  group.NextExp = result.Int("nextExp", group.NextExp);
  group.IsMaxLevel = result.Flag("isMaxLevel", group.IsMaxLevel);
}

}  // namespace

void AdventureRequests::RefreshAdventureGroupData(Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("refreshAdventureGroupData", std::nullopt, "RefreshAdventureGroupData",
           "Refresh Adventure Group Data"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // A refresh starts from a new model, so keys that the answer lacks fall back to the
        // model's defaults and not to the cached values. The same holds for the list of mastered
        // heroes: without one in the answer, the cached list is dropped.
        AdventureGroupModel group;
        ReadLevel(result, group);
        if (auto mastered = IdList(result, "masterCharacterIdList"))
          group.MasterCharacterIdList = std::move(*mastered);
        gateway_.adventureGroup = std::move(group);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void AdventureRequests::RequestAdventureGroupLevelUp(Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("adventureGroupLevelUp", std::nullopt, "RequestAdventureGroupLevelUp",
           "Request Adventure Group Level Up"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // Unlike the refresh, this starts from a copy of the cache, because the answer is read for
        // the level keys alone. Starting from an empty model would lose MasterCharacterIdList. The
        // copy is stored back only once it has been read completely.
        AdventureGroupModel group = gateway_.adventureGroup;
        ReadLevel(result, group);
        gateway_.adventureGroup = std::move(group);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void AdventureRequests::RequestMasterCharacterReward(const std::string& characterId, Reply<> onSuccess,
                                                     Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("requestMasterCharacterReward", DumpJson(Json{{"characterId", characterId}}),
           "RequestMasterCharacterReward", "Request Master Character Reward"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        const int gems = result.Int("rewardGem", 0);
        auto mastered = IdList(result, "masterCharacterIdList");
        // The gems are an increase, whereas the id list is the complete new list and replaces the
        // old one.
        gateway_.inventory->Gem += gems;
        if (mastered) gateway_.adventureGroup.MasterCharacterIdList = std::move(*mastered);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void AdventureRequests::RequestTempleLevelUp(const std::string& templeId, Reply<int, bool, bool> onSuccess,
                                             Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("templeLevelUp", DumpJson(Json{{"templeId", templeId}}), "RequestTempleLevelUp",
           "Request Temple Level Up"),
      [this, templeId, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // The level stays optional so that an answer without it leaves the statue's level alone
        // instead of setting it to 0.
        const std::optional<int> level =
            result.Has("level") ? std::optional(result.Int("level")) : std::nullopt;
        const bool isLevelUp = result.Flag("isLevelUp");
        // A player without temple data has none of the title's either; the statue starts a list.
        if (!gateway_.templeData) gateway_.templeData = std::make_shared<TempleListModel>();
        std::vector<TempleModel>& statues = gateway_.templeData->TempleList;
        auto statue = std::ranges::find(statues, templeId, &TempleModel::TempleId);
        if (statue == statues.end()) {
          statues.push_back({.TempleId = templeId});
          // push_back may move the vector's storage, which makes the iterator from the search
          // invalid, so it is taken again from the new end.
          statue = statues.end() - 1;
        }
        if (level) statue->Level = *level;
        // TryCount counts prayers since the last rise. After two that failed, a third failure
        // makes it 3, and a prayer that raises the level sets it back to 0.
        statue->TryCount = isLevelUp ? 0 : statue->TryCount + 1;
        // The price is taken from the cached balance, not from the answer, and is charged whether
        // or not the level rose.
        gateway_.inventory->Gem -= gateway_.templeBalanceInfo.RequireGem;
        onSuccess(statue->Level, statue->IsMaxLevel(gateway_.templeBalanceInfo), isLevelUp);
      },
      DropReason(std::move(onFailure)));
}

void AdventureRequests::RequestGrowthSupportFristReward(const std::string& targetRewardId, Reply<> onSuccess,
                                                        Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("requestGrowthSupportFirst", DumpJson(Json{{"growthSupportRewardId", targetRewardId}}),
           "RequestGrowthSupportFristReward", "Request Growth Support Frist Reward"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        const int gems = result.Int("rewardGemAmount", 0);
        // The answer carries the whole updated list of received rewards, so it replaces the cached
        // one; appending would repeat the earlier ids.
        auto received = IdList(result, "updatedReceivedRewardList");
        gateway_.inventory->Gem += gems;
        if (received) gateway_.receivedGrowthSupportFristRewardList = std::move(*received);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void AdventureRequests::RequestGrowthSupportSecondReward(const std::string& targetRewardId, Reply<> onSuccess,
                                                         Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("requestGrowthSupportSecond", DumpJson(Json{{"growthSupportRewardId", targetRewardId}}),
           "RequestGrowthSupportSecondReward", "Request Growth Support Second Reward"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // The answer's names differ from the inventory's: the wing amount goes to Feather and the
        // summon stones go to GachaToken. A reward that the answer leaves out counts as 0, so a
        // package may hold just some of the four.
        const int potions = result.Int("rewardBigPotionAmount", 0);
        const int feathers = result.Int("rewardWingAmount", 0);
        const int gold = result.Int("rewardGoldAmount", 0);
        const int stones = result.Int("rewardSummonStoneAmount", 0);
        auto received = IdList(result, "updatedReceivedRewardList");
        InventoryModel& inventory = *gateway_.inventory;
        inventory.BigExpPotion += potions;
        inventory.Feather += feathers;
        inventory.Gold += gold;
        inventory.GachaToken += stones;
        if (received) gateway_.receivedGrowthSupportSecondRewardList = std::move(*received);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void AdventureRequests::RequestSupplyBox(bool isAds, bool isGold, bool isFeather, Reply<int> onSuccess,
                                         Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("requestSupplyBox", DumpJson(Json{{"isAds", isAds}, {"isGold", isGold}, {"isFeather", isFeather}}),
           "RequestSupplyBox", "Request Supply Box"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        const int gold = result.Int("rewardGoldAmount", 0);
        const int feathers = result.Int("rewardFeatherAmount", 0);
        // The time stamp is written only when the answer has one; a default of 0 would wipe the
        // time of the last box.
        const std::optional<int> stamp = result.Has("lastSupplyBoxTimeStamp")
                                             ? std::optional(result.Int("lastSupplyBoxTimeStamp"))
                                             : std::nullopt;
        gateway_.inventory->Gold += gold;
        gateway_.inventory->Feather += feathers;
        if (stamp) gateway_.lastSupplyBoxTimeStamp = *stamp;
        // The caller gets one number for both kinds: 500 gold and no feathers gives 500, and no
        // gold with 3 feathers gives 3. Which kind it was can't be told from the sum.
        onSuccess(gold + feathers);
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
