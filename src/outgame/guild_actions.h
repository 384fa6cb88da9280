#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/time/routine.h"
#include "outgame/views/guild_views.h"

namespace lumenfort {

class OutgameController;
struct SettingModel;

// Every guild action of the guild screens: founding, joining and leaving, the master's administration,
// likes, donations, the notice, the chat and the ranking; and the two guild battle modes, the guild
// battle against another member's stored team and the raid on the guild's shared boss, out to a battle
// and back. Each checks what the cache can tell before sending, sends one request behind the loading
// cover, and redraws the guild screens or shows one alert.
class GuildActions {
 public:
  using Action = std::function<void()>;
  using RewardAction = std::function<void(const GuildBattleReward&)>;

  explicit GuildActions(OutgameController& root);

  // The controller's views of the guild hall and its popups.
  GuildViews& views;

  void CreateGuild(const std::string& guildName, bool isPrivate);
  void DeleteGuild();
  void GuildMasterTransfer(const std::string& newGuildMasterId);
  void GuildPrviateSet(bool isPrivate);
  void AccpectGuildApplicant(const std::string& applicantId);
  void RefuseGuildApplicant(const std::string& applicantId);
  void GetGuildApplicantList(Action onSuccess);
  void KickGuildMember(const std::string& memberId);
  void JoinGuild(const std::string& guildId, bool isPrivate);
  void LeaveGuild();
  void GetGuildWithId(const std::string& guildId);
  void GetGuildData(RewardAction onSuccess);
  void SendLikeGuildMember(const std::string& memberId, const std::string& memberNickName);
  void GuildDonate(int donateAmount);
  void UpdateGuildNotice(const std::string& text, Action onSuccess);
  void GetGuildRecommendation(Action onSuccess);
  void RefreshGuildMessage(Action onSuccess);
  // The send stamp is set before the answer, so a failed send also starts the chat's wait.
  void AddGuildMessage(const std::string& message, Action onSuccess);
  void GetGuildRankingList(Action onSuccess);

  void ShowGuildPopupRanking();
  void ShowCreateGuildPopup();
  void ShowSearchGuildPopup();
  void ShowGuildNoticeEditPopup(const std::string& currentNotice);
  void ShowGuildDonatePopup();
  void ShowGuildDonatorPopup();
  void ShowGuildChatPopup();
  void ShowGuildRewardPopup(const GuildBattleReward& reward);

  void ShowGuildPopupBattle();
  // A failed opponent fetch only redraws the rows; `onFailure` is for the refresh itself.
  void InitForGuildArena(RewardAction onSuccess, Action onFailure);
  void RefreshGuildArena(Action onComplete = {});
  void RefreshGuildArenaOpponent();
  // An opponent that is no longer listed is refused before anything is sent.
  void GuildArenaStart(int opponentIndex);
  void OnGuildArenaStartFailure(const std::string& reason);
  void GuildArenaEnd(int damage);

  void ShowGuildPopupRaid();
  void GetGuildRaidData(Action onSuccess, Action onFailure = {});
  void ShowAskBossUpgrade();
  void RequestRaidReward();
  void GuildRaidStart();
  void OnGuildRaidFailure(const std::string& reason);
  void GuildRaidEnd(int damage);

 private:
  void OpenGuildPopup(int tabId);
  void FetchOpponents(Action onEmpty);
  void SendBossTierAnswer(bool isAgree);
  void OnStartRefused(const std::string& reason);
  void ReportEnd(bool isRaid, int damage);
  engine::Routine CompleteEnd(bool isRaid);

  OutgameController& root_;
};

// One chest pair of the raid rewards: gold and guild tokens.
struct RaidRewardPair {
  int gold = 0;
  int token = 0;
};

// The pair the raid reward popup shows: the quarter pair when it holds anything, else the half, else the
// full pair; none when all are empty.
std::optional<RaidRewardPair> ShownRaidReward(RaidRewardPair full, RaidRewardPair half,
                                              RaidRewardPair quarter);

// The boss trait's power in a raid battle: the base, raised by the increment once above tier 10 and
// twice above tier 15.
int BossTraitPower(int basePower, int bossTier, int traitIncrement);

// The master's question before the next boss, or none when the boss is at the highest tier. `first` and
// `second` are the sheet's patterns; the second line is added at tiers 10 and 15, where the next boss
// also gets a stronger trait and less time.
std::optional<std::string> BossUpgradeQuestion(int bossTier, const SettingModel& setting,
                                               const std::string& first, const std::string& second);

}  // namespace lumenfort
