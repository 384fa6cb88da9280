/*
 * Implements the GuildMenu interface that the guild screens reach through their links, so that
 * they need not know the controller. Clock readings come from the Clock given at construction, log
 * events go to the given function, and the rest is looked up when it is called. Callbacks pass
 * through to the actions that do the work and may never run, for instance while no controller
 * exists.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screens/guild/guild_links.h"

namespace lumenfort {

// Just a reference to the clock is stored, so the full type is needed in the .cpp alone.
class Clock;

// The guild hall's menu in the running game: each action goes to the guild actions of the loaded menu
// scene's controller and does nothing while there is none; the text filter is the publisher's, and the
// clocks are the device's and the controller's.
class OutgameGuildMenu final : public GuildMenu {
 public:
  OutgameGuildMenu(const Clock& clock, std::function<void(std::string_view event)> logEvent)
      : clock_(clock), logEvent_(std::move(logEvent)) {}

  // UIPopupGuild compares this with the guild's stored leave time stamp, so both have to count in
  // the same unit from the same start.
  double Now() const override;
  int UtcOffsetSeconds() const override;
  // Reads 0 while there is no controller, so 0 can also mean that no time is known.
  int RealSecond() const override;
  int LastGuildMessageSecond() const override;
  void LogEvent(std::string_view event) override;
  void ShowToast(std::string_view text, bool isImportant) override;
  void ShowDialogue(std::string_view dialogueKey) override;
  void ShowGenericInfo(std::string_view text) override;
  void ShowMainMenu() override;
  void RefreshHome() override;
  void Alert(std::string_view text) override;
  void AskYesNo(std::string_view text, Action onYes) override;
  // Exactly one text per call; accepted takes no argument, while refused receives a string.
  void CheckMessageLegal(const std::string& text, Action accepted,
                         std::function<void(const std::string&)> refused) override;
  void ShowCharacterDeploy(const DeployTarget& target, Action onClose) override;
  void UpdateDailyQuestProgress(const std::string& questId, int count) override;

  void GetGuildRankingList(Action onSuccess) override;
  void GetGuildRecommendation(Action onSuccess) override;
  // onSuccess is told nothing about last week's reward, which the underlying request also reports.
  void GetGuildData(Action onSuccess) override;
  void RefreshGuildMessage(Action onSuccess) override;
  void RefreshGuildArena(Action onComplete) override;
  void InitForGuildArena(Action onSuccess) override;
  void RefreshGuildArenaOpponent() override;
  void GetGuildRaidData(Action onSuccess) override;
  void RequestRaidReward() override;
  void ShowAskBossUpgrade() override;

  void ShowCreateGuildPopup() override;
  void ShowHallOfFamePopup2() override;
  void ShowSearchGuildPopup() override;
  void ShowGuildDonatePopup() override;
  void ShowGuildDonatorPopup() override;
  void ShowGuildNoticeEditPopup(const std::string& currentNotice) override;
  void ShowGuildChatPopup() override;
  // Const and free of requests, so it can be polled.
  bool IsGuildChatOpen() const override;
  void RefreshGuildChat() override;
  void GetGuildApplicantList(Action onSuccess) override;

  void CreateGuild(const std::string& guildName, bool isPrivate) override;
  void DeleteGuild() override;
  void LeaveGuild() override;
  void JoinGuild(const std::string& guildId, bool isPrivate) override;
  void GetGuildWithId(const std::string& guildId) override;
  void KickGuildMember(const std::string& memberId) override;
  void GuildMasterTransfer(const std::string& memberId) override;
  void SendLikeGuildMember(const std::string& memberId, const std::string& memberNickName) override;
  void GuildDonate(int amount) override;
  void GuildPrviateSet(bool isPrivate) override;
  void UpdateGuildNotice(const std::string& text, Action onSuccess) override;
  void AccpectGuildApplicant(const std::string& applicantId) override;
  void RefuseGuildApplicant(const std::string& applicantId) override;
  void AddGuildMessage(const std::string& message, Action onSuccess) override;

 private:
  // Not owned: the clock must outlive this menu. The reference member also rules out assigning one
  // menu to another.
  const Clock& clock_;
  // May be empty, in which case events are silently discarded.
  std::function<void(std::string_view)> logEvent_;
};

}  // namespace lumenfort
