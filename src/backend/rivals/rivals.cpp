/*
 * Fills a world with simulated players and later finds and re-rates them. SeedRivals makes the
 * house account and then, for each server, a row of accounts from weakest to strongest; RivalMaker
 * gives each its heroes, teams and temples, and its ratings go to the boards. The strength kept
 * under kStrengthKey in a player's internal data ties the parts together: IsRival tests for it,
 * RivalsNear keeps only board rows that have it, and RerateRivals works out new ratings from it.
 * Flags in WorldValues keep the seeding from running twice.
 */
#include "backend/rivals/rivals.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "backend/leaderboards.h"
#include "backend/rivals/world_values.h"
#include "backend/scripts/arena_rules.h"
#include "backend/storage/accounts.h"
#include "base/json.h"
#include "base/random.h"
#include "rules/balance/balance_tables.h"
#include "rules/balance/title_tables.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/temple_model.h"

namespace lumenfort::backend {
namespace {

const std::string kSeededKey = "rivals_seeded";
const std::string kStrengthKey = "rival_strength";  // from 0 (a beginner) to kFullStrength
// Stored strengths are whole numbers up to this one; Furnish takes the same scale divided by it,
// from 0 to 1, as kHouseStrength is written.
constexpr int kFullStrength = 1000;
constexpr int kLowestRating = 1000;
constexpr int kRatingSpan = 1300;
constexpr int kRatingJitter = 60;
constexpr int kMostHeroes = 20;
constexpr int kMostStars = 5;
constexpr int kMostAdventureLevel = 20;
constexpr const char* kHouseName = "Default1234";
constexpr double kHouseStrength = 0.6;

constexpr std::array<std::string_view, 16> kFirstWords = {
    "Amber", "Brave", "Cinder", "Dawn", "Ember", "Frost", "Gale", "Hollow",
    "Iron",  "Jade",  "Lark",   "Moss", "North", "Oak",   "Pale", "Rune"};
constexpr std::array<std::string_view, 12> kSecondWords = {"fox",  "wren", "blade", "moth", "star",  "wolf",
                                                           "reed", "horn", "veil",  "lamp", "stone", "crow"};

// The heroes of the growth table with their start stars: the rows that carry gear, which monsters lack,
// or every row of a table that names no gear at all.
std::vector<std::pair<std::string, int>> Heroes(const Title& title) {
  std::vector<std::pair<std::string, int>> heroes;
  std::vector<std::pair<std::string, int>> all;
  const auto growth = title.data.find("balance_growth_json");
  if (growth == title.data.end()) return heroes;
  for (const Json& row : ParseJson(growth->second).value("CharacterGrowthInfo", Json::array())) {
    std::pair<std::string, int> hero{"character_" + row.value("Id", std::string()), row.value("SS", 1)};
    // The copy into the full list must come before the move below, which empties the pair.
    all.push_back(hero);
    if (!row.value("S1", std::string()).empty()) heroes.push_back(std::move(hero));
  }
  return heroes.empty() ? all : heroes;
}

// Gives nothing when the tables cannot be loaded, and Furnish then estimates power from levels. A
// key that the title lacks is passed on as an empty text.
std::optional<BalanceTables> Tables(const Title& title) {
  const auto text = [&](const char* key) -> std::string_view {
    const auto found = title.data.find(key);
    return found == title.data.end() ? std::string_view() : std::string_view(found->second);
  };
  BalanceTables tables;
  try {
    tables.LoadDataFromServer({text("balance_growth_json"), text("balance_dungeon_normal_json"),
                               text("balance_dungeon_special_json"), text("balance_character_json"),
                               text("balance_skill_json"), text("balance_dungeon_monster_json")});
  } catch (const BalanceError&) {
    return std::nullopt;
  }
  return tables;
}

// Multiplies before dividing so that whole-number arithmetic keeps its precision: strength 500
// gives 1000 + 500 * 1300 / 1000 = 1650, plus the random part.
int RatingOf(int strength, Random& random) {
  return kLowestRating + strength * kRatingSpan / kFullStrength + random.Range(0, kRatingJitter);
}

std::string Json3(const GrowthInfoModel& growth) {
  return ToJsonText(growth);
}

// Everything one simulated account holds, at a strength from 0 to 1.
struct RivalMaker {
  SQLite::Database& connection;
  const Title& title;
  std::int64_t now;
  std::vector<std::pair<std::string, int>> heroes = Heroes(title);
  std::optional<BalanceTables> tables = Tables(title);
  int maxLevel = SettingNumber(title, "MaxLevel", 60);
  int maxRank = SettingNumber(title, "MaxRank", 12);
  int templeMaxLevel = [&] {
    const auto text = title.data.find("balance_temple_json");
    return text == title.data.end() ? 0 : FromJsonText<TempleBalanceModel>(text->second).TempleMaxLevel;
  }();

  // Gives the total power of the heroes it granted.
  std::int64_t Furnish(PlayerStore& player, double strength, Random& random) {
    std::vector<std::pair<std::string, int>> pool = heroes;
    // Shuffles a copy of the hero list, so that the first entries are a random choice without
    // repeats. This relies on Random::Range leaving out its upper bound.
    for (std::size_t k = 0; k + 1 < pool.size(); ++k)
      std::swap(pool[k], pool[random.Range(static_cast<int>(k), static_cast<int>(pool.size()))]);
    // Strength 0 gives kChampionPlaces heroes and strength 1 gives kMostHeroes, but never more
    // than the pool holds.
    const auto count = std::min<std::size_t>(
        pool.size(),
        static_cast<std::size_t>(kChampionPlaces + std::lround(strength * (kMostHeroes - kChampionPlaces))));
    // At strength 0.6 with a MaxLevel of 60 and a MaxRank of 12 this gives level 1 + 35 = 36, rank
    // 7 and skill level 4.
    const int level = 1 + static_cast<int>(std::lround(strength * (maxLevel - 1)));
    const int rank = static_cast<int>(std::lround(strength * maxRank));
    const int skill = 1 + level / 10;
    std::int64_t power = 0;
    std::vector<std::string> ids;
    for (std::size_t k = 0; k < count; ++k) {
      const auto& [id, startStar] = pool[k];
      // Stars grow by up to two over the hero's start and stop at five. The level varies a little
      // from hero to hero but stays at least 1.
      const GrowthInfoModel growth{
          .Star = std::min(kMostStars, startStar + static_cast<int>(std::lround(strength * 2))),
          .Rank = rank,
          .Level = std::max(1, level - random.Range(0, 3))};
      const SlotInfoModel gear{rank, rank, rank, rank, rank, rank};
      const SkillGrowthInfoModel skills{skill, skill, skill};
      player.AddItem(
          {.itemId = id,
           .displayName = id,
           .customData = std::map<std::string, std::string>{{"GrowthInfo", Json3(growth)},
                                                            {"SlotInfo", ToJsonText(gear)},
                                                            {"SkillGrowthInfo", ToJsonText(skills)}}});
      ids.push_back(id);
      if (tables) {
        try {
          // A hero whose power the tables cannot give counts its level times 100 instead, so level
          // 36 adds 3600 and the account still gets a total.
          power += CharacterInstanceModel(id, growth, gear, skills).CurrentPower(*tables);
        } catch (const BalanceError&) {
          power += growth.Level * 100;
        }
      } else {
        power += growth.Level * 100;
      }
    }
    // Fills the list up with empty ids when the pool was too small, so that the slice below has
    // enough elements. That slice needs kTeamPlaces to be no larger than kChampionPlaces.
    ids.resize(kChampionPlaces);
    const std::vector<std::string> four(ids.begin(), ids.begin() + kTeamPlaces);
    for (const char* key : {"character_slot_arena", "character_slot_arena_defence", "character_slot_tower",
                            "character_slot_dungeon"})
      player.SetData(DataStore::kReadOnly, key, TeamText(four));
    for (const char* key : {"character_slot_champion_arena", "character_slot_champion_arena_defence"})
      player.SetData(DataStore::kReadOnly, key, TeamText(ids));
    player.SetData(DataStore::kReadOnly, "level", std::to_string(level));
    player.SetData(DataStore::kReadOnly, "is_default_settings_applied", "true");
    // Strength 0.6 gives level 12 of 20.
    const int groupLevel = static_cast<int>(std::lround(strength * kMostAdventureLevel));
    player.SetData(DataStore::kReadOnly, "adventure_group_data",
                   ToJsonText(AdventureGroupModel{.Level = groupLevel}));
    // A title without default temples leaves the player without temple data. Otherwise every
    // temple is opened and raised to at most 80% of the highest level: strength 0.5 with a highest
    // level of 20 gives 8.
    if (const auto temples = title.data.find("default_temple_data"); temples != title.data.end()) {
      auto list = FromJsonText<TempleListModel>(temples->second);
      for (TempleModel& temple : list.TempleList) {
        temple.IsLocked = false;
        temple.Level = static_cast<int>(std::lround(strength * templeMaxLevel * 0.8));
      }
      player.SetData(DataStore::kReadOnly, "temple_data", ToJsonText(list));
    }
    return power;
  }
};

// Writes the row directly because the house account has a fixed id, while the rivals get theirs
// from Accounts::Create.
void InsertAccount(SQLite::Database& connection, const std::string& playerId, const std::string& name,
                   std::int64_t now) {
  SQLite::Statement insert(connection,
                           "INSERT INTO accounts(player_id, display_name, created) VALUES(?, ?, ?)");
  SQLite::bind(insert, playerId, name, now);
  insert.exec();
}

}  // namespace

// The house account gets no stored strength and no board values, so IsRival is false for it and it
// does not appear among the rivals. The flag is set last, so a call that throws earlier leaves it
// unset.
void SeedHouseAccount(SQLite::Database& connection, const Title& title, std::int64_t now) {
  if (WorldValues(connection).Get("house_seeded")) return;
  InsertAccount(connection, kHousePlayerId, kHouseName, now);
  PlayerStore house(connection, kHousePlayerId);
  Random random(now);
  RivalMaker{connection, title, now}.Furnish(house, kHouseStrength, random);
  WorldValues(connection).Set("house_seeded", "1");
}

void SeedRivals(SQLite::Database& connection, const Title& title, std::int64_t now) {
  // Comes before the test of the rivals' own flag, so a world that already has its rivals still
  // gets a missing house account.
  SeedHouseAccount(connection, title, now);
  WorldValues world(connection);
  if (world.Get(kSeededKey)) return;
  RivalMaker maker{connection, title, now};
  Leaderboards boards(connection);
  Accounts accounts(connection);
  // Runs on across servers, so that names and random seeds do not start over with each one.
  int number = 0;
  for (int server = 1; server <= std::max(1, title.virtualServerCount); ++server) {
    // The first server has an empty id, the second is "02". At least one server is filled even
    // when the title's count is 0.
    const std::string serverId = server == 1 ? "" : fmt::format("{:02}", server);
    for (int rival = 0; rival < kRivalsPerServer; ++rival, ++number) {
      // The seed depends on the number alone, so the same title data gives the same heroes and
      // ratings in every new world: number 0 uses 17, number 1 uses 7936.
      Random random(static_cast<std::uint64_t>(number) * 7919 + 17);
      // Spreads the rivals evenly from 0 for the first to kFullStrength for the last. The division
      // needs kRivalsPerServer to be at least 2.
      const int strength = rival * kFullStrength / (kRivalsPerServer - 1);
      const std::string playerId = accounts.Create(now);
      const std::string name =
          fmt::format("{}{}#{:03}", kFirstWords[number % kFirstWords.size()],
                      kSecondWords[(number / kFirstWords.size()) % kSecondWords.size()], number % 1000);
      accounts.SetDisplayName(playerId, name);
      PlayerStore player(connection, playerId);
      player.SetTag("Server" + serverId, true);
      player.SetData(DataStore::kInternal, kStrengthKey, std::to_string(strength));
      const std::int64_t power = maker.Furnish(player, static_cast<double>(strength) / kFullStrength, random);
      boards.SetValue(ScopedStatistic("arena_default", serverId), playerId, RatingOf(strength, random));
      boards.SetValue(ScopedStatistic("power_player_total", serverId), playerId, power);
      // This board's name carries no server id, so the rivals of all servers share it, unlike the
      // two boards above. Its rating draws its own random part.
      boards.SetValue("arena_champion", playerId, RatingOf(strength, random));
    }
  }
  world.Set(kSeededKey, "1");
}

// The value does not matter, only that it is there; a strength of 0 also marks a rival.
bool IsRival(PlayerStore& player) {
  return player.Data(DataStore::kInternal, kStrengthKey).has_value();
}

std::vector<std::string> RivalsNear(SQLite::Database& connection, const std::string& statistic,
                                    const std::string& playerId, int count) {
  // One row for the player and count on either side: a count of 3 asks for 7 rows. Other real
  // players among them are dropped below, so fewer than count ids may come back.
  const std::vector<LeaderboardEntry> board =
      Leaderboards(connection).Around(statistic, playerId, 2 * count + 1);
  const auto self = std::ranges::find(board, playerId, &LeaderboardEntry::playerId);
  const int position = self == board.end() ? 0 : self->position;
  std::vector<LeaderboardEntry> rivals;
  for (const LeaderboardEntry& entry : board) {
    PlayerStore other(connection, entry.playerId);
    if (entry.playerId != playerId && IsRival(other)) rivals.push_back(entry);
  }
  // Nearest first. The stable sort keeps board order on equal distance, so for a player at
  // position 10 the rival at 9 comes before the one at 11.
  std::ranges::stable_sort(
      rivals, {}, [&](const LeaderboardEntry& entry) { return std::abs(entry.position - position); });
  std::vector<std::string> ids;
  for (const LeaderboardEntry& entry : rivals) {
    if (static_cast<int>(ids.size()) == count) break;
    ids.push_back(entry.playerId);
  }
  return ids;
}

void RerateRivals(SQLite::Database& connection, const std::string& statistic, std::int64_t season) {
  SQLite::Statement rivals(connection,
                           "SELECT s.player_id, i.value FROM statistics s JOIN internal_data i "
                           "ON i.player_id = s.player_id AND i.key = ? WHERE s.name = ?");
  SQLite::bind(rivals, kStrengthKey, statistic);
  // The rows are collected before any rating is written, so that SetValue does not change a board
  // while the query is still stepping through it.
  std::vector<std::pair<std::string, int>> found;
  while (rivals.executeStep())
    found.emplace_back(rivals.getColumn(0).getString(), std::stoi(rivals.getColumn(1).getString()));
  Leaderboards boards(connection);
  for (const auto& [playerId, strength] : found) {
    // Mixing the season into the seed gives each rival a new random part per season, while a
    // repeat for the same season in one run of the program gives the same rating. The stored
    // strength is unchanged, so a rival stays near its old place whatever its rating had become.
    Random random(std::hash<std::string>{}(playerId) ^ static_cast<std::uint64_t>(season));
    boards.SetValue(statistic, playerId, RatingOf(strength, random));
  }
}

}  // namespace lumenfort::backend
