/*
 * Finds opponents on a leaderboard and offers them one by one while their teams are still loading.
 * Run asks for the board around the player, lets the rules choose candidates and starts one fetch
 * for each. OnTeam stores a loaded team and may release the strongest one not yet offered;
 * OnFetchDone then counts the answer and fails the search if the last one leaves no offer. Each
 * Run raises generation_, and answers of an earlier run are dropped by comparing it. Ordered and
 * Take share the gateway's recentMatchList, so players seen before come later.
 */
#include "net/gateway/opponent_search.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/world.h"
#include "net/backend_client.h"
#include "net/gateway/server_network_manager.h"
#include "rules/balance/balance_tables.h"
#include "rules/list_shuffle.h"

namespace lumenfort {

// The state of one run, shared by its callbacks and kept alive by them. An answered fetch may have
// failed, so answered can exceed offers.
struct OpponentSearch::Search {
  int generation = 0;
  Rules rules;
  Candidates candidates;
  int answered = 0;
  int offers = 0;
  Reply<int> onSuccess;
  Reply<> onFailure;
};

OpponentSearch::Board OpponentSearch::Ordered(const Board& board) const {
  engine::World* world = engine::World::Current();
  // Without a world the shuffle starts from the same seed on each call.
  Random fallback(0);
  Board ordered = Shuffle(board, world ? world->Generator() : fallback);
  const std::vector<std::string>& recent = gateway_.recentMatchList;
  std::vector<std::pair<long, BackendLeaderboardEntry>> counted;
  for (BackendLeaderboardEntry& entry : ordered)
    counted.emplace_back(std::ranges::count(recent, entry.playerId), std::move(entry));
  // Sorted by count alone, and stably, so equal counts keep their shuffled order. With A noted
  // twice and B once, a board of A, B and C comes out as C, B, A.
  std::ranges::stable_sort(counted, {}, [](const auto& pair) { return pair.first; });
  ordered.clear();
  for (auto& [count, entry] : counted) ordered.push_back(std::move(entry));
  return ordered;
}

OpponentSearch::Candidates OpponentSearch::Take(const Board& ordered, int limit) const {
  Candidates candidates;
  const std::string ownId = gateway_.User() ? gateway_.User()->BackendId : "";
  for (const BackendLeaderboardEntry& entry : ordered) {
    // Compared for equality before anything is added, so a limit of 0 takes nobody and a negative
    // one never stops the loop.
    if (static_cast<int>(candidates.size()) == limit) break;
    if (entry.playerId == ownId || entry.value == 0) continue;
    LeaderboardParticipantModel candidate;
    candidate.BackendId = entry.playerId;
    candidate.NickName = entry.displayName;
    // Board positions start at 0 and the model's at 1.
    candidate.Position = entry.position + 1;
    candidate.ScoreValue = static_cast<int>(entry.value);
    candidates.push_back(std::move(candidate));
    gateway_.recentMatchList.push_back(entry.playerId);
  }
  return candidates;
}

void OpponentSearch::Run(Rules rules, Reply<int> onSuccess, Reply<> onFailure) {
  rules.offered->clear();
  auto search = std::make_shared<Search>();
  search->generation = ++generation_;
  search->onSuccess = std::move(onSuccess);
  search->onFailure = std::move(onFailure);
  // Copied out because rules is moved into the search before the request is made.
  const std::string statistic = rules.statistic;
  const int boardSize = rules.boardSize;
  search->rules = std::move(rules);
  gateway_.Client().GetLeaderboardAroundPlayer(
      statistic, boardSize, gateway_.WhileAlive([this, search](const Board& board) {
        if (search->generation != generation_) return;
        Log::Info("{}", search->rules.entryLine);
        search->candidates = search->rules.choose(board);
        if (search->candidates.empty()) return search->onFailure();
        for (int index = 0; index < static_cast<int>(search->candidates.size()); ++index) {
          search->rules.fetch(
              search->candidates[index].BackendId, index,
              [this, search](const int& at, const StoredTeam& team) {
                // OnTeam has to come first: it may raise offers, which OnFetchDone reads to decide
                // whether the last answer means failure.
                OnTeam(search, at, team);
                OnFetchDone(search);
              },
              [this, search] { OnFetchDone(search); });
        }
      }),
      gateway_.WhileAlive([search](const BackendFailure& failure) {
        Log::Info("{}", failure.message);
        search->onFailure();
      }));
}

void OpponentSearch::OnTeam(const std::shared_ptr<Search>& search, int index, const StoredTeam& team) {
  if (search->generation != generation_ || index < 0 || index >= static_cast<int>(search->candidates.size()))
    return;
  LeaderboardParticipantModel& candidate = search->candidates[index];
  candidate.CharacterInstanceList = team.instanceList;
  candidate.AdventureGroupLevel = team.adventureGroupLevel;
  candidate.TempleData = team.templeData;
  candidate.ServerId = team.serverId;

  const int loaded = static_cast<int>(std::ranges::count_if(
      search->candidates, [](const auto& each) { return !each.CharacterInstanceList.empty(); }));
  // Holds back until more than size - kOffers teams have loaded, so that each offer is picked from
  // several. Were kOffers 3 with five candidates, the first two teams would only wait and each of
  // the next three would release one offer. Failed fetches reduce the offers: with four loaded
  // there would be two.
  if (static_cast<int>(search->candidates.size()) - kOffers >= loaded) return;

  const BalanceTables& tables = gateway_.Services().Balance();
  LeaderboardParticipantModel* strongest = nullptr;
  int strongestPower = 0;
  for (LeaderboardParticipantModel& each : search->candidates) {
    if (each.isListed || each.CharacterInstanceList.empty()) continue;
    int power = 0;
    for (const CharacterPtr& character : each.CharacterInstanceList) power += character->CurrentPower(tables);
    // The null check lets a team of power 0 be chosen, and on equal power the earlier candidate
    // stays.
    if (!strongest || power > strongestPower) {
      strongest = &each;
      strongestPower = power;
    }
  }
  if (!strongest) return;
  // Marked before the copy into offered, so the copy carries the flag and later calls pass over
  // this candidate.
  strongest->isListed = true;
  search->rules.offered->push_back(*strongest);
  ++search->offers;
  // Passes the new entry's index in offered, so the first offer reports 0.
  search->onSuccess(static_cast<int>(search->rules.offered->size()) - 1);
}

// Must run exactly once per fetch, loaded or failed, or the last answer would not be recognised.
void OpponentSearch::OnFetchDone(const std::shared_ptr<Search>& search) {
  ++search->answered;
  const bool isLast = search->answered == static_cast<int>(search->candidates.size());
  if (isLast && search->offers == 0 && search->generation == generation_) search->onFailure();
}

}  // namespace lumenfort
