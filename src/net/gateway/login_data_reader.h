#pragma once

#include <string>

#include "net/backend_records.h"

// How the login's combined payload fills the gateway's models: which key goes into which field, how its text
// is read, and what an absent key leaves. Each throws DataFault, JsonError or BalanceError on a value that
// cannot be read; what was stored before the fault stays.
namespace lumenfort {

class ServerNetworkManager;

// The title data: the settings with the mine floors they size, the balance tables (only when all six
// texts came) and the title's prices, tables and guild rules.
void ReadTitleData(ServerNetworkManager& gateway, const TextMap& titleData);

// The account, the player data, the read-only data and the profile tags, into a new user and guild. The
// title data is asked again for the default temples.
void ReadPlayerData(ServerNetworkManager& gateway, const std::string& playerId,
                    const BackendLoginPayload& payload);

// What a team key that the data lacks leaves behind: the model's empty team, or the team as it stands in
// the cache. A team the player arranges reaches the backend only with the start or set-team request of its
// mode, so a re-read after a battle keeps the teams it was not sent; one that undoes the picks of a request
// the backend refused empties them.
enum class AbsentTeam { kEmpty, kKept };

// What a later re-read of the read-only data refreshes: levels, the guild id, the summoning level, the teams
// and the used booster runs.
void ReadPlayerInfo(ServerNetworkManager& gateway, const TextMap& readOnlyData,
                    AbsentTeam absent = AbsentTeam::kKept);

}  // namespace lumenfort
