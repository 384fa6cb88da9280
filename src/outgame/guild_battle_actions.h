#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/time/routine.h"
#include "outgame/views/guild_views.h"

namespace lumenfort {

class OutgameController;
struct SettingModel;

// The two guild battle modes of the guild screens, out to a battle and back: the guild battle against
// another member's stored team, with its opponents and weekly reward, and the raid on the guild's shared
// boss, with its chests and the master's choice of the next boss. Like the guild's other actions, each
// checks what the cache can tell before sending, sends one request behind the loading cover, and redraws
// the guild screens or shows one alert.
class GuildBattleActions {
 public:
  using Action = std::function<void()>;
  using RewardAction = std::function<void(const GuildBattleReward&)>;

  explicit GuildBattleActions(OutgameController& root);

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
  void FetchOpponents(Action onEmpty);
  void SendBossTierAnswer(bool isAgree);
  void OnStartRefused(const std::string& reason);
  void ReportEnd(bool isRaid, int damage);
  engine::Routine CompleteEnd(bool isRaid);

  GuildViews& views_;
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
