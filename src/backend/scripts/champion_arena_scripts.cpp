/*
 * Runs the champion arena, a weekly season on one board for all servers, with battles, defences,
 * rival attacks, battle records and season rewards. Handlers that touch a player's state first
 * work out the season with CurrentSeason, then let CloseEndedSeasons put the old board away, and
 * only then call Load, which moves the player into the new season. A battle is opened by
 * ChampionArenaStart and settled by ChampionArenaEnd or, as a loss, by the next refresh. The
 * season's origin and the season last seen are shared by the whole world; everything else belongs
 * to a player, and the rating stands both in the state and on the board.
 */
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "backend/errors.h"
#include "backend/leaderboards.h"
#include "backend/rivals/rivals.h"
#include "backend/rivals/world_values.h"
#include "backend/scripts/arena_rules.h"
#include "backend/scripts/script.h"
#include "backend/storage/accounts.h"
#include "base/json.h"
#include "base/random.h"
#include "rules/models/arena_models.h"

namespace lumenfort::backend {
namespace {

constexpr int kDailyBattles = 5;
constexpr std::size_t kRecordsKept = 30;
constexpr std::int64_t kMostRivalAttacks = 4;
// One attack for every three whole hours, so the cap of four is reached after twelve.
constexpr std::int64_t kHoursPerRivalAttack = 3;
constexpr int kRivalsConsidered = 10;
constexpr int kMaxTeamUnits = 4000;
constexpr int kMaxIdUnits = 64;
constexpr int kDaysPerWeek = 7;
constexpr int kEpochWeekday = 4;               // 1970-01-01 was a Thursday
constexpr std::int64_t kSeasonsPaidBack = 52;  // a player away longer than a year forfeits the older ones

const std::string kStateKey = "champion_arena_state";
const std::string kAttackKey = "character_slot_champion_arena";
const std::string kDefenceKey = "character_slot_champion_arena_defence";
const std::string kDefenceSubStarsKey = "champion_arena_defence_sub_stars";
const std::string kBoard(kChampionBoard);
// World value holding the week in which seasons were first counted; it is written once and anchors
// all season numbers.
const std::string kOriginKey = "champion_first_week";
// World value holding the season that the live board belongs to; it tells CloseEndedSeasons
// whether there is anything to put away.
const std::string kSeasonKey = "champion_season";

// The reward bands of a season by the last place (from 0) each covers; the title's gem list pays them in
// this order, and every later place takes the last band.
constexpr std::array<int, 6> kBandEnds = {0, 1, 2, 9, 49, 99};

struct ChampionState {
  // 0 marks a player who has never been loaded into a season.
  std::int64_t season = 0;
  int rating = kStartRating;
  std::int64_t day = 0;
  int used = 0;
  std::string opponent;
  // Taken when the battle starts, so the record can name the opponent when it ends.
  std::string opponentName;
  std::int64_t paidSeason = 0;  // the last season whose reward was paid
  std::int64_t rivalHour = 0;
  int unreportedChange = 0;  // rating moved by defences since the last refresh
  std::vector<ChampionArenaLogModel> records;
  RECORD(ChampionState, season, rating, day, used, opponent, opponentName, paidSeason, rivalHour,
         unreportedChange, records)
};

// Season 3 is kept as "arena_champion_season_3". Closing a season and paying its rewards both rely
// on this name.
std::string BoardOfSeason(std::int64_t season) {
  return kBoard + "_season_" + std::to_string(season);
}

// Seasons end at 00:00 UTC on the title's reset weekday; the world's first season is shown as season 1.
std::int64_t CurrentSeason(SQLite::Database& connection, const Title& title, std::int64_t now) {
  const int resetDay = SettingNumber(title, "ChamptionArenaResetDay", 1);
  // Days since 1970 start on a Thursday, so this is the first day number that falls on the reset
  // weekday. For weekday 1 it is (1 - 4) % 7 = -3, then 4, which is Monday, 5 January 1970. Adding
  // a week before the second modulo is needed because % keeps the minus sign.
  const std::int64_t offset = ((resetDay - kEpochWeekday) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek;
  // Counts the resets passed. Rounding down rather than towards zero matters before the first one:
  // with an offset of 4, day 3 is in week -1, and days 4 to 10 are in week 0.
  const std::int64_t week =
      static_cast<std::int64_t>(std::floor(static_cast<double>(DayOf(now) - offset) / kDaysPerWeek));
  WorldValues world(connection);
  const std::int64_t origin = world.NumberOr(kOriginKey, week);
  // Stored only when missing, as a later write would start the numbering over.
  if (!world.Get(kOriginKey)) world.Set(kOriginKey, std::to_string(week));
  return SettingNumber(title, "ChampionArenaStartingSeason", 1) + 1 + (week - origin);
}

// Closes the seasons that have ended since the last call: their board is kept under the season's name,
// every player on it starts the new one at the start rating, and the rivals get fresh ratings.
void CloseEndedSeasons(SQLite::Database& connection, std::int64_t season) {
  WorldValues world(connection);
  // On the very first call the fallback equals the current season, so nothing is closed and the
  // season is merely noted.
  const std::int64_t last = world.NumberOr(kSeasonKey, season);
  // If nobody called for several seasons, the board is put away once, under the last season seen.
  // From 5 to 8 it becomes the board of season 5, and seasons 6 and 7 have none, so they bring no
  // reward.
  if (last < season) {
    // Renaming the rows empties the live board and keeps the final ratings in one step. It must
    // come before the insert, which reads the players back from the renamed board.
    SQLite::Statement keep(connection, "UPDATE statistics SET name = ? WHERE name = ?");
    SQLite::bind(keep, BoardOfSeason(last), kBoard);
    keep.exec();
    SQLite::Statement restart(connection,
                              "INSERT INTO statistics(name, player_id, value) "
                              "SELECT ?, player_id, ? FROM statistics WHERE name = ?");
    SQLite::bind(restart, kBoard, kStartRating, BoardOfSeason(last));
    restart.exec();
    Leaderboards boards(connection);
    // The statements above changed the rows without going through Leaderboards, so both boards are
    // recounted afterwards.
    boards.Recount(BoardOfSeason(last));
    boards.Recount(kBoard);
    RerateRivals(connection, kBoard, season);
  }
  // Noting the season last makes further calls within it skip the block above.
  world.Set(kSeasonKey, std::to_string(season));
}

// Expects that CloseEndedSeasons has run for `season`. Otherwise the live board would still hold
// last season's rating, and the lookup at the end would bring it back over the start rating.
ChampionState Load(PlayerStore& player, std::int64_t now, std::int64_t season) {
  ChampionState state;
  if (const auto text = player.Data(DataStore::kInternal, kStateKey))
    state = FromJsonText<ChampionState>(*text);
  if (state.day != DayOf(now)) {
    state.day = DayOf(now);
    state.used = 0;
  }
  if (state.season != season) {
    // A battle left open across the season's end counts for nothing.
    if (state.season == 0) state.paidSeason = season - 1;  // a newcomer has no season behind them
    // Records and the change not yet reported are left alone here, so they carry over into the new
    // season.
    state.season = season;
    state.rating = kStartRating;
    state.opponent.clear();
  }
  // The board has the last word, since battles that others fight against this player are written
  // there too.
  if (const auto rating = Leaderboards(player.Connection()).Value(kBoard, player.Id()))
    state.rating = static_cast<int>(*rating);
  return state;
}

// As the board overrides the rating on the next Load, a changed rating also needs StandOnBoard.
void Save(PlayerStore& player, const ChampionState& state) {
  player.SetData(DataStore::kInternal, kStateKey, ToJsonText(state));
}

void StandOnBoard(PlayerStore& player, const ChampionState& state) {
  Leaderboards(player.Connection()).SetValue(kBoard, player.Id(), state.rating);
}

// The record runs oldest first, as the game reads it: the newest battle is the last. Records of a world
// that kept them the other way round fall into order again here.
void AddRecord(ChampionState& state, ChampionArenaLogModel record) {
  state.records.push_back(std::move(record));
  // Sorting after each addition is needed because rival attacks are stamped with past hours and
  // can be older than battles already listed. A stable sort keeps records of the same second in
  // the order they were added.
  std::ranges::stable_sort(state.records, {}, &ChampionArenaLogModel::TimeStamp);
  // Drops from the front, where the oldest stand: with 31 records the first one goes.
  if (state.records.size() > kRecordsKept)
    state.records.erase(state.records.begin(),
                        state.records.end() - static_cast<std::ptrdiff_t>(kRecordsKept));
}

// Whether `id` is someone the player may fight: another player on the board, the house account, or the
// player's own defence when nobody else can be found.
bool IsOpponent(PlayerStore& player, const std::string& id) {
  // The two plain comparisons come first, so the board is asked only about other players.
  return id == player.Id() || id == kHousePlayerId ||
         Leaderboards(player.Connection()).Value(kBoard, id).has_value();
}

// Returns the player's new rating. The defender is saved here, while the player's own state is
// only changed and must be saved by the caller.
int Settle(PlayerStore& player, ChampionState& state, bool won, std::int64_t now) {
  // Against one's own defence or the house account there is no second side to update. Loading the
  // player's own state a second time would be useless, as the caller's Save would overwrite it.
  const bool hasDefender = state.opponent != player.Id() && state.opponent != kHousePlayerId;
  const int before = state.rating;
  const auto stamp = static_cast<int>(now);
  if (hasDefender) {
    PlayerStore defender(player.Connection(), state.opponent);
    // Loading with this season also moves a defender who has not called since the last one, so
    // both ratings belong to the same season.
    ChampionState defence = Load(defender, now, state.season);
    state.rating = RatingAfter(before, defence.rating, won);
    const int defenderBefore = defence.rating;
    defence.rating = RatingAfter(defence.rating, before, !won);
    // Only the defender needs this sum: the attacker learns the new rating from the answer to
    // their own call.
    defence.unreportedChange += defence.rating - defenderBefore;
    // Written from the defender's side, with the attacker's name and the result turned round.
    AddRecord(defence, {.Name = Accounts(player.Connection()).DisplayName(player.Id()),
                        .Win = !won,
                        .IsDefense = true,
                        .EloChange = defence.rating - defenderBefore,
                        .TimeStamp = stamp,
                        .Season = static_cast<int>(state.season)});
    Save(defender, defence);
    StandOnBoard(defender, defence);
  } else {
    // The opponent counts as 1500 whoever it is: a player at 1500 who wins gets 1516, and the next
    // win adds only 15, giving 1531.
    state.rating = RatingAfter(before, kStartRating, won);
  }
  AddRecord(state, {.Name = state.opponentName,
                    .Win = won,
                    .IsDefense = false,
                    .EloChange = state.rating - before,
                    .TimeStamp = stamp,
                    .Season = static_cast<int>(state.season)});
  state.opponent.clear();
  StandOnBoard(player, state);
  return state.rating;
}

// The player gets a record for each attack; the rivals get only their new rating.
void RivalAttacks(PlayerStore& player, ChampionState& state, std::int64_t now) {
  const std::int64_t hour = now / kSecondsPerHour;
  const std::int64_t attacks =
      state.rivalHour == 0 ? 0 : std::min((hour - state.rivalHour) / kHoursPerRivalAttack, kMostRivalAttacks);
  // The clock moves only when an attack came, so frequent refreshes do not wipe out the hours
  // gathered. Looking in every two hours brings nothing the first time and one attack at four
  // hours; the hour left over is then dropped.
  if (state.rivalHour == 0 || attacks > 0) state.rivalHour = hour;
  if (attacks <= 0 || !Leaderboards(player.Connection()).Value(kBoard, player.Id())) return;
  const std::vector<std::string> rivals =
      RivalsNear(player.Connection(), kBoard, player.Id(), kRivalsConsidered);
  if (rivals.empty()) return;
  Random random(std::hash<std::string>{}(player.Id()) ^ static_cast<std::uint64_t>(now) ^ 0xC4A11);
  for (std::int64_t attack = 0; attack < attacks; ++attack) {
    // Each attack is booked at the hour it fell in, the last one in this hour, rather than all at the look
    // that brings them: a week away reads as battles over the week, not as a crowd just now.
    const std::int64_t atHour = hour - (attacks - 1 - attack) * kHoursPerRivalAttack;
    PlayerStore rival(player.Connection(), random.Pick(rivals));
    // Loaded anew on each pass, since the same rival may be drawn twice and must then start from
    // the rating it was saved with.
    ChampionState attacker = Load(rival, now, state.season);
    // The rival's expected score by the same curve as RatingAfter: 0.5 between equals, and about
    // 0.09 for a rival 400 points below the player.
    const double chance = 1.0 / (1.0 + std::pow(10.0, (state.rating - attacker.rating) / 400.0));
    const bool rivalWon = random.Unit() < chance;
    // Kept so that the rival's new rating and the reported change are both measured against the
    // rating before this attack.
    const int before = state.rating;
    state.rating = RatingAfter(before, attacker.rating, !rivalWon);
    attacker.rating = RatingAfter(attacker.rating, before, rivalWon);
    state.unreportedChange += state.rating - before;
    AddRecord(state, {.Name = Accounts(player.Connection()).DisplayName(rival.Id()),
                      .Win = !rivalWon,
                      .IsDefense = true,
                      .EloChange = state.rating - before,
                      .TimeStamp = static_cast<int>(atHour * kSecondsPerHour),
                      .Season = static_cast<int>(state.season)});
    Save(rival, attacker);
    StandOnBoard(rival, attacker);
  }
  StandOnBoard(player, state);
}

// Place 0 takes the first entry, places 3 to 9 the fourth and places 50 to 99 the sixth.
int BandGems(const Title& title, int position) {
  const auto band = std::ranges::find_if(kBandEnds, [&](int end) { return position <= end; });
  // From place 100 on the search finds nothing and the index is 6, one past the bands. The minimum
  // at the end then picks the last entry of a shorter list instead of reading beyond it.
  const auto index = static_cast<std::size_t>(band - kBandEnds.begin());
  const auto settings = title.data.find("setting_json");
  if (settings == title.data.end()) return 0;
  const Json gems = ParseJson(settings->second).value("ChampionArenaRewardGemList", Json::array());
  if (!gems.is_array() || gems.empty()) return 0;
  return gems[std::min(index, gems.size() - 1)].get<int>();
}

Json ChampionArenaRefresh(ScriptCall& call) {
  PlayerStore& player = call.player;
  SQLite::Database& connection = player.Connection();
  const std::int64_t season = CurrentSeason(connection, call.title, call.now);
  CloseEndedSeasons(connection, season);
  ChampionState state = Load(player, call.now, season);
  // Load has already dropped a battle from an earlier season, so only one left open in this season
  // counts as a loss.
  if (!state.opponent.empty()) Settle(player, state, false, call.now);
  RivalAttacks(player, state, call.now);

  Leaderboards boards(connection);
  // The place is asked for after the settling and the rival attacks, so it matches the rating
  // shown. The recent change is zeroed as it is read, and the Save below makes that last.
  Json answer = {
      {"currentSeason", season},
      {"dailyLimitLeft", std::max(0, kDailyBattles - state.used)},
      // A player yet to stand on the board is placed where the rating they read would stand.
      {"position", boards.Position(kBoard, player.Id(), state.rating)},
      {"eloRating", state.rating},
      {"recentEloChange", std::exchange(state.unreportedChange, 0)},
  };
  // The rewards of the seasons ended since the last payment, each paid once; the answer names the latest.
  const std::int64_t lastSeason = season - 1;
  int gems = 0;
  bool hasStood = false;
  // With season 8 running and season 4 paid, this visits 5, 6 and 7. With season 100 as the last
  // ended and 10 as the last paid, it begins at 48.
  for (std::int64_t ended = std::max(state.paidSeason + 1, lastSeason - kSeasonsPaidBack);
       ended <= lastSeason; ++ended) {
    const auto rating = boards.Value(BoardOfSeason(ended), player.Id());
    // A season without a rating for this player is passed over, either because they did not take
    // part or because no board was kept for it.
    if (!rating) continue;
    const int position = boards.Position(BoardOfSeason(ended), player.Id());
    gems += BandGems(call.title, position);
    hasStood = true;
    // Overwritten on each pass, so the latest season in which the player stood remains, while the
    // gems add up over all of them.
    answer["lastSeasonEloRating"] = *rating;
    answer["lastSeasonPosition"] = position;
  }
  // Raised even when nothing was won, so the same seasons are not searched again; the maximum
  // keeps it from ever going back.
  state.paidSeason = std::max(state.paidSeason, lastSeason);
  // The last-season fields appear in the answer only if the player stood in one of those seasons,
  // even if its reward was 0 gems.
  if (hasStood) {
    player.AddCurrency("GE", gems);
    answer["lastSeasonReceivedGem"] = gems;
  }
  answer["battleRecord"] = ToJsonText(state.records);
  Save(player, state);
  return answer;
}

Json GetChampionArenaDefenceTeam(ScriptCall& call) {
  const std::string opponentId = call.arguments.Text("opponentId", kMaxIdUnits);
  if (!IsOpponent(call.player, opponentId)) throw Refusal("unknown_opponent");
  // Comes before the opponent's store is read, so that the house account's team is in place for
  // the answer.
  if (opponentId == kHousePlayerId) SeedHouseAccount(call.player.Connection(), call.title, call.now);
  PlayerStore opponent(call.player.Connection(), opponentId);
  Json answer =
      StoredTeamAnswer(opponent, call.title, kDefenceKey, kDefenceSubStarsKey, kAttackKey, kChampionPlaces);
  // The board spans all servers, so the answer has to say which one the opponent is from.
  answer["serverId"] = ServerIdOf(opponent);
  return answer;
}

Json SetChampionArenaDefenceTeam(ScriptCall& call) {
  const std::string teamText = call.arguments.Text("currentCharacterSlotInfo", kMaxTeamUnits);
  const std::string subStars =
      ReadSubStars(call.arguments.Text("currentCharacterSlotSubStars", kMaxTeamUnits), kChampionPlaces);
  // Arguments are checked before the season is closed or anything is stored, so a faulty call
  // changes nothing.
  const std::vector<std::string> team = ReadOwnTeam(call.player, teamText, kChampionPlaces);
  const std::int64_t season = CurrentSeason(call.player.Connection(), call.title, call.now);
  CloseEndedSeasons(call.player.Connection(), season);
  call.player.SetData(DataStore::kReadOnly, kDefenceKey, TeamText(team));
  call.player.SetData(DataStore::kInternal, kDefenceSubStarsKey, subStars);
  // Loaded after the seasons were closed, then saved and put on the board: setting a defence is
  // enough to take part in the season, even without a battle.
  ChampionState state = Load(call.player, call.now, season);
  Save(call.player, state);
  StandOnBoard(call.player, state);
  return Json::object();
}

Json ChampionArenaStart(ScriptCall& call) {
  PlayerStore& player = call.player;
  const std::string teamText = call.arguments.Text("currentCharacterSlotInfo", kMaxTeamUnits);
  const std::string opponentId = call.arguments.Text("opponentId", kMaxIdUnits);
  // The result is dropped on purpose; an attack's sub-stars only have to be well formed.
  ReadSubStars(call.arguments.Text("currentCharacterSlotSubStars", kMaxTeamUnits), kChampionPlaces);
  const std::vector<std::string> team = ReadOwnTeam(player, teamText, kChampionPlaces);
  const std::int64_t season = CurrentSeason(player.Connection(), call.title, call.now);
  CloseEndedSeasons(player.Connection(), season);

  ChampionState state = Load(player, call.now, season);
  // The open battle must first be ended or given up through a refresh, since the state has room
  // for one opponent only.
  if (!state.opponent.empty()) throw Refusal("unfinished_last_battle");
  if (state.used >= kDailyBattles) throw Refusal("exceeded_daily_limit");
  if (!IsOpponent(player, opponentId)) throw Refusal("unknown_opponent");
  if (opponentId == kHousePlayerId) SeedHouseAccount(player.Connection(), call.title, call.now);

  player.SetData(DataStore::kReadOnly, kAttackKey, TeamText(team));
  // An attacker can be fought in turn, so empty defence places take heroes of this attack team
  // first, then others the player owns.
  const std::vector<std::string> defence = StoredTeam(player, kDefenceKey, kChampionPlaces);
  if (std::ranges::count(defence, "") > 0)
    player.SetData(DataStore::kReadOnly, kDefenceKey, TeamText(CompleteTeam(player, defence, team)));
  // Counted at the start, so leaving a battle unfinished costs one of the five as well.
  ++state.used;
  state.opponent = opponentId;
  state.opponentName = Accounts(player.Connection()).DisplayName(opponentId);
  Save(player, state);
  StandOnBoard(player, state);
  return Json::object();
}

Json ChampionArenaEnd(ScriptCall& call) {
  const bool isWin = call.arguments.Flag("isWin");
  const std::int64_t sentSeason = call.arguments.Integer("season", 0, kMaxAmount);
  const std::int64_t season = CurrentSeason(call.player.Connection(), call.title, call.now);
  CloseEndedSeasons(call.player.Connection(), season);
  ChampionState state = Load(call.player, call.now, season);
  // When the season has changed since the start, Load has cleared the opponent, and the call is
  // refused here. The next check covers a battle open in this season whose result was sent with
  // another season's number.
  if (state.opponent.empty()) throw Refusal("no_battle_started");
  if (sentSeason != season) throw Refusal("season_over");
  const int rating = Settle(call.player, state, isWin, call.now);
  // Stores the cleared opponent, the new record and the rating; without it the same battle could
  // be ended again.
  Save(call.player, state);
  return {{"myNewElo", rating}};
}

}  // namespace

void AddChampionArenaScripts(ScriptRegistry& registry) {
  // These names are what callers send, so they are fixed independently of the handlers' own names.
  registry.Add("championArenaRefresh", ChampionArenaRefresh);
  registry.Add("getChampionArenaDefenceTeam", GetChampionArenaDefenceTeam);
  registry.Add("setChampionArenaDefenceTeam", SetChampionArenaDefenceTeam);
  registry.Add("championArenaStart", ChampionArenaStart);
  registry.Add("championArenaEnd", ChampionArenaEnd);
}

}  // namespace lumenfort::backend
