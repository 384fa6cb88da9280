/*
 * Turns taps on the guild screens into gateway calls and their answers into redraws. A call
 * through Shell().Request has one shape: the first lambda hands ok and failed to the gateway, the
 * second updates the views, and a message key or a last lambda deals with failure. Answers arrive
 * later, so ids and texts are captured by value, while `this` is captured bare and must still
 * exist when a lambda runs. The two chat calls go to the gateway directly instead. Battle rewards
 * come as numbers inside the answer and are passed on to the reward popup, not read back from the
 * cache.
 */
#include "outgame/guild_actions.h"

#include <utility>

#include "base/format.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "net/gateway/guild_requests.h"
#include "net/gateway/ranking_requests.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/outgame_controller.h"
#include "outgame/second_ticker.h"

namespace lumenfort {

namespace {

// JoinGuild appends the backend's reason to this prefix to form the message key, so a new reason
// needs a text under the joined key.
constexpr std::string_view kJoinFailedPrefix = "message_guild_apply_failed_";
constexpr std::string_view kUnknownReason = "unknown";

// Checks IsOpen first because an answer can arrive after the player has already closed the popup
// by hand.
void Close(const engine::Handle<UIPopup>& popup) {
  Redraw(popup, [](UIPopup& shown) {
    if (shown.IsOpen()) shown.Close();
  });
}

void Open(const engine::Handle<UIPopup>& popup) {
  Redraw(popup, [](UIPopup& shown) { shown.Open(); });
}

}  // namespace

// `views` is declared before `root_` and so is bound first; it has to come from the parameter,
// since `root_` is not yet bound at that point.
GuildActions::GuildActions(OutgameController& root) : views(root.views.guildPopups), root_(root) {}

// The hall is opened before the home menu is changed. Both steps act on views that are already
// there, and no data is requested here, so callers load what the tab needs beforehand or leave it
// to the tab.
void GuildActions::OpenGuildPopup(int tabId) {
  Redraw(views.guild, [tabId](GuildPopupView& guild) { guild.OpenWithValues(tabId); });
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(false); });
}

// ---- membership and administration

void GuildActions::CreateGuild(const std::string& guildName, bool isPrivate) {
  // The inventory must be in the cache before this is called, because the gem count is read while
  // the request is being built. The guild config may be absent.
  const ServerNetworkManager& gateway = root_.Gateway();
  // Without a config the price is 0, so the cost handed over asks for no gems and the decision
  // rests with the backend.
  const int price = gateway.guildConfig ? gateway.guildConfig->CreateGuildPrice : 0;
  root_.Shell().Request(
      [this, guildName, isPrivate](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildCreate(guildName, isPrivate, std::move(ok), std::move(failed));
      },
      [this] {
        // The create popup closes on success and on failure alike, so a new attempt starts by
        // opening it again.
        Close(views.create);
        // Redraws the home screen because founding a guild costs gems.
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
        // Goes through the tab's click handler and not a plain refresh, so the tab is chosen again
        // the way a tap would choose it, now that the guild is gone.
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
  // Sends nothing when the wanted value is already the cached one, or when there is no guild to
  // change. With the guild private, a call with true ends here and a call with false goes on.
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
        // Both views are redrawn because accepting changes two things: the applicant leaves the
        // list and the guild gains a member. A refusal changes the list alone.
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
        // The popup opens only once the list has been fetched, so it never shows while the request
        // is still running. The caller's step follows with the popup already up.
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
  // Shared by both ways of joining and copied into each request. A reason "full" would give the
  // key "message_guild_apply_failed_full", and an empty reason gives
  // "message_guild_apply_failed_unknown", so the key never ends at the bare prefix.
  const auto refused = [this](const std::string& reason) {
    root_.Shell().Alert(std::string(kJoinFailedPrefix) +
                        (reason.empty() ? std::string(kUnknownReason) : reason));
  };
  // The caller supplies the privacy flag with the id; it is not looked up here, and it picks the
  // gateway call as well as the redraw.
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
  // An open guild takes the player in at once, so the player's own guild page is redrawn, not the
  // recommendations.
  root_.Shell().Request(
      [this, guildId](auto ok, auto failed) {
        root_.Gateway().Guilds().GuildJoin(guildId, std::move(ok), std::move(failed));
      },
      [this] { Redraw(views.guild, [](GuildPopupView& guild) { guild.RefreshMyGuildInfo(); }); }, refused);
}

void GuildActions::LeaveGuild() {
  const ServerNetworkManager& gateway = root_.Gateway();
  // A master has to hand the guild over or delete it first. The check needs both the guild and the
  // user in the cache; if either is absent, the request is sent and the backend decides.
  if (gateway.guild && gateway.user && gateway.user->BackendId == gateway.guild->GuildMasterId) {
    root_.Shell().Alert("message_guild_quit_failed_master");
    return;
  }
  root_.Shell().Request(
      [this](auto ok, auto failed) { root_.Gateway().Guilds().LeaveGuild(std::move(ok), std::move(failed)); },
      [this] {
        // Lands on the ranking tab, since there is no longer a guild of the player's own to show.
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
        // The found guild is not passed to the view: it appears through the redraw of the
        // recommendations. The search popup closes first so that it does not cover them.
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
        // The caller gets the reward even when it is empty, so it can use the call as a plain
        // "data is loaded" signal. The popup comes after the caller's step and thus opens over
        // whatever that step opened, and it is skipped for an empty reward.
        const GuildBattleReward reward = GuildBattleRewardOf(position, score, token, gem);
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
        // The nickname serves only to fill this text; the request itself goes by the member id.
        root_.ShowToast(Format(UiText("message_send_like"), memberNickName), true);
      },
      "message_send_like_failed");
}

// The amount doubles as the price in gold, compared with the gold held at the moment of the call.
// No short key is given, so Cost keeps its default one.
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
        // The notice is redrawn before the caller's step runs, so that step already finds the new
        // text on the page.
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
  // Skips Shell().Request and passes an empty failure handler: a failed refresh shows no alert,
  // and `onSuccess` is simply not called.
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
        // Drops the old rows so that a failed load cannot pass off an earlier ranking as the
        // current one.
        root_.Gateway().leaderboard.GuildArenaRankingList.clear();
        root_.Shell().Alert("message_get_guild_ranking_failed");
      });
}

void GuildActions::ShowGuildPopupRanking() {
  // The hall opens from the success step, so a failed load ends with the alert and no popup.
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
  // Capturing by reference relies on Redraw running the lambda before it returns; a deferred call
  // would need a copy of the text.
  Redraw(views.noticeEdit, [&](GuildNoticeEditView& edit) { edit.OpenWithValues(currentNotice); });
}

void GuildActions::ShowGuildRewardPopup(const GuildBattleReward& reward) {
  // Last week's gems are already the player's: the top bar shows them under the popup that tells of them.
  Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
  Redraw(views.reward, [&](GuildRewardView& popup) { popup.OpenWithValues(reward); });
}

}  // namespace lumenfort
