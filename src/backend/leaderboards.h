#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "base/record.h"

namespace lumenfort::backend {

struct CallContext;

// One row of a board as the game reads it; positions count from 0.
struct LeaderboardEntry {
  std::string displayName;
  std::string playerId;
  int position = 0;
  std::int64_t value = 0;
  RECORD(LeaderboardEntry, displayName, playerId, position, value)
};

// The rankings: one board per statistic name, the highest value first and, on equal values, the lower
// player id. A player stands on a board once the backend gives them a value; the game never writes one.
//
// Values are never negative. Beside each board the backend counts its players by value in buckets of
// four widths, the finest a single value, so that a player's place and a page far down a long board are found
// without walking every row above them.
class Leaderboards {
 public:
  explicit Leaderboards(SQLite::Database& connection) : connection_(connection) {}

  std::optional<std::int64_t> Value(const std::string& name, const std::string& playerId);
  void SetValue(const std::string& name, const std::string& playerId, std::int64_t value);
  void Remove(const std::string& name, const std::string& playerId);
  // How many players stand on the board.
  int Count(const std::string& name);
  // The player's place; without a value, where `standIn` would stand, or else the place after the last.
  int Position(const std::string& name, const std::string& playerId,
               std::optional<std::int64_t> standIn = std::nullopt);

  std::vector<LeaderboardEntry> Top(const std::string& name, int start, int count);
  // Up to `count` rows with the player as near the middle as the board allows. A player without a value
  // stands where `standIn` would, with it, or else last with 0, so that a newcomer still sees the board
  // around where they will start.
  std::vector<LeaderboardEntry> Around(const std::string& name, const std::string& playerId, int count,
                                       std::optional<std::int64_t> standIn = std::nullopt);

  // Counts a board's buckets afresh, after its rows were written other than through SetValue.
  void Recount(const std::string& name);

 private:
  // How many players stand above `value`, ties not counted.
  int CountAbove(const std::string& name, std::int64_t value);
  void AddToCounts(const std::string& name, std::int64_t value, int delta);

  SQLite::Database& connection_;
};

// The longest board the game asks for, and the longest statistic name.
inline constexpr int kMaxBoardRows = 100;
inline constexpr int kMaxStatisticUnits = 40;

// The two board calls: "/leaderboard" {statistic, start, count} and "/leaderboard/around" {statistic,
// count}; both answer {"entries": [...]}.
Json LeaderboardCall(CallContext& call);
Json LeaderboardAroundCall(CallContext& call);

}  // namespace lumenfort::backend
