/*
 * Holds the rules that the two rated arenas share: the rating formula, the scoping of boards to
 * servers, and the reading, storing and completing of teams. A team sent by the game passes
 * through ReadOwnTeam, which checks it, and TeamText, which writes it as stored text; StoredTeam
 * reads that text back later. StoredTeamAnswer joins these steps for a fight against another
 * player, filling gaps with CompleteTeam and adding the owner's items and growth. Nothing is kept
 * between calls: state lives in the PlayerStore and the title data passed in.
 */
#include "backend/scripts/arena_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "backend/errors.h"
#include "base/json.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

const std::string kServerTag = "Server";
constexpr double kRatingFactor = 32.0;  // the most one battle moves a rating
constexpr double kRatingScale = 400.0;  // a rating gap of this makes the stronger ten times as likely to win
constexpr int kMostSubStars = 3;

// Both halves count: an item with the id prefix but without custom data is not treated as a hero,
// so it can neither be fielded nor fill a gap.
bool IsHeroItem(const ItemInstance& item) {
  return item.itemId.starts_with("character_") && item.customData.has_value();
}

std::vector<ItemInstance> OwnedHeroes(PlayerStore& player) {
  std::vector<ItemInstance> heroes;
  for (ItemInstance& item : player.Items(0)) {
    if (IsHeroItem(item)) heroes.push_back(std::move(item));
  }
  return heroes;
}

}  // namespace

std::optional<std::int64_t> StandInValue(std::string_view board) {
  // The character after the prefix must be an underscore, so "arena_default" and
  // "arena_default_03" match but "arena_defaults" does not. The size test has to come first,
  // because it keeps the index from reading past the end of the view.
  const bool isArena = board.starts_with(kArenaBoard) &&
                       (board.size() == kArenaBoard.size() || board[kArenaBoard.size()] == '_');
  if (isArena || board == kChampionBoard) return kStartRating;
  return std::nullopt;
}

std::string ServerIdOf(PlayerStore& player) {
  // The first matching tag decides: "Server03" yields "03", and a player without such a tag
  // belongs to the first server.
  for (const std::string& tag : player.Tags()) {
    if (tag.starts_with(kServerTag)) return tag.substr(kServerTag.size());
  }
  return "";
}

std::string ScopedStatistic(const std::string& name, const std::string& serverId) {
  return serverId.empty() ? name : name + "_" + serverId;
}

int RatingAfter(int rating, int opponent, bool won) {
  // The expected score lies between 0 and 1. For 1500 against 1900 it is 1 / (1 + 10) = 0.09, so a
  // win gives 1529 and a loss 1497; between equals it is 0.5 and the rating moves by 16.
  const double expected = 1.0 / (1.0 + std::pow(10.0, (opponent - rating) / kRatingScale));
  return static_cast<int>(std::lround(rating + kRatingFactor * ((won ? 1.0 : 0.0) - expected)));
}

std::vector<std::string> ReadOwnTeam(PlayerStore& player, const std::string& teamText, int places) {
  Json team;
  try {
    // Unreadable text becomes InvalidArgument, the same error as readable text of the wrong shape.
    team = ParseJson(teamText);
  } catch (const JsonError&) {
    throw InvalidArgument("the team must be a JSON object");
  }
  if (!team.is_object()) throw InvalidArgument("the team must be a JSON object");
  std::vector<std::string> ids;
  for (int place = 1; place <= places; ++place) {
    // Places are numbered from 1 in the text and from 0 in the vector. Keys other than the
    // expected slots are ignored, and since TeamText writes only these ids, they never reach the
    // store.
    const auto slot = team.find(fmt::format("Slot{}", place));
    if (slot == team.end() || !slot->is_string())
      throw InvalidArgument("the team needs every place as a text");
    ids.push_back(slot->get<std::string>());
  }
  const std::vector<ItemInstance> owned = OwnedHeroes(player);
  int heroes = 0;
  for (std::size_t place = 0; place < ids.size(); ++place) {
    // Empty places are skipped before the duplicate check, or two gaps would count as the same
    // hero.
    if (ids[place].empty()) continue;
    if (std::ranges::find(owned, ids[place], &ItemInstance::itemId) == owned.end())
      throw Refusal("character_not_owned");
    // Only the places before this one are searched, so a hero does not match itself. In {a, "", a,
    // ""} the third place finds the first and is refused.
    if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(place), ids[place]) !=
        ids.begin() + static_cast<std::ptrdiff_t>(place))
      throw Refusal("duplicate_character");
    ++heroes;
  }
  if (heroes == 0) throw Refusal("empty_team");
  return ids;
}

std::string TeamText(const std::vector<std::string>& ids) {
  // Starting from an object keeps the text an object even for an empty list of ids, which
  // StoredTeam relies on when it looks up slots.
  Json team = Json::object();
  for (std::size_t place = 0; place < ids.size(); ++place)
    team[fmt::format("Slot{}", place + 1)] = ids[place];
  return DumpJson(team);
}

std::vector<std::string> StoredTeam(PlayerStore& player, const std::string& key, int places) {
  std::vector<std::string> ids(static_cast<std::size_t>(places));
  const std::optional<std::string> text = player.Data(DataStore::kReadOnly, key);
  // The vector already has its full length, so callers may index every place whether or not a team
  // was stored.
  if (!text) return ids;
  const Json team = ParseJson(*text);
  for (int place = 0; place < places; ++place) ids[place] = team.value(fmt::format("Slot{}", place + 1), "");
  return ids;
}

std::string ReadSubStars(const std::string& text, int places) {
  Json list;
  try {
    list = ParseJson(text);
  } catch (const JsonError&) {
    throw InvalidArgument("the sub-stars must be a JSON list");
  }
  // The checks run left to right: the list must be an array of the right length before its values
  // are looked at. The text returned is written anew from the parsed list, not passed through as
  // sent.
  const bool fits =
      list.is_array() && list.size() == static_cast<std::size_t>(places) &&
      std::ranges::all_of(list, [](const Json& value) {
        return value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() <= kMostSubStars;
      });
  if (!fits) throw InvalidArgument(fmt::format("the sub-stars must be {} numbers from 0 to 3", places));
  return DumpJson(list);
}

// Works on its own copy of the team and returns it. With {a, "", "", ""}, preferred {a, b} and
// owned heroes a, b and c, the result is {a, b, c, ""}: a place stays empty once no unused hero is
// left.
std::vector<std::string> CompleteTeam(PlayerStore& player, std::vector<std::string> team,
                                      const std::vector<std::string>& preferred) {
  std::vector<std::string> candidates = preferred;
  for (const ItemInstance& hero : OwnedHeroes(player)) candidates.push_back(hero.itemId);
  const std::vector<ItemInstance> owned = OwnedHeroes(player);
  for (std::string& place : team) {
    if (!place.empty()) continue;
    for (const std::string& candidate : candidates) {
      // The preferred ids may come from a team stored long ago, so ownership is checked again
      // here.
      const bool isOwned = std::ranges::find(owned, candidate, &ItemInstance::itemId) != owned.end();
      // The search covers the team as filled so far, which keeps a hero placed a moment ago from
      // being placed again.
      if (!candidate.empty() && isOwned && std::ranges::find(team, candidate) == team.end()) {
        place = candidate;
        break;
      }
    }
  }
  return team;
}

Json StoredTeamAnswer(PlayerStore& owner, const Title& title, const std::string& teamKey,
                      const std::string& subStarsKey, const std::string& fallbackKey, int places) {
  const std::vector<std::string> stored = StoredTeam(owner, teamKey, places);
  std::vector<std::string> team = CompleteTeam(owner, stored, StoredTeam(owner, fallbackKey, places));
  // An owner with fewer heroes than places fields some of them twice, as three teams of few heroes would.
  std::vector<std::string> fielded;
  std::ranges::copy_if(team, std::back_inserter(fielded), [](const std::string& id) { return !id.empty(); });
  // This refusal also guards the modulo below, which would otherwise divide by zero.
  if (fielded.empty()) throw Refusal("no_defence_team");
  std::size_t next = 0;
  for (std::string& place : team) {
    // Cycles through the heroes found: {a, b, "", ""} becomes {a, b, a, b}. The list was copied
    // out beforehand, so the places filled here do not lengthen it.
    if (place.empty()) place = fielded[next++ % fielded.size()];
  }
  const std::vector<ItemInstance> owned = OwnedHeroes(owner);
  Json items = Json::array();
  for (const std::string& id : team) {
    const auto hero = std::ranges::find(owned, id, &ItemInstance::itemId);
    // CompleteTeam leaves stored ids as they are, so a stored hero that the owner no longer has is
    // caught here and refuses the whole team.
    if (id.empty() || hero == owned.end()) throw Refusal("no_defence_team");
    items.push_back(ToJsonValue(*hero));
  }
  // Sub-stars count only for the places the owner chose; a filled-in place keeps its own growth.
  Json subStars = Json::array();
  const std::optional<std::string> savedText = owner.Data(DataStore::kInternal, subStarsKey);
  const Json saved = savedText ? ParseJson(*savedText) : Json::array();
  for (int place = 0; place < places; ++place) {
    // With a stored team {a, "", "", ""} and saved sub-stars [2, 0, 0, 0] the answer holds [2, -1,
    // -1, -1]; -1 also stands where the saved list is too short.
    const bool chosen = !stored[place].empty() && stored[place] == team[place];
    subStars.push_back(chosen && place < static_cast<int>(saved.size()) ? saved[place].get<int>() : -1);
  }
  // Both lists go out as JSON text inside the JSON answer, not as nested arrays.
  Json answer = {{"slotItemList", DumpJson(items)}, {"subStars", DumpJson(subStars)}};
  const std::optional<std::string> group = owner.Data(DataStore::kReadOnly, "adventure_group_data");
  answer["adventureGroupLevel"] = group ? ParseJson(*group).value("Level", 0) : 0;
  // The owner's own temples come first, then the title's default, then an empty text.
  std::optional<std::string> temples = owner.Data(DataStore::kReadOnly, "temple_data");
  if (!temples) {
    const auto fallback = title.data.find("default_temple_data");
    if (fallback != title.data.end()) temples = fallback->second;
  }
  answer["templeData"] = temples.value_or("");
  return answer;
}

int SettingNumber(const Title& title, const std::string& key, int fallback) {
  const auto settings = title.data.find("setting_json");
  if (settings == title.data.end()) return fallback;
  const Json object = ParseJson(settings->second);
  const auto value = object.find(key);
  // A value of another type, such as a number written as text, counts as absent and gives the
  // fallback.
  return value != object.end() && value->is_number_integer() ? value->get<int>() : fallback;
}

int TitleNumber(const Title& title, const std::string& key, int fallback) {
  const auto value = title.data.find(key);
  if (value == title.data.end()) return fallback;
  // Here the whole entry is the number, unlike the settings object above; surrounding blanks are
  // trimmed, and text that does not parse gives the fallback.
  return ParseNumber<int>(Trim(value->second)).value_or(fallback);
}

}  // namespace lumenfort::backend
