/*
 * Sends the mail scripts and then brings the cached mailbox and inventory into line with the
 * answers. Taking an attachment or deleting a mail is followed by GetUserMailList, which replaces
 * the cached mailbox with the one in the read-only data. Reward kinds listed in kMirrored are
 * added to the cached inventory through Mirror, while other kinds need an inventory reload.
 * Mailbox and inventory reloads answer separately, so a shared counter joins them and the caller's
 * success waits for the later one.
 */
#include "net/gateway/mail_requests.h"

#include <array>
#include <memory>

#include "base/json.h"
#include "base/log.h"
#include "net/backend_client.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

// The attachments that the game adds up itself, and the count each one grows.
using Field = int& (*)(InventoryModel&);
// Ids must match exactly. An id that is not listed is no error: Mirror returns false for it and
// the caller reloads the inventory instead.
const std::array<std::pair<std::string_view, Field>, 6> kMirrored = {{
    {"gem", [](InventoryModel& held) -> int& { return held.Gem; }},
    {"gold", [](InventoryModel& held) -> int& { return held.Gold; }},
    {"feather", [](InventoryModel& held) -> int& { return held.Feather; }},
    {"skip", [](InventoryModel& held) -> int& { return held.SkipTicket.Count; }},
    {"gacha", [](InventoryModel& held) -> int& { return held.GachaTicket.Count; }},
    {"booster", [](InventoryModel& held) -> int& { return held.BoosterTicket.Count; }},
}};

// Adds the reward to the cached inventory; false when the game does not add up this kind itself.
bool Mirror(InventoryModel& inventory, std::string_view itemId, int count) {
  for (const auto& [id, field] : kMirrored) {
    if (id != itemId) continue;
    field(inventory) += count;
    return true;
  }
  return false;
}

}  // namespace

void MailRequests::GetUserMailList(Reply<> onSuccess, Reply<> onFailure) {
  // Built before onFailure is moved into the success lambda below; in the other order this handler
  // would wrap a moved-from callback.
  auto onError = gateway_.WhileAlive(OnBackendError(DropReason(onFailure)));
  gateway_.Client().GetReadOnlyData(
      gateway_.WhileAlive(
          [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const TextMap& data) {
            const auto inbox = data.find("inbox");
            if (inbox != data.end()) {
              // Parsed into a local and moved to the gateway only after reading succeeded, so
              // malformed text leaves the cached mailbox as it was.
              PostListModel post;
              if (!ReadSafely(
                      "ServerNetworkManager.GetUserMailList",
                      [&] { post = FromJsonText<PostListModel>(inbox->second); }, DropReason(onFailure)))
                return;
              gateway_.post = std::move(post);
            }
            onSuccess();
          }),
      std::move(onError));
}

void MailRequests::RequestAttachedItem(int mailId, Reply<bool, std::string, int> onSuccess,
                                       Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "requestAttachedItem",
       .arguments = DumpJson(Json{{"mailId", mailId}}),
       .entryLine = "ServerNetworkManager.RequestAttachedItem.Mail ID: " + std::to_string(mailId),
       .label = "Request Attached Item",
       .noResultLine = "ServerNetworkManager.RequestAttachedItem: No json result exists"},
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        // Returns before the reloads, since with nothing taken neither the mailbox nor the
        // inventory has changed.
        if (result.Flag("isFeatherLimit")) return onSuccess(true, std::string(), 0);
        const std::string itemId = result.Text("itemId");
        const int count = result.Int("count", 0);
        // Counts arrivals, and success needs two. The first call of join finds 0 and only raises
        // it to 1; the second finds 1 and reports. A mailbox reload that fails does not call join,
        // so success is then not reported.
        auto joined = std::make_shared<int>(0);
        const auto join = [onSuccess, joined, itemId, count] {
          if (onSuccess && *joined != 0) onSuccess(false, itemId, count);
          ++*joined;
        };
        GetUserMailList(join, onFailure);
        // A mirrored reward needs no inventory reload, so it counts as the first arrival itself
        // and the mailbox reload alone completes the pair.
        if (Mirror(*gateway_.inventory, itemId, count)) {
          ++*joined;
        } else {
          gateway_.Stock().GetInventory(false, join, onFailure);
        }
      },
      std::move(onError));
}

void MailRequests::RequestAttachedItemAll(Reply<bool, PostRewardListModel> onSuccess, Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "requestAttachedItemAll",
       .entryLine = "ServerNetworkManager.RequestAttachedItemAll",
       .label = "Request Attached Item All",
       .noResultLine = "ServerNetworkManager.requestAttachedItemAll: No json result exists"},
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        const bool isFeatherLimit = result.Flag("isFeatherLimit");
        const std::optional<std::string> list = result.Nested("receiveItemList");
        if (!list) throw DataFault("\"receiveItemList\" is missing");
        // The whole list is parsed before the first reward is added, so a list that cannot be read
        // changes no count.
        const auto received = FromJsonText<PostRewardListModel>(*list);
        bool needsReload = false;
        for (const PostRewardModel& item : received.ItemList) {
          // Mirror must run for each item, so the loop does not stop at the first unknown one.
          // With 50 "gem" and one unlisted id, the gems are added and needsReload is set.
          if (!Mirror(*gateway_.inventory, item.ItemId, item.Count)) needsReload = true;
        }
        // Starts at 1 when only the mailbox has to arrive, so its join reports at once. Starts at
        // 0 when the inventory reloads too, so the first join only sets it to 1 and the second
        // reports.
        auto joined = std::make_shared<int>(needsReload ? 0 : 1);
        const auto join = [onSuccess, joined, isFeatherLimit, received] {
          if (*joined == 0) {
            *joined = 1;
            return;
          }
          onSuccess(isFeatherLimit, received);
          ++*joined;
        };
        GetUserMailList(join, onFailure);
        if (needsReload) gateway_.Stock().GetInventory(false, join, onFailure);
      },
      std::move(onError));
}

void MailRequests::RequestDeleteMail(int mailId, Reply<> onSuccess, Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "requestDeleteMail",
       .arguments = DumpJson(Json{{"mailId", mailId}}),
       .entryLine = "ServerNetworkManager.RequestDeleteMail.Mail ID: " + std::to_string(mailId),
       .label = "Request Delete Mail",
       .noResultLine = "ServerNetworkManager.RequestDeleteMail: No json result exists"},
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult&) {
        // The caller's callbacks go on to the reload, so onFailure can also run after the delete
        // script itself has answered.
        GetUserMailList(onSuccess, onFailure);
      },
      std::move(onError));
}

}  // namespace lumenfort
