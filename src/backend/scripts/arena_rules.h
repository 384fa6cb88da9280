#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"
#include "base/json_fwd.h"

namespace lumenfort::backend {

// What the rated modes share: the player's server, the boards' names, the rating rule, the days and the
// stored teams that other players fight.

inline constexpr int kStartRating = 1500;
inline constexpr std::int64_t kSecondsPerDay = 86'400;
inline constexpr std::int64_t kSecondsPerHour = 3'600;
inline constexpr int kTeamPlaces = 4;
inline constexpr int kChampionPlaces = 12;

// The board of the arena, one per server (see ScopedStatistic).
inline constexpr std::string_view kArenaBoard = "arena_default";
// The board of the champion arena, across every server.
inline constexpr std::string_view kChampionBoard = "arena_champion";

// The value at which a player who has none yet is shown on a board: a newcomer to either arena stands at the
// start rating that their rating reads, not below everyone.
std::optional<std::int64_t> StandInValue(std::string_view board);

// The player's virtual server: "" for the first, else its two digits.
std::string ServerIdOf(PlayerStore& player);
// A board of one server: "arena_default" on the first, "arena_default_03" on server 03.
std::string ScopedStatistic(const std::string& name, const std::string& serverId);

// The rating after one battle against `opponent`, won or lost.
int RatingAfter(int rating, int opponent, bool won);

// The server day, which begins at 00:00 UTC.
inline std::int64_t DayOf(std::int64_t now) {
  return now / kSecondsPerDay;
}

// A team of `places` character ids as the game sends it, read strictly: each place empty or a hero the
// player owns, none twice, and at least one hero. Refuses "empty_team", "character_not_owned" and
// "duplicate_character".
std::vector<std::string> ReadOwnTeam(PlayerStore& player, const std::string& teamText, int places);
// The JSON text of a team of 4 or 12 places.
std::string TeamText(const std::vector<std::string>& ids);
// The stored team under a read-only key; empty places when there is none.
std::vector<std::string> StoredTeam(PlayerStore& player, const std::string& key, int places);
// Sub-stars as the game sends them: a list of `places` numbers from 0 to 3.
std::string ReadSubStars(const std::string& text, int places);

// Fills the empty places of a team with other heroes the player owns, those of `preferred` first.
std::vector<std::string> CompleteTeam(PlayerStore& player, std::vector<std::string> team,
                                      const std::vector<std::string>& preferred);

// The answer that lets another player fight this one's stored team: "slotItemList", "subStars",
// "adventureGroupLevel" and "templeData". Empty places take other heroes of the owner, of the fallback
// team first, and with too few heroes some stand twice. Refuses "no_defence_team" for an owner without
// heroes.
Json StoredTeamAnswer(PlayerStore& owner, const Title& title, const std::string& teamKey,
                      const std::string& subStarsKey, const std::string& fallbackKey, int places);

// A single number of the title's settings object, or `fallback`.
int SettingNumber(const Title& title, const std::string& key, int fallback);
// A number of the title data's single values, or `fallback`.
int TitleNumber(const Title& title, const std::string& key, int fallback);

}  // namespace lumenfort::backend
