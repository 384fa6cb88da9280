/*
 * Runs the arena of one server: its battles, defence teams, rival attacks, hourly tokens and gem
 * rewards. A battle spans two calls: ArenaStart books the opponent in the player's ArenaState, and
 * ArenaEnd settles it, or the next ArenaRefresh counts it as lost. Handlers that change the arena
 * load the state, alter it and save it. The rating is kept twice, in the state and on the
 * leaderboard, and Load lets the board win, so a changed rating must be written to both.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "backend/errors.h"
#include "backend/leaderboards.h"
#include "backend/rivals/rivals.h"
#include "backend/scripts/arena_rules.h"
#include "backend/scripts/script.h"
#include "base/json.h"
#include "base/random.h"

namespace lumenfort::backend {
namespace {

constexpr int kDailyBattles = 5;
constexpr std::int64_t kCooldownSeconds = 600;
// Paid for each point above the old best: a first win that lifts 1500 to 1516 earns 32 gems.
constexpr int kGemsPerNewBestPoint = 2;
constexpr int kGemsPerDefenceWin = 5;
constexpr std::int64_t kMostTokenHours = 24;   // tokens wait this long at most for a refresh
constexpr std::int64_t kMostRivalAttacks = 6;  // rival attacks that one refresh can bring
constexpr int kRivalsConsidered = 10;
constexpr int kMaxTeamUnits = 2000;
constexpr int kMaxIdUnits = 64;

const std::string kStateKey = "arena_state";
const std::string kAttackKey = "character_slot_arena";
const std::string kDefenceKey = "character_slot_arena_defence";
const std::string kDefenceSubStarsKey = "arena_defence_sub_stars";
const std::string kTokenKey = "token_Arena";
const std::string kBoard(kArenaBoard);

// Arena tokens per hour by the player's place on the board (from 0): the first row whose place is beyond.
constexpr std::array<std::pair<int, int>, 5> kTokenRates = {
    {{1, 30}, {3, 25}, {10, 20}, {50, 15}, {100, 12}}};
// Applies from place 100 on, beyond the last row of the table.
constexpr int kBaseTokenRate = 10;

// One player's arena, kept beside the account.
struct ArenaState {
  // A copy of the board's value, used as it stands only while the player is not on the board.
  int rating = kStartRating;
  int bestRating = kStartRating;
  // The UTC day that `used` belongs to; Load resets the count when the day differs.
  std::int64_t day = 0;
  int used = 0;
  // In the same seconds as the call's time; unlike the daily count, it runs on across midnight.
  std::int64_t cooldownUntil = 0;
  std::int64_t tokenHour = 0;  // tokens are paid up to this hour
  int wins = 0;                // the defence record ...
  int loses = 0;
  int reportedWins = 0;  // ... and how much of it the player has been told
  int reportedLoses = 0;
  // Gems from defences won, held back until the player's next refresh pays them.
  int unpaidGems = 0;
  std::string opponent;  // the battle started and not yet ended
  // The hour up to which rival attacks were played out; 0 means none was ever considered.
  std::int64_t rivalHour = 0;
  RECORD(ArenaState, rating, bestRating, day, used, cooldownUntil, tokenHour, wins, loses, reportedWins,
         reportedLoses, unpaidGems, opponent, rivalHour)
};

std::string Board(PlayerStore& player) {
  return ScopedStatistic(kBoard, ServerIdOf(player));
}

// A player without saved state gets the defaults above, so the first call needs no setup. The
// reset of the day and the rating taken from the board live only in the returned copy until Save
// is called.
ArenaState Load(PlayerStore& player, std::int64_t now) {
  ArenaState state;
  if (const auto text = player.Data(DataStore::kInternal, kStateKey)) state = FromJsonText<ArenaState>(*text);
  if (state.day != DayOf(now)) {
    state.day = DayOf(now);
    state.used = 0;
  }
  // The board holds the rating: rivals are seeded there, and a season may rewrite it.
  if (const auto rating = Leaderboards(player.Connection()).Value(Board(player), player.Id()))
    state.rating = static_cast<int>(*rating);
  return state;
}

// Leaves the board alone. For a player on the board, a new rating saved without StandOnBoard would
// be undone by the next Load.
void Save(PlayerStore& player, const ArenaState& state) {
  player.SetData(DataStore::kInternal, kStateKey, ToJsonText(state));
}

// The player stands on the board once they have a defence to be fought.
void StandOnBoard(PlayerStore& player, const ArenaState& state) {
  Leaderboards(player.Connection()).SetValue(Board(player), player.Id(), state.rating);
}

// What ArenaEnd reports to the attacker; the refresh, which settles abandoned battles, ignores it.
struct Outcome {
  int rating = 0;
  int previousBest = 0;
  int gems = 0;
};

// Ends the pending battle for both sides: the ratings move, the defender's record grows, and a new best
// rating of the attacker earns gems.
Outcome Settle(PlayerStore& player, ArenaState& state, bool won, std::int64_t now) {
  // Saves the defender here but leaves the attacker's state to the caller, which must call Save
  // afterwards. Otherwise the battle would still be pending and could be settled again.
  PlayerStore defender(player.Connection(), state.opponent);
  ArenaState defence = Load(defender, now);
  // Both new ratings must come from the ratings before the battle. For two players at 1500 an
  // attacker's win gives 1516 and 1484; using the already raised 1516 for the defender would give
  // another result.
  const int before = state.rating;
  state.rating = RatingAfter(state.rating, defence.rating, won);
  defence.rating = RatingAfter(defence.rating, before, !won);
  if (won) {
    ++defence.loses;
  } else {
    ++defence.wins;
    // Only credited here, since the defender is not the one calling; their own refresh turns it
    // into currency.
    defence.unpaidGems += kGemsPerDefenceWin;
  }
  // Takes the old best before it is raised below, as the answer shows both.
  Outcome outcome{.rating = state.rating, .previousBest = state.bestRating};
  // Points lost and won back earn nothing until the old best is passed. The defender's best is not
  // touched by a defence, so a rating gained that way is first compared when a battle of their own
  // is settled.
  if (state.rating > state.bestRating) {
    outcome.gems = (state.rating - state.bestRating) * kGemsPerNewBestPoint;
    state.bestRating = state.rating;
    player.AddCurrency("GE", outcome.gems);
  }
  state.opponent.clear();
  Save(defender, defence);
  StandOnBoard(defender, defence);
  StandOnBoard(player, state);
  return outcome;
}

// Rivals near the player attack the stored defence, about one an hour, each more likely to win the higher
// its rating stands over the player's.
void RivalAttacks(PlayerStore& player, ArenaState& state, std::int64_t now) {
  const std::int64_t hour = now / kSecondsPerHour;
  // The first call brings no attacks and only starts the clock. After ten hours away the cap gives
  // 6, and the other four are dropped because the hour is moved up to now.
  const std::int64_t attacks = state.rivalHour == 0 ? 0 : std::min(hour - state.rivalHour, kMostRivalAttacks);
  // Set before the early returns, so hours spent off the board do not pile up into attacks later.
  state.rivalHour = hour;
  Leaderboards boards(player.Connection());
  if (attacks <= 0 || !boards.Value(Board(player), player.Id())) return;
  const std::vector<std::string> rivals =
      RivalsNear(player.Connection(), Board(player), player.Id(), kRivalsConsidered);
  if (rivals.empty()) return;
  // The seed depends on the player and the second of the call, so the draws differ between players
  // and between refreshes.
  Random random(std::hash<std::string>{}(player.Id()) ^ static_cast<std::uint64_t>(now));
  for (std::int64_t attack = 0; attack < attacks; ++attack) {
    // The same rival can be drawn more than once. Loading and saving it inside the loop lets its
    // second attack start from the rating its first one left.
    PlayerStore rival(player.Connection(), random.Pick(rivals));
    ArenaState attacker = Load(rival, now);
    // The same curve as in RatingAfter, seen from the rival: at 1900 against the player's 1500 it
    // wins with a chance of about 0.91.
    const double chance = 1.0 / (1.0 + std::pow(10.0, (state.rating - attacker.rating) / 400.0));
    const bool rivalWon = random.Unit() < chance;
    const int before = state.rating;
    // The results are mirrored: the player wins when the rival does not. As in Settle, the earlier
    // rating is kept so that both sides move from the same pair.
    state.rating = RatingAfter(state.rating, attacker.rating, !rivalWon);
    attacker.rating = RatingAfter(attacker.rating, before, rivalWon);
    if (rivalWon) {
      ++state.loses;
    } else {
      ++state.wins;
      state.unpaidGems += kGemsPerDefenceWin;
    }
    Save(rival, attacker);
    StandOnBoard(rival, attacker);
  }
  // One write after the loop is enough, because the rating is carried from attack to attack in
  // `state`.
  StandOnBoard(player, state);
}

// Place 0 earns 30 an hour, places 1 and 2 earn 25, place 3 falls in the next row with 20, and
// place 100 gets the base rate. Off the board there are no tokens at all.
int TokenRate(int position, bool isOnBoard) {
  if (!isOnBoard) return 0;
  for (const auto& [beyond, rate] : kTokenRates) {
    if (position < beyond) return rate;
  }
  return kBaseTokenRate;
}

// The order matters: the open battle and the rival attacks move the rating first, so that the
// place, and the token rate taken from it, reflect them.
Json ArenaRefresh(ScriptCall& call) {
  PlayerStore& player = call.player;
  ArenaState state = Load(player, call.now);
  if (!state.opponent.empty()) Settle(player, state, false, call.now);  // an abandoned battle is a loss
  RivalAttacks(player, state, call.now);

  Leaderboards boards(player.Connection());
  const bool isOnBoard = boards.Value(Board(player), player.Id()).has_value();
  // A player yet to stand on the board is placed where the rating they read would stand.
  const int position = boards.Position(Board(player), player.Id(), state.rating);
  const int rate = TokenRate(position, isOnBoard);
  const std::int64_t hour = call.now / kSecondsPerHour;
  // Every waiting hour is paid at the present rate, whatever the place was in between: three hours
  // at rate 25 give 75 tokens. The first refresh pays nothing and starts the clock.
  const std::int64_t hours = state.tokenHour == 0 ? 0 : std::min(hour - state.tokenHour, kMostTokenHours);
  // Moves on even when nothing was paid, so hours before the player stood on the board are not
  // paid afterwards.
  state.tokenHour = hour;
  const int tokens = static_cast<int>(hours) * rate;
  if (tokens > 0) {
    // Tokens are stored as text under a read-only key rather than as currency, so the sum and its
    // upper limit are worked out here.
    const std::int64_t held = player.Number(DataStore::kReadOnly, kTokenKey, 0);
    player.SetData(DataStore::kReadOnly, kTokenKey, std::to_string(std::min(held + tokens, kMaxAmount)));
  }
  // Reads and zeroes in one step; the Save at the end then keeps the same gems from being paid
  // twice.
  const int gems = std::exchange(state.unpaidGems, 0);
  if (gems > 0) player.AddCurrency("GE", gems);

  Json answer = {
      {"cooldownLeft", std::max<std::int64_t>(0, state.cooldownUntil - call.now)},
      {"dailyLimitLeft", std::max(0, kDailyBattles - state.used)},
      {"position", position},
      {"eloRating", state.rating},
      {"rewardRate", rate},
      {"receivedToken", tokens},
      {"receivedGem", gems},
      {"win", state.wins},
      {"recentWin", state.wins - state.reportedWins},
      {"lose", state.loses},
      {"recentLose", state.loses - state.reportedLoses},
  };
  // Must follow the building of the answer, which needs the old values: with 7 wins of which 5
  // were told, this refresh reports 2 and the next one 0.
  state.reportedWins = state.wins;
  state.reportedLoses = state.loses;
  Save(player, state);
  return answer;
}

Json GetArenaDefenceTeam(ScriptCall& call) {
  const std::string opponentId = call.arguments.Text("opponentId", kMaxIdUnits);
  // The board is that of the caller's server, so a player of another server is unknown here.
  if (!Leaderboards(call.player.Connection()).Value(Board(call.player), opponentId))
    throw Refusal("unknown_opponent");
  PlayerStore opponent(call.player.Connection(), opponentId);
  return StoredTeamAnswer(opponent, call.title, kDefenceKey, kDefenceSubStarsKey, kAttackKey, kTeamPlaces);
}

Json SetArenaDefenceTeam(ScriptCall& call) {
  const std::string teamText = call.arguments.Text("currentCharacterSlotInfo", kMaxTeamUnits);
  const std::string subStars =
      ReadSubStars(call.arguments.Text("currentCharacterSlotSubStars", kMaxTeamUnits), kTeamPlaces);
  // All arguments are checked before the first write, so a refused call leaves the stored defence
  // and its sub-stars as they were.
  const std::vector<std::string> team = ReadOwnTeam(call.player, teamText, kTeamPlaces);
  call.player.SetData(DataStore::kReadOnly, kDefenceKey, TeamText(team));
  call.player.SetData(DataStore::kInternal, kDefenceSubStarsKey, subStars);
  // For a newcomer this creates the state with its defaults, and the line after next puts them on
  // the board at the start rating.
  ArenaState state = Load(call.player, call.now);
  Save(call.player, state);
  StandOnBoard(call.player, state);
  return Json::object();
}

Json ArenaStart(ScriptCall& call) {
  PlayerStore& player = call.player;
  const std::string teamText = call.arguments.Text("currentCharacterSlotInfo", kMaxTeamUnits);
  const std::string opponentId = call.arguments.Text("opponentId", kMaxIdUnits);
  // Called for its checks alone; sub-stars of an attack are not stored.
  ReadSubStars(call.arguments.Text("currentCharacterSlotSubStars", kMaxTeamUnits), kTeamPlaces);
  const std::vector<std::string> team = ReadOwnTeam(player, teamText, kTeamPlaces);

  ArenaState state = Load(player, call.now);
  // An open battle is closed by arenaEnd or arenaRefresh; starting over it would lose the opponent
  // still to be settled.
  if (!state.opponent.empty()) throw Refusal("unfinished_last_battle");
  if (state.used >= kDailyBattles) throw Refusal("exceeded_daily_limit");
  // The cooldown is over at the very second it names, as only a later time refuses.
  if (state.cooldownUntil > call.now) throw Refusal("left_cooldown");
  if (opponentId == player.Id() || !Leaderboards(player.Connection()).Value(Board(player), opponentId))
    throw Refusal("unknown_opponent");

  // Writing begins only after the last refusal. The attack team is kept because it also serves as
  // the fallback for gaps in the defence.
  player.SetData(DataStore::kReadOnly, kAttackKey, TeamText(team));
  // Whoever attacks can be attacked, so gaps in the defence are filled at once, from this attack
  // team first. With too few heroes some places stay empty, and StoredTeamAnswer deals with those.
  const std::vector<std::string> defence = StoredTeam(player, kDefenceKey, kTeamPlaces);
  if (std::ranges::count(defence, "") > 0)
    player.SetData(DataStore::kReadOnly, kDefenceKey, TeamText(CompleteTeam(player, defence, team)));
  // The battle counts from its start, so abandoning it does not give the try back.
  ++state.used;
  state.cooldownUntil = call.now + kCooldownSeconds;
  state.opponent = opponentId;
  Save(player, state);
  StandOnBoard(player, state);
  return Json::object();
}

Json ArenaEnd(ScriptCall& call) {
  const bool isWin = call.arguments.Flag("isWin");
  ArenaState state = Load(call.player, call.now);
  if (state.opponent.empty()) throw Refusal("no_battle_started");
  const Outcome outcome = Settle(call.player, state, isWin, call.now);
  // Settle has saved only the defender; this stores the cleared opponent and the new best rating.
  Save(call.player, state);
  return {{"myNewElo", outcome.rating}, {"myOldBestElo", outcome.previousBest}, {"rewardGem", outcome.gems}};
}

// Buys off today's battle limit, the cooldown, or both, at the title's prices in gems.
Json ArenaUnlockLimit(ScriptCall& call) {
  const bool unlockDailyLimit = call.arguments.Flag("unlockDailyLimit");
  const bool unlockCooltime = call.arguments.Flag("unlockCooltime");
  ArenaState state = Load(call.player, call.now);
  const bool isLimited = state.used >= kDailyBattles;
  const bool isCooling = state.cooldownUntil > call.now;
  // Each limit asked for must really hold. Asking for both while only one applies refuses the
  // whole call, so nobody pays for a lock that is not there.
  if ((!unlockDailyLimit && !unlockCooltime) || (unlockDailyLimit && !isLimited) ||
      (unlockCooltime && !isCooling))
    throw Refusal("nothing_to_unlock");
  std::int64_t price = 0;
  if (unlockDailyLimit) {
    price += TitleNumber(call.title, "price_unlock_arena_daily_limit", 0);
    // Gives the full five battles again for the rest of the day, not just one more.
    state.used = 0;
  }
  if (unlockCooltime) {
    price += TitleNumber(call.title, "price_unlock_arena_cooldown", 0);
    state.cooldownUntil = 0;
  }
  call.player.AddCurrency("GE", -price);
  Save(call.player, state);
  return Json::object();
}

}  // namespace

void AddArenaScripts(ScriptRegistry& registry) {
  // The texts are the names under which calls arrive, so they must stay as they are even if a
  // handler is renamed.
  registry.Add("arenaRefresh", ArenaRefresh);
  registry.Add("getArenaDefenceTeam", GetArenaDefenceTeam);
  registry.Add("setArenaDefenceTeam", SetArenaDefenceTeam);
  registry.Add("arenaStart", ArenaStart);
  registry.Add("arenaEnd", ArenaEnd);
  registry.Add("arenaUnlockLimit", ArenaUnlockLimit);
}

}  // namespace lumenfort::backend
