#pragma once

#include <string>

#include "net/gateway/reply.h"

namespace lumenfort {

class ServerNetworkManager;

// The guild as the player belongs to it: founding, joining, leaving and searching, the master's
// administration, the guild as a whole with last week's battle reward, likes, donations and the chat.
// Each answer is written into the cached guild; a key that an answer must carry and lacks ends it as a
// failure, keeping what was written before it.
class GuildRequests {
 public:
  explicit GuildRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void GuildCreate(const std::string& guildName, bool isPrivate, Reply<> onSuccess, Reply<> onFailure);
  void GuildDelete(Reply<> onSuccess, Reply<> onFailure);
  void GuildMasterTransfer(const std::string& newGuildMasterId, Reply<> onSuccess, Reply<> onFailure);
  void GuildPrviateSet(bool isPrivate, Reply<> onSuccess, Reply<> onFailure);
  void GuildApplicantAccept(const std::string& applicantId, Reply<> onSuccess, Reply<> onFailure);
  void GuildApplicantRefuse(const std::string& applicantId, Reply<> onSuccess, Reply<> onFailure);
  void GetGuildApplicantList(Reply<> onSuccess, Reply<> onFailure);
  void KickGuildMember(const std::string& memberId, Reply<> onSuccess, Reply<> onFailure);
  void UpdateGuildNotice(const std::string& content, Reply<> onSuccess, Reply<> onFailure);
  void GetGuildWithId(const std::string& guildId, Reply<> onSuccess, Reply<> onFailure);
  void GuildJoin(const std::string& guildId, Reply<> onSuccess, Reply<std::string> onFailure);
  void PrivateGuildJoin(const std::string& guildId, Reply<> onSuccess, Reply<std::string> onFailure);
  void LeaveGuild(Reply<> onSuccess, Reply<> onFailure);
  void GetGuildRecommendation(Reply<> onSuccess, Reply<> onFailure);

  // Passes last week's guild battle position (from 1, 0 for none), score, tokens and gems, which are
  // credited at once.
  void GetGuildData(Reply<int, int, int, int> onSuccess, Reply<> onFailure);
  void GuildSendLikeToMember(const std::string& memberId, Reply<> onSuccess, Reply<> onFailure);
  void GuildDonate(int donateAmount, Reply<> onSuccess, Reply<> onFailure);
  void RefreshGuildMessage(Reply<> onSuccess, Reply<> onFailure);
  void AddGuildMessage(const std::string& message, Reply<> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
