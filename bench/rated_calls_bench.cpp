// How long the arena, champion arena, ranking, guild, mine and tower calls take in a crowded world: each
// call's 99th percentile over many players, with the world on a memory file system so that the disk flush
// is left out. The crowd stands on every board, belongs to guilds of twelve and mines on the first floor; a
// few more accounts hold the second floor for the timed players to attack. Each timed player is the master of
// a guild of their own and has a helper account, with which the calls that take a player into a guild and
// out of it are timed.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "backend/backend.h"
#include "backend/leaderboards.h"
#include "base/clock.h"
#include "base/installation.h"
#include "base/json.h"
#include "base/random.h"

namespace lumenfort::backend {
namespace {

// Also the length of the per-player lists in World and the number of iterations, so a round's
// number can index those lists directly.
constexpr int kPlayers = 1000;  // signed-in players whose calls are timed, one call each
constexpr int kGuildSize = 12;
constexpr int kChatLines = 20;
constexpr int kMinerEvery = 20;  // one account in this many holds a team on the first floor
constexpr int kUpperMiners = 5;  // accounts beyond the crowd that hold half the second floor, to be attacked
const std::string kGrowth = R"({"Star":3,"SubStar":0,"Rank":6,"Level":40,"Exp":0})";
const std::string kGear = R"({"Slot1":6,"Slot2":6,"Slot3":6,"Slot4":6,"Slot5":6,"Slot6":6})";
const std::string kSkills = R"({"Skill1Level":4,"Skill2Level":4,"Skill3Level":4})";

// The process id and the account count are part of the name, so that two runs at once, or the
// small and the large world of one run, do not share a database. Without /dev/shm the system's
// temporary folder is used, and writes may then reach a disk.
std::filesystem::path WorldFolder(int accounts) {
  const std::filesystem::path memory = "/dev/shm";
  const std::filesystem::path base =
      std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
  return base / fmt::format("lumenfort-bench-{}-{}", ::getpid(), accounts);
}

// Padded to fifteen digits, so 84 becomes B, thirteen zeros and 84. The letter keeps the crowd
// apart from the accounts of UpperMinerId.
std::string BulkId(int number) {
  return fmt::format("B{:015}", number);
}
std::string UpperMinerId(int number) {
  return fmt::format("U{:015}", number);
}

// Fills the places by going round the heroes: with four heroes, twelve places hold each of them
// three times, Slot5 starting again with the first. The list must not be empty, since its size is
// the divisor.
std::string TeamText(int places, const std::vector<std::string>& heroes) {
  Json team = Json::object();
  for (int place = 0; place < places; ++place)
    team["Slot" + std::to_string(place + 1)] = heroes[place % heroes.size()];
  return DumpJson(team);
}

// Writes `count` accounts straight into the file in one transaction: heroes, both defences and a place on
// every board. Far faster than signing each in.
void BulkAccounts(const std::filesystem::path& file, int count, const std::vector<std::string>& heroes) {
  // Opened without the flag that creates a file, so the database and its tables must exist
  // already; the constructor of World runs a Backend on the file first.
  SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
  // SQLite refuses to change this setting inside a transaction, so it comes before one is opened.
  // It holds for this connection only, not for the backend's later one.
  db.exec("PRAGMA synchronous=OFF");
  SQLite::Transaction transaction(db);
  SQLite::Statement account(db, "INSERT INTO accounts(player_id, display_name, created) VALUES(?, ?, 0)");
  SQLite::Statement item(db,
                         "INSERT INTO items(instance_id, player_id, item_id, display_name, custom_data) "
                         "VALUES(?, ?, ?, ?, ?)");
  SQLite::Statement data(db, "INSERT INTO read_only_data(player_id, key, value) VALUES(?, ?, ?)");
  SQLite::Statement statistic(db, "INSERT INTO statistics(name, player_id, value) VALUES(?, ?, ?)");
  // Each value is itself JSON text kept as a string, not a nested object.
  const std::string customData =
      DumpJson(Json{{"GrowthInfo", kGrowth}, {"SlotInfo", kGear}, {"SkillGrowthInfo", kSkills}});
  const std::string four = TeamText(4, heroes);
  const std::string twelve = TeamText(12, heroes);
  Random random(5);
  // Binds the values to the statement's marks from 1 upwards, runs it and resets it for the next
  // row. The comma fold evaluates left to right, which is what ties each value to its own mark.
  const auto run = [](SQLite::Statement& statement, auto... values) {
    int index = 0;
    (statement.bind(++index, values), ...);
    statement.exec();
    statement.reset();
  };
  SQLite::Statement world(db, "INSERT INTO world(key, value) VALUES(?, ?)");
  SQLite::Statement internal(db, "INSERT INTO internal_data(player_id, key, value) VALUES(?, ?, ?)");
  Json guild;
  std::string masterId;
  std::int64_t guildScore = 0;
  // Writes the guild gathered so far. Its score is the sum of its members' damage, known only
  // after the last of them, so this runs when the next guild begins and once more after the loop.
  // The first call finds no master yet and writes nothing.
  const auto saveGuild = [&] {
    if (masterId.empty()) return;
    guild["score"] = guildScore;
    run(world, "guild/" + masterId, DumpJson(guild));
    run(statistic, std::string("arena_guild"), masterId, guildScore);
  };
  for (int number = 0; number < count; ++number) {
    const std::string id = BulkId(number);
    run(account, id, fmt::format("Bulk{}#{:03}", number / 1000, number % 1000));
    // Accounts come in runs of twelve, the first of each being the master whose id is the guild's
    // key: account 30 belongs to the guild of account 24.
    if (number % kGuildSize == 0) {
      saveGuild();
      masterId = id;
      guildScore = 0;
      guild = {{"name", fmt::format("Bulk Guild {}", number / kGuildSize)},
               {"isPrivate", number / kGuildSize % 3 == 0},
               {"notice", "Fight every day"},
               {"exp", 250'000},
               {"members", Json::object()},
               {"applicants", Json::array()},
               {"messages", Json::array()},
               {"board", "arena_guild"}};
      for (int line = 0; line < kChatLines; ++line)
        guild["messages"].push_back(
            {{"Id", id}, {"Name", "Bulk"}, {"Message", "See you at the raid"}, {"TimeStamp", line}});
    }
    // One draw serves three places that have to agree: the member's entry in the guild, the
    // guild's sum and the player's own row on the board.
    const int damage = random.Range(1000, 50000);
    guild["members"][id] = {{"TotalDonate", 0}, {"Score", damage}, {"LastTimeStamp", 0}};
    guildScore += damage;
    run(data, id, std::string("guild_id"), masterId);
    run(statistic, std::string("arena_guild_player"), id, damage);
    if (number % kMinerEvery == 0) {
      // The placed team comes first and the loop below adds three empty ones, so the list has four
      // entries. The 1 is widened to 64 bits before the shift, as a shift by 40 does not fit an
      // int.
      Json mine = {{"teams", Json::array({{{"floor", 1},
                                           {"since", 0},
                                           {"ends", std::int64_t{1} << 40},
                                           {"banked", 0.0},
                                           {"heroes", heroes},
                                           {"log", Json::array()}}})}};
      for (int empty = 1; empty < 4; ++empty) mine["teams"].push_back({{"floor", 0}, {"log", Json::array()}});
      // The placement is stored as three rows, the state, the team's heroes and the board of the
      // floor, and they must agree on the team and the floor.
      run(internal, id, std::string("mine"), DumpJson(mine));
      run(data, id, std::string("mine_team_1"), four);
      run(statistic, std::string("mine_floor_1"), id, 1);
    }
    for (const std::string& hero : heroes) run(item, id + hero, id, hero, hero, customData);
    run(data, id, std::string("character_slot_arena_defence"), four);
    run(data, id, std::string("character_slot_champion_arena_defence"), twelve);
    // The draws span about 1,700 values, so in a crowd of 100,000 many accounts share a rating and
    // the boards hold long runs of ties.
    run(statistic, std::string("arena_default"), id, 800 + random.Range(0, 1700));
    run(statistic, std::string("arena_champion"), id, 800 + random.Range(0, 1700));
    run(statistic, std::string("power_player_total"), id, random.Range(1000, 90000));
  }
  // The loop saves a guild only when the next one starts, so the last is still to be written:
  // 1,000 accounts make 83 full guilds and one of four.
  saveGuild();
  // These accounts get heroes and a mine team but no guild, no defences and no arena rating; the
  // arena opponents are drawn from the crowd alone.
  for (int number = 0; number < kUpperMiners; ++number) {
    const std::string id = UpperMinerId(number);
    run(account, id, fmt::format("Upper#{:03}", number));
    for (const std::string& hero : heroes) run(item, id + hero, id, hero, hero, customData);
    Json mine = {{"teams", Json::array({{{"floor", 2},
                                         {"since", 0},
                                         {"ends", std::int64_t{1} << 40},
                                         {"banked", 0.0},
                                         {"heroes", heroes},
                                         {"log", Json::array()}}})}};
    for (int empty = 1; empty < 4; ++empty) mine["teams"].push_back({{"floor", 0}, {"log", Json::array()}});
    run(internal, id, std::string("mine"), DumpJson(mine));
    run(data, id, std::string("mine_team_1"), four);
    run(statistic, std::string("mine_floor_2"), id, 1);
  }
  // The rows above went straight into the statistics table, so each board they touch has to be
  // recounted; a board added above must be added to this list too. The recount uses the same
  // connection, which sees its own rows before the commit.
  Leaderboards boards(db);
  for (const char* name : {"arena_default", "arena_champion", "power_player_total", "arena_guild",
                           "arena_guild_player", "mine_floor_1", "mine_floor_2"})
    boards.Recount(name);
  transaction.commit();
}

struct World {
  // The lists below hold one entry per timed player in the same order, so one index picks a
  // player's token, team, opponent and helper. The clock is declared before the backend and so
  // outlives it.
  ManualClock clock;
  std::filesystem::path folder;
  std::unique_ptr<Backend> backend;
  std::vector<std::string> tokens;
  std::vector<std::string> teams;  // each player's team of four
  std::vector<std::string> players;
  std::vector<std::string> opponents;
  std::vector<std::string> miners;      // an account holding a team on the first floor, for each player
  std::vector<std::string> guilds;      // a guild of the crowd, for each player
  std::vector<std::string> openGuilds;  // an open guild of the crowd, for each player
  // For each player a second account without a guild, which applies to, joins and leaves guilds.
  std::vector<std::string> helperTokens;
  std::vector<std::string> helpers;
  // The season numbers are read in an untimed step and used by the timed call after it; they live
  // here because the two functions share nothing but the World and the round.
  int season = 0;
  std::int64_t guildSeason = 0;
  std::int64_t raidSeason = 0;
  int accounts = 0;

  explicit World(int count) : folder(WorldFolder(count)), accounts(count) {
    std::filesystem::create_directories(folder);
    const auto file = folder / "world.db";
    const Title title = LoadTitle(AssetFolder() / "title");
    // The first backend only sets up the file. It is let go before the bulk write, and a second
    // one opens the file with the crowd already in it.
    backend = std::make_unique<Backend>(file, title, clock);
    backend.reset();
    BulkAccounts(file, accounts, {"character_001", "character_002", "character_003", "character_004"});
    backend = std::make_unique<Backend>(file, title, clock);
    for (int player = 0; player < kPlayers; ++player) {
      const Json login = Call("/login", {{"customId", fmt::format("bench-{}", player)}}, "");
      tokens.push_back(login["sessionToken"]);
      players.push_back(login["playerId"]);
      teams.push_back(Script(tokens.back(), "defaultPlayerSetting", nullptr)["characterSlotArena"]);
    }
    Random random(9);
    for (int k = 0; k < kPlayers; ++k) {
      opponents.push_back(BulkId(random.Range(0, accounts)));
      // Picks a group and multiplies back to its leading account: a draw of 7 gives account 140,
      // which holds a mine team, and in the next line account 84, the master of a guild.
      miners.push_back(BulkId(random.Range(0, accounts / kMinerEvery) * kMinerEvery));
      guilds.push_back(BulkId(random.Range(0, accounts / kGuildSize) * kGuildSize));
    }
    // Every third guild of the crowd is private, starting with the first.
    Random openRandom(11);
    // The small world has 83 guilds, so the draw is over 27 groups of three: a 0 gives guild 1 and
    // account 12, a 26 gives guild 79 and account 948.
    for (int k = 0; k < kPlayers; ++k)
      openGuilds.push_back(BulkId((openRandom.Range(0, accounts / kGuildSize / 3) * 3 + 1) * kGuildSize));
    for (int player = 0; player < kPlayers; ++player) {
      const Json login = Call("/login", {{"customId", fmt::format("bench-helper-{}", player)}}, "");
      helperTokens.push_back(login["sessionToken"]);
      helpers.push_back(login["playerId"]);
    }
    season = Script(tokens.front(), "championArenaRefresh", nullptr)["currentSeason"];
    // Gems to buy a cooldown off with, and gold to donate.
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    // Sets the amount instead of adding to it, so what the login gave does not matter. No
    // transaction is opened, so each row is committed by itself and no write lock is held when the
    // backend writes next.
    SQLite::Statement give(db,
                           "INSERT INTO currencies(player_id, code, amount) VALUES(?, ?, 1000000) "
                           "ON CONFLICT(player_id, code) DO UPDATE SET amount = excluded.amount");
    for (const std::string& player : players) {
      for (const char* code : {"GE", "GD"}) {
        give.bind(1, player);
        give.bind(2, code);
        give.exec();
        give.reset();
      }
    }
    // Each timed player founds a guild of their own.
    for (int player = 0; player < kPlayers; ++player)
      Script(tokens[player], "guildCreate",
             {{"guildName", fmt::format("Bench {}", player)}, {"isPrivate", false}});
  }
  ~World() {
    // The backend goes first, so that it no longer uses the file when the folder is removed. The
    // error code keeps a failed removal from throwing out of the destructor.
    backend.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Hands the request to the backend in this process, with no socket between them. Writing the
  // body and parsing the answer happen here too, so a timed call includes both. An empty token, as
  // for a login, sends no session header.
  Json Call(const std::string& path, const Json& body, const std::string& token) {
    HttpRequest request{.path = path, .body = DumpJson(body)};
    if (!token.empty()) request.headers[std::string(kSessionHeader)] = "Bearer " + token;
    return ParseJson(backend->Handle(request).body);
  }
  Json Script(const std::string& token, const std::string& name, const Json& args) {
    Json body = {{"name", name}};
    // A null args leaves the key out of the body, which is not the same as sending an empty
    // object; the calls below use both.
    if (!args.is_null()) body["args"] = args;
    return Call("/script", body, token)["result"];
  }
};

// Builds a world on its first request and keeps it until the program ends. The benchmarks of one
// size therefore share it, and what one leaves behind is what the next one finds.
World& WorldOf(int accounts) {
  static std::map<int, std::unique_ptr<World>> worlds;
  auto& world = worlds[accounts];
  if (!world) world = std::make_unique<World>(accounts);
  return *world;
}

// The champion teams: the player's four heroes lead the three teams, the other places stay empty.
std::string Twelve(const std::string& four) {
  const Json team = ParseJson(four);
  Json twelve = Json::object();
  // All twelve keys are written first. Slot1 and Slot2 then stay in the first team, while Slot3
  // moves to place 5 and Slot4 to place 9, the leading places of the second and third teams.
  for (int place = 1; place <= 12; ++place) twelve["Slot" + std::to_string(place)] = "";
  for (const auto& [place, hero] : std::vector<std::pair<int, std::string>>{
           {1, team["Slot1"]}, {2, team["Slot2"]}, {5, team["Slot3"]}, {9, team["Slot4"]}})
    twelve["Slot" + std::to_string(place)] = hero;
  return DumpJson(twelve);
}

// One call of a player, by the iteration's number; the steps before it that set it up, and after it
// those that put the player back as the master of a guild of their own, are not timed.
struct Measured {
  // prepare and finish may be empty, and BM_RatedCall tests them before calling. They return
  // nothing, so a refusal inside them is not counted; only the answer of call is.
  std::function<void(World&, int)> prepare;
  std::function<Json(World&, int)> call;
  std::function<void(World&, int)> finish = nullptr;
};

const std::string kSub4 = "[0,0,0,0]";
const std::string kSub12 = "[0,0,0,0,0,0,0,0,0,0,0,0]";

// The player's first mine team, on the first floor; refused when it is already placed.
void PlaceMineTeam(World& w, int i) {
  w.Script(w.tokens[i], "setMineTeam",
           {{"targetTeamNumber", 1},
            {"currentCharacterSlotInfo", w.teams[i]},
            {"currentCharacterSlotSubStars", kSub4}});
}
// The player's guild opens and the helper joins it. The first round lets a day pass, so that the helpers who
// left a guild in the calls before may join again.
void HelperJoins(World& w, int i) {
  if (i == 0) w.clock.Advance(kSecondsPerDay);
  w.Script(w.tokens[i], "guildPrivateSet", {{"isPrivate", false}});
  w.Script(w.helperTokens[i], "guildJoin", {{"guildId", w.players[i]}});
}
// The helper asks to join the player's guild, which has turned private.
void HelperApplies(World& w, int i) {
  if (i == 0) w.clock.Advance(kSecondsPerDay);
  w.Script(w.tokens[i], "guildPrivateSet", {{"isPrivate", true}});
  w.Script(w.helperTokens[i], "privateGuildJoin", {{"guildId", w.players[i]}});
}
void KickHelper(World& w, int i) {
  w.Script(w.tokens[i], "kickGuildMember", {{"memberId", w.helpers[i]}});
}
// The player's raid team strikes their guild's boss for `damage` of the hit points it has left, at least
// one. The first round lets a day pass, so that every hero may fight again.
void StrikeBoss(World& w, int i,
                const std::function<std::int64_t(std::int64_t hp, std::int64_t maxHp)>& damage) {
  if (i == 0) w.clock.Advance(kSecondsPerDay);
  // The boss's hit points and the season come from this refresh, as the damage is worked out from
  // the first and the end call must name the second.
  const Json raid = w.Script(w.tokens[i], "guildRaidRefresh", Json::object());
  w.Script(w.tokens[i], "guildRaidStart",
           {{"currentCharacterSlotInfo", w.teams[i]}, {"currentCharacterSlotSubStars", "[0,0,0,0]"}});
  // With 1,000 hit points left of 1,000, a strike down to three quarters takes 250; with 600 left
  // the difference is -150 and the strike takes 1.
  w.Script(w.tokens[i], "guildRaidEnd",
           {{"damage", std::max<std::int64_t>(1, damage(raid["bossHP"], raid["bossMaxHP"]))},
            {"season", raid["currentSeason"]}});
}

// From the first floor against one of the teams holding the second.
Json MineAttack(int i) {
  // The five accounts are taken in turn, so player 7 attacks number 2, and each is the target of
  // 200 of the 1,000 players. Team 1 is the one team they hold.
  return {{"myTeamNumber", 1}, {"opponentId", UpperMinerId(i % kUpperMiners)}, {"opponentTeamNumber", 1}};
}

const std::map<std::string, Measured>& Calls() {
  // A map sorts by name, and the benchmarks are registered by walking it, so they run in the order
  // of the names and not of this list. Several entries count on what an earlier name left behind;
  // a new or renamed entry can shift that.
  static const std::map<std::string, Measured> calls = {
      {"leaderboard",
       {nullptr,
        [](World& w, int i) {
          // Steps of 37 spread the pages: in the small world the 1,000 starts all differ, as 37
          // and 1,000 share no factor, and in the large one they reach from 0 to 36,963.
          return w.Call("/leaderboard",
                        {{"statistic", "arena_default"}, {"start", (i * 37) % w.accounts}, {"count", 50}},
                        w.tokens[i]);
        }}},
      {"leaderboard_around",
       {nullptr,
        [](World& w, int i) {
          return w.Call("/leaderboard/around", {{"statistic", "arena_default"}, {"count", 50}}, w.tokens[i]);
        }}},
      {"arenaRefresh",
       {nullptr, [](World& w, int i) { return w.Script(w.tokens[i], "arenaRefresh", nullptr); }}},
      {"getArenaDefenceTeam",
       {nullptr,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "getArenaDefenceTeam", {{"opponentId", w.opponents[i]}});
        }}},
      {"setArenaDefenceTeam",
       {nullptr,
        [](World& w, int i) {
          return w.Script(
              w.tokens[i], "setArenaDefenceTeam",
              {{"currentCharacterSlotInfo", w.teams[i]}, {"currentCharacterSlotSubStars", kSub4}});
        }}},
      {"arenaStart",
       {[](World& w, int) { w.clock.Advance(1); },
        [](World& w, int i) {
          return w.Script(w.tokens[i], "arenaStart",
                          {{"currentCharacterSlotInfo", w.teams[i]},
                           {"opponentId", w.opponents[i]},
                           {"currentCharacterSlotSubStars", kSub4}});
        }}},
      {"arenaEnd",
       {[](World& w, int i) {
          // Ends a battle that may still be open, so that the start below does not meet an old
          // one; if there is none, the answer is dropped all the same.
          w.Script(w.tokens[i], "arenaEnd", {{"isWin", false}});
          w.clock.Advance(601);
          w.Script(w.tokens[i], "arenaStart",
                   {{"currentCharacterSlotInfo", w.teams[i]},
                    {"opponentId", w.opponents[i]},
                    {"currentCharacterSlotSubStars", kSub4}});
        },
        [](World& w, int i) {
          return w.Script(w.tokens[i], "arenaEnd", {{"isWin", i % 2 == 0}});
        }}},
      {"arenaUnlockLimit",
       {[](World& w, int i) {
          // arenaStart ran just before by name and ends none of its battles, so they are ended
          // here before a new one starts.
          w.Script(w.tokens[i], "arenaEnd", {{"isWin", true}});
          w.clock.Advance(601);
          w.Script(w.tokens[i], "arenaStart",
                   {{"currentCharacterSlotInfo", w.teams[i]},
                    {"opponentId", w.opponents[i]},
                    {"currentCharacterSlotSubStars", kSub4}});
        },
        [](World& w, int i) {
          return w.Script(w.tokens[i], "arenaUnlockLimit",
                          {{"unlockDailyLimit", false}, {"unlockCooltime", true}});
        }}},
      {"championArenaRefresh",
       {nullptr, [](World& w, int i) { return w.Script(w.tokens[i], "championArenaRefresh", nullptr); }}},
      {"getChampionArenaDefenceTeam",
       {nullptr,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "getChampionArenaDefenceTeam", {{"opponentId", w.opponents[i]}});
        }}},
      {"setChampionArenaDefenceTeam",
       {nullptr,
        [](World& w, int i) {
          // Twelve is worked out inside the timed span, here and in championArenaStart, so its
          // cost is part of both figures.
          return w.Script(
              w.tokens[i], "setChampionArenaDefenceTeam",
              {{"currentCharacterSlotInfo", Twelve(w.teams[i])}, {"currentCharacterSlotSubStars", kSub12}});
        }}},
      {"championArenaStart",
       {nullptr,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "championArenaStart",
                          {{"currentCharacterSlotInfo", Twelve(w.teams[i])},
                           {"opponentId", w.opponents[i]},
                           {"currentCharacterSlotSubStars", kSub12}});
        }}},
      {"championArenaEnd",
       {[](World& w, int i) {
          // Read anew in each round, as other entries move the clock by whole days and the season
          // read by the constructor may be over.
          w.season = w.Script(w.tokens[i], "championArenaRefresh", nullptr)["currentSeason"];
          w.Script(w.tokens[i], "championArenaEnd", {{"isWin", false}, {"season", w.season}});
          w.Script(w.tokens[i], "championArenaStart",
                   {{"currentCharacterSlotInfo", Twelve(w.teams[i])},
                    {"opponentId", w.opponents[i]},
                    {"currentCharacterSlotSubStars", kSub12}});
        },
        [](World& w, int i) {
          return w.Script(w.tokens[i], "championArenaEnd", {{"isWin", i % 2 == 0}, {"season", w.season}});
        }}},
      {"updatePlayerPower",
       {nullptr,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "updatePlayerPower", {{"power", 1000 + i}});
        }}},
      {"getGuildWithId",
       {nullptr,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "getGuildWithId", {{"guildId", w.guilds[i]}});
        }}},
      {"getGuildApplicantList",
       {nullptr,
        [](World& w, int i) { return w.Script(w.tokens[i], "getGuildApplicantList", Json::object()); }}},
      {"guildNoticeUpdate",
       {nullptr,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "guildNoticeUpdate", {{"content", "Raid at nine, bring healers"}});
        }}},
      {"guildPrivateSet",
       {nullptr,
        [](World& w, int i) {
          // Asks for half of the guilds to be private, which is one reason why HelperJoins opens
          // the guild itself before the helper joins.
          return w.Script(w.tokens[i], "guildPrivateSet", {{"isPrivate", i % 2 == 0}});
        }}},
      {"guildDonate",
       {nullptr,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "guildDonate", {{"donateAmount", 1000}});
        }}},
      {"guildArenaStart",
       {nullptr,
        [](World& w, int i) {
          return w.Script(
              w.tokens[i], "guildArenaStart",
              {{"currentCharacterSlotInfo", w.teams[i]}, {"currentCharacterSlotSubStars", kSub4}});
        }}},
      {"guildRaidEnd",
       {[](World& w, int i) {
          w.raidSeason = w.Script(w.tokens[i], "guildRaidRefresh", Json::object())["currentSeason"];
          w.Script(w.tokens[i], "guildRaidStart",
                   {{"currentCharacterSlotInfo", w.teams[i]}, {"currentCharacterSlotSubStars", kSub4}});
        },
        [](World& w, int i) {
          return w.Script(w.tokens[i], "guildRaidEnd", {{"damage", 1000 + i}, {"season", w.raidSeason}});
        }}},
      {"guildRaidStart",
       {[](World& w, int i) {
          // Round 0 alone moves the clock: each round uses another player, so one day passed
          // serves them all.
          if (i == 0) w.clock.Advance(kSecondsPerDay);  // each hero fights the boss once a day
        },
        [](World& w, int i) {
          return w.Script(
              w.tokens[i], "guildRaidStart",
              {{"currentCharacterSlotInfo", w.teams[i]}, {"currentCharacterSlotSubStars", kSub4}});
        }}},
      {"getGuildArenaRank",
       {nullptr, [](World& w, int i) { return w.Script(w.tokens[i], "getGuildArenaRank", nullptr); }}},
      {"getGuildRecommendation",
       {nullptr, [](World& w, int i) { return w.Script(w.tokens[i], "getGuildRecommendation", nullptr); }}},
      {"getGuildDataAndReward",
       {nullptr,
        [](World& w, int i) { return w.Script(w.tokens[i], "getGuildDataAndReward", Json::object()); }}},
      {"guildArenaRefresh",
       {nullptr, [](World& w, int i) { return w.Script(w.tokens[i], "guildArenaRefresh", Json::object()); }}},
      {"getGuildArenaTeam",
       {nullptr,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "getGuildArenaTeam", {{"opponentId", w.opponents[i]}});
        }}},
      {"guildArenaEnd",
       {[](World& w, int i) {
          w.guildSeason = w.Script(w.tokens[i], "guildArenaRefresh", Json::object())["currentSeason"];
          w.Script(w.tokens[i], "guildArenaStart",
                   {{"currentCharacterSlotInfo", w.teams[i]}, {"currentCharacterSlotSubStars", kSub4}});
        },
        [](World& w, int i) {
          return w.Script(w.tokens[i], "guildArenaEnd", {{"damage", 1000 + i}, {"season", w.guildSeason}});
        }}},
      {"guildRaidRefresh",
       {nullptr, [](World& w, int i) { return w.Script(w.tokens[i], "guildRaidRefresh", Json::object()); }}},
      {"guildMessageAdd",
       {nullptr,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "guildMessageAdd", {{"message", "Who is up for the raid?"}});
        }}},
      {"guildMessageRefresh",
       {nullptr,
        [](World& w, int i) { return w.Script(w.tokens[i], "guildMessageRefresh", Json::object()); }}},
      {"guildApplicantAccept",
       {HelperApplies,
        [](World& w, int i) {
          // The helper becomes a member, so KickHelper follows; guildApplicantRefuse needs no such
          // step, as its helper stays out.
          return w.Script(w.tokens[i], "guildApplicantAccept", {{"applicantId", w.helpers[i]}});
        },
        KickHelper}},
      {"guildApplicantRefuse",
       {HelperApplies,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "guildApplicantRefuse", {{"applicantId", w.helpers[i]}});
        }}},
      {"guildCreate",
       {[](World& w, int i) { w.Script(w.tokens[i], "guildDelete", nullptr); },
        [](World& w, int i) {
          // The player already has a guild, so prepare deletes it, and this call founds it again
          // under the same name; no finish is needed.
          return w.Script(w.tokens[i], "guildCreate",
                          {{"guildName", fmt::format("Bench {}", i)}, {"isPrivate", false}});
        }}},
      {"guildDelete",
       {nullptr, [](World& w, int i) { return w.Script(w.tokens[i], "guildDelete", nullptr); },
        [](World& w, int i) {
          w.Script(w.tokens[i], "guildCreate",
                   {{"guildName", fmt::format("Bench {}", i)}, {"isPrivate", false}});
        }}},
      {"guildJoin",
       {[](World& w, int i) {
          if (i == 0) w.clock.Advance(kSecondsPerDay);
        },
        [](World& w, int i) {
          return w.Script(w.helperTokens[i], "guildJoin", {{"guildId", w.openGuilds[i]}});
        },
        [](World& w, int i) { w.Script(w.helperTokens[i], "guildLeave", nullptr); }}},
      {"guildLeave",
       {[](World& w, int i) {
          if (i == 0) w.clock.Advance(kSecondsPerDay);
          w.Script(w.helperTokens[i], "guildJoin", {{"guildId", w.openGuilds[i]}});
        },
        [](World& w, int i) { return w.Script(w.helperTokens[i], "guildLeave", nullptr); }}},
      {"guildMasterTransfer",
       {HelperJoins,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "guildMasterTransfer", {{"newGuildMasterId", w.helpers[i]}});
        },
        [](World& w, int i) {
          // The helper is the master now, so the helper's token hands the guild back first; only
          // then does the player's token kick the helper.
          w.Script(w.helperTokens[i], "guildMasterTransfer", {{"newGuildMasterId", w.players[i]}});
          KickHelper(w, i);
        }}},
      {"guildRaidReceiveRewards",
       {[](World& w, int i) {
          // Down to three quarters of its hit points, where every member's first chest fills.
          StrikeBoss(w, i, [](std::int64_t hp, std::int64_t maxHp) { return hp - maxHp * 3 / 4; });
        },
        [](World& w, int i) { return w.Script(w.tokens[i], "guildRaidReceiveRewards", Json::object()); }}},
      {"guildSendLikeToMember",
       {HelperJoins,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "guildSendLikeToMember", {{"memberId", w.helpers[i]}});
        },
        KickHelper}},
      {"kickGuildMember",
       {HelperJoins,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "kickGuildMember", {{"memberId", w.helpers[i]}});
        }}},
      {"privateGuildJoin",
       {[](World& w, int i) {
          if (i == 0) w.clock.Advance(kSecondsPerDay);
          // The guild turns private first, so that the helper's request waits as an application,
          // which finish then refuses.
          w.Script(w.tokens[i], "guildPrivateSet", {{"isPrivate", true}});
        },
        [](World& w, int i) {
          return w.Script(w.helperTokens[i], "privateGuildJoin", {{"guildId", w.players[i]}});
        },
        [](World& w, int i) {
          w.Script(w.tokens[i], "guildApplicantRefuse", {{"applicantId", w.helpers[i]}});
        }}},
      {"upgradeNextBossTier",
       {[](World& w, int i) {
          // The last call of all: the boss falls, and the master is asked about the next one's tier.
          StrikeBoss(w, i, [](std::int64_t hp, std::int64_t) { return hp; });
        },
        [](World& w, int i) {
          return w.Script(w.tokens[i], "upgradeNextBossTier", {{"isAgree", true}});
        }}},
      {"mineAdvanceWithNoBattle",
       {[](World& w, int i) {
          // The one before moves out again, so that the second floor keeps room.
          if (i > 0) w.Script(w.tokens[i - 1], "mineRetreat", {{"targetTeamNumber", 1}});
          // Comes after the retreat of the player before; player 999 has no successor and is not
          // moved out by this entry.
          PlaceMineTeam(w, i);
        },
        [](World& w, int i) {
          return w.Script(w.tokens[i], "mineAdvanceWithNoBattle", {{"targetTeamNumber", 1}});
        }}},
      {"mineBattleEnd",
       {[](World& w, int i) {
          // Takes back a team that mineAdvanceWithNoBattle may have left on the second floor, as
          // for the last player, so that the attack starts from the first.
          w.Script(w.tokens[i], "mineRetreat", {{"targetTeamNumber", 1}});
          PlaceMineTeam(w, i);
          w.Script(w.tokens[i], "mineBattleStart", MineAttack(i));
        },
        [](World& w, int i) {
          // No finish retreats the team: mineBattleResetCooldown and mineBattleStart come next by
          // name and place none themselves.
          return w.Script(w.tokens[i], "mineBattleEnd", {{"isWin", false}});
        }}},
      {"mineBattleResetCooldown",
       {nullptr,
        [](World& w, int i) { return w.Script(w.tokens[i], "mineBattleResetCooldown", Json::object()); }}},
      {"mineBattleStart",
       {nullptr, [](World& w, int i) { return w.Script(w.tokens[i], "mineBattleStart", MineAttack(i)); }}},
      {"mineRetreat",
       {[](World& w, int i) { PlaceMineTeam(w, i); },
        [](World& w, int i) {
          return w.Script(w.tokens[i], "mineRetreat", {{"targetTeamNumber", 1}});
        }}},
      {"mineRefresh",
       {nullptr, [](World& w, int i) { return w.Script(w.tokens[i], "mineRefresh", nullptr); }}},
      {"setMineTeam",
       {nullptr,
        [](World& w, int i) {
          // mineRetreat has run before by name and taken the teams out, so no prepare step has to
          // clear the place.
          return w.Script(w.tokens[i], "setMineTeam",
                          {{"targetTeamNumber", 1},
                           {"currentCharacterSlotInfo", w.teams[i]},
                           {"currentCharacterSlotSubStars", kSub4}});
        }}},
      {"getMineTeam",
       {nullptr,
        [](World& w, int i) {
          return w.Script(w.tokens[i], "getMineTeam", {{"opponentId", w.miners[i]}, {"targetFloor", 1}});
        }}},
      {"towerStart",
       {nullptr,
        [](World& w, int i) {
          // Floor 2 follows from the order of names: towerEnd runs first and reports floor 1 as
          // won for each player.
          return w.Script(w.tokens[i], "towerStart",
                          {{"currentCharacterSlotInfo", w.teams[i]}, {"floor", 2}});
        }}},
      {"towerEnd",
       {[](World& w, int i) {
          w.Script(w.tokens[i], "towerEnd", {{"isWin", false}});
          w.Script(w.tokens[i], "towerStart", {{"currentCharacterSlotInfo", w.teams[i]}, {"floor", 1}});
        },
        [](World& w, int i) {
          return w.Script(w.tokens[i], "towerEnd", {{"isWin", true}});
        }}},
  };
  return calls;
}

// Times `rounds` calls one by one and reports their 99th percentile and median in milliseconds.
void BM_RatedCall(benchmark::State& state, const std::string& name) {
  World& world = WorldOf(static_cast<int>(state.range(0)));
  const Measured& measured = Calls().at(name);
  std::vector<double> milliseconds;
  int round = 0;
  int refused = 0;  // a refusal is quick and would flatter the figures, so it is shown
  for (auto _ : state) {
    state.PauseTiming();
    if (measured.prepare) measured.prepare(world, round);
    state.ResumeTiming();
    // Timed by hand, since percentiles need each call's own duration and the library's figure is
    // an average over the iterations.
    const auto start = std::chrono::steady_clock::now();
    const Json answer = measured.call(world, round);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!answer.is_object() || answer.value("error", false)) ++refused;
    state.PauseTiming();
    if (measured.finish) measured.finish(world, round);
    state.ResumeTiming();
    ++round;
  }
  std::ranges::sort(milliseconds);
  // With 1,000 rounds this is index 990 of the sorted times, so nine entries come after it; the
  // median is index 500. The sort has to come first, and at least one round must have run.
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["max_ms"] = milliseconds.back();  // a once-a-week closing stands out here, not in the p99
  state.counters["refused"] = refused;
}

// The initialiser runs before main, so the entries are registered by the time the library looks
// for them; the value itself only gives the lambda a reason to run. Each name runs with 1,000 and
// then 100,000 accounts. The iterations must not exceed kPlayers, as the round indexes the
// per-player lists.
const bool kRegistered = [] {
  for (const auto& [name, measured] : Calls()) {
    benchmark::RegisterBenchmark(("rated/" + name).c_str(), BM_RatedCall, name)
        ->Arg(1'000)
        ->Arg(100'000)
        ->Iterations(kPlayers)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace lumenfort::backend

BENCHMARK_MAIN();
