/*
 * Arena play goes through backend scripts: refreshing the standing, storing and reading defence
 * teams, reporting a match's start and end, and lifting limits. The arena model, the inventory and
 * the user's team slots live in the gateway, and the callbacks update them before they call the
 * caller back. Resetting a limit is a chain of three requests, each started by the success of the
 * one before. Finding opponents is left to `search_`, which receives its rules as callbacks and
 * fetches teams through this class.
 */
#include "net/gateway/arena_requests.h"

#include "base/json.h"
#include "base/log.h"
#include "net/backend_client.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

constexpr int kTeamPlaces = 4;
constexpr int kBoardSize = 50;
constexpr int kCandidates = 5;
// Used where a rating is missing from the match result, or where a refresh reports it as 0.
constexpr int kStartRating = 1500;
const std::string kTeamFault = "ServerNetworkManager: the team names a character that the player lacks";

}  // namespace

std::string ArenaRequests::Statistic() const {
  const std::string serverId = gateway_.User() ? gateway_.User()->ServerId : "";
  // Each virtual server has its own leaderboard: server "02" uses "arena_default_02". The first
  // server, whose id is empty, uses the bare name, and so does a gateway without a user.
  return serverId.empty() ? "arena_default" : "arena_default_" + serverId;
}

void ArenaRequests::RefreshArena(Reply<Refreshed> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "arenaRefresh", .entryLine = "ServerNetworkManager.RefreshArena", .label = "Refresh Arena"},
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        ArenaModel& arena = gateway_.arena;
        // Each of these fields is guarded by Has, so a partial answer updates what it holds and
        // leaves the rest of the cached arena as it was.
        if (result.Has("cooldownLeft")) arena.CooldownLeft = result.Int("cooldownLeft");
        if (result.Has("dailyLimitLeft")) arena.DailyLimitLeft = result.Int("dailyLimitLeft");
        // The answer counts positions from 0 and the model from 1, so a position of 0 is stored as
        // 1.
        if (result.Has("position")) arena.Position = result.Int("position") + 1;
        if (result.Has("eloRating")) {
          arena.EloRating = result.Int("eloRating");
          // The replacement comes before the preference is written, so the model and the saved
          // text agree: a rating of 0 is kept as 1500 in both.
          if (arena.EloRating == 0) arena.EloRating = kStartRating;
          gateway_.Services().SetPreferenceText("last_elo_rating", std::to_string(arena.EloRating));
        }
        if (result.Has("rewardRate")) arena.RewardRate = result.Int("rewardRate");
        const Refreshed values{.receivedTokens = result.Int("receivedToken"),
                               .receivedGems = result.Int("receivedGem"),
                               .wins = result.Int("win"),
                               .recentWins = result.Int("recentWin"),
                               .loses = result.Int("lose"),
                               .recentLoses = result.Int("recentLose")};
        // Received tokens and gems are amounts to add, not new totals. The caller gets the same
        // amounts in `values` and must not add them again.
        gateway_.inventory->ArenaToken += values.receivedTokens;
        gateway_.inventory->Gem += values.receivedGems;
        onSuccess(values);
      },
      DropReason(std::move(onFailure)));
}

void ArenaRequests::GetArenaDefenceSlotCharacters(const std::string& backendId, int index,
                                                  Reply<int, StoredTeam> onSuccess, Reply<> onFailure) {
  // Copied before the move below, because a script that succeeds can still bring a team that can't
  // be read, and that path calls onFailure too.
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "getArenaDefenceTeam",
       .arguments = DumpJson(Json{{"opponentId", backendId}}),
       .entryLine = "ServerNetworkManager.GetOpponentSlotCharacters",
       .label = "Get Arena Slot Characters"},
      [this, index, onSuccess = std::move(onSuccess),
       onFailure = std::move(onFailure)](const ScriptResult& result) {
        std::optional<StoredTeam> team = ReadStoredTeam(gateway_, result, kTeamPlaces);
        if (!team) return onFailure();
        // `index` is not sent to the backend; it comes back with the team so that a caller with
        // several requests under way can tell which answer belongs to which opponent.
        onSuccess(index, *team);
      },
      std::move(onError));
}

void ArenaRequests::SetArenaDefenceSlotCharacters(Reply<> onSuccess, Reply<> onFailure) {
  std::optional<std::string> arguments = TeamArguments(gateway_, gateway_.user->ArenaDefenceSlotInfo);
  // A team that can't be turned into arguments fails at once, before any request: onFailure then
  // runs inside this call, not later.
  if (!arguments) {
    Log::Error("{}", kTeamFault);
    return onFailure();
  }
  RunScript(
      gateway_,
      {.script = "setArenaDefenceTeam",
       .arguments = std::move(arguments),
       .entryLine = "ServerNetworkManager.SetArenaDefenceSlotCharacters",
       .label = "Set Arena Slot Characters"},
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); },
      DropReason(std::move(onFailure)));
}

void ArenaRequests::ReportArenaStart(const std::string& opponentId, Reply<> onSuccess,
                                     Reply<std::string> onFailure) {
  // The recent matches are dropped before the team is checked, so they are gone even when the
  // start fails.
  gateway_.recentMatchList.clear();
  const CharacterSlotModel& team = gateway_.user->ArenaSlotInfo;
  const std::optional<std::string> subStars = BuildSlotSubStars(gateway_, PlacesOf(team));
  if (!subStars) {
    Log::Error("{}", kTeamFault);
    // This local failure needs a reason of its own, as the caller gets reasons here. Those from
    // RunScript are passed on unchanged, without the DropReason that the other requests use.
    return onFailure("unknown");
  }
  Json arguments = Json::object();
  arguments["currentCharacterSlotInfo"] = team.ToJson();
  arguments["opponentId"] = opponentId;
  arguments["currentCharacterSlotSubStars"] = *subStars;
  RunScript(
      gateway_,
      {.script = "arenaStart",
       .arguments = DumpJson(arguments),
       .entryLine = "ServerNetworkManager.ReportArenaStart",
       .label = "Report Arena Start"},
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); }, std::move(onFailure));
}

void ArenaRequests::ReportArenaEnd(bool isWin, Reply<Ended> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "arenaEnd",
       .arguments = DumpJson(Json{{"isWin", isWin}}),
       .entryLine = "ServerNetworkManager.ReportArenaEnd",
       .label = "Report Arena End"},
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // A rating that the answer lacks reads as 1500. The new rating goes only to the caller:
        // the cached arena keeps the old one until the next refresh, while the gems are added
        // right away.
        const Ended values{.newRating = result.Int("myNewElo", kStartRating),
                           .previousBestRating = result.Int("myOldBestElo", kStartRating),
                           .rewardGems = result.Int("rewardGem")};
        gateway_.inventory->Gem += values.rewardGems;
        onSuccess(values);
      },
      DropReason(std::move(onFailure)));
}

void ArenaRequests::UnlockArenaLimit(bool isDailyLimitUnlock, bool isCooldownUnlock, Reply<> onSuccess,
                                     Reply<> onFailure) {
  Json arguments = Json::object();
  arguments["unlockDailyLimit"] = isDailyLimitUnlock;
  arguments["unlockCooltime"] = isCooldownUnlock;
  RunScript(
      gateway_,
      {.script = "arenaUnlockLimit",
       .arguments = DumpJson(arguments),
       .entryLine = "ServerNetworkManager.UnlockArenaLimit",
       .label = "Unlock Arena Limit"},
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); },
      DropReason(std::move(onFailure)));
}

void ArenaRequests::ResetArenaDailyLimit(Reply<Refreshed> onSuccess, Reply<> onFailure) {
  ResetLimit(true, std::move(onSuccess), std::move(onFailure));
}

void ArenaRequests::ResetArenaCooldown(Reply<Refreshed> onSuccess, Reply<> onFailure) {
  ResetLimit(false, std::move(onSuccess), std::move(onFailure));
}

void ArenaRequests::ResetLimit(bool isDailyLimit, Reply<Refreshed> onSuccess, Reply<> onFailure) {
  // onFailure is copied here and moved only in the last call, since any of the three steps may
  // need it. The order matters: the refresh has to follow the unlock to read the lifted limit. A
  // failure in the refresh or the inventory reload is reported as a failure although the unlock
  // has already gone through.
  auto onUnlocked = [this, onSuccess = std::move(onSuccess), onFailure] {
    RefreshArena(
        [this, onSuccess, onFailure](const Refreshed& values) {
          // The refresh's values are carried through the inventory reload, so the caller is told
          // only when both the arena and the stock are up to date.
          gateway_.Stock().GetInventory(
              false, [onSuccess, values] { onSuccess(values); }, onFailure);
        },
        onFailure);
  };
  // Exactly one of the two flags is true: a daily reset sends true and false, a cooldown reset
  // false and true.
  UnlockArenaLimit(isDailyLimit, !isDailyLimit, std::move(onUnlocked), std::move(onFailure));
}

void ArenaRequests::GetArenaOppponentList(Reply<int> onSuccess, Reply<> onFailure) {
  OpponentSearch::Rules rules{
      .entryLine = "ServerNetworkManager.GetArenaOppponentList",
      .statistic = Statistic(),
      .boardSize = kBoardSize,
      .choose =
          [this](const OpponentSearch::Board& board) {
            const std::string ownId = gateway_.user->BackendId;
            const int topRank = gateway_.setting ? gateway_.setting->ArenaTopPlayerRank : 10;
            const auto own = std::ranges::find(board, ownId, &BackendLeaderboardEntry::playerId);
            // The comparison is strict: with a topRank of 10, position 9 counts as a top player
            // and position 10 does not. A player who is not on the fetched board is not a top
            // player.
            const bool isTop = own != board.end() && own->position < topRank;
            Log::Info("ServerNetworkManager.GetArenaOpponentList: Is top player? {}",
                      isTop ? "True" : "False");
            // Both cases take from the same ordered board and differ in how many entries they
            // take: kOffers for a top player, 5 for the others.
            return search_.Take(search_.Ordered(board), isTop ? OpponentSearch::kOffers : kCandidates);
          },
      .fetch =
          [this](const std::string& backendId, int index, Reply<int, StoredTeam> onTeam, Reply<> onFailed) {
            GetArenaDefenceSlotCharacters(backendId, index, std::move(onTeam), std::move(onFailed));
          },
      .offered = &gateway_.arena.ArenaOpponentList};
  search_.Run(std::move(rules), std::move(onSuccess), std::move(onFailure));
}

}  // namespace lumenfort
