#include "outgame/guild_actions.h"

#include <utility>

#include "base/format.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "net/gateway/guild_battle_requests.h"
#include "net/gateway/guild_raid_requests.h"
#include "net/gateway/guild_requests.h"
#include "net/gateway/ranking_requests.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/battle_trip.h"
#include "outgame/dungeon_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/second_ticker.h"

namespace lumenfort {

namespace {

constexpr std::string_view kDailyLimitReason = "exceeded_daily_limit";
constexpr std::string_view kDailyLimitKey = "message_dungeon_start_fail_exceeded_daily_limit";
constexpr std::string_view kStartFailedPrefix = "message_arena_start_fail_";
constexpr std::string_view kJoinFailedPrefix = "message_guild_apply_failed_";
constexpr std::string_view kUnknownReason = "unknown";
constexpr float kEndReportHoldSeconds = 1.0f;
// The boss tiers after which the next boss also gets a stronger trait and less time.
constexpr int kFirstHarderTier = 10;
constexpr int kSecondHarderTier = 15;

void Close(const engine::Handle<UIPopup>& popup) {
  Redraw(popup, [](UIPopup& shown) {
    if (shown.IsOpen()) shown.Close();
  });
}

void Open(const engine::Handle<UIPopup>& popup) {
  Redraw(popup, [](UIPopup& shown) { shown.Open(); });
}

GuildBattleReward RewardOf(int position, int score, int token, int gem) {
  return {.position = position, .score = score, .token = token, .gem = gem};
}

std::string UiText(std::string_view key) {
  return ShellText(LanguageDataType::UI, key);
}

}  // namespace

std::optional<RaidRewardPair> ShownRaidReward(RaidRewardPair full, RaidRewardPair half,
                                              RaidRewardPair quarter) {
  for (const RaidRewardPair& pair : {quarter, half, full})
    if (pair.gold > 0 || pair.token > 0) return pair;
  return std::nullopt;
}

int BossTraitPower(int basePower, int bossTier, int traitIncrement) {
  if (bossTier > kSecondHarderTier) return basePower + 2 * traitIncrement;
  if (bossTier > kFirstHarderTier) return basePower + traitIncrement;
  return basePower;
}

std::optional<std::string> BossUpgradeQuestion(int bossTier, const SettingModel& setting,
                                               const std::string& first, const std::string& second) {
  if (bossTier >= setting.GuildRaidBossMaxTier) return std::nullopt;
  // The current tier, not the next, multiplies the increments.
  std::string text = Format(first, bossTier + 1, bossTier * setting.GuildRaidBossHpIncrement,
                            bossTier * setting.GuildRaidRewardTokenIncrement,
                            bossTier * setting.GuildRaidRewardGoldIncrement);
  if (bossTier == kFirstHarderTier || bossTier == kSecondHarderTier)
    text = Format("{0}\n{1}", text,
                  Format(second, setting.GuildRaidTimeDecrement, setting.GuildRaidTraitIncrement));
  return text;
}

GuildActions::GuildActions(OutgameController& root) : views(root.views.guildPopups), root_(root) {
  root_.Trip().SetEndAction(
      BattleMode::kGuildArena,
      [this](const BattleModel&, const BattleResultModel& result) { GuildArenaEnd(result.propDamage); });
  root_.Trip().SetEndAction(
      BattleMode::kGuildRaid,
      [this](const BattleModel&, const BattleResultModel& result) { GuildRaidEnd(result.propDamage); });
}

void GuildActions::OpenGuildPopup(int tabId) {
  Redraw(views.guild, [tabId](GuildPopupView& guild) { guild.OpenWithValues(tabId); });
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(false); });
}

// ---- membership and administration

void GuildActions::CreateGuild(const std::string& guildName, bool isPrivate) {
  const ServerNetworkManager& gateway = root_.Gateway();
  const int price = gateway.guildConfig ? gateway.guildConfig->CreateGuildPrice : 0;
  root_.Shell().Request(
      [this, guildName, isPrivate](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildCreate(guildName, isPrivate, std::move(ok), std::move(failed));
      },
      [this] {
        Close(views.create);
        Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
        // The new guild's level, donations and members come with the tab's own load.
        Redraw(views.guild,
               [](GuildPopupView& guild) { guild.OnTabButtonClicked(GuildPopupView::kMyGuildTab); });
      },
      [this] {
        Close(views.create);
        root_.Shell().Alert("message_guild_create_failed");
      },
      Cost{.owned = gateway.inventory->Gem, .price = price, .shortKey = "message_not_enough_gem"});
}

void GuildActions::DeleteGuild() {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildDelete(std::move(ok), std::move(failed));
      },
      [this] {
        Redraw(views.guild,
               [](GuildPopupView& guild) { guild.OnTabButtonClicked(GuildPopupView::kMyGuildTab); });
      },
      "message_guild_delete_failed");
}

void GuildActions::GuildMasterTransfer(const std::string& newGuildMasterId) {
  root_.Shell().Request(
      [this, newGuildMasterId](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildMasterTransfer(newGuildMasterId, std::move(ok), std::move(failed));
      },
      [this] {
        Redraw(views.guild,
               [](GuildPopupView& guild) { guild.OnTabButtonClicked(GuildPopupView::kMyGuildTab); });
      },
      "message_guild_give_master_failed");
}

void GuildActions::GuildPrviateSet(bool isPrivate) {
  const ServerNetworkManager& gateway = root_.Gateway();
  if (!gateway.guild || gateway.guild->IsPrivate == isPrivate) return;
  root_.Shell().Request(
      [this, isPrivate](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildPrviateSet(isPrivate, std::move(ok), std::move(failed));
      },
      [] {});
}

void GuildActions::AccpectGuildApplicant(const std::string& applicantId) {
  root_.Shell().Request(
      [this, applicantId](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildApplicantAccept(applicantId, std::move(ok), std::move(failed));
      },
      [this] {
        Redraw(views.applicants, [](UIPopup& list) { list.Refresh(); });
        Redraw(views.guild, [](GuildPopupView& guild) { guild.RefreshMyGuildInfo(); });
      },
      "message_get_guild_applicant_list_failed");
}

void GuildActions::RefuseGuildApplicant(const std::string& applicantId) {
  root_.Shell().Request(
      [this, applicantId](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildApplicantRefuse(applicantId, std::move(ok), std::move(failed));
      },
      [this] { Redraw(views.applicants, [](UIPopup& list) { list.Refresh(); }); },
      "message_get_guild_applicant_list_failed");
}

void GuildActions::GetGuildApplicantList(Action onSuccess) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().Guilds().GetGuildApplicantList(std::move(ok), std::move(failed));
      },
      [this, onSuccess = std::move(onSuccess)] {
        Open(views.applicants);
        if (onSuccess) onSuccess();
      },
      "message_get_guild_applicant_list_failed");
}

void GuildActions::KickGuildMember(const std::string& memberId) {
  root_.Shell().Request(
      [this, memberId](auto ok, auto failed) {
        root_.Gateway().Guilds().KickGuildMember(memberId, std::move(ok), std::move(failed));
      },
      [this] {
        Redraw(views.guild,
               [](GuildPopupView& guild) { guild.OnTabButtonClicked(GuildPopupView::kMyGuildTab); });
      },
      "message_guild_kick_failed");
}

void GuildActions::JoinGuild(const std::string& guildId, bool isPrivate) {
  const auto refused = [this](const std::string& reason) {
    root_.Shell().Alert(std::string(kJoinFailedPrefix) +
                        (reason.empty() ? std::string(kUnknownReason) : reason));
  };
  if (isPrivate) {
    // An application: the player stays without a guild until the master accepts.
    root_.Shell().Request(
        [this, guildId](auto ok, auto failed) {
          root_.Gateway().Guilds().PrivateGuildJoin(guildId, std::move(ok), std::move(failed));
        },
        [this] { Redraw(views.guild, [](GuildPopupView& guild) { guild.RefreshRecommendGuild(); }); },
        refused);
    return;
  }
  root_.Shell().Request(
      [this, guildId](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildJoin(guildId, std::move(ok), std::move(failed));
      },
      [this] { Redraw(views.guild, [](GuildPopupView& guild) { guild.RefreshMyGuildInfo(); }); }, refused);
}

void GuildActions::LeaveGuild() {
  const ServerNetworkManager& gateway = root_.Gateway();
  if (gateway.guild && gateway.user && gateway.user->BackendId == gateway.guild->GuildMasterId) {
    root_.Shell().Alert("message_guild_quit_failed_master");
    return;
  }
  root_.Shell().Request(
      [this](auto ok, auto failed) { root_.Gateway().Guilds().LeaveGuild(std::move(ok), std::move(failed)); },
      [this] {
        Redraw(views.guild,
               [](GuildPopupView& guild) { guild.OnTabButtonClicked(GuildPopupView::kRankingTab); });
      },
      "message_guild_leave_failed");
}

void GuildActions::GetGuildWithId(const std::string& guildId) {
  root_.Shell().Request(
      [this, guildId](auto ok, auto failed) {
        root_.Gateway().Guilds().GetGuildWithId(guildId, std::move(ok), std::move(failed));
      },
      [this] {
        Close(views.search);
        Redraw(views.guild, [](GuildPopupView& guild) { guild.RefreshRecommendGuild(); });
      },
      [this] {
        Close(views.search);
        root_.Shell().Alert("message_guild_not_found");
      });
}

void GuildActions::GetGuildData(RewardAction onSuccess) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().Guilds().GetGuildData(std::move(ok), std::move(failed));
      },
      [this, onSuccess = std::move(onSuccess)](int position, int score, int token, int gem) {
        const GuildBattleReward reward = RewardOf(position, score, token, gem);
        if (onSuccess) onSuccess(reward);
        if (!reward.IsEmpty()) ShowGuildRewardPopup(reward);
      },
      "message_get_guild_data_failed");
}

void GuildActions::SendLikeGuildMember(const std::string& memberId, const std::string& memberNickName) {
  root_.Shell().Request(
      [this, memberId](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildSendLikeToMember(memberId, std::move(ok), std::move(failed));
      },
      [this, memberNickName] {
        Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
        Redraw(views.guild,
               [](GuildPopupView& guild) { guild.OnTabButtonClicked(GuildPopupView::kMyGuildTab); });
        root_.ShowToast(Format(UiText("message_send_like"), memberNickName), true);
      },
      "message_send_like_failed");
}

void GuildActions::GuildDonate(int donateAmount) {
  root_.Shell().Request(
      [this, donateAmount](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildDonate(donateAmount, std::move(ok), std::move(failed));
      },
      [this] {
        Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
        Redraw(views.guild, [](GuildPopupView& guild) { guild.RefreshMyGuildInfo(); });
        Close(views.donate);
      },
      "message_donate_failed", Cost{.owned = root_.Gateway().inventory->Gold, .price = donateAmount});
}

void GuildActions::UpdateGuildNotice(const std::string& text, Action onSuccess) {
  root_.Shell().Request(
      [this, text](auto ok, auto failed) {
        root_.Gateway().Guilds().UpdateGuildNotice(text, std::move(ok), std::move(failed));
      },
      [this, onSuccess = std::move(onSuccess)] {
        Redraw(views.guild, [](GuildPopupView& guild) { guild.RefreshMyGuildInfo(); });
        if (onSuccess) onSuccess();
      },
      "message_update_guild_notice_failed");
}

void GuildActions::GetGuildRecommendation(Action onSuccess) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().Guilds().GetGuildRecommendation(std::move(ok), std::move(failed));
      },
      [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
      },
      "message_get_guild_recommendation_failed");
}

void GuildActions::RefreshGuildMessage(Action onSuccess) {
  root_.Gateway().Guilds().RefreshGuildMessage(root_.Shell().Alive([onSuccess = std::move(onSuccess)](auto&) {
    if (onSuccess) onSuccess();
  }),
                                               [] {});
}

void GuildActions::AddGuildMessage(const std::string& message, Action onSuccess) {
  SecondTicker& ticker = root_.Ticker();
  ticker.TimeSendGuildMessageForOtherReasons = ticker.CurrentSecond();
  root_.Gateway().Guilds().AddGuildMessage(
      message, root_.Shell().Alive([onSuccess = std::move(onSuccess)](auto&) {
        if (onSuccess) onSuccess();
      }),
      root_.Shell().Alive([](OutgameController& root) { root.Shell().Alert(OutgameShell::kFailureKey); }));
}

void GuildActions::GetGuildRankingList(Action onSuccess) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().Rankings().GetGuildArenaRankingLeaderboardList(std::move(ok), std::move(failed));
      },
      [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
      },
      [this] {
        root_.Gateway().leaderboard.GuildArenaRankingList.clear();
        root_.Shell().Alert("message_get_guild_ranking_failed");
      });
}

void GuildActions::ShowGuildPopupRanking() {
  GetGuildRankingList([this] { OpenGuildPopup(GuildPopupView::kRankingTab); });
}

void GuildActions::ShowCreateGuildPopup() {
  Open(views.create);
}
void GuildActions::ShowSearchGuildPopup() {
  Open(views.search);
}
void GuildActions::ShowGuildDonatePopup() {
  Open(views.donate);
}
void GuildActions::ShowGuildDonatorPopup() {
  Open(views.donator);
}
void GuildActions::ShowGuildChatPopup() {
  Open(views.chat);
}

void GuildActions::ShowGuildNoticeEditPopup(const std::string& currentNotice) {
  Redraw(views.noticeEdit, [&](GuildNoticeEditView& edit) { edit.OpenWithValues(currentNotice); });
}

void GuildActions::ShowGuildRewardPopup(const GuildBattleReward& reward) {
  Redraw(views.reward, [&](GuildRewardView& popup) { popup.OpenWithValues(reward); });
}

// ---- guild battle

void GuildActions::ShowGuildPopupBattle() {
  InitForGuildArena([this](const GuildBattleReward&) { OpenGuildPopup(GuildPopupView::kBattleTab); },
                    [this] { OpenGuildPopup(GuildPopupView::kRankingTab); });
}

void GuildActions::InitForGuildArena(RewardAction onSuccess, Action onFailure) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().GuildBattles().RefreshGuildArena(std::move(ok), std::move(failed));
      },
      [this, onSuccess = std::move(onSuccess)](int position, int score, int token, int gem) {
        const bool noOpponents = root_.Gateway().guild->ArenaOpponentList.empty();
        const GuildBattleReward reward = RewardOf(position, score, token, gem);
        if (onSuccess) onSuccess(reward);
        if (noOpponents) FetchOpponents({});
        if (!reward.IsEmpty()) ShowGuildRewardPopup(reward);
      },
      [onFailure = std::move(onFailure)] {
        if (onFailure) onFailure();
      });
}

void GuildActions::FetchOpponents(Action onEnd) {
  const auto redraw = [](OutgameController& root) {
    Redraw(root.Guild().views.guild, [](GuildPopupView& guild) {
      if (guild.GetNode().ActiveInHierarchy() && guild.IsOpen()) guild.RefreshOpponentList();
    });
  };
  auto offered = root_.Shell().Alive([redraw, onEnd](OutgameController& root, int index) {
    redraw(root);
    if (index == 0 && onEnd) onEnd();
  });
  // Rows of the old opponents must not stay tappable once the list is gone.
  auto failed = root_.Shell().Alive([redraw, onEnd = std::move(onEnd)](OutgameController& root) {
    root.Gateway().guild->ArenaOpponentList.clear();
    redraw(root);
    if (onEnd) onEnd();
  });
  root_.Gateway().GuildBattles().GetGuildArenaOpponentList(std::move(offered), std::move(failed));
}

void GuildActions::RefreshGuildArena(Action onComplete) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().GuildBattles().RefreshGuildArena(std::move(ok), std::move(failed));
      },
      [this, onComplete = std::move(onComplete)](int position, int score, int token, int gem) {
        Redraw(views.guild, [](GuildPopupView& guild) { guild.RefreshGuildBattle(); });
        const GuildBattleReward reward = RewardOf(position, score, token, gem);
        if (!reward.IsEmpty()) ShowGuildRewardPopup(reward);
        if (onComplete) onComplete();
      },
      [] {});
}

void GuildActions::RefreshGuildArenaOpponent() {
  root_.Shell().ShowLoading();
  FetchOpponents([this] { root_.Shell().HideLoading(); });
}

void GuildActions::GuildArenaStart(int opponentIndex) {
  const auto listed = [this, opponentIndex] {
    const auto& opponents = root_.Gateway().guild->ArenaOpponentList;
    return opponentIndex >= 0 && opponentIndex < std::ssize(opponents);
  };
  // The rows may have outlived their opponents; a start against nobody must not be reported.
  if (!root_.Gateway().guild || !listed()) {
    root_.Shell().Alert(OutgameShell::kFailureKey);
    return;
  }
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().GuildBattles().ReportGuildArenaStart(std::move(ok), std::move(failed));
      },
      [this, opponentIndex, listed] {
        ServerNetworkManager& gateway = root_.Gateway();
        InterSceneManager* handOver = InterSceneManager::Instance();
        if (!handOver || !listed()) return root_.Shell().Alert(OutgameShell::kFailureKey);
        const LeaderboardParticipantModel opponent =
            gateway.guild->ArenaOpponentList[static_cast<std::size_t>(opponentIndex)];
        handOver->BuildGuildArenaBattle(gateway.user->ArenaGuildSlotInfo.ToCharacterInstanceModelList(
                                            *gateway.inventory, gateway.Services().Balance()),
                                        opponent.CharacterInstanceList, opponent.GuildLevel,
                                        opponent.AdventureGroupLevel, opponent.TempleData);
        gateway.guild->ArenaOpponentList.clear();
        root_.Trip().LeaveForBattle();
      },
      [this](const std::string& reason) { OnGuildArenaStartFailure(reason); });
}

void GuildActions::OnStartRefused(const std::string& reason) {
  if (reason == kDailyLimitReason)
    root_.Shell().Alert(kDailyLimitKey);
  else  // the cache holds the team picked for the fight, which the backend never took
    root_.Shell().ReadBackThen(
        [this, reason] { root_.Shell().Alert(std::string(kStartFailedPrefix) + reason); });
}

void GuildActions::OnGuildArenaStartFailure(const std::string& reason) {
  OnStartRefused(reason);
}

void GuildActions::GuildArenaEnd(int damage) {
  ReportEnd(false, damage);
}

// ---- guild raid

void GuildActions::ShowGuildPopupRaid() {
  GetGuildRaidData([this] { OpenGuildPopup(GuildPopupView::kRaidTab); },
                   [this] { OpenGuildPopup(GuildPopupView::kRankingTab); });
}

void GuildActions::GetGuildRaidData(Action onSuccess, Action onFailure) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().GuildRaid().GetGuildRaidData(std::move(ok), std::move(failed));
      },
      [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
      },
      [this, onFailure = std::move(onFailure)] {
        root_.Shell().Alert("message_get_guild_raid_data_failed");
        if (onFailure) onFailure();
      });
}

void GuildActions::ShowAskBossUpgrade() {
  const ServerNetworkManager& gateway = root_.Gateway();
  if (!gateway.guild || !gateway.setting) return;
  const std::optional<std::string> question =
      BossUpgradeQuestion(gateway.guild->GuildRaidData.BossTier, *gateway.setting,
                          UiText("message_ask_boss_upgrade"), UiText("message_ask_boss_upgrade_2"));
  if (!question) {
    root_.Shell().Alert("message_boss_tier_max", [this] { SendBossTierAnswer(false); });
    return;
  }
  if (const UIManager* ui = UIManager::Instance())
    ui->ShowAlert(
        *question, [this] { SendBossTierAnswer(true); }, [this] { SendBossTierAnswer(false); });
}

void GuildActions::SendBossTierAnswer(bool isAgree) {
  root_.Shell().Request(
      [this, isAgree](auto ok, auto failed) {
        root_.Gateway().GuildRaid().UpgradeNextBossTier(isAgree, std::move(ok), std::move(failed));
      },
      [] {});
}

void GuildActions::RequestRaidReward() {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().GuildRaid().GuildRaidReceiveReward(std::move(ok), std::move(failed));
      },
      [this](int gold, int token, int halfGold, int halfToken, int quarterGold, int quarterToken) {
        Redraw(views.guild, [](GuildPopupView& guild) { guild.RefreshGuildRaid(); });
        const std::optional<RaidRewardPair> shown =
            ShownRaidReward({gold, token}, {halfGold, halfToken}, {quarterGold, quarterToken});
        if (shown)
          Redraw(views.raidReward,
                 [&](GuildRaidRewardView& popup) { popup.OpenWithValues(shown->gold, shown->token); });
      },
      "message_get_reward_failed");
}

void GuildActions::GuildRaidStart() {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().GuildRaid().ReportGuildRaidStart(std::move(ok), std::move(failed));
      },
      [this] {
        ServerNetworkManager& gateway = root_.Gateway();
        InterSceneManager* handOver = InterSceneManager::Instance();
        if (!handOver) return;
        const GuildRaidModel& raid = gateway.guild->GuildRaidData;
        const int basePower = gateway.guildConfig ? gateway.guildConfig->GuildRaidBossTraitPower : 0;
        const int increment = gateway.setting ? gateway.setting->GuildRaidTraitIncrement : 0;
        handOver->BuildGuildRaid(gateway.user->GuildRaidSlotInfo.ToCharacterInstanceModelList(
                                     *gateway.inventory, gateway.Services().Balance()),
                                 raid.BossId, raid.BossMaxHP, raid.BossHP, raid.BossTraitIndex,
                                 BossTraitPower(basePower, raid.BossTier, increment));
        // Each raid fight is formed anew: the heroes that fought are spent for the day.
        gateway.user->GuildRaidSlotInfo = CharacterSlotModel{};
        gateway.guild->ArenaOpponentList.clear();
        root_.Trip().LeaveForBattle();
      },
      [this](const std::string& reason) { OnGuildRaidFailure(reason); });
}

void GuildActions::OnGuildRaidFailure(const std::string& reason) {
  OnStartRefused(reason);
}

void GuildActions::GuildRaidEnd(int damage) {
  ReportEnd(true, damage);
}

// ---- the way back from either battle

void GuildActions::ReportEnd(bool isRaid, int damage) {
  root_.Shell().ShowLoading();
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(true); });
  // The cover stays over the success until the tab has reopened.
  auto ok = root_.Shell().Alive(
      [isRaid](OutgameController& root) { root.StartRoutine(root.Guild().CompleteEnd(isRaid)); });
  auto failed = root_.Shell().Alive(
      [](OutgameController& root) { root.Trip().LandedWithFailure(OutgameShell::kFailureKey); });
  if (isRaid)
    root_.Gateway().GuildRaid().ReportGuildRaidEnd(damage, std::move(ok), std::move(failed));
  else
    root_.Gateway().GuildBattles().ReportGuildArenaEnd(damage, std::move(ok), std::move(failed));
}

engine::Routine GuildActions::CompleteEnd(bool isRaid) {
  co_await engine::Seconds(kEndReportHoldSeconds);
  root_.Trip().Landed();
  if (isRaid)
    ShowGuildPopupRaid();
  else
    ShowGuildPopupBattle();
  root_.Dungeons().OnLogicAfterBattleComplete();
}

}  // namespace lumenfort
