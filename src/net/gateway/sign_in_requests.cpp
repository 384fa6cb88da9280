/*
 * Drives the login as a chain of callbacks: Login sends the request, OnLogin reads the combined
 * payload into the gateway and applies the maintenance and version gate, and ApplyDefaultSettings
 * runs only when the gateway's flag for it is not set. Both routes end in the catalogue request,
 * which carries the caller's replies onward. The steps share no state of their own; they pass
 * everything through the gateway's cached fields, so their order matters. Handlers given to the
 * backend client are wrapped in WhileAlive because they use the gateway after the call has
 * returned.
 */
#include "net/gateway/sign_in_requests.h"

#include <memory>
#include <vector>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "net/backend_client.h"
#include "net/gateway/dungeon_requests.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/login_data_reader.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

// The reason given for every failure other than maintenance and an old app version, including a
// payload that cannot be read.
const std::string kNetwork = "network";
constexpr std::size_t kFewestVersionParts = 2;
constexpr std::size_t kMostVersionParts = 4;

// Turns "1.2.3" into {1, 2, 3}. One part that is negative or not a number rejects the whole text,
// as do fewer than two or more than four parts.
std::optional<std::vector<int>> DottedVersion(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '.');
  if (parts.size() < kFewestVersionParts || parts.size() > kMostVersionParts) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& part : parts) {
    const auto number = ParseNumber<int>(part);
    if (!number || *number < 0) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

std::optional<int> CompareDottedVersions(std::string_view a, std::string_view b) {
  const auto first = DottedVersion(a);
  const auto second = DottedVersion(b);
  if (!first || !second) return std::nullopt;
  // Vectors compare part by part as numbers, not as text, so 1.10 ranks above 1.9.
  if (*first < *second) return -1;
  return *first == *second ? 0 : 1;
}

void SignInRequests::Login(Reply<> onSuccess, Reply<std::string> onFailure) {
  // Answers before returning to the caller and sends no request.
  if (gateway_.isLoggedIn) return onSuccess();

  // However its steps end, the chain answers its caller once, and a failed chain leaves the gateway
  // signed out so that the next Login loads everything again.
  auto isAnswered = std::make_shared<bool>(false);
  // The exchange returns the flag's old value, so only the first reply gets through. The flag is
  // shared by pointer because both replies are copied into several handlers, and all copies must
  // see the same answer.
  Reply<> succeed = [onSuccess = std::move(onSuccess), isAnswered] {
    if (std::exchange(*isAnswered, true)) return;
    onSuccess();
  };
  // Clearing the flag here matters because OnLogin sets it before the payload is read; otherwise a
  // failed chain would make the next Login answer success at once.
  Reply<std::string> fail = [this, onFailure = std::move(onFailure), isAnswered](const std::string& reason) {
    if (std::exchange(*isAnswered, true)) return;
    gateway_.isLoggedIn = false;
    onFailure(reason);
  };

  gateway_.SetLoginPhase("server_sign");
  auto onAnswer = gateway_.WhileAlive(
      [this, succeed, fail](const BackendLogin& login) { OnLogin(login, succeed, fail); });
  auto onFailedLogin = gateway_.WhileAlive(OnBackendError(fail, kNetwork));
  BackendClient& client = gateway_.Client();
  GatewayServices& services = gateway_.Services();
  // AuthKey identifies the player on both routes, as a custom id or as a device id. Only one
  // branch runs, so each may move the handlers.
  if (services.IsGameServicesLogin()) {
    Log::Info("ServerNetworkManager.Login: Custom for Generic Social Platform");
    client.LoginWithCustomId(gateway_.AuthKey, true, std::move(onAnswer), std::move(onFailedLogin));
  } else {
    Log::Info("ServerNetworkManager.Login: Android Device");
    client.LoginWithDeviceId(gateway_.AuthKey, services.DeviceModel(), services.OperatingSystem(), true,
                             std::move(onAnswer), std::move(onFailedLogin));
  }
}

void SignInRequests::OnLogin(const BackendLogin& login, Reply<> onSuccess, Reply<std::string> onFailure) {
  constexpr std::string_view kMethod = "ServerNetworkManager.OnLogin";
  Log::Info("{}", kMethod);
  // Set this early, the flag also covers steps that may still fail; the wrapped failure reply from
  // Login takes it back.
  if (gateway_.Client().IsLoggedIn()) gateway_.isLoggedIn = true;

  gateway_.SetLoginPhase("server_setting");
  // The helper models are built inside the guarded step, so an error there ends the chain just as
  // unreadable title data does.
  if (!ReadSafely(
          kMethod,
          [&] {
            ReadTitleData(gateway_, login.payload.titleData);
            gateway_.Dungeon().BuildHelperModels();
          },
          onFailure, kNetwork))
    return;
  // Fresh models keep values of a previously signed-in account from showing through where the new
  // payload has none. They are replaced only after the title data was read, so a failure before
  // this point leaves the old ones in place.
  gateway_.user = std::make_shared<UserModel>();
  gateway_.guild = std::make_shared<GuildModel>();
  gateway_.SetLoginPhase("server_player");
  if (!ReadSafely(
          kMethod, [&] { ReadPlayerData(gateway_, login.playerId, login.payload); }, onFailure, kNetwork))
    return;

  GatewayServices& services = gateway_.Services();
  // The settings must be present by now, since both the maintenance flag and the minimum versions
  // come from them.
  const SettingModel& setting = *gateway_.setting;
  const std::string& minimum = services.IsIPhone() ? setting.MiniOSVersion : setting.MinAndroidVersion;
  const std::string current = services.AppVersion();
  Log::Info("   >>>>>> Minimum version to play: {}", minimum);
  Log::Info("   >>>>>> Current version to play: {}", current);
  // Maintenance is tested before the version, so an outdated app is told about the maintenance
  // first.
  if (setting.IsMaintenance) return onFailure("in_maintenance");
  // For example, a current 1.9.0 against a minimum of 1.10.0 gives -1 and ends in
  // "below_min_version", while equal versions pass. Versions that cannot be compared refuse the
  // login instead of letting it through.
  const std::optional<int> order = CompareDottedVersions(current, minimum);
  if (!order) {
    Log::Error("{}: the versions \"{}\" and \"{}\" cannot be compared", kMethod, current, minimum);
    return onFailure(kNetwork);
  }
  if (*order < 0) return onFailure("below_min_version");

  // The remaining steps report failure without a reason, so this adapter supplies one. It moves
  // onFailure away and therefore has to follow the last direct use above.
  Reply<> failLater = [onFailure = std::move(onFailure)] { onFailure(kNetwork); };
  if (gateway_.isDefaultSettingsAppplied)
    return gateway_.Stock().GetCatalog(std::move(onSuccess), std::move(failLater));
  ApplyDefaultSettings(std::move(onSuccess), std::move(failLater));
}

void SignInRequests::ApplyDefaultSettings(Reply<> onSuccess, Reply<> onFailure) {
  gateway_.SetLoginPhase("server_default");
  // Made before the call because the script handler below moves onFailure into its capture, and
  // the order in which arguments are evaluated is not fixed.
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "defaultPlayerSetting",
       .entryLine = "ServerNetworkManager.ApplyDefaultSettings",
       .noResultLine = "ServerNetworkManager.DefaultPlayerSetting: No json result exists"},
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        // Everything is read into locals that start from the user's current values, and stored
        // only afterwards. A missing field thus keeps its value, and a parse that throws leaves
        // the user unchanged.
        UserModel& user = *gateway_.user;
        const int nextExp = result.Int("nextExp", user.NextExp);
        CharacterSlotModel dungeonTeam = user.DungeonSlotInfo;
        CharacterSlotModel arenaTeam = user.ArenaSlotInfo;
        if (auto text = result.Nested("characterSlotDungeon"))
          dungeonTeam = FromJsonText<CharacterSlotModel>(*text);
        if (auto text = result.Nested("characterSlotArena"))
          arenaTeam = FromJsonText<CharacterSlotModel>(*text);
        user.NextExp = nextExp;
        user.DungeonSlotInfo = dungeonTeam;
        user.ArenaSlotInfo = arenaTeam;
        gateway_.Stock().GetCatalog(onSuccess, onFailure);
      },
      std::move(onError));
}

// Clears local flags only and sends nothing to the backend. While isLoggedIn stayed set, Login
// would answer at once without loading anything.
void SignInRequests::Logout() {
  gateway_.isLoggedIn = false;
  gateway_.isDefaultSettingsAppplied = false;
}

// Works outside the login chain: it neither checks nor changes isLoggedIn. The answer handler
// copies onFailure, since the error handler built after it takes the original.
void SignInRequests::GetPlayerInfo(Reply<> onSuccess, Reply<> onFailure, AbsentTeam absent) {
  auto onAnswer =
      gateway_.WhileAlive([this, onSuccess = std::move(onSuccess), onFailure, absent](const TextMap& data) {
        const std::string method = "ServerNetworkManager.GetPlayerInfo";
        Log::Info("{}", method);
        if (ReadSafely(
                method, [&] { ReadPlayerInfo(gateway_, data, absent); }, DropReason(onFailure)))
          onSuccess();
      });
  gateway_.Client().GetReadOnlyData(std::move(onAnswer),
                                    gateway_.WhileAlive(OnBackendError(DropReason(std::move(onFailure)))));
}

}  // namespace lumenfort
