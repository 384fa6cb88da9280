/*
 * Runs the mine's scripts and floor leaderboards and writes the answers into the gateway's cached
 * mine state. RefreshMine rebuilds the four teams and, from them, the per-floor lists and the ids
 * of the heroes in use. GetMineOpponentList reads the board of the floor above a team, picks up to
 * three players and fetches their teams through GetMineTeam into that team's opponent list. Team
 * numbers and floors start at 1, so they are lowered by one wherever they index a list. Some
 * requests leave the cached teams untouched, and a later RefreshMine brings those up to date.
 */
#include "net/gateway/mine_requests.h"

#include <cmath>
#include <memory>

#include "base/json.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "net/backend_client.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/stored_team.h"

namespace lumenfort {
namespace {

// In seconds, on the same clock that RefreshMine reads.
constexpr float kRefreshPause = 15;
// RefreshMineFloors ends its chain of requests here.
constexpr int kTopFloor = 5;
// The number of entries asked of a floor's board; team counts are summed over these entries only.
constexpr int kBoardSize = 100;
constexpr int kTeamPlaces = 4;
// The summoning level each team needs, by team number less one. At level 6 the third team is open
// and the fourth, which needs 8, is locked.
constexpr std::array<int, 4> kUnlockLevels = {0, 0, 6, 8};

// Without arguments the call carries none at all, rather than an empty object.
ScriptCall Call(const std::string& script, const std::string& method, const std::string& label,
                std::optional<Json> arguments = std::nullopt) {
  return {.script = script,
          .arguments = arguments ? std::optional(DumpJson(*arguments)) : std::nullopt,
          .entryLine = "ServerNetworkManager." + method,
          .label = label};
}

// A missing key or empty text gives an empty list, so callers check each index against the size
// instead of expecting one entry per team.
template <typename T>
std::vector<T> ListOf(const ScriptResult& result, const std::string& key) {
  const auto text = result.Nested(key);
  if (!text || text->empty()) return {};
  return FromJsonText<std::vector<T>>(*text);
}

// Like ListOf but leaves the elements as Json. A value that is not an array also becomes an empty
// one, so the result can be sized and indexed as an array.
Json JsonList(const ScriptResult& result, const std::string& key) {
  const auto text = result.Nested(key);
  const Json list = text && !text->empty() ? ParseJson(*text) : Json::array();
  return list.is_array() ? list : Json::array();
}

// Returns a reference into the user, not a copy. Numbers other than 2, 3 and 4 give the first
// team.
const CharacterSlotModel& MineTeam(const UserModel& user, int teamNumber) {
  switch (teamNumber) {
    case 2: return user.MineSlot2Info;
    case 3: return user.MineSlot3Info;
    case 4: return user.MineSlot4Info;
    default: return user.MineSlot1Info;
  }
}

}  // namespace

// Boards are separate per server: floor 2 on a server with id "7" is "mine_floor_2_7". Without a
// user or a server id the name stays "mine_floor_2".
std::string MineRequests::FloorBoard(int floor) const {
  const std::string serverId = gateway_.user ? gateway_.user->ServerId : "";
  const std::string name = "mine_floor_" + std::to_string(floor);
  return serverId.empty() ? name : name + "_" + serverId;
}

void MineRequests::RefreshMine(bool isImportant, Reply<> onSuccess, Reply<> onFailure) {
  // Without a scene clock the world's real time since start-up stands in for it.
  const engine::World* world = engine::World::Current();
  // With neither a scene clock nor a world the time is taken as 0.
  const float now = sceneSeconds_ ? sceneSeconds_() : world ? static_cast<float>(world->Time().realTime) : 0;
  // After a refresh at 40 seconds, one that is not important is skipped up to and including 55.
  // The skip reports success, and the caller goes on with the cached teams.
  if (!isImportant && now <= gateway_.lastMineRefreshedLocalTime + kRefreshPause) {
    Log::Info("ServerNetworkManager.RefreshMine: Skipped execution in order to prevent server-side limit");
    return onSuccess();
  }
  // Stamped before the request is sent, so a refresh that fails starts the pause as well.
  gateway_.lastMineRefreshedLocalTime = now;
  RunScript(
      gateway_, Call("mineRefresh", "RefreshMine", "Refresh Mine"),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        std::vector<MineModel> teams(4);
        // The five lists are read before the cache is touched, so one that cannot be parsed leaves
        // the earlier teams and floors in place. A list shorter than four leaves the remaining
        // teams at the model's defaults.
        const auto gems = ListOf<float>(result, "collectedGemsList");
        const auto floors = ListOf<int>(result, "currentFloorList");
        const auto minutes = ListOf<int>(result, "minutesLeftList");
        const auto rates = ListOf<float>(result, "rewardRateList");
        const auto logs = ListOf<std::vector<MineBattleLogModel>>(result, "defenceRecordsList");
        for (std::size_t n = 0; n < teams.size(); ++n) {
          if (n < gems.size()) teams[n].CollectedGems = gems[n];
          if (n < floors.size()) teams[n].Floor = floors[n];
          if (n < minutes.size()) teams[n].MinutesLeft = minutes[n];
          // Cut down to two decimals, never rounded up: 1.239 becomes 1.23.
          if (n < rates.size()) teams[n].RewardRate = std::floor(rates[n] * 100.0f) / 100.0f;
          if (n < logs.size()) teams[n].BattleLog = logs[n];
        }
        // The loop below appends to these lists, so without clearing them a team would show up
        // again after each refresh.
        for (MineFloorModel& floor : gateway_.MineFloorList) {
          floor.CurrentMyTeamList.clear();
          floor.CompleteInfoList.clear();
        }
        gateway_.MineUsedCharacterIdList.clear();
        const int summonLevel = gateway_.user->SummonLevel;
        for (int number = 1; number <= 4; ++number) {
          MineModel& team = teams[static_cast<std::size_t>(number - 1)];
          team.UnlockLevel = kUnlockLevels[static_cast<std::size_t>(number - 1)];
          team.IsLocked = summonLevel < team.UnlockLevel;
          // Tested after the cut to two decimals, so a rate of 0.004 has become 0 and the team
          // counts as not deployed.
          team.IsDeployed = team.RewardRate != 0;
          team.IsCompleted = team.IsDeployed && team.MinutesLeft < 1;
          if (team.IsDeployed) {
            const CharacterSlotModel& slots = MineTeam(*gateway_.user, number);
            // Ids are added as they stand in the slots, the fourth slot first, with no filter for
            // empty or repeated ones.
            for (const std::string* id : {&slots.Slot4, &slots.Slot3, &slots.Slot2, &slots.Slot1})
              gateway_.MineUsedCharacterIdList.push_back(*id);
          }
          // A floor outside the list, such as 0, leaves the team in mineList without entering it
          // on a floor.
          if (team.Floor >= 1 && team.Floor <= std::ssize(gateway_.MineFloorList)) {
            MineFloorModel& floor = gateway_.MineFloorList[static_cast<std::size_t>(team.Floor - 1)];
            // These two lists run in parallel: entry i of the second tells whether the team at
            // entry i of the first is completed, so they must grow together.
            floor.CurrentMyTeamList.push_back(number);
            floor.CompleteInfoList.push_back(team.IsCompleted);
          }
        }
        // Replaces the opponents gathered by GetMineOpponentList too, because the new teams start
        // without any.
        gateway_.mineList = std::move(teams);
        // An answer without this key keeps the cached cooldown.
        gateway_.MineCooldownLeft = result.Int("cooldownLeft", gateway_.MineCooldownLeft);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

// Asks for one board at a time, each answer starting the next request. From floor 3 it reads 3, 4
// and 5 and reports once after 5. A board that fails ends the chain, and onSuccess is not called.
void MineRequests::RefreshMineFloors(int floor, Reply<> onSuccess) {
  gateway_.Client().GetLeaderboard(
      FloorBoard(floor), 0, kBoardSize,
      gateway_.WhileAlive(
          [this, floor, onSuccess = std::move(onSuccess)](const std::vector<BackendLeaderboardEntry>& board) {
            if (floor >= 1 && floor <= std::ssize(gateway_.MineFloorList)) {
              int& count = gateway_.MineFloorList[static_cast<std::size_t>(floor - 1)].CurrentTeamNumber;
              count = 0;
              // An entry's value is the number of teams that player has on the floor, so values 2,
              // 1 and 4 count as 7 teams.
              for (const BackendLeaderboardEntry& entry : board) count += static_cast<int>(entry.value);
            }
            if (floor >= kTopFloor) return onSuccess();
            RefreshMineFloors(floor + 1, onSuccess);
          }),
      gateway_.WhileAlive(OnBackendError(nullptr)));
}

void MineRequests::GetMineOpponentList(int teamNumber, Reply<int> onSuccess, Reply<> onFailure) {
  // Checked before the list is indexed; a mineList that is still empty fails here for any number.
  if (teamNumber < 1 || teamNumber > std::ssize(gateway_.mineList)) return onFailure();
  gateway_.mineList[static_cast<std::size_t>(teamNumber - 1)].MineBattleOpponentList.clear();
  // A team on floor 2 looks for opponents on floor 3, and one whose floor is 0 looks on floor 1.
  const int target = gateway_.mineList[static_cast<std::size_t>(teamNumber - 1)].Floor + 1;
  auto onError = gateway_.WhileAlive(OnBackendError(DropReason(onFailure)));
  gateway_.Client().GetLeaderboard(
      FloorBoard(target), 0, kBoardSize,
      gateway_.WhileAlive([this, teamNumber, target, onSuccess = std::move(onSuccess),
                           onFailure = std::move(onFailure)](const OpponentSearch::Board& board) {
        Log::Info("ServerNetworkManager.GetMineOpponentList");
        // Null when the target lies beyond the known floors. The search still runs, but the count
        // is not stored and the log shows -1 as the maximum.
        MineFloorModel* floor = target <= std::ssize(gateway_.MineFloorList)
                                    ? &gateway_.MineFloorList[static_cast<std::size_t>(target - 1)]
                                    : nullptr;
        int count = 0;
        std::vector<BackendLeaderboardEntry> candidates;
        const std::string ownId = gateway_.user->BackendId;
        for (const BackendLeaderboardEntry& entry : search_.Ordered(board)) {
          count += static_cast<int>(entry.value);
          // Continues rather than breaks after three candidates, because the count above has to
          // cover the rest of the board. The player's own entry is counted but not chosen.
          if (entry.value == 0 || entry.playerId == ownId || candidates.size() >= 3) continue;
          candidates.push_back(entry);
          // Noted so that later searches through OpponentSearch::Ordered put this player behind
          // those seen less often.
          gateway_.recentMatchList.push_back(entry.playerId);
        }
        if (floor) floor->CurrentTeamNumber = count;
        Log::Info("ServerNetworkManager.GetMineOpponentList: Current teams count is {} / {}", count,
                  floor ? floor->MaxAllowedTeamNumber : -1);
        if (candidates.empty()) return onSuccess(0);
        // A failed fetch counts as an arrival too, so that the caller's wait ends; when every fetch has
        // failed, the last one fails instead.
        struct Wait {
          int left;
          int arrived = 0;
        };
        const int total = static_cast<int>(candidates.size());
        auto wait = std::make_shared<Wait>(Wait{total});
        // With three candidates of which one loads, onSuccess(3) runs three times. When none
        // loads, it runs for the first two and onFailure for the third. The shared Wait keeps the
        // tally alive until the last callback is gone.
        const auto arrive = [wait, onSuccess, onFailure, total](bool loaded) {
          if (loaded) ++wait->arrived;
          if (--wait->left == 0 && wait->arrived == 0) return onFailure();
          onSuccess(total);
        };
        for (int k = 0; k < total; ++k) {
          const BackendLeaderboardEntry& candidate = candidates[static_cast<std::size_t>(k)];
          GetMineTeam(
              k, candidate.playerId, target, candidate.displayName,
              [this, teamNumber, arrive](int, const std::vector<MineBattleOpponentModel>& teams) {
                // Looked up again on arrival instead of being held from the start, since a
                // RefreshMine in between replaces mineList and would leave an old reference
                // dangling.
                auto& list =
                    gateway_.mineList[static_cast<std::size_t>(teamNumber - 1)].MineBattleOpponentList;
                for (const MineBattleOpponentModel& team : teams) {
                  // Player and team number together identify a team, so one that reaches the list
                  // through two overlapping searches is kept once.
                  const bool known = std::ranges::any_of(list, [&](const MineBattleOpponentModel& other) {
                    return other.BackendId == team.BackendId && other.TeamNumber == team.TeamNumber;
                  });
                  if (!known) list.push_back(team);
                }
                arrive(true);
              },
              [arrive] { arrive(false); });
        }
      }),
      std::move(onError));
}

// The length of "teamNumbers" decides how many teams are built, and the other lists are matched to
// it by position. The index goes back to the caller unchanged, to tell apart answers that come in
// any order.
void MineRequests::GetMineTeam(int index, const std::string& opponentId, int floor,
                               const std::string& nickName,
                               Reply<int, std::vector<MineBattleOpponentModel>> onSuccess,
                               Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      Call("getMineTeam", "GetMineTeam", "Get Mine Team",
           Json{{"opponentId", opponentId}, {"targetFloor", floor}}),
      [this, index, opponentId, floor, nickName, onSuccess = std::move(onSuccess),
       onFailure = std::move(onFailure)](const ScriptResult& result) {
        const auto numbers = ListOf<int>(result, "teamNumbers");
        const Json subStars = JsonList(result, "subStarsList");
        const Json items = JsonList(result, "slotItemsList");
        std::vector<MineBattleOpponentModel> teams;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
          // Each team reads as one stored team, by the one reader of stored teams.
          Json one = {{"slotItemList", DumpJson(i < items.size() ? items[i] : Json::array())},
                      {"subStars", DumpJson(i < subStars.size() ? subStars[i] : Json::array())},
                      {"adventureGroupLevel", result.Int("adventureGroupLevel")}};
          if (const auto temples = result.Nested("templeData")) one["templeData"] = *temples;
          const std::optional<StoredTeam> team = ReadStoredTeam(gateway_, ScriptResult(one), kTeamPlaces);
          // One unreadable team fails the whole answer; the teams already built are dropped rather
          // than passed on in part.
          if (!team) return onFailure();
          teams.push_back({.BackendId = opponentId,
                           .NickName = nickName,
                           .Floor = floor,
                           .TeamNumber = numbers[i],
                           .AdventureGroupLevel = team->adventureGroupLevel,
                           .TempleData = team->templeData,
                           .CharacterInstanceList = team->instanceList});
        }
        onSuccess(index, teams);
      },
      std::move(onError));
}

// Sends the team as it is arranged in the cached user, so the slots must be set there first. If
// the sub-stars cannot be built, it fails before any request goes out.
void MineRequests::SetMineTeam(int teamNumber, Reply<> onSuccess, Reply<> onFailure) {
  const CharacterSlotModel& team = MineTeam(*gateway_.user, teamNumber);
  const std::optional<std::string> subStars = BuildSlotSubStars(gateway_, PlacesOf(team));
  if (!subStars) {
    Log::Error("ServerNetworkManager.SetMineTeam: the team holds a hero the player lacks");
    return onFailure();
  }
  Json arguments = Json::object();
  arguments["targetTeamNumber"] = teamNumber;
  arguments["currentCharacterSlotInfo"] = team.ToJson();
  arguments["currentCharacterSlotSubStars"] = *subStars;
  RunScript(
      gateway_, Call("setMineTeam", "SetMineTeam", "Set Mine Team", arguments),
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); },
      DropReason(std::move(onFailure)));
}

void MineRequests::RetreatMineTeam(int teamNumber, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("mineRetreat", "RetreatMineTeam", "Retreat Mine Team", Json{{"targetTeamNumber", teamNumber}}),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // Gems are credited from the answer only. The cached mineList still shows the team as
        // before until the next RefreshMine.
        gateway_.inventory->Gem += result.Int("rewardGem");
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void MineRequests::AdvanceMineWithNoBattle(int teamNumber, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("mineAdvanceWithNoBattle", "AdvanceMineWithNoBattle", "Advance Mine With No Battle",
           Json{{"targetTeamNumber", teamNumber}}),
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); },
      DropReason(std::move(onFailure)));
}

void MineRequests::ReportMineBattleStart(int teamNumber, const std::string& opponentId,
                                         int opponentTeamNumber, Reply<> onSuccess,
                                         Reply<std::string> onFailure) {
  // Cleared before the request, so a refused start forgets the recent opponents too. The list is
  // shared with OpponentSearch, whose next ordering then has only the shuffle to go by.
  gateway_.recentMatchList.clear();
  RunScript(
      gateway_,
      Call("mineBattleStart", "ReportMineBattleStart", "Report Mine Battle Start",
           Json{{"myTeamNumber", teamNumber},
                {"opponentId", opponentId},
                {"opponentTeamNumber", opponentTeamNumber}}),
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); }, std::move(onFailure));
}

void MineRequests::ReportMineBattleEnd(bool isWin, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      Call("mineBattleEnd", "ReportMineBattleEnd", "Report Mine Battle End", Json{{"isWin", isWin}}),
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); },
      DropReason(std::move(onFailure)));
}

void MineRequests::ResetMineBattleCooldown(Reply<> onSuccess, Reply<> onFailure) {
  ScriptCall call = Call("mineBattleResetCooldown", "ResetMineBattleCooldown", "");
  call.resultLine = "Reset mine battle Cooldown Result: ";
  RunScript(
      gateway_, std::move(call),
      [this, onSuccess = std::move(onSuccess)](const ScriptResult&) {
        // The price is the arena's cooldown price and is taken only after the script succeeds.
        // MineCooldownLeft is not changed here.
        gateway_.inventory->Gem -= gateway_.arena.ResetPriceCooldown;
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
