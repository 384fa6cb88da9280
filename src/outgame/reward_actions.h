#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumenfort {

class OutgameController;

// The reward and progression screens of the menu: the mailbox, the daily reward, the daily quests and the
// missions after an ad, the adventure group and its master heroes, the temple's prayers, the two
// growth-support packages and the supply box. Each operation opens its popup, sometimes after loading
// what it shows, or sends one request behind the loading cover and answers with redrawn screens and one
// toast or alert. The gateway writes every change into the cache before it answers.
class RewardActions {
 public:
  using Action = std::function<void()>;
  // What a prayer hands back to the statue: its new level, whether that is the top, and whether it rose.
  using PrayResult = std::function<void(int level, bool isMaxLevel, bool isLevelUp)>;
  // Shows a rewarded ad under the event name and says whether it was watched to the end.
  using AdShow = std::function<void(const std::string& eventName, std::function<void(bool finished)>)>;

  explicit RewardActions(OutgameController& root) : root_(root) {}

  // The publisher's rewarded ads; without them every ad counts as not available.
  AdShow showAd;

  void ShowInboxPopup();
  void UpdateMailList(Action onSuccess, Action onFailure);
  void RequestAttachedItem(int mailId);
  void RequestAttachedItemAll();
  void RequestDeleteMail(int mailId);

  void ShowDailyRewardPopup();
  void RequestDailyReward(bool isMemoryPieceFull);

  void ShowDailyQuestPopup();
  // Closes the quests and opens the screen where the quest is played.
  void GuideDailyQuest(const std::string& questId);
  void RequestDailyQuestComplete(const std::string& questId);
  void VantoricMissionReward(const std::string& questId);
  void RequestDailyQuestCompleteAll();
  // Reports progress quietly: no cover and no message, whatever the answer.
  void UpdateDailyQuestProgress(const std::string& questId, int count);

  void ShowAdventureGroupPopup();
  void RefreshAdventureGroup(Action onSuccess);
  void RequestAdventureGroupLevelUp(Action onSuccess);
  void RequestMasterCharacterReward(const std::string& characterId);

  void ShowTemplePopup();
  void ShowPrayConfirmPopup(int originalProbability, int probability, const std::string& templeId,
                            PrayResult onSuccess);
  void RequestTempleLevelUp(const std::string& templeId, PrayResult onSuccess);

  void ShowGrowthSupportPopup();
  // Only packages 1 and 2 exist; any other number sends nothing.
  void RequestGrowthSupportPackageReward(int packageNumber, int targetLevel);

  void ShowSupplyBoxButtonClicked();
  void RequestSupplyBoxReward(bool isAds, bool isGold, bool isFeather);

 private:
  std::function<void()> ClaimFailed();
  void QuestRewarded(const std::string& itemId, int itemCount);
  void SendSupplyBox(bool isAds, bool isGold, bool isFeather);

  OutgameController& root_;
};

// The count a mail's success message names: boosters are counted in tens.
int MailCountShown(std::string_view itemId, int count);

// The text key of a quest reward's name in the success toast; empty for a reward without one.
std::string_view QuestRewardNameKey(std::string_view itemId);

// The id of a growth-support reward: the package number and the level it waits for,
// "growth_support_01_05" for package 1 at level 5.
std::string GrowthSupportRewardId(int packageNumber, int targetLevel);

}  // namespace lumenfort
