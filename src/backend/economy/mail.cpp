/*
 * Appends one mail to the JSON inbox in the read-only data, numbering it from a counter in the
 * internal data and rewriting the whole list.
 */
#include "backend/economy/mail.h"

#include "backend/economy/holdings.h"
#include "base/json.h"

namespace lumenfort::backend {

void SendMail(PlayerStore& player, const std::string& message, const MailAttachment& attachment,
              std::int64_t now) {
  // Without a stored counter the first mail gets id 1 and 2 is stored for the next one.
  const std::int64_t id = player.Number(DataStore::kInternal, "next_mail_id", 1);
  player.SetData(DataStore::kInternal, "next_mail_id", std::to_string(id + 1));
  Json inbox = ReadOnlyJson(player, "inbox", Json{{"MailList", Json::array()}});
  Json item = nullptr;
  // With a count of 0 or below, `item` stays null and is stored so.
  if (attachment.count > 0)
    item = {{"ItemId", attachment.itemId}, {"ItemCode", attachment.itemCode}, {"Count", attachment.count}};
  inbox["MailList"].push_back({{"Id", id},
                               {"Message", message},
                               {"AttachedItem", item},
                               {"ExpiredTime", now + kMailLifetimeSeconds}});
  SetReadOnlyJson(player, "inbox", inbox);
}

}  // namespace lumenfort::backend
