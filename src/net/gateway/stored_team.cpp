/*
 * Translates teams in both directions between the server's JSON and the game's models. Reading
 * turns another player's stored records into character instances, applies their sub-stars and
 * sorts each team into battle order; sending looks up the sub-stars of the player's own formation
 * in the inventory and packs them with its places. Both directions return none instead of a
 * partial team.
 */
#include "net/gateway/stored_team.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/json.h"
#include "net/backend_records.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {
namespace {

constexpr int kTeamSize = 4;
constexpr int kMostSubStars = 3;

// Front row first, then centre, then rear; within a row the sturdier first; otherwise as stored.
void SortTeam(Characters::iterator first, Characters::iterator last, const BalanceTables& tables) {
  // A stable sort keeps the stored order for characters that tie on row and defence.
  std::stable_sort(first, last, [&](const CharacterPtr& a, const CharacterPtr& b) {
    const int rowA = a->SortOrderByPosition(tables);
    const int rowB = b->SortOrderByPosition(tables);
    if (rowA != rowB) return rowA < rowB;
    // Sturdiness is the sum of both defences: 450 + 100 goes ahead of 300 + 200. The comparison
    // stays strict because the sort requires that equal characters rank neither way.
    return a->CurrentPDEF(tables) + a->CurrentMDEF(tables) > b->CurrentPDEF(tables) + b->CurrentMDEF(tables);
  });
}

}  // namespace

std::optional<StoredTeam> ReadStoredTeam(ServerNetworkManager& gateway, const ScriptResult& result,
                                         int places) {
  const std::optional<std::string> itemsText = result.Nested("slotItemList");
  if (!itemsText) return std::nullopt;
  const Json items = ParseJson(*itemsText);
  // The exact count is also what keeps the sorting ranges further down inside the list.
  if (!items.is_array() || items.size() != static_cast<std::size_t>(places)) return std::nullopt;

  StoredTeam team;
  for (const Json& record : items) {
    if (!record.is_object()) return std::nullopt;
    const auto item = FromJsonValue<BackendItem>(record);
    // A record with custom data restores that character's own growth; one without it is taken to
    // be at its starting growth.
    CharacterPtr character = item.customData
                                 ? std::make_shared<CharacterInstanceModel>(item.itemId, *item.customData)
                                 : gateway.GetDefaultCharacterInstance(item.itemId);
    if (!character) return std::nullopt;
    team.instanceList.push_back(std::move(character));
  }

  // Sub-stars are matched by stored place, so they must be applied before sorting moves the
  // characters.
  if (const std::string subStarsText = result.Text("subStars"); !subStarsText.empty()) {
    const auto subStars = FromJsonText<std::vector<int>>(subStarsText);
    // A list shorter than the team leaves the remaining characters as they were built, and surplus
    // entries are ignored.
    for (std::size_t place = 0; place < team.instanceList.size() && place < subStars.size(); ++place) {
      if (subStars[place] >= 0 && subStars[place] <= kMostSubStars)
        team.instanceList[place]->SetCharacterSubStar(subStars[place]);
    }
  }

  const BalanceTables& tables = gateway.Services().Balance();
  // With 12 places this sorts 0 to 3, 4 to 7 and 8 to 11 separately, so no character changes team.
  // The number of places must be a multiple of the team size.
  for (int first = 0; first < places; first += kTeamSize) {
    SortTeam(team.instanceList.begin() + first, team.instanceList.begin() + first + kTeamSize, tables);
  }

  team.adventureGroupLevel = result.Int("adventureGroupLevel", 0);
  // Without temple text the field stays none, which differs from an empty temple list.
  if (const std::string temples = result.Text("templeData"); !temples.empty())
    team.templeData = FromJsonText<TempleListModel>(temples);
  team.serverId = result.Text("serverId");
  return team;
}

std::optional<std::string> BuildSlotSubStars(const ServerNetworkManager& gateway,
                                             std::span<const std::string* const> places) {
  std::vector<int> subStars;
  for (const std::string* place : places) {
    // The 0 keeps later entries aligned with their places: sub-stars 2, empty, 1 and 3 give
    // "[2,0,1,3]".
    if (place->empty()) {
      subStars.push_back(0);
      continue;
    }
    const CharacterPtr character = gateway.Inventory()->GetPurchasedCharacterInfo(*place);
    if (!character) return std::nullopt;
    subStars.push_back(character->CharacterSubStar());
  }
  return fmt::format("[{}]", fmt::join(subStars, ","));
}

namespace {

// Works for any formation type that has a PlacesOf overload and a ToJson method.
template <typename Formation>
std::optional<std::string> FormationArguments(const ServerNetworkManager& gateway,
                                              const Formation& formation) {
  // The array from PlacesOf is a temporary that lives until this statement ends, which is long
  // enough because the span is used only during the call.
  const std::optional<std::string> subStars = BuildSlotSubStars(gateway, PlacesOf(formation));
  if (!subStars) return std::nullopt;
  // The sub-stars travel as a string inside the JSON object, not as a nested array.
  return DumpJson(
      Json{{"currentCharacterSlotInfo", formation.ToJson()}, {"currentCharacterSlotSubStars", *subStars}});
}

}  // namespace

std::optional<std::string> TeamArguments(const ServerNetworkManager& gateway,
                                         const CharacterSlotModel& team) {
  return FormationArguments(gateway, team);
}

std::optional<std::string> TeamArguments(const ServerNetworkManager& gateway,
                                         const ThreeTeamCharacterSlotModel& teams) {
  return FormationArguments(gateway, teams);
}

// The pointers refer into the given formation, so it must outlive the returned array.
std::array<const std::string*, 4> PlacesOf(const CharacterSlotModel& team) {
  return {&team.Slot1, &team.Slot2, &team.Slot3, &team.Slot4};
}

// Slots 1 to 4, 5 to 8 and 9 to 12 form the three teams, so this order decides which sub-star
// belongs to which place.
std::array<const std::string*, 12> PlacesOf(const ThreeTeamCharacterSlotModel& teams) {
  return {&teams.Slot1, &teams.Slot2, &teams.Slot3, &teams.Slot4,  &teams.Slot5,  &teams.Slot6,
          &teams.Slot7, &teams.Slot8, &teams.Slot9, &teams.Slot10, &teams.Slot11, &teams.Slot12};
}

}  // namespace lumenfort
