#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "rules/models/character_instance_model.h"
#include "rules/models/team_models.h"
#include "rules/models/temple_model.h"

namespace lumenfort {

class ScriptResult;
class ServerNetworkManager;

// Another player's team as the server stored it, in battle order: each team of four sorted on its own.
struct StoredTeam {
  Characters instanceList;
  int adventureGroupLevel = 0;
  std::optional<TempleListModel> templeData;
  std::string serverId;
};

// Reads a reply that carries a stored team of exactly `places` (4 or 12) records. None when the reply
// holds another number, an empty record, a hero without a growth row, or a text that does not parse; a
// sub-star outside 0 to 3 is not applied.
std::optional<StoredTeam> ReadStoredTeam(ServerNetworkManager& gateway, const ScriptResult& result,
                                         int places);

// The sub-star of each place of one of the player's own formations, as "[0,2,1,3]"; an empty place counts
// 0. None when a place names a character that the player does not own, so that such a team is never sent.
std::optional<std::string> BuildSlotSubStars(const ServerNetworkManager& gateway,
                                             std::span<const std::string* const> places);

// The arguments that send one of the player's own formations, its places and their sub-stars, as JSON
// text; none when the formation cannot be sent.
std::optional<std::string> TeamArguments(const ServerNetworkManager& gateway, const CharacterSlotModel& team);
std::optional<std::string> TeamArguments(const ServerNetworkManager& gateway,
                                         const ThreeTeamCharacterSlotModel& teams);

// The places of a formation in place order.
std::array<const std::string*, 4> PlacesOf(const CharacterSlotModel& team);
std::array<const std::string*, 12> PlacesOf(const ThreeTeamCharacterSlotModel& teams);

}  // namespace lumenfort
