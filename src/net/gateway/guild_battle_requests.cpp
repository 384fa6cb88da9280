/*
 * Exchanges guild battle data with the backend and copies the answers into the gateway's shared
 * guild and inventory models. A refresh stores the season, rank, score and battles left, and the
 * end report later sends that cached season back. The opponent list goes through the shared
 * OpponentSearch: each fetched team is handed to the search while its guild is put aside in
 * arrivedGuilds_, to be written onto the opponent once the search reports its index. The start
 * report sends the player's guild arena team, and fails without a request when that team cannot be
 * turned into arguments.
 */
#include "net/gateway/guild_battle_requests.h"

#include "base/json.h"
#include "base/log.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/stored_team.h"

namespace lumenfort {
namespace {

constexpr int kBoardSize = 75;
constexpr int kTeamPlaces = 4;
// Positions arrive counted from 0, so -1 cannot be mistaken for a real place.
constexpr int kUnranked = -1;

}  // namespace

void GuildBattleRequests::RefreshGuildArena(Reply<int, int, int, int> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "guildArenaRefresh",
       .entryLine = "ServerNetworkManager.RefreshGuildArena",
       .label = "Refresh Guild Arena"},
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        GuildModel& guild = *gateway_.guild;
        guild.CurrentSeason = result.Int("currentSeason", guild.CurrentSeason);
        // A missing position and an answered -1 both leave the cached rank as it was. Anything
        // else is shifted to count from 1, so an answered 4 is stored as rank 5.
        if (const int position = result.Int("guildPosition", kUnranked); position != kUnranked)
          guild.Position = position + 1;
        guild.Score = result.Int("guildScore", guild.Score);
        guild.DailyLimitLeft = result.Int("dailyLimitLeft", guild.DailyLimitLeft);
        // The shift by one happens only when the key is there, which keeps 0 free to mean no
        // place: an answered 0 becomes 1, a missing key gives 0.
        const int position = result.Has("lastWeekPosition") ? result.Int("lastWeekPosition") + 1 : 0;
        const int tokens = result.Int("lastWeekRewardToken");
        const int gems = result.Int("lastWeekRewardGem");
        // The inventory is credited before the callback runs, so a caller should only show these
        // amounts. Adding them again would count them twice.
        gateway_.inventory->GuildToken += tokens;
        gateway_.inventory->Gem += gems;
        onSuccess(position, result.Int("lastWeekScore"), tokens, gems);
      },
      DropReason(std::move(onFailure)));
}

void GuildBattleRequests::GetGuildArenaOpponentList(Reply<int> onSuccess, Reply<> onFailure) {
  // With no user or an empty server id the statistic has no suffix; a server id of "s1" would
  // select "arena_guild_player_s1".
  const std::string serverId = gateway_.user ? gateway_.user->ServerId : "";
  // Guilds kept from an earlier search must not be matched with the opponents of this one.
  arrivedGuilds_.clear();
  OpponentSearch::Rules rules{
      .entryLine = "ServerNetworkManager.GetGuildArenaOpponentList",
      .statistic = serverId.empty() ? "arena_guild_player" : "arena_guild_player_" + serverId,
      .boardSize = kBoardSize,
      .choose =
          [this](const OpponentSearch::Board& board) {
            return search_.Take(search_.Ordered(board), OpponentSearch::kOffers);
          },
      .fetch =
          [this](const std::string& backendId, int index, Reply<int, StoredTeam> onTeam, Reply<> onFailed) {
            GetGuildArenaDefenceSlotCharacters(
                index, backendId,
                [this, backendId, onTeam = std::move(onTeam)](
                    int at, const std::string& guildId, const std::string& guildName, int position, int score,
                    int level, int adventureGroupLevel, const std::optional<TempleListModel>& temples,
                    const Characters& characters) {
                  // Stored before onTeam hands the team to the search, because the handler given
                  // to Run looks the guild up by the same backend id when the opponent is offered.
                  arrivedGuilds_[backendId] = {guildId, guildName, position, score, level};
                  onTeam(at, StoredTeam{.instanceList = characters,
                                        .adventureGroupLevel = adventureGroupLevel,
                                        .templeData = temples});
                },
                std::move(onFailed));
          },
      .offered = &gateway_.guild->ArenaOpponentList};
  // Each offer carries its opponent's guild, which the shared search does not know of.
  search_.Run(
      std::move(rules),
      [this, onSuccess = std::move(onSuccess)](int index) {
        auto& offered = gateway_.guild->ArenaOpponentList;
        // The index is checked before it is used, yet passed on to onSuccess either way. An
        // opponent without a stored guild keeps its guild fields as the search left them.
        if (index >= 0 && index < std::ssize(offered)) {
          LeaderboardParticipantModel& opponent = offered[static_cast<std::size_t>(index)];
          if (const auto found = arrivedGuilds_.find(opponent.BackendId); found != arrivedGuilds_.end()) {
            opponent.GuildId = found->second.id;
            opponent.GuildName = found->second.name;
            opponent.GuildPosition = found->second.position;
            opponent.GuildScore = found->second.score;
            opponent.GuildLevel = found->second.level;
          }
        }
        onSuccess(index);
      },
      std::move(onFailure));
}

void GuildBattleRequests::GetGuildArenaDefenceSlotCharacters(
    int index, const std::string& backendId,
    Reply<int, std::string, std::string, int, int, int, int, std::optional<TempleListModel>, Characters>
        onSuccess,
    Reply<> onFailure) {
  // Copied here because onFailure itself is moved into the success handler below, which needs it
  // for an answer without a usable team.
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "getGuildArenaTeam",
       .arguments = DumpJson(Json{{"opponentId", backendId}}),
       .entryLine = "ServerNetworkManager.GetGuildArenaDefenceSlotCharacters",
       .resultLine = "Get Guild Arena Slot Characters: "},
      [this, index, onSuccess = std::move(onSuccess),
       onFailure = std::move(onFailure)](const ScriptResult& result) {
        std::optional<StoredTeam> team = ReadStoredTeam(gateway_, result, kTeamPlaces);
        // A script that succeeded can still end in onFailure: without a stored team nothing is
        // passed on, not even the guild's name and score.
        if (!team) return onFailure();
        const int position = result.Has("guildPosition") ? result.Int("guildPosition") + 1 : 0;
        onSuccess(index, result.Text("guildId"), result.Text("guildName"), position, result.Int("guildScore"),
                  result.Int("guildLevel"), team->adventureGroupLevel, team->templeData, team->instanceList);
      },
      std::move(onError));
}

void GuildBattleRequests::ReportGuildArenaStart(Reply<> onSuccess, Reply<std::string> onFailure) {
  // The arguments come back unset when the team cannot be sent. The list of recent matches is
  // cleared in both cases, before the outcome is known.
  std::optional<std::string> arguments = TeamArguments(gateway_, gateway_.user->ArenaGuildSlotInfo);
  gateway_.recentMatchList.clear();
  if (!arguments) {
    Log::Error("ServerNetworkManager.ReportGuildArenaStart: the team holds a hero the player lacks");
    // No request has gone out at this point, so this reason is made here and does not come from
    // the backend.
    return onFailure("unknown");
  }
  RunScript(
      gateway_,
      {.script = "guildArenaStart",
       .arguments = std::move(arguments),
       .entryLine = "ServerNetworkManager.ReportGuildArenaStart",
       .label = "Report Guild Arena Start"},
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); }, std::move(onFailure));
}

// The season sent is the cached one that RefreshGuildArena stores, so a refresh has to come before
// the report. The cached score and battles left are not touched here; the next refresh brings them
// up to date.
void GuildBattleRequests::ReportGuildArenaEnd(int damage, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "guildArenaEnd",
       .arguments = DumpJson(Json{{"damage", damage}, {"season", gateway_.guild->CurrentSeason}}),
       .entryLine = "ServerNetworkManager.ReportGuildArenaEnd",
       .label = "Report Guild Arena End"},
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
