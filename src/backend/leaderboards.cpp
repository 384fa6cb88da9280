/*
 * Ranks players by named statistics and finds places and pages without walking a whole board.
 * `statistics` holds each player's value, and `statistic_counts` holds how many values fall into
 * each bucket at several widths. SetValue and Remove change both tables, and Recount rebuilds the
 * counts from the values; the ranking is right only while the two agree. The order is value
 * descending, then player id ascending, with places counted from 0, and Position, Top and Around
 * must all keep to it or they would contradict each other.
 */
#include "backend/leaderboards.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>
#include <array>

#include "backend/calls/calls.h"
#include "backend/errors.h"
#include "backend/scripts/arena_rules.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

// ReadEntry takes these columns by index, so their order must not change alone.
constexpr const char* kRow =
    "SELECT s.player_id, s.value, a.display_name FROM statistics s JOIN accounts a USING(player_id) ";

// The bucket widths, as shifts, coarsest first; the finest holds one value, so that only ties are ever
// walked row by row.
constexpr std::array<int, 4> kShifts = {18, 12, 6, 0};

// Both ends are included, and an empty range, with `low` above `high`, sums to 0.
std::int64_t SumOfBuckets(SQLite::Database& connection, const std::string& name, int shift, std::int64_t low,
                          std::int64_t high) {
  SQLite::Statement sum(connection,
                        "SELECT COALESCE(SUM(count), 0) FROM statistic_counts "
                        "WHERE name = ? AND level = ? AND bucket BETWEEN ? AND ?");
  SQLite::bind(sum, name, shift, low, high);
  sum.executeStep();
  return sum.getColumn(0).getInt64();
}

LeaderboardEntry ReadEntry(SQLite::Statement& row, int position) {
  return {.displayName = row.getColumn(2).getString(),
          .playerId = row.getColumn(0).getString(),
          .position = position,
          .value = row.getColumn(1).getInt64()};
}

// Rows strictly before (`above`) or after the given value and id, nearest first.
std::vector<LeaderboardEntry> Neighbours(SQLite::Database& connection, const std::string& name,
                                         std::int64_t value, const std::string& playerId, int limit,
                                         bool above) {
  // The sort runs away from the player in both directions, so that LIMIT keeps the closest rows;
  // the rows above therefore come out in reverse of board order.
  const std::string sql =
      std::string(kRow) +
      (above ? "WHERE s.name = ?1 AND (s.value > ?2 OR (s.value = ?2 AND s.player_id < ?3)) "
               "ORDER BY s.value ASC, s.player_id DESC LIMIT ?4"
             : "WHERE s.name = ?1 AND (s.value < ?2 OR (s.value = ?2 AND s.player_id > ?3)) "
               "ORDER BY s.value DESC, s.player_id ASC LIMIT ?4");
  SQLite::Statement rows(connection, sql);
  SQLite::bind(rows, name, value, playerId, limit);
  std::vector<LeaderboardEntry> entries;
  while (rows.executeStep()) entries.push_back(ReadEntry(rows, 0));
  return entries;
}

std::string StatisticName(const Arguments& body) {
  std::string name = body.Text("statistic", kMaxStatisticUnits);
  const bool plain = std::ranges::all_of(
      name, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
  if (!plain) throw InvalidArgument("\"statistic\" must be lower-case letters, digits and \"_\"");
  return name;
}

Json EntriesJson(const std::vector<LeaderboardEntry>& entries) {
  Json list = Json::array();
  for (const LeaderboardEntry& entry : entries) list.push_back(ToJsonValue(entry));
  return {{"entries", list}};
}

}  // namespace

std::optional<std::int64_t> Leaderboards::Value(const std::string& name, const std::string& playerId) {
  SQLite::Statement row(connection_, "SELECT value FROM statistics WHERE name = ? AND player_id = ?");
  SQLite::bind(row, name, playerId);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getInt64();
}

// Counts the value in, or out with a delta of -1, at each width. A bucket that empties stays as a
// row with count 0, which Top skips.
void Leaderboards::AddToCounts(const std::string& name, std::int64_t value, int delta) {
  SQLite::Statement add(connection_,
                        "INSERT INTO statistic_counts(name, level, bucket, count) VALUES(?, ?, ?, ?) "
                        "ON CONFLICT(name, level, bucket) DO UPDATE SET count = count + excluded.count");
  for (const int shift : kShifts) {
    SQLite::bind(add, name, shift, value >> shift, delta);
    add.exec();
    // A stepped statement must be reset before it can be bound again.
    add.reset();
  }
}

void Leaderboards::SetValue(const std::string& name, const std::string& playerId, std::int64_t value) {
  // Values are never negative, which lets Count and Top start at bucket 0 and still cover the
  // whole board.
  value = std::max<std::int64_t>(value, 0);
  const std::optional<std::int64_t> old = Value(name, playerId);
  // A first value of 0 is still written, since an absent value does not equal 0.
  if (old == value) return;
  // The old value has to leave its buckets before the new one is counted, or the player would be
  // counted twice.
  if (old) AddToCounts(name, *old, -1);
  SQLite::Statement write(connection_,
                          "INSERT INTO statistics(name, player_id, value) VALUES(?, ?, ?) "
                          "ON CONFLICT(name, player_id) DO UPDATE SET value = excluded.value");
  SQLite::bind(write, name, playerId, value);
  write.exec();
  AddToCounts(name, value, 1);
}

void Leaderboards::Remove(const std::string& name, const std::string& playerId) {
  const std::optional<std::int64_t> old = Value(name, playerId);
  if (!old) return;
  SQLite::Statement remove(connection_, "DELETE FROM statistics WHERE name = ? AND player_id = ?");
  SQLite::bind(remove, name, playerId);
  remove.exec();
  AddToCounts(name, *old, -1);
}

// Clears the counts first, so buckets that no longer hold any value do not linger.
void Leaderboards::Recount(const std::string& name) {
  SQLite::Statement clear(connection_, "DELETE FROM statistic_counts WHERE name = ?");
  clear.bind(1, name);
  clear.exec();
  SQLite::Statement count(connection_,
                          "INSERT INTO statistic_counts(name, level, bucket, count) "
                          "SELECT name, ?1, value >> ?1, COUNT(*) FROM statistics WHERE name = ?2 "
                          "GROUP BY value >> ?1");
  for (const int shift : kShifts) {
    SQLite::bind(count, shift, name);
    count.exec();
    count.reset();
  }
}

int Leaderboards::Count(const std::string& name) {
  // Each value is counted once at every width, so any width gives the total; the coarsest has the
  // fewest buckets to add up.
  return static_cast<int>(SumOfBuckets(connection_, name, kShifts.front(), 0, INT64_MAX));
}

// Whole buckets above the value at each width, from the coarsest down.
int Leaderboards::CountAbove(const std::string& name, std::int64_t value) {
  std::int64_t above =
      SumOfBuckets(connection_, name, kShifts.front(), (value >> kShifts.front()) + 1, INT64_MAX);
  for (std::size_t level = 1; level < kShifts.size(); ++level) {
    const int shift = kShifts[level];
    const int step = kShifts[level - 1] - shift;
    // The last bucket of this width inside the coarser bucket that holds the value; what lies
    // beyond was added a level earlier. For value 70 among 100, 70, 70 and 3, the two widest
    // levels add 0, width 64 looks at buckets 2 to 63 and adds 0, and width 1 looks at 71 to 127
    // and finds the 100.
    const std::int64_t parentEnd = (((value >> kShifts[level - 1]) + 1) << step) - 1;
    above += SumOfBuckets(connection_, name, shift, (value >> shift) + 1, parentEnd);
  }
  return static_cast<int>(above);
}

int Leaderboards::Position(const std::string& name, const std::string& playerId,
                           std::optional<std::int64_t> standIn) {
  std::optional<std::int64_t> value = Value(name, playerId);
  if (!value) value = standIn;
  if (!value) return Count(name);
  SQLite::Statement ties(connection_,
                         "SELECT COUNT(*) FROM statistics WHERE name = ? AND value = ? AND player_id < ?");
  SQLite::bind(ties, name, *value, playerId);
  ties.executeStep();
  return CountAbove(name, *value) + ties.getColumn(0).getInt();
}

// With values 100, 70, 70, 3 and start 2, the search ends in the bucket for 70 with one row
// skipped. Reading then starts below 71 at offset 2 - 1 = 1, the second of the two 70s.
std::vector<LeaderboardEntry> Leaderboards::Top(const std::string& name, int start, int count) {
  // Skips whole buckets, widest first, to the finest one that holds the place `start`.
  std::int64_t skipped = 0;
  std::int64_t low = 0;
  std::int64_t high = INT64_MAX;
  std::optional<std::int64_t> below;  // the rows to read lie below this value
  for (std::size_t level = 0; level < kShifts.size(); ++level) {
    const int shift = kShifts[level];
    // How many bits finer the next width is; 0 at the last level, where no narrower range is
    // needed.
    const int step = level + 1 < kShifts.size() ? shift - kShifts[level + 1] : 0;
    SQLite::Statement buckets(connection_,
                              "SELECT bucket, count FROM statistic_counts WHERE name = ? AND level = ? "
                              "AND bucket BETWEEN ? AND ? AND count > 0 ORDER BY bucket DESC");
    SQLite::bind(buckets, name, shift, low, high);
    bool found = false;
    while (buckets.executeStep()) {
      const std::int64_t bucket = buckets.getColumn(0).getInt64();
      const std::int64_t inside = buckets.getColumn(1).getInt64();
      if (skipped + inside > start) {
        below = (bucket + 1) << shift;
        // Narrows the next level to the children of this bucket: bucket 1 at width 64 becomes 64
        // to 127 at width 1.
        low = bucket << step;
        high = ((bucket + 1) << step) - 1;
        found = true;
        break;
      }
      skipped += inside;
    }
    // Every bucket was passed, so the board has no row at `start`; at the first level this also
    // covers an empty board.
    if (!found) return {};
  }
  SQLite::Statement rows(connection_,
                         std::string(kRow) +
                             "WHERE s.name = ? AND s.value < ? ORDER BY s.value DESC, s.player_id ASC "
                             "LIMIT ? OFFSET ?");
  // The offset counts only within ties at the first value, as all higher values were skipped by
  // their counts.
  SQLite::bind(rows, name, below.value_or(INT64_MAX), count, static_cast<std::int64_t>(start) - skipped);
  std::vector<LeaderboardEntry> entries;
  while (rows.executeStep()) entries.push_back(ReadEntry(rows, start + static_cast<int>(entries.size())));
  return entries;
}

std::vector<LeaderboardEntry> Leaderboards::Around(const std::string& name, const std::string& playerId,
                                                   int count, std::optional<std::int64_t> standIn) {
  // Without this, a count of 0 would pass a LIMIT of -1, which SQLite reads as no limit.
  if (count <= 0) return {};
  std::optional<std::int64_t> value = Value(name, playerId);
  if (!value) value = standIn;
  std::vector<LeaderboardEntry> above;
  std::vector<LeaderboardEntry> below;
  LeaderboardEntry self{.playerId = playerId, .value = value.value_or(0)};
  {
    SQLite::Statement nameRow(connection_, "SELECT display_name FROM accounts WHERE player_id = ?");
    nameRow.bind(1, playerId);
    if (nameRow.executeStep()) self.displayName = nameRow.getColumn(0).getString();
  }
  if (value) {
    // Each side is read as if it had to fill the whole answer, since the other may turn out empty.
    above = Neighbours(connection_, name, *value, playerId, count - 1, true);
    below = Neighbours(connection_, name, *value, playerId, count - 1, false);
    self.position = Position(name, playerId, standIn);
  } else {
    // Below every value, and after every player at 0 too.
    above = Neighbours(connection_, name, INT64_MIN, "", count - 1, true);
    self.position = Count(name);
  }
  // Half the rows above the player, the rest below; a short side gives its share to the other.
  const int wantedAbove = (count - 1) / 2;
  // For count 5 with four rows above and one below: half of 4 is 2 above, leaving room for 2
  // below, but only 1 exists. takeAbove then grows to 4 - 1 = 3, and the answer still has five
  // rows.
  const int takeBelow = std::min<int>(static_cast<int>(below.size()),
                                      count - 1 - std::min<int>(wantedAbove, static_cast<int>(above.size())));
  const int takeAbove = std::min<int>(static_cast<int>(above.size()), count - 1 - takeBelow);

  std::vector<LeaderboardEntry> entries;
  // `above` starts with the nearest row, so it is walked backwards to give board order.
  for (int k = takeAbove - 1; k >= 0; --k) {
    entries.push_back(above[k]);
    entries.back().position = self.position - 1 - k;
  }
  entries.push_back(self);
  for (int k = 0; k < takeBelow; ++k) {
    entries.push_back(below[k]);
    entries.back().position = self.position + 1 + k;
  }
  return entries;
}

Json LeaderboardCall(CallContext& call) {
  const std::string name = StatisticName(call.body);
  const auto start = static_cast<int>(call.body.Integer("start", 0, kMaxAmount));
  const auto count = static_cast<int>(call.body.Integer("count", 1, kMaxBoardRows));
  return EntriesJson(Leaderboards(call.connection).Top(name, start, count));
}

Json LeaderboardAroundCall(CallContext& call) {
  const std::string name = StatisticName(call.body);
  const auto count = static_cast<int>(call.body.Integer("count", 1, kMaxBoardRows));
  return EntriesJson(Leaderboards(call.connection).Around(name, call.playerId, count, StandInValue(name)));
}

}  // namespace lumenfort::backend
