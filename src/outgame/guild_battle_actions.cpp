/*
 * Carries the player into the two guild battles and back. A start is first reported to the
 * backend; on approval the teams are handed to InterSceneManager, and only then does the trip
 * leave, since the battle is built from that handover. On return the trip calls the end action set
 * in the constructor, ReportEnd sends the damage, and CompleteEnd reopens the tab of the mode that
 * was fought. Both starts empty the cached opponent list, which makes InitForGuildArena fetch new
 * opponents unless its own answer brought some. The free functions at the top work out raid
 * rewards and boss strength from their arguments alone.
 */
#include "outgame/guild_battle_actions.h"

#include <utility>

#include "base/format.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "net/gateway/guild_battle_requests.h"
#include "net/gateway/guild_raid_requests.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/battle_trip.h"
#include "outgame/dungeon_actions.h"
#include "outgame/guild_actions.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {

namespace {

// Compared letter for letter with the backend's reason. This case has a full key of its own and
// does not go through the prefix below.
constexpr std::string_view kDailyLimitReason = "exceeded_daily_limit";
constexpr std::string_view kDailyLimitKey = "message_dungeon_start_fail_exceeded_daily_limit";
// Used for refused raid starts too: a reason "closed" gives "message_arena_start_fail_closed" in
// either mode.
constexpr std::string_view kStartFailedPrefix = "message_arena_start_fail_";
constexpr float kEndReportHoldSeconds = 1.0f;
// The boss tiers after which the next boss also gets a stronger trait and less time.
constexpr int kFirstHarderTier = 10;
// Both limits are compared with a strict "greater than", so tier 15 itself still counts as the
// middle step.
constexpr int kSecondHarderTier = 15;

}  // namespace

// Picks the one pair to show out of three; a pair counts as soon as either its gold or its token
// is above zero. With full {400, 8}, half {200, 4} and quarter {0, 0}, the quarter is passed over
// and {200, 4} is returned. The full pair is therefore shown only when the other two are empty,
// and nullopt means there is nothing to show.
std::optional<RaidRewardPair> ShownRaidReward(RaidRewardPair full, RaidRewardPair half,
                                              RaidRewardPair quarter) {
  for (const RaidRewardPair& pair : {quarter, half, full})
    if (pair.gold > 0 || pair.token > 0) return pair;
  return std::nullopt;
}

// With a base of 5 and an increment of 3, tiers up to 10 give 5, tiers 11 to 15 give 8, and tier
// 16 onwards gives 11. The higher limit has to be tested first, or tier 16 would stop at the
// single increment.
int BossTraitPower(int basePower, int bossTier, int traitIncrement) {
  if (bossTier > kSecondHarderTier) return basePower + 2 * traitIncrement;
  if (bossTier > kFirstHarderTier) return basePower + traitIncrement;
  return basePower;
}

// `first` takes four values and `second` two. At tier 10 with increments of 50 health, 2 tokens
// and 100 gold, `first` receives 11, 500, 20 and 1000. The second text is added there too, because
// tier 11 is the first at which BossTraitPower adds an increment. At the highest tier or beyond
// there is no question, hence nullopt.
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

GuildBattleActions::GuildBattleActions(OutgameController& root)
    : views_(root.views.guildPopups), root_(root) {
  // Both end actions hold `this`, so this object must stay where it is for as long as the trip may
  // call them. The trip must already be usable when the constructor runs.
  root_.Trip().SetEndAction(
      BattleMode::kGuildArena,
      [this](const BattleModel&, const BattleResultModel& result) { GuildArenaEnd(result.propDamage); });
  root_.Trip().SetEndAction(
      BattleMode::kGuildRaid,
      [this](const BattleModel&, const BattleResultModel& result) { GuildRaidEnd(result.propDamage); });
}

// ---- guild battle

void GuildBattleActions::ShowGuildPopupBattle() {
  // A failed load still opens the hall, but on the ranking tab, because the battle tab would have
  // no fresh data.
  InitForGuildArena(
      [this](const GuildBattleReward&) { root_.Guild().OpenGuildPopup(GuildPopupView::kBattleTab); },
      [this] { root_.Guild().OpenGuildPopup(GuildPopupView::kRankingTab); });
}

void GuildBattleActions::InitForGuildArena(RewardAction onSuccess, Action onFailure) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().GuildBattles().RefreshGuildArena(std::move(ok), std::move(failed));
      },
      [this, onSuccess = std::move(onSuccess)](int position, int score, int token, int gem) {
        // Read before the caller's step, so the decision to fetch depends on the list as the
        // answer left it and not on anything that step does.
        const bool noOpponents = root_.Gateway().guild->ArenaOpponentList.empty();
        const GuildBattleReward reward = GuildBattleRewardOf(position, score, token, gem);
        if (onSuccess) onSuccess(reward);
        // Comes after `onSuccess`, which may open the hall: FetchOpponents redraws the rows only
        // in an open hall. The empty action means nobody waits for the end of the fetch.
        if (noOpponents) FetchOpponents({});
        if (!reward.IsEmpty()) root_.Guild().ShowGuildRewardPopup(reward);
      },
      [onFailure = std::move(onFailure)] {
        if (onFailure) onFailure();
      });
}

// Fetches opponents without a loading cover of its own; a caller that wants one raises it first
// and lowers it in `onEnd`.
void GuildBattleActions::FetchOpponents(Action onEnd) {
  const auto redraw = [](OutgameController& root) {
    Redraw(root.Guild().views.guild, [](GuildPopupView& guild) {
      // If the hall was closed while the fetch ran, only the cache changes and the hidden view is
      // left alone.
      if (guild.GetNode().ActiveInHierarchy() && guild.IsOpen()) guild.RefreshOpponentList();
    });
  };
  auto offered = root_.Shell().Alive([redraw, onEnd](OutgameController& root, int index) {
    redraw(root);
    // The answer comes with an index, and `onEnd` is tied to index 0, so further calls with other
    // indices redraw the rows without ending the wait a second time.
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

void GuildBattleActions::RefreshGuildArena(Action onComplete) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().GuildBattles().RefreshGuildArena(std::move(ok), std::move(failed));
      },
      [this, onComplete = std::move(onComplete)](int position, int score, int token, int gem) {
        // The tab is redrawn first and the reward popup opened after it, so the popup lies over
        // current data. `onComplete` runs on success alone; a failure ends silently.
        Redraw(views_.guild, [](GuildPopupView& guild) { guild.RefreshGuildBattle(); });
        const GuildBattleReward reward = GuildBattleRewardOf(position, score, token, gem);
        if (!reward.IsEmpty()) root_.Guild().ShowGuildRewardPopup(reward);
        if (onComplete) onComplete();
      },
      [] {});
}

void GuildBattleActions::RefreshGuildArenaOpponent() {
  // The cover is handled by hand because FetchOpponents does not go through Shell().Request. It
  // comes down through `onEnd`, which runs on failure as well as on the call for index 0.
  root_.Shell().ShowLoading();
  FetchOpponents([this] { root_.Shell().HideLoading(); });
}

void GuildBattleActions::GuildArenaStart(int opponentIndex) {
  // A check to be run anew each time, not a stored result. With three opponents, 0 to 2 pass while
  // -1 and 3 do not; std::ssize keeps the comparison signed. It reads the guild, so the first use
  // tests for a guild beforehand.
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
        // Checked again because the list may have changed while the start report was on its way.
        if (!handOver || !listed()) return root_.Shell().Alert(OutgameShell::kFailureKey);
        // Taken as a copy, so the opponent does not depend on the list that is emptied a few steps
        // later.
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

// Common to both modes. The daily limit is announced at once; for other reasons the alert waits
// until the data has been read back.
void GuildBattleActions::OnStartRefused(const std::string& reason) {
  if (reason == kDailyLimitReason)
    root_.Shell().Alert(kDailyLimitKey);
  else  // the cache holds the team picked for the fight, which the backend never took
    root_.Shell().ReadBackThen(
        [this, reason] { root_.Shell().Alert(std::string(kStartFailedPrefix) + reason); });
}

void GuildBattleActions::OnGuildArenaStartFailure(const std::string& reason) {
  OnStartRefused(reason);
}

void GuildBattleActions::GuildArenaEnd(int damage) {
  ReportEnd(false, damage);
}

// ---- guild raid

void GuildBattleActions::ShowGuildPopupRaid() {
  // The raid tab opens only with loaded data; otherwise the player sees the alert from
  // GetGuildRaidData and lands on the ranking tab.
  GetGuildRaidData([this] { root_.Guild().OpenGuildPopup(GuildPopupView::kRaidTab); },
                   [this] { root_.Guild().OpenGuildPopup(GuildPopupView::kRankingTab); });
}

void GuildBattleActions::GetGuildRaidData(Action onSuccess, Action onFailure) {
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

void GuildBattleActions::ShowAskBossUpgrade() {
  const ServerNetworkManager& gateway = root_.Gateway();
  // The question is built from the guild's boss tier and from the increments in the settings, so
  // both must be in the cache.
  if (!gateway.guild || !gateway.setting) return;
  const std::optional<std::string> question =
      BossUpgradeQuestion(gateway.guild->GuildRaidData.BossTier, *gateway.setting,
                          UiText("message_ask_boss_upgrade"), UiText("message_ask_boss_upgrade_2"));
  // At the highest tier there is nothing to agree to, but the backend still gets an answer:
  // closing this alert sends false.
  if (!question) {
    root_.Shell().Alert("message_boss_tier_max", [this] { SendBossTierAnswer(false); });
    return;
  }
  if (const UIManager* ui = UIManager::Instance())
    ui->ShowAlert(
        *question, [this] { SendBossTierAnswer(true); }, [this] { SendBossTierAnswer(false); });
}

void GuildBattleActions::SendBossTierAnswer(bool isAgree) {
  root_.Shell().Request(
      [this, isAgree](auto ok, auto failed) {
        root_.Gateway().GuildRaid().UpgradeNextBossTier(isAgree, std::move(ok), std::move(failed));
      },
      [] {});
}

void GuildBattleActions::RequestRaidReward() {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().GuildRaid().GuildRaidReceiveReward(std::move(ok), std::move(failed));
      },
      [this](int gold, int token, int halfGold, int halfToken, int quarterGold, int quarterToken) {
        // The raid tab is redrawn whatever the amounts, while the popup needs a pair that is not
        // empty. If all six numbers are zero, the player sees only the redraw.
        Redraw(views_.guild, [](GuildPopupView& guild) { guild.RefreshGuildRaid(); });
        // The chests' gold is the player's once the answer is in, shown in the top bar under the popup.
        Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
        const std::optional<RaidRewardPair> shown =
            ShownRaidReward({gold, token}, {halfGold, halfToken}, {quarterGold, quarterToken});
        if (shown)
          Redraw(views_.raidReward,
                 [&](GuildRaidRewardView& popup) { popup.OpenWithValues(shown->gold, shown->token); });
      },
      "message_get_reward_failed");
}

void GuildBattleActions::GuildRaidStart() {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().GuildRaid().ReportGuildRaidStart(std::move(ok), std::move(failed));
      },
      [this] {
        ServerNetworkManager& gateway = root_.Gateway();
        InterSceneManager* handOver = InterSceneManager::Instance();
        if (!handOver) return;
        const GuildRaidModel& raid = gateway.guild->GuildRaidData;
        // A missing config or setting counts as 0 here, so the boss keeps whichever part is known
        // and the handover still goes ahead.
        const int basePower = gateway.guildConfig ? gateway.guildConfig->GuildRaidBossTraitPower : 0;
        const int increment = gateway.setting ? gateway.setting->GuildRaidTraitIncrement : 0;
        // The team is read from GuildRaidSlotInfo here, so this must stay ahead of the step that
        // empties it. The boss goes in with both its highest and its present health, since a raid
        // continues on a boss that may already be hurt.
        handOver->BuildGuildRaid(gateway.user->GuildRaidSlotInfo.ToCharacterInstanceModelList(
                                     *gateway.inventory, gateway.Services().Balance()),
                                 raid.BossId, raid.BossMaxHP, raid.BossHP, raid.BossTraitIndex,
                                 BossTraitPower(basePower, raid.BossTier, increment));
        // Each raid fight is formed anew: the heroes that fought are spent for the day.
        gateway.user->GuildRaidSlotInfo = CharacterSlotModel{};
        // The raid does not use this list; emptying it makes the battle tab look for new opponents
        // after the trip.
        gateway.guild->ArenaOpponentList.clear();
        root_.Trip().LeaveForBattle();
      },
      [this](const std::string& reason) { OnGuildRaidFailure(reason); });
}

void GuildBattleActions::OnGuildRaidFailure(const std::string& reason) {
  OnStartRefused(reason);
}

void GuildBattleActions::GuildRaidEnd(int damage) {
  ReportEnd(true, damage);
}

// ---- the way back from either battle

void GuildBattleActions::ReportEnd(bool isRaid, int damage) {
  // The reports below go straight to the gateway, so the cover has to be raised here.
  root_.Shell().ShowLoading();
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(true); });
  // The cover stays over the success until the tab has reopened.
  auto ok = root_.Shell().Alive(
      [isRaid](OutgameController& root) { root.StartRoutine(root.GuildBattles().CompleteEnd(isRaid)); });
  // On failure the trip ends with the general alert, and CompleteEnd, which reopens the guild tab,
  // is not started.
  auto failed = root_.Shell().Alive(
      [](OutgameController& root) { root.Trip().LandedWithFailure(OutgameShell::kFailureKey); });
  if (isRaid)
    root_.Gateway().GuildRaid().ReportGuildRaidEnd(damage, std::move(ok), std::move(failed));
  else
    root_.Gateway().GuildBattles().ReportGuildArenaEnd(damage, std::move(ok), std::move(failed));
}

// `isRaid` is taken by value, so it is kept in the coroutine and still valid after the wait.
engine::Routine GuildBattleActions::CompleteEnd(bool isRaid) {
  co_await engine::Seconds(kEndReportHoldSeconds);
  // The landing is settled before the guild data is requested.
  root_.Trip().Landed();
  if (isRaid)
    ShowGuildPopupRaid();
  else
    ShowGuildPopupBattle();
  // Runs as soon as the tab's request has been issued; nothing here waits for its answer, so the
  // hall may open afterwards.
  root_.Dungeons().OnLogicAfterBattleComplete();
}

}  // namespace lumenfort
