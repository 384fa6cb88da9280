/*
 * Hands out the attachments of a player's mails and deletes mails. The mailbox is one read-only
 * JSON value: a handler loads it with Inbox, changes that copy and stores it whole with
 * SetReadOnlyJson, so a refusal thrown on the way leaves the stored mailbox as it was. An
 * attachment goes to the player before its mail is dropped and the mailbox stored.
 */
#include <algorithm>

#include "backend/economy/holdings.h"
#include "backend/economy/reward_grants.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr std::int64_t kMaxMailId = 2'000'000'000;
const std::string kInbox = "inbox";

Json Inbox(PlayerStore& player) {
  Json inbox = ReadOnlyJson(player, kInbox, Json{{"MailList", Json::array()}});
  // A stored mailbox without a usable list is treated as empty, so callers can go through MailList
  // unchecked.
  if (!inbox["MailList"].is_array()) inbox["MailList"] = Json::array();
  return inbox;
}

bool IsExpired(const Json& mail, std::int64_t now) {
  // A mail without an expiry time counts as expired, and so does one whose time is exactly now.
  return mail.value("ExpiredTime", std::int64_t{0}) <= now;
}

bool HasAttachment(const Json& mail) {
  const auto item = mail.find("AttachedItem");
  return item != mail.end() && item->is_object() && item->value("Count", 0) > 0;
}

// A feather attachment that the feathers held have no room for stays in the mailbox.
bool IsOverFeatherLimit(PlayerStore& player, const Json& item) {
  return item.value("ItemId", "") == "feather" &&
         player.Currency("FE") + item.value("Count", std::int64_t{0}) > kFeatherHoldLimit;
}

void Grant(ScriptCall& call, const Json& item) {
  GrantReward(call.player, call.title, item.value("ItemId", ""), item.value("ItemCode", ""),
              item.value("Count", std::int64_t{0}), call.now);
}

// The default of -1 can't match, as callers accept ids from 1 up. The iterator points into the
// inbox passed in and holds until its list changes.
Json::iterator FindMail(Json& inbox, std::int64_t mailId) {
  Json& list = inbox["MailList"];
  return std::ranges::find_if(list,
                              [&](const Json& mail) { return mail.value("Id", std::int64_t{-1}) == mailId; });
}

// Takes one mail's attachment; the mail is gone once its attachment is taken.
Json RequestAttachedItem(ScriptCall& call) {
  const std::int64_t mailId = call.arguments.Integer("mailId", 1, kMaxMailId);
  Json inbox = Inbox(call.player);
  const auto mail = FindMail(inbox, mailId);
  if (mail == inbox["MailList"].end()) throw Refusal("unknown_mail");
  if (IsExpired(*mail, call.now)) throw Refusal("mail_expired");
  if (!HasAttachment(*mail)) throw Refusal("nothing_attached");
  // Copied, because the mail is erased before the answer reads the item.
  const Json item = (*mail)["AttachedItem"];
  if (IsOverFeatherLimit(call.player, item)) return {{"isFeatherLimit", true}};
  Grant(call, item);
  inbox["MailList"].erase(mail);
  SetReadOnlyJson(call.player, kInbox, inbox);
  return {{"itemId", item.value("ItemId", "")}, {"count", item.value("Count", 0)}};
}

// Takes every attachment there is room for, in mailbox order.
Json RequestAttachedItemAll(ScriptCall& call) {
  Json inbox = Inbox(call.player);
  Json kept = Json::array();
  Json received = Json::array();
  bool isFeatherLimit = false;
  for (const Json& mail : inbox["MailList"]) {
    if (IsExpired(mail, call.now) || !HasAttachment(mail)) {
      kept.push_back(mail);
      continue;
    }
    const Json& item = mail["AttachedItem"];
    // The feathers held are read anew for each mail, after the earlier grants, so a large
    // attachment may stay behind while a smaller one after it is still taken.
    if (IsOverFeatherLimit(call.player, item)) {
      isFeatherLimit = true;
      kept.push_back(mail);
      continue;
    }
    Grant(call, item);
    received.push_back(item);
  }
  // If room was the only obstacle, the answer is an empty list with the flag set, not a refusal.
  if (received.empty() && !isFeatherLimit) throw Refusal("nothing_attached");
  inbox["MailList"] = std::move(kept);
  SetReadOnlyJson(call.player, kInbox, inbox);
  return {{"isFeatherLimit", isFeatherLimit}, {"receiveItemList", DumpJson(Json{{"ItemList", received}})}};
}

Json RequestDeleteMail(ScriptCall& call) {
  const std::int64_t mailId = call.arguments.Integer("mailId", 1, kMaxMailId);
  Json inbox = Inbox(call.player);
  const auto mail = FindMail(inbox, mailId);
  if (mail == inbox["MailList"].end()) throw Refusal("unknown_mail");
  // Neither expiry nor attachment is looked at: an expired mail goes this way, and an attachment
  // not yet taken goes with it.
  inbox["MailList"].erase(mail);
  SetReadOnlyJson(call.player, kInbox, inbox);
  return {{"mailId", mailId}};
}

}  // namespace

void AddMailScripts(ScriptRegistry& registry) {
  registry.Add("requestAttachedItem", RequestAttachedItem);
  registry.Add("requestAttachedItemAll", RequestAttachedItemAll);
  registry.Add("requestDeleteMail", RequestDeleteMail);
}

}  // namespace lumenfort::backend
