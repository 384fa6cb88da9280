#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/backend_records.h"
#include "net/gateway/reply.h"
#include "net/gateway/stored_team.h"
#include "rules/models/arena_models.h"

namespace lumenfort {

class ServerNetworkManager;

// The one way every mode that fights stored teams picks its opponents. The board around the player gives
// the candidates (the mode decides which); their teams are fetched all at once, and once enough have
// arrived the strongest unoffered one is offered, up to three, each offer appended to the mode's list
// with `onSuccess(index)`. A search that ends with nobody offered calls `onFailure` once, and the answers
// of a search that a newer one replaced are dropped.
class OpponentSearch {
 public:
  using Board = std::vector<BackendLeaderboardEntry>;
  using Candidates = std::vector<LeaderboardParticipantModel>;
  using TeamFetch = std::function<void(const std::string& backendId, int index, Reply<int, StoredTeam> onTeam,
                                       Reply<> onFailed)>;

  struct Rules {
    std::string entryLine;  // logged when the board arrives
    std::string statistic;
    int boardSize = 0;
    // Picks the candidates from the board; may log and may add to the recent-match list.
    std::function<Candidates(const Board& board)> choose;
    TeamFetch fetch;
    std::vector<LeaderboardParticipantModel>* offered = nullptr;
  };

  explicit OpponentSearch(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void Run(Rules rules, Reply<int> onSuccess, Reply<> onFailure);

  // The board in the order candidates are taken: shuffled, then those least often offered since the last
  // battle start first.
  Board Ordered(const Board& board) const;
  // Walks the ordered board taking up to `limit` candidates, skipping the player and players without a
  // value, and notes each taken id in the recent-match list.
  Candidates Take(const Board& ordered, int limit) const;

  // Three offers at most; with more candidates the first arrivals wait so that the strongest can be
  // chosen.
  static constexpr int kOffers = 3;

 private:
  struct Search;
  void OnTeam(const std::shared_ptr<Search>& search, int index, const StoredTeam& team);
  void OnFetchDone(const std::shared_ptr<Search>& search);

  ServerNetworkManager& gateway_;
  int generation_ = 0;
};

}  // namespace lumenfort
