#include "backend/guild/guild_seasons.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>
#include <array>

#include "backend/economy/holdings.h"
#include "backend/guild/guild_store.h"
#include "backend/leaderboards.h"
#include "backend/rivals/rivals.h"
#include "backend/rivals/world_values.h"
#include "backend/scripts/arena_rules.h"
#include "base/json.h"
#include "base/random.h"

namespace lumenfort::backend {
namespace {

constexpr std::int64_t kDaysPerSeason = 7;
constexpr std::int64_t kExpPerLevel = 100'000;
constexpr std::int64_t kMaxScore = 2'000'000'000;
const std::string kSeasonKey = "guild_arena_season";
const std::string kPaidKey = "guild_arena_paid_season";
const std::string kGuildBoard = "arena_guild";
const std::string kPlayerBoard = "arena_guild_player";
// A rival's damage in a week, in steps of this, from one to kRivalSteps steps.
constexpr std::int64_t kRivalDamageStep = 1000;
constexpr int kRivalSteps = 17;

// What each member of a guild receives for the place it finished the week on, by the last place (from 0)
// each band covers; a guild further down that still scored gets the last row.
struct RewardBand {
  int lastPosition;
  std::int64_t tokens;
  std::int64_t gems;
};
constexpr std::array<RewardBand, 5> kRewardBands = {{
    {0, 500, 300},
    {2, 400, 200},
    {9, 300, 100},
    {49, 200, 50},
    {INT32_MAX, 100, 0},
}};

std::string BoardOfSeason(const std::string& board, std::int64_t season) {
  return board + "_season_" + std::to_string(season);
}

// Every guild-battle board of every server, as it stands now.
std::vector<std::string> LiveBoards(SQLite::Database& connection) {
  SQLite::Statement names(connection,
                          "SELECT DISTINCT name FROM statistics WHERE name IN (?1, ?2) "
                          "OR name GLOB ?1 || '_[0-9][0-9]' OR name GLOB ?2 || '_[0-9][0-9]'");
  SQLite::bind(names, kGuildBoard, kPlayerBoard);
  std::vector<std::string> boards;
  while (names.executeStep()) boards.push_back(names.getColumn(0).getString());
  return boards;
}

// A rival's damage for the week that begins: seeded by the season and the rival, so a world replays alike.
std::int64_t RivalDamage(std::int64_t season, const std::string& playerId) {
  std::uint64_t seed = static_cast<std::uint64_t>(season);
  for (const char c : playerId) seed = seed * 131 + static_cast<unsigned char>(c);
  Random random(seed);
  return kRivalDamageStep * random.Range(1, kRivalSteps + 1);
}

// Records where the guild finished `ended`, empties its scores and lets its rivals fight the new week.
void CloseGuild(SQLite::Database& connection, const std::string& guildId, Json& guild, std::int64_t ended,
                std::int64_t season) {
  Leaderboards boards(connection);
  const std::string board = guild.value("board", kGuildBoard);
  const std::string closed = BoardOfSeason(board, ended);
  const std::int64_t score = guild.value("score", std::int64_t{0});
  Json result = {{"season", ended}, {"score", score}, {"members", Json::array()}};
  for (const auto& [memberId, row] : guild["members"].items()) result["members"].push_back(memberId);
  if (score > 0 && boards.Value(closed, guildId)) result["position"] = boards.Position(closed, guildId);
  guild["lastWeek"] = result;

  std::int64_t rivalScore = 0;
  for (auto& [memberId, row] : guild["members"].items()) {
    row["Score"] = 0;
    PlayerStore member(connection, memberId);
    if (!IsRival(member)) continue;
    const std::int64_t damage = RivalDamage(season, memberId);
    row["Score"] = damage;
    rivalScore += damage;
    boards.SetValue(GuildPlayerBoardOf(member), memberId, damage);
  }
  guild["score"] = std::min(kMaxScore, rivalScore);
  if (rivalScore > 0) boards.SetValue(board, guildId, guild["score"]);
}

}  // namespace

std::int64_t GuildSeasonOf(std::int64_t now) {
  return DayOf(now) / kDaysPerSeason;
}

std::string GuildBoardOf(PlayerStore& player) {
  return ScopedStatistic(kGuildBoard, ServerIdOf(player));
}

std::string GuildPlayerBoardOf(PlayerStore& player) {
  return ScopedStatistic(kPlayerBoard, ServerIdOf(player));
}

std::int64_t GuildLevel(const Json& guild, const Title& title) {
  return std::min<std::int64_t>(1 + guild.value("exp", std::int64_t{0}) / kExpPerLevel,
                                std::max(1, title.settings.GuildMaxLevel));
}

void CloseEndedGuildSeasons(SQLite::Database& connection, std::int64_t now) {
  const std::int64_t season = GuildSeasonOf(now);
  WorldValues world(connection);
  const std::int64_t last = world.NumberOr(kSeasonKey, season);
  world.Set(kSeasonKey, std::to_string(season));
  if (last >= season) return;

  // Only a guild that scored stands on a board; the others have nothing to close.
  Leaderboards boards(connection);
  std::vector<std::string> scored;
  for (const std::string& board : LiveBoards(connection)) {
    if (!board.starts_with(kPlayerBoard)) {
      SQLite::Statement guilds(connection, "SELECT player_id FROM statistics WHERE name = ?");
      guilds.bind(1, board);
      while (guilds.executeStep()) scored.push_back(guilds.getColumn(0).getString());
    }
    SQLite::Statement keep(connection, "UPDATE statistics SET name = ? WHERE name = ?");
    SQLite::bind(keep, BoardOfSeason(board, last), board);
    keep.exec();
    boards.Recount(BoardOfSeason(board, last));
    boards.Recount(board);
  }
  GuildStore store(connection);
  for (const std::string& guildId : scored) {
    auto guild = store.Find(guildId);
    if (!guild) continue;
    CloseGuild(connection, guildId, *guild, last, season);
    store.Save(guildId, *guild);
  }
}

Json CollectLastWeek(PlayerStore& player, const Json& guild) {
  Json answer = {{"lastWeekScore", 0}, {"lastWeekRewardToken", 0}, {"lastWeekRewardGem", 0}};
  if (!guild.contains("lastWeek")) return answer;
  const Json& week = guild["lastWeek"];
  const std::int64_t season = week.value("season", std::int64_t{-1});
  // A member who joined after the week ended had no part in it.
  const Json members = week.value("members", Json::array());
  if (std::ranges::find(members, Json(player.Id())) == members.end()) return answer;
  if (player.Number(DataStore::kInternal, kPaidKey, -1) >= season) return answer;
  player.SetData(DataStore::kInternal, kPaidKey, std::to_string(season));
  answer["lastWeekScore"] = week.value("score", 0);
  if (!week.contains("position")) return answer;
  const int position = week["position"];
  answer["lastWeekPosition"] = position;
  const RewardBand& band = *std::ranges::find_if(
      kRewardBands, [&](const RewardBand& row) { return position <= row.lastPosition; });
  AddTokens(player, "Guild", band.tokens);
  if (band.gems > 0) player.AddCurrency("GE", band.gems);
  answer["lastWeekRewardToken"] = band.tokens;
  answer["lastWeekRewardGem"] = band.gems;
  return answer;
}

}  // namespace lumenfort::backend
