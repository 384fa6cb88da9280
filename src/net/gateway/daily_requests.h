#pragma once

#include <string>
#include <vector>

#include "net/gateway/reply.h"
#include "rules/models/daily_models.h"

namespace lumenfort {

class ServerNetworkManager;
class ScriptResult;

// The daily activities: the attendance calendar and its claim (followed by an inventory reload), the
// daily quests' progress, which replaces the progress records of the cached quests, and the rewards of
// one quest, of a mission after a rewarded ad, or of every finished quest, which are added to the cached
// inventory at once.
class DailyRequests {
 public:
  explicit DailyRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void GetDailyRewardInfo(Reply<> onSuccess, Reply<> onFailure);
  // Success with the feather-limit flag and the reward, once the inventory has been reloaded.
  void RequestDailyReward(bool isMemoryPieceFull, Reply<bool, DailyRewardModel> onSuccess, Reply<> onFailure);
  void GetDailyQuestProgress(Reply<> onSuccess, Reply<> onFailure);
  void RequestDailyQuestReward(const std::string& questId, Reply<DailyQuestRewardModel> onSuccess,
                               Reply<> onFailure);
  void MissionReward(const std::string& questId, Reply<DailyQuestRewardModel> onSuccess, Reply<> onFailure);
  void RequestDailyQuestRewardAll(Reply<std::vector<DailyQuestRewardModel>> onSuccess, Reply<> onFailure);
  // Either callback may be left empty.
  void UpdateDailyQuestProgress(const std::string& questId, int addedValue, Reply<> onSuccess = nullptr,
                                Reply<> onFailure = nullptr);

 private:
  void QuestReward(const std::string& script, const std::string& method, const std::string& questId,
                   Reply<DailyQuestRewardModel> onSuccess, Reply<> onFailure);
  // Makes each received record the progress of its quest; fails when the answer holds none.
  void AttachProgress(const ScriptResult& result, const Reply<>& onSuccess, const Reply<>& onFailure);
  // Adds a quest reward to the cached inventory, when it is of a kind the game adds up itself.
  void AddReward(const std::string& itemId, int count);

  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
