#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "outgame/views/team_views.h"
#include "rules/models/arena_models.h"
#include "rules/models/daily_models.h"
#include "rules/models/guild_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/temple_model.h"
#include "rules/models/user_model.h"

namespace lumenfort {

class BalanceTables;
class ServerNetworkManager;

// The part of the cached server state that the guild screens draw. A screen draws nothing from a cache
// without a guild or a user.
struct GuildCache {
  const GuildModel* guild = nullptr;
  const GuildConfigModel* config = nullptr;
  const SettingModel* setting = nullptr;
  const UserModel* user = nullptr;
  const InventoryModel* inventory = nullptr;
  const LeaderboardModel* leaderboard = nullptr;
  const BalanceTables* balance = nullptr;
  int adventureGroupLevel = 0;
  const TempleListModel* temples = nullptr;
  std::span<const int> templeBuffValues;
  const std::vector<DailyQuestModel>* dailyQuests = nullptr;
};

// The cache as the gateway holds it right now.
GuildCache GuildCacheOf(ServerNetworkManager& gateway);

// What the guild screens ask of the menu scene: the controller's guild actions and shell, the text filter
// and the clocks. Each operation keeps the controller's name.
class GuildMenu {
 public:
  using Action = std::function<void()>;
  virtual ~GuildMenu() = default;

  // Seconds since 1970 by the device clock; whole seconds of real time since start-up.
  virtual double Now() const = 0;
  virtual int UtcOffsetSeconds() const = 0;
  virtual int RealSecond() const = 0;
  // The real second at which the last chat message was sent, 0 before any.
  virtual int LastGuildMessageSecond() const = 0;
  virtual void LogEvent(std::string_view event) = 0;
  virtual void ShowToast(std::string_view text, bool isImportant) = 0;
  virtual void ShowDialogue(std::string_view dialogueKey) = 0;
  virtual void ShowGenericInfo(std::string_view text) = 0;
  virtual void ShowMainMenu() = 0;
  virtual void RefreshHome() = 0;
  virtual void Alert(std::string_view text) = 0;
  virtual void AskYesNo(std::string_view text, Action onYes) = 0;
  // Answers in a later frame: `accepted`, or `refused` with the filter's own message.
  virtual void CheckMessageLegal(const std::string& text, Action accepted,
                                 std::function<void(const std::string&)> refused) = 0;
  virtual void ShowCharacterDeploy(const DeployTarget& target, Action onClose) = 0;
  virtual void UpdateDailyQuestProgress(const std::string& questId, int count) = 0;

  virtual void GetGuildRankingList(Action onSuccess) = 0;
  virtual void GetGuildRecommendation(Action onSuccess) = 0;
  virtual void GetGuildData(Action onSuccess) = 0;
  virtual void RefreshGuildMessage(Action onSuccess) = 0;
  virtual void RefreshGuildArena(Action onComplete) = 0;
  virtual void InitForGuildArena(Action onSuccess) = 0;
  virtual void RefreshGuildArenaOpponent() = 0;
  virtual void GetGuildRaidData(Action onSuccess) = 0;
  virtual void RequestRaidReward() = 0;
  virtual void ShowAskBossUpgrade() = 0;

  virtual void ShowCreateGuildPopup() = 0;
  virtual void ShowHallOfFamePopup2() = 0;
  virtual void ShowSearchGuildPopup() = 0;
  virtual void ShowGuildDonatePopup() = 0;
  virtual void ShowGuildDonatorPopup() = 0;
  virtual void ShowGuildNoticeEditPopup(const std::string& currentNotice) = 0;
  virtual void ShowGuildChatPopup() = 0;
  // Whether the chat popup is shown, and its redraw.
  virtual bool IsGuildChatOpen() const = 0;
  virtual void RefreshGuildChat() = 0;
  virtual void GetGuildApplicantList(Action onSuccess) = 0;

  virtual void CreateGuild(const std::string& guildName, bool isPrivate) = 0;
  virtual void DeleteGuild() = 0;
  virtual void LeaveGuild() = 0;
  virtual void JoinGuild(const std::string& guildId, bool isPrivate) = 0;
  virtual void GetGuildWithId(const std::string& guildId) = 0;
  virtual void KickGuildMember(const std::string& memberId) = 0;
  virtual void GuildMasterTransfer(const std::string& memberId) = 0;
  virtual void SendLikeGuildMember(const std::string& memberId, const std::string& memberNickName) = 0;
  virtual void GuildDonate(int amount) = 0;
  virtual void GuildPrviateSet(bool isPrivate) = 0;
  virtual void UpdateGuildNotice(const std::string& text, Action onSuccess) = 0;
  virtual void AccpectGuildApplicant(const std::string& applicantId) = 0;
  virtual void RefuseGuildApplicant(const std::string& applicantId) = 0;
  virtual void AddGuildMessage(const std::string& message, Action onSuccess) = 0;
};

// A menu whose every action does nothing and whose loads succeed at once, for pictures of the screens and
// for tests, which override the few actions they watch.
class QuietGuildMenu : public GuildMenu {
 public:
  double Now() const override { return 0; }
  int UtcOffsetSeconds() const override { return 0; }
  int RealSecond() const override { return 0; }
  int LastGuildMessageSecond() const override { return 0; }
  void LogEvent(std::string_view) override {}
  void ShowToast(std::string_view, bool) override {}
  void ShowDialogue(std::string_view) override {}
  void ShowGenericInfo(std::string_view) override {}
  void ShowMainMenu() override {}
  void RefreshHome() override {}
  void Alert(std::string_view) override {}
  void AskYesNo(std::string_view, Action) override {}
  void CheckMessageLegal(const std::string&, Action accepted,
                         std::function<void(const std::string&)>) override {
    accepted();
  }
  void ShowCharacterDeploy(const DeployTarget&, Action) override {}
  void UpdateDailyQuestProgress(const std::string&, int) override {}
  void GetGuildRankingList(Action onSuccess) override { onSuccess(); }
  void GetGuildRecommendation(Action onSuccess) override { onSuccess(); }
  void GetGuildData(Action onSuccess) override { onSuccess(); }
  void RefreshGuildMessage(Action onSuccess) override { onSuccess(); }
  void RefreshGuildArena(Action onComplete) override { onComplete(); }
  void InitForGuildArena(Action onSuccess) override { onSuccess(); }
  void RefreshGuildArenaOpponent() override {}
  void GetGuildRaidData(Action onSuccess) override { onSuccess(); }
  void RequestRaidReward() override {}
  void ShowAskBossUpgrade() override {}
  void ShowCreateGuildPopup() override {}
  void ShowHallOfFamePopup2() override {}
  void ShowSearchGuildPopup() override {}
  void ShowGuildDonatePopup() override {}
  void ShowGuildDonatorPopup() override {}
  void ShowGuildNoticeEditPopup(const std::string&) override {}
  void ShowGuildChatPopup() override {}
  bool IsGuildChatOpen() const override { return false; }
  void RefreshGuildChat() override {}
  void GetGuildApplicantList(Action onSuccess) override { onSuccess(); }
  void CreateGuild(const std::string&, bool) override {}
  void DeleteGuild() override {}
  void LeaveGuild() override {}
  void JoinGuild(const std::string&, bool) override {}
  void GetGuildWithId(const std::string&) override {}
  void KickGuildMember(const std::string&) override {}
  void GuildMasterTransfer(const std::string&) override {}
  void SendLikeGuildMember(const std::string&, const std::string&) override {}
  void GuildDonate(int) override {}
  void GuildPrviateSet(bool) override {}
  void UpdateGuildNotice(const std::string&, Action) override {}
  void AccpectGuildApplicant(const std::string&) override {}
  void RefuseGuildApplicant(const std::string&) override {}
  void AddGuildMessage(const std::string&, Action) override {}
};

// How a guild screen reaches the menu and the cache.
struct GuildLinks {
  GuildMenu* menu = nullptr;
  std::function<GuildCache()> cache;
};

}  // namespace lumenfort
