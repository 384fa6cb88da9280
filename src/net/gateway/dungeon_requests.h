#pragma once

#include <functional>
#include <string>

#include "net/gateway/reply.h"
#include "rules/models/daily_models.h"
#include "rules/models/dungeon_models.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort {

class ServerNetworkManager;

// The dungeon campaign as the gateway tells the backend about it: the day's allowed entries of hard and
// special dungeons, the start of a run (fought or skipped), and its end, which the backend pays. Battles
// run on the device; the backend checks and grants.
//
// A start forgets the opponents lately offered elsewhere, and a skipped start counts towards the day's
// quests. An end reads its rewards, keeps the new clear records of a cleared run, and answers once the
// player's data and the inventory have both been read again.
class DungeonRequests {
 public:
  explicit DungeonRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void GetDungeonHardDailyLimit(Reply<> onSuccess, Reply<> onFailure);
  void GetDungeonSpecialDailyLimit(Reply<> onSuccess, Reply<> onFailure);

  // A refusal names its reason, or "unknown".
  void ReportDungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSkip, int playCount,
                          Reply<> onSuccess, Reply<std::string> onFailure);
  // Success: experience, gold, gems, ingredients and memory pieces won.
  void ReportDungeonEnd(int dungeonIndex, int floorIndex, bool isHard, bool isClear, bool isUseBooster,
                        int star, Reply<int, int, int, IngredientListModel, MemoryPieceListModel> onSuccess,
                        Reply<> onFailure);
  // Success: total experience, gold and gems, big, normal and small potions, and each run's rewards.
  using SkipReply = Reply<int, int, int, int, int, int, DungeonSkipRewardListModel>;
  void ReportDungeonEndSkipped(int dungeonIndex, int floorIndex, int playCount, bool isHard,
                               bool isUseBooster, SkipReply onSuccess, Reply<> onFailure);

  void ReportDungeonSpecialStart(int dungeonIndex, int floorIndex, bool isSkip, int playCount,
                                 Reply<> onSuccess, Reply<std::string> onFailure);
  // Success: gold, gems, and big, normal and small potions won.
  void ReportDungeonSpecialEnd(int dungeonIndex, int floorIndex, bool isClear, int star,
                               Reply<int, int, int, int, int> onSuccess, Reply<> onFailure);
  void ReportDungeonSpecialEndSkipped(int dungeonIndex, int floorIndex, int playCount, SkipReply onSuccess,
                                      Reply<> onFailure);

  // Fills the reward cache from the balance tables; the login runs it. Throws BalanceError on a missing row.
  void BuildHelperModels();

 private:
  void GetDailyLimit(const std::string& name, const std::string& method, const std::string& words,
                     DailyLimitAndUseCountListModel& target, Reply<> onSuccess, Reply<> onFailure);
  void ReportStart(const std::string& script, const std::string& method, const std::string& words,
                   std::string arguments, std::string questId, int playCount, Reply<> onSuccess,
                   Reply<std::string> onFailure);
  void ReportSkipped(const std::string& script, const std::string& method, std::string arguments,
                     SkipReply onSuccess, Reply<> onFailure);
  // Reads the player's data and the inventory again, both at once; `onSuccess` runs when both have ended.
  void ReloadBoth(std::function<void()> onSuccess, Reply<> onFailure);
  // Adds to a daily quest's progress; nobody waits for the answer.
  void AddQuestProgress(const std::string& questId, int addedValue);

  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
