#pragma once

#include <cstdint>
#include <string>

#include "backend/storage/player_store.h"

namespace lumenfort::backend {

// The mailbox, kept in the read-only data as "inbox" in the form the game reads: {"MailList": [{"Id",
// "Message", "AttachedItem": {"ItemId", "ItemCode", "Count"} or null, "ExpiredTime"}]}. Each mail has an
// id of its own that is never given twice.

struct MailAttachment {
  std::string itemId;
  std::string itemCode;
  std::int64_t count = 0;
};

// How long a mail waits to be read.
inline constexpr std::int64_t kMailLifetimeSeconds = 30LL * 24 * 60 * 60;

// Puts a mail into the mailbox; an attachment with a count of 0 is none.
void SendMail(PlayerStore& player, const std::string& message, const MailAttachment& attachment,
              std::int64_t now);

}  // namespace lumenfort::backend
