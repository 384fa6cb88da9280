/*
 * Loads the mailbox into a typed model and appends mails to it, taking each id from a counter kept
 * in the internal data.
 */
#include "backend/economy/mailbox.h"

#include <string>

namespace lumenfort::backend {
namespace {

const std::string kInboxKey = "inbox";
const std::string kNextIdKey = "next_mail_id";

}  // namespace

// A player with no stored inbox gets an empty list.
PostListModel Inbox(PlayerStore& player) {
  const auto text = player.Data(DataStore::kReadOnly, kInboxKey);
  return text ? FromJsonText<PostListModel>(*text) : PostListModel{};
}

int SendMail(PlayerStore& player, const std::string& message, const std::optional<PostRewardModel>& item,
             std::int64_t expires) {
  const int id = static_cast<int>(player.Number(DataStore::kInternal, kNextIdKey, 1));
  PostListModel inbox = Inbox(player);
  // `expires` is stored unchanged, so callers pass the moment of expiry, not a lifetime to be
  // added to the current time.
  inbox.MailList.push_back(
      {.Id = id, .Message = message, .AttachedItem = item, .ExpiredTime = static_cast<double>(expires)});
  player.SetData(DataStore::kReadOnly, kInboxKey, inbox.ToJson());
  player.SetData(DataStore::kInternal, kNextIdKey, std::to_string(id + 1));
  return id;
}

}  // namespace lumenfort::backend
