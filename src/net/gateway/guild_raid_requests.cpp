/*
 * Loads the guild raid into the gateway's cached guild, collects the rewards of the last boss, and
 * reports the start and end of a raid battle. GetGuildRaidData comes first: it replaces the whole
 * cached raid, whose season the end report sends back and whose reward fields and list of used
 * heroes the other calls change in place. Those changes are made only in the success handlers, so
 * a refused request leaves the cached raid alone. Missing required keys raise DataFault before
 * onSuccess is reached.
 */
#include "net/gateway/guild_raid_requests.h"

#include "base/json.h"
#include "base/log.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/stored_team.h"

namespace lumenfort {
namespace {

// Checks for the key first, so that a missing number raises DataFault and is not taken for a
// default value.
int RequiredInt(const ScriptResult& result, const std::string& key) {
  if (!result.Has(key)) throw DataFault("the answer lacks \"" + key + "\"");
  return result.Int(key);
}

// The key must be present, but a key whose nested text cannot be had reads as an empty list and
// not as a fault.
template <typename Record>
Record RequiredList(const ScriptResult& result, const std::string& key) {
  if (!result.Has(key)) throw DataFault("the answer lacks \"" + key + "\"");
  return FromJsonText<Record>(result.Nested(key).value_or("[]"));
}

// Takes arguments already written as JSON text. Leaving them out sends none at all, which differs
// from the "{}" the reward call passes.
ScriptCall Call(const std::string& script, const std::string& method, const std::string& label,
                std::optional<std::string> arguments = std::nullopt) {
  return {.script = script,
          .arguments = std::move(arguments),
          .entryLine = "ServerNetworkManager." + method,
          .label = label};
}

}  // namespace

void GuildRaidRequests::GetGuildRaidData(Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_, Call("guildRaidRefresh", "GetGuildRaidData", "Get Guild Raid Data"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // Built apart, so that an answer without a required key leaves the cached raid as it was.
        GuildRaidModel raid;
        raid.CurrentSeason = RequiredInt(result, "currentSeason");
        if (!result.Has("bossId")) throw DataFault("the answer lacks \"bossId\"");
        raid.BossId = result.Text("bossId");
        raid.BossTraitIndex = RequiredInt(result, "bossTraitIndex");
        raid.BossHP = RequiredInt(result, "bossHP");
        raid.BossMaxHP = RequiredInt(result, "bossMaxHP");
        raid.BossRewardToken = RequiredInt(result, "bossRewardToken");
        raid.BossRewardGold = RequiredInt(result, "bossRewardGold");
        raid.LastBossRewardToken = RequiredInt(result, "lastBossRewardToken");
        raid.LastBossRewardGold = RequiredInt(result, "lastBossRewardGold");
        raid.LastBossRewardHalfToken = RequiredInt(result, "lastBossRewardHalfToken");
        raid.LastBossRewardHalfGold = RequiredInt(result, "lastBossRewardHalfGold");
        raid.LastBossRewardQuarterToken = RequiredInt(result, "lastBossRewardQuarterToken");
        raid.LastBossRewardQuarterGold = RequiredInt(result, "lastBossRewardQuarterGold");
        raid.UsedCharacterIdList = RequiredList<std::vector<std::string>>(result, "usedCharacterIdList");
        raid.BossRaidLeftTime = RequiredInt(result, "bossRaidLeftTime");
        raid.GuildRaidLogList = RequiredList<std::vector<GuildRaidLogModel>>(result, "bossRaidRecord");
        // All required raid keys have been read by now, and the one left is read before its value
        // is assigned. A missing key therefore throws before anything in the shared guild has
        // changed.
        GuildModel& guild = *gateway_.guild;
        guild.DailyLimitRaidLeft = RequiredInt(result, "dailyLimitLeft");
        // The tier is optional and falls back to 1. The flag on the next line keeps its cached
        // value when the answer leaves it out.
        raid.BossTier = result.Int("bossTier", 1);
        guild.DidAskUpgradeBossTier = result.Flag("didAskUpgradeBossTier", guild.DidAskUpgradeBossTier);
        guild.GuildRaidData = std::move(raid);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

// The amounts credited are those in the backend's answer, not the cached ones from
// GetGuildRaidData, so the inventory follows what the backend paid out even when the cached raid
// is old.
void GuildRaidRequests::GuildRaidReceiveReward(Reply<int, int, int, int, int, int> onSuccess,
                                               Reply<> onFailure) {
  RunScript(
      gateway_, Call("guildRaidReceiveRewards", "GuildRaidReceiveReward", "Guild Raid Receive Reward", "{}"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        GuildRaidModel& raid = gateway_.guild->GuildRaidData;
        // Ties an answer key to the cached field it settles, so that one loop can credit the
        // amount and clear the field.
        struct Share {
          const char* key;
          int GuildRaidModel::*field;
          int amount = 0;
        };
        // The order matters twice. Gold stands at even places and tokens at odd ones, which the
        // crediting loop relies on, and the amounts are passed to onSuccess in this same order. A
        // new entry has to keep both.
        std::array<Share, 6> shares = {
            {{"lastBossRewardGold", &GuildRaidModel::LastBossRewardGold},
             {"lastBossRewardToken", &GuildRaidModel::LastBossRewardToken},
             {"lastBossRewardHalfGold", &GuildRaidModel::LastBossRewardHalfGold},
             {"lastBossRewardHalfToken", &GuildRaidModel::LastBossRewardHalfToken},
             {"lastBossRewardQuarterGold", &GuildRaidModel::LastBossRewardQuarterGold},
             {"lastBossRewardQuarterToken", &GuildRaidModel::LastBossRewardQuarterToken}}};
        // All amounts are read before the first one is credited, so a fault while reading leaves
        // the inventory untouched.
        for (Share& share : shares) share.amount = result.Int(share.key);
        for (std::size_t n = 0; n < shares.size(); ++n) {
          (n % 2 == 0 ? gateway_.inventory->Gold : gateway_.inventory->GuildToken) += shares[n].amount;
          // Only a reward that was paid is cleared. If the answer holds 500 gold, 20 tokens and
          // zeros, Gold grows by 500 and GuildToken by 20, the two full reward fields become 0,
          // and the half and quarter fields keep their cached values.
          if (shares[n].amount != 0) raid.*(shares[n].field) = 0;
        }
        onSuccess(shares[0].amount, shares[1].amount, shares[2].amount, shares[3].amount, shares[4].amount,
                  shares[5].amount);
      },
      DropReason(std::move(onFailure)));
}

void GuildRaidRequests::ReportGuildRaidStart(Reply<> onSuccess, Reply<std::string> onFailure) {
  // A copy, because the success handler must mark the heroes that were sent, even if the player's
  // raid team is changed before the answer arrives.
  const CharacterSlotModel team = gateway_.user->GuildRaidSlotInfo;
  std::optional<std::string> arguments = TeamArguments(gateway_, team);
  gateway_.recentMatchList.clear();
  if (!arguments) {
    Log::Error("ServerNetworkManager.ReportGuildRaidStart: the raid team holds a hero the player lacks");
    // The raid has not been started on the backend here: the request is skipped, and no hero is
    // marked as used.
    return onFailure("unknown");
  }
  RunScript(
      gateway_,
      Call("guildRaidStart", "ReportGuildRaidStart", "Report Guild Raid Start", std::move(arguments)),
      [this, team, onSuccess = std::move(onSuccess)](const ScriptResult&) {
        // Heroes count as used only once the backend has accepted the start. The ids are appended
        // without a check for duplicates, and the next GetGuildRaidData replaces the list with the
        // backend's own.
        auto& used = gateway_.guild->GuildRaidData.UsedCharacterIdList;
        for (const std::string* id : PlacesOf(team)) used.push_back(*id);
        onSuccess();
      },
      std::move(onFailure));
}

// Sends the raid's own season, which is kept apart from the season of guild battles. The cached
// boss health and log do not change here; GetGuildRaidData has to be called to see the effect of
// the damage.
void GuildRaidRequests::ReportGuildRaidEnd(int damage, Reply<> onSuccess, Reply<> onFailure) {
  const Json arguments = {{"damage", damage}, {"season", gateway_.guild->GuildRaidData.CurrentSeason}};
  RunScript(
      gateway_, Call("guildRaidEnd", "ReportGuildRaidEnd", "Report Guild Raid End", DumpJson(arguments)),
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); },
      DropReason(std::move(onFailure)));
}

void GuildRaidRequests::UpgradeNextBossTier(bool isAgree, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("upgradeNextBossTier", "UpgradeNextBossTier", "Report Upgrade Next Boss Tier",
           DumpJson(Json{{"isAgree", isAgree}})),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // An answer that carries an "error" key still ends in onSuccess. It sets the flag that
        // GetGuildRaidData also reads, so a caller can learn from the cached guild that the
        // question was already put. Without that key the flag stays as it is.
        if (result.Has("error")) gateway_.guild->DidAskUpgradeBossTier = true;
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
