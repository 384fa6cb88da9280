#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/storage/player_store.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort::backend {

// The player's mailbox, kept in the read-only data under "inbox" as the game reads it. Each mail has an id
// of its own, a message (a text key of the game's interface), at most one attachment and an expiry.

// How long a mail sent by the backend itself waits to be claimed.
inline constexpr std::int64_t kMailLifetimeSeconds = 7 * 24 * 60 * 60;

PostListModel Inbox(PlayerStore& player);
// Appends a mail and gives its id.
int SendMail(PlayerStore& player, const std::string& message, const std::optional<PostRewardModel>& item,
             std::int64_t expires);

}  // namespace lumenfort::backend
