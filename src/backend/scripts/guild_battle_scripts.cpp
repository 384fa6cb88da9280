/*
 * Runs the weekly guild battles from the choice of an opponent to the booking of damage.
 * GuildArenaStart counts the battle against the daily limit, stores the team and leaves the season
 * under kPendingKey; GuildArenaEnd uses up that mark and adds the damage to the member's row, the
 * guild's score and both leaderboards. The other two scripts answer with the guild's standing and
 * an opponent's team. RequireMember loads the guild as a Json value, so changes to it last only if
 * the script passes it to GuildStore::Save.
 */
#include <algorithm>

#include "backend/errors.h"
#include "backend/guild/guild_seasons.h"
#include "backend/guild/guild_store.h"
#include "backend/leaderboards.h"
#include "backend/scripts/arena_rules.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

// --- Guild battles: a member fights another player's stored guild-battle team, three times a day, and
// the damage dealt counts for the member on the players' board and for the guild on the guilds' board, for
// the week's season. ---

constexpr int kMaxIdUnits = 64;
constexpr int kMaxTeamUnits = 400;
constexpr int kBattlesPerDay = 3;
// Bounds the damage of one battle, the season argument and the running scores. Two such values add
// up without overflow in 64 bits.
constexpr std::int64_t kMaxDamage = 2'000'000'000;
const std::string kTeamKey = "character_slot_arena_guild";
const std::string kSubStarsKey = "arena_guild_sub_stars";
const std::string kFallbackTeamKey = "character_slot_arena";
// Holds the season of the started battle as text; an absent or emptied entry means that none is
// open.
const std::string kPendingKey = "guild_arena_pending";

struct Member {
  std::string guildId;
  Json guild;
};
// Ended seasons are closed before the guild is read, so the copy returned here already has
// whatever the closing changed, and a later Save does not put older values back.
Member RequireMember(ScriptCall& call) {
  CloseEndedGuildSeasons(call.player.Connection(), call.now);
  const std::string guildId = GuildOf(call.player);
  auto guild = GuildStore(call.player.Connection()).Find(guildId);
  if (!guild) throw Refusal("not_in_guild");
  return {guildId, std::move(*guild)};
}

// The count is valid only for the day stamped beside it, so no daily reset is needed: a count of 3
// stamped yesterday reads as 0 today, as does a row without a stamp.
int BattlesToday(const Json& row, std::int64_t now) {
  return row.value("ScoreTimeStamp", std::int64_t{-1}) == DayOf(now) ? row.value("ScoreCount", 0) : 0;
}

// A guild's place on its board counted from 0, -1 before its first battle.
int GuildPosition(PlayerStore& player, const std::string& guildId) {
  Leaderboards boards(player.Connection());
  const std::string board = GuildBoardOf(player);
  return boards.Value(board, guildId) ? boards.Position(board, guildId) : -1;
}

Json GuildArenaRefresh(ScriptCall& call) {
  const Member member = RequireMember(call);
  const Json& row = member.guild["members"][call.player.Id()];
  Json answer = CollectLastWeek(call.player, member.guild);
  // Merged over the answer of CollectLastWeek, so these values win where a key occurs in both. A
  // member with two battles today gets a dailyLimitLeft of 1.
  answer.update(Json{{"currentSeason", GuildSeasonOf(call.now)},
                     {"guildPosition", GuildPosition(call.player, member.guildId)},
                     {"guildScore", member.guild.value("score", 0)},
                     {"dailyLimitLeft", kBattlesPerDay - BattlesToday(row, call.now)}});
  return answer;
}

// Another player's guild-battle team, with their guild.
Json GetGuildArenaTeam(ScriptCall& call) {
  const std::string opponentId = call.arguments.Text("opponentId", kMaxIdUnits);
  if (opponentId == call.player.Id()) throw Refusal("own_team");
  PlayerStore opponent(call.player.Connection(), opponentId);
  // Only players with an entry on the caller's own guild-battle board can be looked up.
  if (!Leaderboards(call.player.Connection()).Value(GuildPlayerBoardOf(call.player), opponentId))
    throw Refusal("unknown_opponent");
  Json answer = StoredTeamAnswer(opponent, call.title, kTeamKey, kSubStarsKey, kFallbackTeamKey, kTeamPlaces);
  const std::string guildId = GuildOf(opponent);
  // The guild fields are left out for an opponent without a guild, and the position also for a
  // guild that has not battled yet.
  if (const auto guild = GuildStore(call.player.Connection()).Find(guildId)) {
    answer["guildId"] = guildId;
    answer["guildName"] = guild->value("name", "");
    answer["guildScore"] = guild->value("score", 0);
    answer["guildLevel"] = GuildLevel(*guild, call.title);
    if (const int position = GuildPosition(call.player, guildId); position >= 0)
      answer["guildPosition"] = position;
  }
  return answer;
}

// The attempt is spent here and not at the end, so a battle that is never finished still counts.
// Starting again replaces the pending mark, which leaves one open battle at most.
Json GuildArenaStart(ScriptCall& call) {
  const std::string teamText = call.arguments.Text("currentCharacterSlotInfo", kMaxTeamUnits);
  const std::vector<std::string> team = ReadOwnTeam(call.player, teamText, kTeamPlaces);
  const std::string subStars =
      ReadSubStars(call.arguments.Text("currentCharacterSlotSubStars", kMaxTeamUnits), kTeamPlaces);
  Member member = RequireMember(call);
  Json& row = member.guild["members"][call.player.Id()];
  if (BattlesToday(row, call.now) >= kBattlesPerDay) throw Refusal("exceeded_daily_limit");
  // The count must be worked out before the stamp is renewed. With today's stamp already set,
  // yesterday's 3 would be read as today's and become 4 instead of 1.
  row["ScoreCount"] = BattlesToday(row, call.now) + 1;
  row["ScoreTimeStamp"] = DayOf(call.now);
  call.player.SetData(DataStore::kReadOnly, kTeamKey, TeamText(team));
  call.player.SetData(DataStore::kReadOnly, kSubStarsKey, subStars);
  call.player.SetData(DataStore::kInternal, kPendingKey, std::to_string(GuildSeasonOf(call.now)));
  GuildStore(call.player.Connection()).Save(member.guildId, member.guild);
  return Json::object();
}

// Books the damage of the started battle for the member and the guild.
Json GuildArenaEnd(ScriptCall& call) {
  const std::int64_t damage = call.arguments.Integer("damage", 0, kMaxDamage);
  const std::int64_t season = call.arguments.Integer("season", 0, kMaxDamage);
  const auto pending = call.player.Data(DataStore::kInternal, kPendingKey);
  if (!pending || pending->empty()) throw Refusal("no_battle_started");
  // Emptied before the damage is booked, so one start can be booked once at most.
  call.player.SetData(DataStore::kInternal, kPendingKey, "");
  // The season must match both the one noted at the start and the current one, so a battle carried
  // over the turn of the week is refused and adds nothing to the new season.
  if (std::to_string(season) != *pending || season != GuildSeasonOf(call.now)) throw Refusal("season_over");
  Member member = RequireMember(call);
  Json& row = member.guild["members"][call.player.Id()];
  // The total stops at the limit: 1,999,999,000 plus 5,000 gives 2,000,000,000.
  const std::int64_t score = std::min(kMaxDamage, row.value("Score", std::int64_t{0}) + damage);
  row["Score"] = score;
  // Counted in hours, unlike ScoreTimeStamp, which holds a day.
  row["LastTimeStamp"] = call.now / kSecondsPerHour;
  const std::int64_t guildScore = std::min(kMaxDamage, member.guild.value("score", std::int64_t{0}) + damage);
  member.guild["score"] = guildScore;
  member.guild["board"] = GuildBoardOf(call.player);
  Leaderboards boards(call.player.Connection());
  // The boards receive the new totals, not the damage of this battle, so they match the scores
  // saved with the guild.
  boards.SetValue(GuildPlayerBoardOf(call.player), call.player.Id(), score);
  boards.SetValue(GuildBoardOf(call.player), member.guildId, guildScore);
  GuildStore(call.player.Connection()).Save(member.guildId, member.guild);
  return Json::object();
}

}  // namespace

// The names under which requests reach the scripts above, which are not visible outside this
// source.
void AddGuildBattleScripts(ScriptRegistry& registry) {
  registry.Add("guildArenaRefresh", GuildArenaRefresh);
  registry.Add("getGuildArenaTeam", GetGuildArenaTeam);
  registry.Add("guildArenaStart", GuildArenaStart);
  registry.Add("guildArenaEnd", GuildArenaEnd);
}

}  // namespace lumenfort::backend
