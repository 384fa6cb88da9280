/*
 * Passes the requests of the guild screens on to the objects that carry them out. Most calls look
 * up the current controller at the moment of the call and forward to its guild actions, guild
 * battle actions or views; alerts go to the UI manager instead. Nothing about the guild is kept
 * here, so the object stays usable while menu scenes come and go. When the target is absent the
 * call is dropped together with its callbacks, so a caller must not count on an answer.
 */
#include "screens/guild/outgame_guild_menu.h"

#include "base/clock.h"
#include "core/ui/ui_manager.h"
#include "net/gateway/daily_requests.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/arena_actions.h"
#include "outgame/guild_actions.h"
#include "outgame/guild_battle_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/second_ticker.h"
#include "outgame/team_editor.h"

namespace lumenfort {

namespace {

// Looks the controller up afresh on each call, because a kept pointer could outlive its scene.
// Null means that there is no controller.
GuildActions* Actions() {
  OutgameController* root = OutgameController::Instance();
  return root ? &root->Guild() : nullptr;
}

// Runs `call` on the controller's guild actions when there are any.
template <typename Call>
void WithGuild(Call call) {
  // The call runs at most once and before WithGuild returns. That is why the lambdas below may
  // capture parameters by reference and move callbacks out of them.
  if (GuildActions* guild = Actions()) call(*guild);
}

// Runs `call` on the controller's guild battle actions when there are any.
template <typename Call>
void WithGuildBattles(Call call) {
  WithController([&](OutgameController& root) { call(root.GuildBattles()); });
}

}  // namespace

double OutgameGuildMenu::Now() const {
  return clock_.Now();
}

int OutgameGuildMenu::UtcOffsetSeconds() const {
  return clock_.UtcOffset();
}

// Gives 0 when there is no controller. The lambda writes to a local by reference, which works
// because it runs before the return.
int OutgameGuildMenu::RealSecond() const {
  int second = 0;
  WithController([&](OutgameController& root) { second = root.Ticker().CurrentSecond(); });
  return second;
}

// Gives 0 without a controller, like RealSecond.
int OutgameGuildMenu::LastGuildMessageSecond() const {
  int second = 0;
  WithController(
      [&](OutgameController& root) { second = root.Ticker().TimeSendGuildMessageForOtherReasons; });
  return second;
}

void OutgameGuildMenu::LogEvent(std::string_view event) {
  // Calling an empty std::function throws std::bad_function_call, so an absent log is tested for
  // first.
  if (logEvent_) logEvent_(event);
}

void OutgameGuildMenu::ShowToast(std::string_view text, bool isImportant) {
  WithController([&](OutgameController& root) { root.ShowToast(text, isImportant); });
}

void OutgameGuildMenu::ShowDialogue(std::string_view dialogueKey) {
  WithController([&](OutgameController& root) { root.ShowDialogue(dialogueKey); });
}

void OutgameGuildMenu::ShowGenericInfo(std::string_view text) {
  WithController([&](OutgameController& root) { root.ShowGenericInfo(text); });
}

// UIPopupGuild::Close calls this and then RefreshHome, so the home view is both brought back and
// redrawn when the hall closes.
void OutgameGuildMenu::ShowMainMenu() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.ShowMainMenu(); }); });
}

void OutgameGuildMenu::RefreshHome() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.Refresh(); }); });
}

void OutgameGuildMenu::Alert(std::string_view text) {
  if (const UIManager* ui = UIManager::Instance()) ui->ShowAlert(text);
}

// Without a UI manager no question appears and onYes is dropped, so a missing answer never counts
// as a yes. The empty lambda means that declining runs nothing.
void OutgameGuildMenu::AskYesNo(std::string_view text, Action onYes) {
  if (const UIManager* ui = UIManager::Instance())
    ui->ShowAlert(
        text, std::move(onYes), [] {}, false, true);
}

// Both callbacks are handed to the publisher, which answers through them. With no controller or no
// publisher neither one runs, so the text counts neither as accepted nor as refused; a caller
// should send its text from accepted and not after this call.
void OutgameGuildMenu::CheckMessageLegal(const std::string& text, Action accepted,
                                         std::function<void(const std::string&)> refused) {
  WithController([&](OutgameController& root) {
    if (PublisherPanel* publisher = root.Services().publisher)
      publisher->CheckMessageLegal(text, std::move(accepted), std::move(refused));
  });
}

// onClose is moved into the team editor's call; without a controller it is dropped unrun.
void OutgameGuildMenu::ShowCharacterDeploy(const DeployTarget& target, Action onClose) {
  WithController(
      [&](OutgameController& root) { root.Teams().ShowCharacterDeploy(target, std::move(onClose)); });
}

void OutgameGuildMenu::UpdateDailyQuestProgress(const std::string& questId, int count) {
  WithController(
      [&](OutgameController& root) { root.Gateway().Daily().UpdateDailyQuestProgress(questId, count); });
}

void OutgameGuildMenu::GetGuildRankingList(Action onSuccess) {
  WithGuild([&](GuildActions& guild) { guild.GetGuildRankingList(std::move(onSuccess)); });
}

void OutgameGuildMenu::GetGuildRecommendation(Action onSuccess) {
  WithGuild([&](GuildActions& guild) { guild.GetGuildRecommendation(std::move(onSuccess)); });
}

void OutgameGuildMenu::GetGuildData(Action onSuccess) {
  // The tab redraws from the cache; last week's reward opens its own popup.
  WithGuild([&](GuildActions& guild) {
    // The guild actions report a reward, but Action takes no argument, so this lambda drops it.
    // onSuccess is moved into the lambda because the answer may come after this method has
    // returned, when a reference to the parameter would dangle.
    guild.GetGuildData([onSuccess = std::move(onSuccess)](const GuildBattleReward&) {
      // A caller may pass an empty Action, which must not be called.
      if (onSuccess) onSuccess();
    });
  });
}

void OutgameGuildMenu::RefreshGuildMessage(Action onSuccess) {
  WithGuild([&](GuildActions& guild) { guild.RefreshGuildMessage(std::move(onSuccess)); });
}

void OutgameGuildMenu::RefreshGuildArena(Action onComplete) {
  WithGuildBattles([&](GuildBattleActions& guild) { guild.RefreshGuildArena(std::move(onComplete)); });
}

void OutgameGuildMenu::InitForGuildArena(Action onSuccess) {
  WithGuildBattles([&](GuildBattleActions& guild) {
    // Adapts the callback as GetGuildData does: the reward is dropped and onSuccess travels inside
    // the lambda. The trailing {} passes a default-constructed last argument.
    guild.InitForGuildArena(
        [onSuccess = std::move(onSuccess)](const GuildBattleReward&) {
          if (onSuccess) onSuccess();
        },
        {});
  });
}

void OutgameGuildMenu::RefreshGuildArenaOpponent() {
  WithGuildBattles([](GuildBattleActions& guild) { guild.RefreshGuildArenaOpponent(); });
}

void OutgameGuildMenu::GetGuildRaidData(Action onSuccess) {
  WithGuildBattles([&](GuildBattleActions& guild) { guild.GetGuildRaidData(std::move(onSuccess)); });
}

void OutgameGuildMenu::RequestRaidReward() {
  WithGuildBattles([](GuildBattleActions& guild) { guild.RequestRaidReward(); });
}

void OutgameGuildMenu::ShowAskBossUpgrade() {
  WithGuildBattles([](GuildBattleActions& guild) { guild.ShowAskBossUpgrade(); });
}

// Goes to the arena actions, unlike the popups below, which belong to the guild actions.
void OutgameGuildMenu::ShowHallOfFamePopup2() {
  WithController([](OutgameController& root) { root.Arena().ShowHallOfFamePopup2(); });
}

void OutgameGuildMenu::ShowCreateGuildPopup() {
  WithGuild([](GuildActions& guild) { guild.ShowCreateGuildPopup(); });
}

void OutgameGuildMenu::ShowSearchGuildPopup() {
  WithGuild([](GuildActions& guild) { guild.ShowSearchGuildPopup(); });
}

void OutgameGuildMenu::ShowGuildDonatePopup() {
  WithGuild([](GuildActions& guild) { guild.ShowGuildDonatePopup(); });
}

void OutgameGuildMenu::ShowGuildDonatorPopup() {
  WithGuild([](GuildActions& guild) { guild.ShowGuildDonatorPopup(); });
}

void OutgameGuildMenu::ShowGuildNoticeEditPopup(const std::string& currentNotice) {
  WithGuild([&](GuildActions& guild) { guild.ShowGuildNoticeEditPopup(currentNotice); });
}

void OutgameGuildMenu::ShowGuildChatPopup() {
  WithGuild([](GuildActions& guild) { guild.ShowGuildChatPopup(); });
}

// Asks Actions directly because it needs a result: no controller gives false, the same as a chat
// that is not active.
bool OutgameGuildMenu::IsGuildChatOpen() const {
  const GuildActions* guild = Actions();
  return guild && IsActive(guild->views.chat);
}

// Redraws the chat view from here, without sending a request of its own; RefreshGuildMessage is
// the call that asks the guild actions for messages.
void OutgameGuildMenu::RefreshGuildChat() {
  WithGuild([](GuildActions& guild) { Redraw(guild.views.chat, [](UIPopup& chat) { chat.Refresh(); }); });
}

void OutgameGuildMenu::GetGuildApplicantList(Action onSuccess) {
  WithGuild([&](GuildActions& guild) { guild.GetGuildApplicantList(std::move(onSuccess)); });
}

// Starts the request and returns nothing, so the caller learns no outcome here. The same holds for
// the other guild commands below that take no callback.
void OutgameGuildMenu::CreateGuild(const std::string& guildName, bool isPrivate) {
  WithGuild([&](GuildActions& guild) { guild.CreateGuild(guildName, isPrivate); });
}

void OutgameGuildMenu::DeleteGuild() {
  WithGuild([](GuildActions& guild) { guild.DeleteGuild(); });
}

void OutgameGuildMenu::LeaveGuild() {
  WithGuild([](GuildActions& guild) { guild.LeaveGuild(); });
}

void OutgameGuildMenu::JoinGuild(const std::string& guildId, bool isPrivate) {
  WithGuild([&](GuildActions& guild) { guild.JoinGuild(guildId, isPrivate); });
}

void OutgameGuildMenu::GetGuildWithId(const std::string& guildId) {
  WithGuild([&](GuildActions& guild) { guild.GetGuildWithId(guildId); });
}

void OutgameGuildMenu::KickGuildMember(const std::string& memberId) {
  WithGuild([&](GuildActions& guild) { guild.KickGuildMember(memberId); });
}

void OutgameGuildMenu::GuildMasterTransfer(const std::string& memberId) {
  WithGuild([&](GuildActions& guild) { guild.GuildMasterTransfer(memberId); });
}

void OutgameGuildMenu::SendLikeGuildMember(const std::string& memberId, const std::string& memberNickName) {
  WithGuild([&](GuildActions& guild) { guild.SendLikeGuildMember(memberId, memberNickName); });
}

void OutgameGuildMenu::GuildDonate(int amount) {
  WithGuild([&](GuildActions& guild) { guild.GuildDonate(amount); });
}

// The name has to match the GuildMenu method letter for letter, or override no longer compiles.
void OutgameGuildMenu::GuildPrviateSet(bool isPrivate) {
  WithGuild([&](GuildActions& guild) { guild.GuildPrviateSet(isPrivate); });
}

// Sends the text as given. The filter is the separate CheckMessageLegal, which the caller has to
// run first, with this call made from its accepted callback.
void OutgameGuildMenu::UpdateGuildNotice(const std::string& text, Action onSuccess) {
  WithGuild([&](GuildActions& guild) { guild.UpdateGuildNotice(text, std::move(onSuccess)); });
}

void OutgameGuildMenu::AccpectGuildApplicant(const std::string& applicantId) {
  WithGuild([&](GuildActions& guild) { guild.AccpectGuildApplicant(applicantId); });
}

void OutgameGuildMenu::RefuseGuildApplicant(const std::string& applicantId) {
  WithGuild([&](GuildActions& guild) { guild.RefuseGuildApplicant(applicantId); });
}

// Does not filter the message either; the caller checks it first, as for a notice.
void OutgameGuildMenu::AddGuildMessage(const std::string& message, Action onSuccess) {
  WithGuild([&](GuildActions& guild) { guild.AddGuildMessage(message, std::move(onSuccess)); });
}

}  // namespace lumenfort
