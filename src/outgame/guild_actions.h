#pragma once

#include <functional>
#include <string>

#include "outgame/views/guild_views.h"

namespace lumenfort {

class OutgameController;

// The guild's own life on the guild screens: founding, joining and leaving, the master's administration,
// likes, donations, the notice, the chat and the ranking, and the guild hall's popups. The two guild
// battle modes are GuildBattleActions. Each checks what the cache can tell before sending, sends one
// request behind the loading cover, and redraws the guild screens or shows one alert.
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
  // Opens the guild hall on one of its tabs over the home screen, whose menu it hides.
  void OpenGuildPopup(int tabId);

 private:
  OutgameController& root_;
};

}  // namespace lumenfort
