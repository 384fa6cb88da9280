#include <array>

#include "backend/calls/calls.h"
#include "backend/economy/day_turn.h"
#include "backend/errors.h"
#include "backend/guild/rival_guilds.h"
#include "backend/publisher/login_proofs.h"
#include "backend/secrets.h"
#include "backend/storage/accounts.h"
#include "backend/storage/public_ids.h"
#include "base/json.h"
#include "base/utf8.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxKeyUnits = 128;
constexpr int kMaxProofUnits = 128;
constexpr int kMaxDeviceUnits = 64;
// Twelve letters and the space between two words: the longest name the game makes for a new player.
constexpr int kMaxNameUnits = 13;
constexpr int kMaxLanguageUnits = 16;
constexpr int kTailLength = 4;
constexpr int kTailAttempts = 64;
constexpr int kMaxPushTokenUnits = 512;
constexpr int kMaxPushMessageUnits = 200;
constexpr std::size_t kKeptPushes = 20;
const std::string kPushTokenKey = "push_device_token";
const std::string kPushOutboxKey = "push_outbox";

// The kinds of login key: the two that sign in, and the game-services id that can only be linked.
constexpr std::array<std::string_view, 3> kKeyKinds = {"custom", "device", "services"};

std::string KeyHash(std::string_view kind, std::string_view key) {
  std::string keyed(kind);
  keyed += '\n';
  keyed += key;
  return HashSecret(keyed);
}

std::string Kind(const Arguments& body) {
  std::string kind = body.Text("kind", kMaxLanguageUnits);
  if (std::ranges::find(kKeyKinds, kind) == kKeyKinds.end())
    throw InvalidArgument("\"kind\" is not a kind of key");
  return kind;
}

Json Payload(CallContext& call, const std::string& playerId) {
  PlayerStore player(call.connection, playerId);
  TurnDays(player, call.title, call.now);
  LetRivalMastersAnswer(call.connection, playerId, call.now);
  Json inventory = InventoryJson(player, call.title, call.now);
  return {
      {"displayName", Accounts(call.connection).DisplayName(playerId)},
      {"currencies", std::move(inventory["currencies"])},
      {"items", std::move(inventory["items"])},
      {"playerData", player.AllData(DataStore::kPlayer)},
      {"readOnlyData", player.AllData(DataStore::kReadOnly)},
      {"titleData", call.title.data},
      {"tags", player.Tags()},
  };
}

}  // namespace

Json LoginCall(CallContext& call) {
  const Arguments& body = call.body;
  const bool byDevice = body.Has("deviceId");
  if (byDevice == body.Has("customId")) throw InvalidArgument("give either \"customId\" or \"deviceId\"");
  const std::string kind = byDevice ? "device" : "custom";
  const std::string key = body.Text(byDevice ? "deviceId" : "customId", kMaxKeyUnits);
  RequireProof(call.connection, key, body.OptionalText("proof", kMaxProofUnits));
  const std::string hash = KeyHash(kind, key);
  if (byDevice) {
    body.OptionalText("deviceModel", kMaxDeviceUnits);
    body.OptionalText("os", kMaxDeviceUnits);
  }
  const bool create = body.OptionalFlag("createAccount").value_or(true);

  Accounts accounts(call.connection);
  std::optional<std::string> playerId = accounts.FindByKey(hash);
  const bool created = !playerId;
  if (created) {
    if (!create) throw CallError(404, "account_not_found", "no account has this login key");
    playerId = accounts.Create(call.now);
    accounts.AddKey(hash, kind, *playerId);
  }
  return {
      {"playerId", *playerId},
      {"sessionToken", accounts.OpenSession(*playerId, call.now)},
      {"newlyCreated", created},
      {"payload", Payload(call, *playerId)},
  };
}

Json DisplayNameCall(CallContext& call) {
  const std::string name = call.body.Text("name", kMaxNameUnits);
  Accounts accounts(call.connection);
  // The tail keeps stored names apart, so two players may choose the same name.
  for (int attempt = 0; attempt < kTailAttempts; ++attempt) {
    std::string stored = name + '#';
    while (Utf16Length(stored) < Utf16Length(name) + kTailLength) stored += NewTailCharacter(call.connection);
    if (accounts.IsNameTaken(stored)) continue;
    accounts.SetDisplayName(call.playerId, stored);
    return {{"displayName", stored}};
  }
  throw Refusal("name_taken");
}

Json LanguageCall(CallContext& call) {
  const std::string language = call.body.Text("language", kMaxLanguageUnits);
  const bool plain = std::ranges::all_of(
      language, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
  if (!plain) throw InvalidArgument("\"language\" must be a language code");
  Accounts(call.connection).SetLanguage(call.playerId, language);
  return Json::object();
}

// Registers the device for push notifications. The backend keeps the device's token and queues the
// confirmation that the device asked for in the account's outbox, which the push service empties; a
// registration that comes again with the same token changes nothing but the queue.
Json PushRegistrationCall(CallContext& call) {
  const std::string token = call.body.Text("deviceToken", kMaxPushTokenUnits);
  const std::string message =
      call.body.OptionalText("confirmationMessage", kMaxPushMessageUnits).value_or("");
  PlayerStore player = call.Player();
  player.SetData(DataStore::kInternal, kPushTokenKey, token);
  if (!message.empty()) {
    Json outbox = ParseJson(player.Data(DataStore::kInternal, kPushOutboxKey).value_or("[]"));
    outbox.push_back({{"message", message}, {"time", call.now}});
    if (outbox.size() > kKeptPushes) outbox.erase(outbox.begin());
    player.SetData(DataStore::kInternal, kPushOutboxKey, DumpJson(outbox));
  }
  return Json::object();
}

Json LinkCall(CallContext& call) {
  const std::string kind = Kind(call.body);
  const std::string id = call.body.Text("id", kMaxKeyUnits);
  RequireProof(call.connection, id, call.body.OptionalText("proof", kMaxProofUnits));
  const std::string hash = KeyHash(kind, id);
  const bool takeOver = call.body.OptionalFlag("takeOver").value_or(false);
  // Replacing puts the new key in place of the account's keys of that kind in the same transaction, so a
  // guest that becomes a phone account is never left without a key to its save.
  const bool replace = call.body.OptionalFlag("replace").value_or(false);
  Accounts accounts(call.connection);
  const std::optional<std::string> holder = accounts.FindByKey(hash);
  if (replace) {
    if (holder && *holder != call.playerId) throw Refusal("linked_to_another_account");
    accounts.RemoveKeys(kind, call.playerId);
    accounts.AddKey(hash, kind, call.playerId);
  } else if (!holder) {
    accounts.AddKey(hash, kind, call.playerId);
  } else if (*holder != call.playerId) {
    if (!takeOver) throw Refusal("linked_to_another_account");
    accounts.MoveKey(hash, call.playerId);
  }
  return Json::object();
}

Json UnlinkCall(CallContext& call) {
  const std::string kind = Kind(call.body);
  Accounts accounts(call.connection);
  const int removed = accounts.RemoveKeys(kind, call.playerId);
  // An account without a key could never be opened again.
  if (removed == 0) throw Refusal("not_linked");
  if (accounts.KeyCount(call.playerId) == 0) throw Refusal("last_login_key");
  return Json::object();
}

}  // namespace lumenfort::backend
