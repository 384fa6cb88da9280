#pragma once

#include <string>

#include "engine/time/routine.h"
#include "net/gateway/reply.h"

namespace lumenfort {

class ServerNetworkManager;

// The player's account and profile: linking the account to a new key, the virtual server, the display
// name, the profile language, the push switch, the tutorial step and the title news, and a check of the
// title's version and maintenance switches. A request that fails puts back what it changed before sending.
class AccountRequests {
 public:
  explicit AccountRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void LinkAccountWithCustomAuthkey(const std::string& newAuthkey, Reply<> onSuccess, Reply<> onFailure);
  void LinkAccountWithGameServicesAuthkey(const std::string& newAuthkey, Reply<> onSuccess,
                                          Reply<> onFailure);
  // "" is the first server, "02" and up the others.
  void JoinVirtualServer(const std::string& serverId, Reply<> onSuccess, Reply<> onFailure);
  void SetPlayerName(const std::string& nickNameToUse, Reply<> onSuccess, Reply<> onFailure);
  void SetProfileLanguage(const std::string& language, Reply<> onSuccess, Reply<> onFailure);
  // Failure reasons: "in_maintenance", "below_min_version", "network".
  void GetTitleData(Reply<> onSuccess, Reply<std::string> onFailure);
  void SetPushNotificationOff(bool isPushOff, Reply<> onSuccess, Reply<> onFailure);
  // Registers the device's `PushToken` for pushes, once signed in: a call made before the login tries
  // again every 30 s of game time until it can be sent, and a refused one tries once more. The `token`
  // argument is the platform's and is not used.
  void RegisterForPush(const std::string& token = {});
  // Takes effect at once; the stored step follows when the backend has it.
  void UpdateTutorialProgress(int newProgress);
  // The newest news first, at most as many as the settings allow.
  void GetTitleNews(Reply<> onSuccess, Reply<> onFailure);

 private:
  engine::Routine RetryRegisterForPush();
  void LinkAccount(const std::string& kind, const std::string& newAuthkey, Reply<> onSuccess,
                   Reply<> onFailure);

  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
