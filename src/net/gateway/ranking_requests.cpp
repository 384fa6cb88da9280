/*
 * Fetches ranking boards and stores them as display rows in the gateway's leaderboard model, where
 * the caller reads them once its success reply runs. The three plain top lists share GetTop, which
 * differs per call only in statistic, size and target list; the guild board comes from a server
 * script and is joined with a separate list of names. A list is emptied when its request starts
 * and filled only after the whole answer has been read, so a failed request leaves it empty.
 * Backend positions count from 0 and stored ones from 1.
 */
#include "net/gateway/ranking_requests.h"

#include "base/json.h"
#include "base/log.h"
#include "net/backend_client.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

constexpr int kTopRows = 10;
constexpr int kChampionTopRows = 50;
// Used without Scoped, so players of all servers meet on one champion board, unlike the arena and
// power boards.
const std::string kChampion = "arena_champion";

// Turns a backend entry into a display row. The backend's position 0 becomes place 1, and the
// value is narrowed to int. The guild name stays unset here; the guild ranking fills it in
// afterwards.
LeaderboardParticipantModel Row(const BackendLeaderboardEntry& entry) {
  LeaderboardParticipantModel row;
  row.NickName = entry.displayName;
  row.Position = entry.position + 1;
  row.ScoreValue = static_cast<int>(entry.value);
  return row;
}

}  // namespace

// On a server with id "S2", "arena_default" becomes "arena_default_S2". The id is read at each
// call, so the name follows the user that the gateway holds at that moment.
std::string RankingRequests::Scoped(const std::string& statistic) const {
  const std::string serverId = gateway_.User() ? gateway_.User()->ServerId : "";
  return serverId.empty() ? statistic : statistic + "_" + serverId;
}

// The target list is given as a pointer to a member of LeaderboardModel, which lets one body serve
// several boards. The method name is used for the log line alone.
void RankingRequests::GetTop(const std::string& method, const std::string& statistic, int count,
                             RankingList list, Reply<> onSuccess, Reply<> onFailure) {
  (gateway_.leaderboard.*list).clear();
  gateway_.Client().GetLeaderboard(
      statistic, 0, count,
      gateway_.WhileAlive([this, method, list, onSuccess = std::move(onSuccess)](
                              const std::vector<BackendLeaderboardEntry>& board) {
        Log::Info("ServerNetworkManager.{}", method);
        // Built aside and moved in whole, so the answer replaces the list. If two requests
        // overlap, the later answer overwrites the earlier instead of appending to it.
        std::vector<LeaderboardParticipantModel> rows;
        rows.reserve(board.size());
        for (const BackendLeaderboardEntry& entry : board) rows.push_back(Row(entry));
        gateway_.leaderboard.*list = std::move(rows);
        onSuccess();
      }),
      gateway_.WhileAlive(OnBackendError(DropReason(std::move(onFailure)))));
}

void RankingRequests::GetArenaRankingLeaderboardList(Reply<> onSuccess, Reply<> onFailure) {
  GetTop("GetArenaRankingLeaderboardList", Scoped("arena_default"), kTopRows,
         &LeaderboardModel::ArenaRankingList, std::move(onSuccess), std::move(onFailure));
}

void RankingRequests::GetPlayerPowerRankingLeaderboardList(Reply<> onSuccess, Reply<> onFailure) {
  GetTop("GetPlayerPowerRankingLeaderboardList", Scoped("power_player_total"), kTopRows,
         &LeaderboardModel::PlayerPowerRankingList, std::move(onSuccess), std::move(onFailure));
}

// Asks for 50 rows where the other two boards ask for 10.
void RankingRequests::GetChampionArenaRankingLeaderboardList(Reply<> onSuccess, Reply<> onFailure) {
  GetTop("GetChampionArenaRankingLeaderboardList", kChampion, kChampionTopRows,
         &LeaderboardModel::ChampionArenaRankingList, std::move(onSuccess), std::move(onFailure));
}

// Asks for a window of one entry around the player, which is the player's own, so the first entry
// is all that is read. The result goes to the caller and is not stored in the leaderboard model.
void RankingRequests::GetMyChampionArenaRanking(Reply<int, int> onSuccess, Reply<> onFailure) {
  gateway_.Client().GetLeaderboardAroundPlayer(
      kChampion, 1,
      gateway_.WhileAlive(
          [onSuccess = std::move(onSuccess)](const std::vector<BackendLeaderboardEntry>& board) {
            Log::Info("ServerNetworkManager.GetMyChampionArenaRanking");
            // Real places start at 1, so a place of 0 tells the caller that there is no ranking to
            // show.
            if (board.empty()) return onSuccess(0, 0);
            onSuccess(board.front().position + 1, static_cast<int>(board.front().value));
          }),
      gateway_.WhileAlive(OnBackendError(DropReason(std::move(onFailure)))));
}

// The content of the script's answer is not read, yet success still needs RunScript's checks to
// pass: a missing result, a non-object or a refusal reaches the failure reply.
void RankingRequests::SetPlayerPowerRankingLeaderboardList(int power, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "updatePlayerPower",
       .arguments = DumpJson(Json{{"power", power}}),
       .entryLine = "ServerNetworkManager.SetPlayerPowerRankingLeaderboardList"},
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); },
      DropReason(std::move(onFailure)));
}

// Guild entries and guild names arrive as two parallel lists, matched by index. Faults thrown in
// the reader are caught by RunScript and become one failure reply.
void RankingRequests::GetGuildArenaRankingLeaderboardList(Reply<> onSuccess, Reply<> onFailure) {
  gateway_.leaderboard.GuildArenaRankingList.clear();
  RunScript(
      gateway_,
      {.script = "getGuildArenaRank",
       .entryLine = "ServerNetworkManager.GetGuildArenaRankingLeaderboardList",
       .label = "Request Get Guild Arena Ranking Info"},
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        const std::optional<std::string> ranks = result.Nested("guildRankList");
        // An absent ranking is a fault, whereas an empty one is a valid board without rows.
        if (!ranks) throw DataFault("\"guildRankList\" is missing");
        const auto entries = FromJsonText<std::vector<BackendLeaderboardEntry>>(*ranks);
        // Absent names read as an empty list, which passes the next check only if there are no
        // guilds either.
        const auto names =
            FromJsonText<std::vector<std::string>>(result.Nested("guildNameList").value_or("[]"));
        // Guards the indexing below: three guilds with two names would read past the end of the
        // list. Surplus names are ignored.
        if (names.size() < entries.size()) throw DataFault("\"guildNameList\" has fewer names than guilds");
        // The player's own guild is updated only if the gateway holds one, and only with the keys
        // that are present, so a partial answer keeps the other cached values.
        if (GuildModel* guild = gateway_.guild.get()) {
          if (result.Has("myGuildId")) guild->GuildId = result.Text("myGuildId");
          if (result.Has("myGuildName")) guild->GuildName = result.Text("myGuildName");
          if (result.Has("myGuildLevel")) guild->GuildLevel = result.Int("myGuildLevel");
          // A rank of -1 means unranked and leaves the cached position as it is; otherwise rank 0
          // is stored as place 1.
          if (result.Has("myGuildRank") && result.Int("myGuildRank") != -1)
            guild->Position = result.Int("myGuildRank") + 1;
          if (result.Has("myGuildScore")) guild->Score = result.Int("myGuildScore");
        }
        std::vector<LeaderboardParticipantModel> rows;
        for (std::size_t index = 0; index < entries.size(); ++index) {
          rows.push_back(Row(entries[index]));
          rows.back().GuildName = names[index];
        }
        gateway_.leaderboard.GuildArenaRankingList = std::move(rows);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
