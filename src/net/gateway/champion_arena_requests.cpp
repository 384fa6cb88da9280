/*
 * Runs the champion arena's server scripts and copies their answers into the gateway's shared
 * state. A refresh stores the season, rating and position in championArena and adds the season's
 * gems to the inventory; the stored season is later sent with a battle's end. The defence team and
 * the battle team are both turned into script arguments first, and a team that cannot be resolved
 * fails before any script runs. The search for opponents goes through OpponentSearch, which is
 * given callbacks for choosing candidates and for fetching each one's stored team.
 */
#include "net/gateway/champion_arena_requests.h"

#include "base/json.h"
#include "base/log.h"
#include "net/backend_client.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

// Three teams of four characters, stored as one flat run of places.
constexpr int kPlaces = 12;
constexpr int kBoardSize = 50;
constexpr int kCandidates = 5;
constexpr int kStartRating = 1500;
const std::string kStatistic = "arena_champion";
const std::string kFirstServer = "01";
const std::string kTeamFault = "ServerNetworkManager: the team names a character that the player lacks";

}  // namespace

void ChampionArenaRequests::RefreshChampionArena(Reply<Refreshed> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "championArenaRefresh",
       .entryLine = "ServerNetworkManager.RefreshChampionArena",
       .label = "Refresh Champion Arena"},
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        ChampionArenaModel& arena = gateway_.championArena;
        // Each field is overwritten only when the answer carries it, so a partial answer keeps the
        // earlier values in the model.
        if (result.Has("currentSeason")) arena.CurrentSeason = result.Int("currentSeason");
        if (result.Has("dailyLimitLeft")) arena.DailyLimitLeft = result.Int("dailyLimitLeft");
        // The script counts positions from 0 and the model from 1: an answer of 0 is stored as
        // place 1.
        if (result.Has("position")) arena.Position = result.Int("position") + 1;
        if (result.Has("eloRating")) {
          arena.EloRating = result.Int("eloRating");
          // A rating of 0 means that none has been set yet, so the model holds 1500 instead; the
          // last season's rating gets the same treatment below.
          if (arena.EloRating == 0) arena.EloRating = kStartRating;
        }
        Refreshed values{.recentEloChange = result.Int("recentEloChange")};
        if (result.Has("lastSeasonEloRating")) {
          values.lastSeasonEloRating = result.Int("lastSeasonEloRating");
          if (values.lastSeasonEloRating == 0) values.lastSeasonEloRating = kStartRating;
        }
        if (result.Has("lastSeasonPosition"))
          values.lastSeasonPosition = result.Int("lastSeasonPosition") + 1;
        values.lastSeasonRecievedGems = result.Int("lastSeasonReceivedGem");
        const std::string record = result.Nested("battleRecord").value_or("");
        // An absent or empty record leaves the battle log of the previous refresh in place.
        if (!record.empty())
          gateway_.ChampionArenaBattleRecord = FromJsonText<std::vector<ChampionArenaLogModel>>(record);
        gateway_.inventory->Gem += values.lastSeasonRecievedGems;
        onSuccess(values);
      },
      DropReason(std::move(onFailure)));
}

void ChampionArenaRequests::GetChampionArenaDefenceSlotCharacters(const std::string& backendId, int index,
                                                                  Reply<int, StoredTeam> onSuccess,
                                                                  Reply<> onFailure) {
  // Copied before the call because onFailure is moved into the success handler below; both paths
  // need it, since a script that succeeds can still bring no readable team.
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "getChampionArenaDefenceTeam",
       .arguments = DumpJson(Json{{"opponentId", backendId}}),
       .entryLine = "ServerNetworkManager.GetChampionArenaDefenceSlotCharacters",
       .label = "Get Champion Arena Defence Slot Characters"},
      [this, index, onSuccess = std::move(onSuccess),
       onFailure = std::move(onFailure)](const ScriptResult& result) {
        // The index is not sent to the server; it only travels through the handler so that the
        // caller can match this team to its request.
        std::optional<StoredTeam> team = ReadStoredTeam(gateway_, result, kPlaces);
        if (!team) return onFailure();
        onSuccess(index, *team);
      },
      std::move(onError));
}

void ChampionArenaRequests::SetChampionArenaDefenceSlotCharacters(Reply<> onSuccess, Reply<> onFailure) {
  std::optional<std::string> arguments = TeamArguments(gateway_, gateway_.user->ArenaChampionDefenceSlotInfo);
  // No arguments means that a place names a character missing from the player's inventory, so the
  // request ends here and the server keeps the team it had.
  if (!arguments) {
    Log::Error("{}", kTeamFault);
    return onFailure();
  }
  RunScript(
      gateway_,
      {.script = "setChampionArenaDefenceTeam",
       .arguments = std::move(arguments),
       .entryLine = "ServerNetworkManager.SetChampionArenaDefenceSlotCharacters",
       .label = "Set Champion Arena Slot Characters"},
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); },
      DropReason(std::move(onFailure)));
}

void ChampionArenaRequests::ReportChampionArenaStart(const std::string& opponentId, Reply<> onSuccess,
                                                     Reply<std::string> onFailure) {
  // Cleared before the team is checked, so the list is emptied even when the start fails.
  gateway_.recentMatchList.clear();
  const ThreeTeamCharacterSlotModel& teams = gateway_.user->ArenaChampionSlotInfo;
  const std::optional<std::string> subStars = BuildSlotSubStars(gateway_, PlacesOf(teams));
  if (!subStars) {
    Log::Error("{}", kTeamFault);
    // Nothing has been sent at this point, so there is no server reason to pass on and a fixed one
    // is given.
    return onFailure("unknown");
  }
  Json arguments = Json::object();
  arguments["currentCharacterSlotInfo"] = teams.ToJson();
  arguments["opponentId"] = opponentId;
  arguments["currentCharacterSlotSubStars"] = *subStars;
  RunScript(
      gateway_,
      {.script = "championArenaStart",
       .arguments = DumpJson(arguments),
       .entryLine = "ServerNetworkManager.ReportChampionArenaStart",
       .label = "Report Champion Arena Start"},
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); }, std::move(onFailure));
}

void ChampionArenaRequests::ReportChampionArenaEnd(bool isWin, Reply<int> onSuccess, Reply<> onFailure) {
  Json arguments = Json::object();
  arguments["isWin"] = isWin;
  // Comes from the last refresh, so RefreshChampionArena must have run for the battle to be
  // reported under the current season.
  arguments["season"] = gateway_.championArena.CurrentSeason;
  RunScript(
      gateway_,
      {.script = "championArenaEnd",
       .arguments = DumpJson(arguments),
       .entryLine = "ServerNetworkManager.ReportChampionArenaEnd",
       .label = "Report Champion Arena End"},
      [onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        onSuccess(result.Int("myNewElo", kStartRating));
      },
      DropReason(std::move(onFailure)));
}

void ChampionArenaRequests::GetChampionArenaOppponentList(Reply<int> onSuccess, Reply<> onFailure) {
  OpponentSearch::Rules rules{
      .entryLine = "ServerNetworkManager.GetChampionArenaOppponentList",
      .statistic = kStatistic,
      .boardSize = kBoardSize,
      .choose =
          [this](const OpponentSearch::Board& board) {
            const bool isAlone = board.size() == 1;
            Log::Info("ServerNetworkManager.GetChampionArenaOpponentList: Is no player? {}",
                      isAlone ? "True" : "False");
            if (!isAlone) return search_.Take(search_.Ordered(board), kCandidates);
            const UserModel& user = *gateway_.user;
            // A total power of 0 means that the player has no usable defence team to fight, so the
            // house account is offered; with any other value the player meets their own defence.
            const int ownPower = user.ArenaChampionDefenceSlotInfo.GetTotalPower(
                *gateway_.inventory, gateway_.adventureGroup.Level, gateway_.TempleData(),
                gateway_.templeBalanceInfo.BuffValueTable, gateway_.Services().Balance());
            LeaderboardParticipantModel stand;
            stand.BackendId = ownPower != 0 ? user.BackendId : kHouseBackendId;
            stand.NickName = ownPower != 0 ? user.NickName : kHouseNickName;
            stand.Position = 1;
            stand.ScoreValue = kStartRating;
            return OpponentSearch::Candidates{stand};
          },
      .fetch =
          [this](const std::string& backendId, int index, Reply<int, StoredTeam> onTeam, Reply<> onFailed) {
            GetChampionArenaDefenceSlotCharacters(
                backendId, index,
                [onTeam = std::move(onTeam)](const int& at, const StoredTeam& team) {
                  // The handler receives a const team, so the server id is filled in on a copy: a
                  // stored team with an empty one is passed on as server "01".
                  StoredTeam named = team;
                  if (named.serverId.empty()) named.serverId = kFirstServer;
                  onTeam(at, named);
                },
                std::move(onFailed));
          },
      .offered = &gateway_.championArena.ArenaOpponentList};
  // The rules carry a pointer into gateway_.championArena and callbacks that hold this object, so
  // both must live until the search has finished.
  search_.Run(std::move(rules), std::move(onSuccess), std::move(onFailure));
}

}  // namespace lumenfort
