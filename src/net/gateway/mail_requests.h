#pragma once

#include <string>

#include "net/gateway/reply.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort {

class ServerNetworkManager;

// The mailbox: reloading it, taking one attachment or all of them, and deleting a mail. Gems, gold,
// feathers and the three tickets of an attachment are added to the cached inventory at once; anything
// else reloads the inventory, and the caller hears of success only once every reload has ended.
class MailRequests {
 public:
  explicit MailRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  // Keeps the cached mailbox when the answer holds none.
  void GetUserMailList(Reply<> onSuccess, Reply<> onFailure);
  // Success with the feather-limit flag (when set, nothing was taken), the item id and the count.
  void RequestAttachedItem(int mailId, Reply<bool, std::string, int> onSuccess, Reply<> onFailure);
  // Success with the feather-limit flag and what was received.
  void RequestAttachedItemAll(Reply<bool, PostRewardListModel> onSuccess, Reply<> onFailure);
  // Succeeds once the mailbox has been reloaded.
  void RequestDeleteMail(int mailId, Reply<> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
