#pragma once

#include <map>
#include <optional>
#include <string>

#include "net/gateway/opponent_search.h"
#include "net/gateway/reply.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/temple_model.h"

namespace lumenfort {

class ServerNetworkManager;

// Guild battles: the season, the guild's rank and score and the battles left, up to three opponents from
// the players' board around the player with their stored teams and guilds, and the start and end reports.
class GuildBattleRequests {
 public:
  explicit GuildBattleRequests(ServerNetworkManager& gateway) : gateway_(gateway), search_(gateway) {}

  // Passes last week's position (from 1, 0 for none), score, tokens and gems, which are credited at once.
  void RefreshGuildArena(Reply<int, int, int, int> onSuccess, Reply<> onFailure);
  // Offers each opponent as it arrives, by its index in the guild's opponent list.
  void GetGuildArenaOpponentList(Reply<int> onSuccess, Reply<> onFailure);
  // Passes the index, the opponent's guild id, name, position (from 1), score and level, its adventure
  // group level, temples and characters in battle order.
  void GetGuildArenaDefenceSlotCharacters(
      int index, const std::string& backendId,
      Reply<int, std::string, std::string, int, int, int, int, std::optional<TempleListModel>, Characters>
          onSuccess,
      Reply<> onFailure);
  void ReportGuildArenaStart(Reply<> onSuccess, Reply<std::string> onFailure);
  void ReportGuildArenaEnd(int damage, Reply<> onSuccess, Reply<> onFailure);

 private:
  struct OpponentGuild {
    std::string id;
    std::string name;
    int position = 0;
    int score = 0;
    int level = 0;
  };

  ServerNetworkManager& gateway_;
  OpponentSearch search_;
  std::map<std::string, OpponentGuild> arrivedGuilds_;  // by opponent, until offered
};

}  // namespace lumenfort
