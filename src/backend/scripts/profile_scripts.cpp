#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

// The profile tags that the game reads at login: the virtual server ("Server" followed by its two-digit
// number, or the word alone for the first server) and the push switch.
const std::string kServerTag = "Server";
const std::string kPushOffTag = "PushOff";

constexpr int kServerIdLength = 2;
constexpr int kFirstNumberedServer = 2;

// Moves the player to another virtual server: "" is the first, "02" and up the others the title offers.
Json UpdateVirtualServer(ScriptCall& call) {
  const std::string serverId = call.arguments.TextOrEmpty("serverId", kServerIdLength);
  if (!serverId.empty()) {
    const auto number = ParseNumber<int>(serverId);
    if (serverId.size() != kServerIdLength || !number || *number < kFirstNumberedServer ||
        *number > call.title.virtualServerCount) {
      throw Refusal("unknown_server");
    }
  }
  for (const std::string& tag : call.player.Tags()) {
    if (tag.starts_with(kServerTag)) call.player.SetTag(tag, false);
  }
  call.player.SetTag(kServerTag + serverId, true);
  return {{"serverId", serverId}};
}

Json PushNotificationSetting(ScriptCall& call) {
  const bool isPushOff = call.arguments.Flag("isPushOff");
  call.player.SetTag(kPushOffTag, isPushOff);
  return {{"isPushOff", isPushOff}};
}

}  // namespace

void AddProfileScripts(ScriptRegistry& registry) {
  registry.Add("updateVirtualServer", UpdateVirtualServer);
  registry.Add("pushNotificationSetting", PushNotificationSetting);
}

}  // namespace lumenfort::backend
