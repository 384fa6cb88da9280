#include "backend/leaderboards.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "backend/calls/calls.h"
#include "backend/errors.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr const char* kRow =
    "SELECT s.player_id, s.value, a.display_name FROM statistics s JOIN accounts a USING(player_id) ";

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
  const std::string sql =
      std::string(kRow) +
      (above ? "WHERE s.name = ?1 AND (s.value > ?2 OR (s.value = ?2 AND s.player_id < ?3)) "
               "ORDER BY s.value ASC, s.player_id DESC LIMIT ?4"
             : "WHERE s.name = ?1 AND (s.value < ?2 OR (s.value = ?2 AND s.player_id > ?3)) "
               "ORDER BY s.value DESC, s.player_id ASC LIMIT ?4");
  SQLite::Statement rows(connection, sql);
  rows.bind(1, name);
  rows.bind(2, value);
  rows.bind(3, playerId);
  rows.bind(4, limit);
  std::vector<LeaderboardEntry> entries;
  while (rows.executeStep()) entries.push_back(ReadEntry(rows, 0));
  return entries;
}

std::string StatisticName(const Arguments& body) {
  const std::string name = body.Text("statistic", kMaxStatisticUnits);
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
  row.bind(1, name);
  row.bind(2, playerId);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getInt64();
}

void Leaderboards::SetValue(const std::string& name, const std::string& playerId, std::int64_t value) {
  SQLite::Statement write(connection_,
                          "INSERT INTO statistics(name, player_id, value) VALUES(?, ?, ?) "
                          "ON CONFLICT(name, player_id) DO UPDATE SET value = excluded.value");
  write.bind(1, name);
  write.bind(2, playerId);
  write.bind(3, value);
  write.exec();
}

void Leaderboards::Remove(const std::string& name, const std::string& playerId) {
  SQLite::Statement remove(connection_, "DELETE FROM statistics WHERE name = ? AND player_id = ?");
  remove.bind(1, name);
  remove.bind(2, playerId);
  remove.exec();
}

int Leaderboards::Count(const std::string& name) {
  SQLite::Statement count(connection_, "SELECT COUNT(*) FROM statistics WHERE name = ?");
  count.bind(1, name);
  count.executeStep();
  return count.getColumn(0).getInt();
}

int Leaderboards::Position(const std::string& name, const std::string& playerId) {
  const std::optional<std::int64_t> value = Value(name, playerId);
  if (!value) return Count(name);
  SQLite::Statement count(connection_,
                          "SELECT COUNT(*) FROM statistics WHERE name = ?1 AND "
                          "(value > ?2 OR (value = ?2 AND player_id < ?3))");
  count.bind(1, name);
  count.bind(2, *value);
  count.bind(3, playerId);
  count.executeStep();
  return count.getColumn(0).getInt();
}

std::vector<LeaderboardEntry> Leaderboards::Top(const std::string& name, int start, int count) {
  SQLite::Statement rows(connection_, std::string(kRow) +
                                          "WHERE s.name = ? ORDER BY s.value DESC, s.player_id ASC "
                                          "LIMIT ? OFFSET ?");
  rows.bind(1, name);
  rows.bind(2, count);
  rows.bind(3, start);
  std::vector<LeaderboardEntry> entries;
  while (rows.executeStep()) entries.push_back(ReadEntry(rows, start + static_cast<int>(entries.size())));
  return entries;
}

std::vector<LeaderboardEntry> Leaderboards::Around(const std::string& name, const std::string& playerId,
                                                   int count) {
  if (count <= 0) return {};
  const std::optional<std::int64_t> value = Value(name, playerId);
  std::vector<LeaderboardEntry> above;
  std::vector<LeaderboardEntry> below;
  LeaderboardEntry self{.playerId = playerId, .value = value.value_or(0)};
  {
    SQLite::Statement nameRow(connection_, "SELECT display_name FROM accounts WHERE player_id = ?");
    nameRow.bind(1, playerId);
    if (nameRow.executeStep()) self.displayName = nameRow.getColumn(0).getString();
  }
  if (value) {
    above = Neighbours(connection_, name, *value, playerId, count - 1, true);
    below = Neighbours(connection_, name, *value, playerId, count - 1, false);
    self.position = Position(name, playerId);
  } else {
    // Below every value, and after every player at 0 too.
    above = Neighbours(connection_, name, INT64_MIN, "", count - 1, true);
    self.position = Count(name);
  }
  // Half the rows above the player, the rest below; a short side gives its share to the other.
  const int wantedAbove = (count - 1) / 2;
  const int takeBelow = std::min<int>(static_cast<int>(below.size()),
                                      count - 1 - std::min<int>(wantedAbove, static_cast<int>(above.size())));
  const int takeAbove = std::min<int>(static_cast<int>(above.size()), count - 1 - takeBelow);

  std::vector<LeaderboardEntry> entries;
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
  return EntriesJson(Leaderboards(call.connection).Around(name, call.playerId, count));
}

}  // namespace lumenfort::backend
