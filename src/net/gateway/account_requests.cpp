/*
 * Account and profile requests go out in two ways: some call the backend client directly, others
 * run a named backend script through RunScript. Both answer later through callbacks, so client
 * callbacks that use `this` are wrapped in the gateway's WhileAlive. The state lives in the
 * gateway, not here: the key, the user, the push flags, the tutorial step and the notice list.
 * Linking a key and joining a server change that state before sending and put it back on failure,
 * while the name and the push switch wait for success. Push registration can restart itself
 * through a timed routine.
 */
#include "net/gateway/account_requests.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "net/backend_client.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/sign_in_requests.h"

namespace lumenfort {
namespace {

constexpr float kPushRetrySeconds = 30;
constexpr std::string_view kPushConfirmation = "Push notifications registered successfully";
constexpr std::string_view kPushRegistered = "push_registered";

// The news date as the device shows a short date, in its own time zone.
std::string ShortDate(std::int64_t seconds) {
  const engine::World* world = engine::World::Current();
  // The offset is added first and gmtime_r then splits the sum without applying a zone of its own;
  // a local-time call here would shift the date twice. For example, 72000 s is 20:00 UTC on
  // 1970/01/01, and an offset of 32400 s makes it 104400 s, shown as 1970/01/02. With no current
  // world the offset is 0 and the date is the UTC one.
  const std::time_t local = static_cast<std::time_t>(seconds + (world ? world->WallClock().UtcOffset() : 0));
  std::tm parts{};
  gmtime_r(&local, &parts);
  return fmt::format("{:%Y/%m/%d}", parts);
}

}  // namespace

void AccountRequests::LinkAccountWithCustomAuthkey(const std::string& newAuthkey, Reply<> onSuccess,
                                                   Reply<> onFailure) {
  LinkAccount("custom", newAuthkey, std::move(onSuccess), std::move(onFailure));
}

void AccountRequests::LinkAccountWithGameServicesAuthkey(const std::string& newAuthkey, Reply<> onSuccess,
                                                         Reply<> onFailure) {
  LinkAccount("services", newAuthkey, std::move(onSuccess), std::move(onFailure));
}

void AccountRequests::LinkAccount(const std::string& kind, const std::string& newAuthkey, Reply<> onSuccess,
                                  Reply<> onFailure) {
  // The new key is already in the gateway while the request is under way, so other code reading
  // AuthKey sees it before the backend has agreed. The old key is copied into the failure
  // callback, which is the one place that can bring it back.
  std::string oldAuthkey = std::exchange(gateway_.AuthKey, newAuthkey);
  gateway_.Client().LinkKey(
      kind, gateway_.AuthKey, false, gateway_.WhileAlive([onSuccess = std::move(onSuccess)] {
        Log::Info("ServerNetworkManager.LinkAccountWithCurrentAuthkey: ");
        onSuccess();
      }),
      gateway_.WhileAlive(
          [this, oldAuthkey, onFailure = std::move(onFailure)](const BackendFailure& failure) {
            Log::Info("{}", failure.message);
            gateway_.AuthKey = oldAuthkey;
            onFailure();
          }));
}

void AccountRequests::JoinVirtualServer(const std::string& serverId, Reply<> onSuccess, Reply<> onFailure) {
  std::string oldServerId;
  // Without a user nothing is saved or changed, yet the request is still sent. `restore` checks
  // for the user again because it runs later. Going from "" to "02", a failure writes "" back
  // before the caller's onFailure runs, so the caller already sees the old server.
  if (gateway_.user) oldServerId = std::exchange(gateway_.user->ServerId, serverId);
  Reply<> restore = [this, oldServerId, onFailure = std::move(onFailure)] {
    if (gateway_.user) gateway_.user->ServerId = oldServerId;
    onFailure();
  };
  RunScript(
      gateway_,
      {.script = "updateVirtualServer",
       .arguments = DumpJson(Json{{"serverId", serverId}}),
       .entryLine = "ServerNetworkManager.JoinVirtualServer.Server Id: " + serverId,
       .label = "Join Virtual Server",
       .noResultLine = "ServerNetworkManager.JoinVirtualServer: No json result exists"},
      [onSuccess = std::move(onSuccess)](const ScriptResult&) { onSuccess(); }, DropReason(restore));
}

void AccountRequests::SetPlayerName(const std::string& nickNameToUse, Reply<> onSuccess, Reply<> onFailure) {
  gateway_.Client().SetDisplayName(
      nickNameToUse, gateway_.WhileAlive([this, onSuccess = std::move(onSuccess)](const std::string& stored) {
        Log::Info("ServerNetworkManager.SetName");
        Log::Info("   >>>>>> nickname: {}", stored);
        // The cache takes the name the backend reports as stored, which need not equal the one
        // asked for.
        if (gateway_.user) gateway_.user->NickName = stored;
        onSuccess();
      }),
      gateway_.WhileAlive(OnBackendError(DropReason(std::move(onFailure)))));
}

void AccountRequests::SetProfileLanguage(const std::string& language, Reply<> onSuccess, Reply<> onFailure) {
  gateway_.Client().SetProfileLanguage(language, gateway_.WhileAlive([onSuccess = std::move(onSuccess)] {
    Log::Info("ServerNetworkManager.SetProfileLanguage");
    onSuccess();
  }),
                                       gateway_.WhileAlive(OnBackendError(DropReason(std::move(onFailure)))));
}

void AccountRequests::GetTitleData(Reply<> onSuccess, Reply<std::string> onFailure) {
  // This copies onFailure, so it has to come before the move into the success callback below. Both
  // paths need it: a failed request reports "network" here, and an answer that arrives can still
  // be turned down.
  auto onError = gateway_.WhileAlive(OnBackendError(onFailure, "network"));
  gateway_.Client().GetTitleData(gateway_.WhileAlive([this, onSuccess = std::move(onSuccess),
                                                      onFailure = std::move(onFailure)](const TextMap& data) {
    Log::Info("ServerNetworkManager.GetTitleData");
    bool isTooOld = false;
    if (const auto minimum = data.find("min_version"); minimum != data.end()) {
      const std::string current = gateway_.Services().AppVersion();
      Log::Info("   >>>>>> Minimum version to play: {}", minimum->second);
      Log::Info("   >>>>>> Current version to play: {}", current);
      // Versions are compared as dotted numbers, not as text, where "1.10" would sort before
      // "1.9". No order means that the comparison failed, and the check ends with "network" rather
      // than letting the player in. When the title data has no min_version, the version check is
      // skipped.
      const std::optional<int> order = CompareDottedVersions(current, minimum->second);
      if (!order) {
        Log::Error("ServerNetworkManager.GetTitleData: \"{}\" is not a dotted version", minimum->second);
        return onFailure("network");
      }
      isTooOld = *order < 0;
    }
    // Maintenance is tested before the version result is used, so a build that is too old during
    // maintenance reports "in_maintenance". Spaces around the value are ignored, and a value other
    // than 1, or a missing key, means that the title is open.
    const auto maintenance = data.find("in_maintenance");
    if (maintenance != data.end() && ParseNumber<int>(Trim(maintenance->second)) == 1)
      return onFailure("in_maintenance");
    if (isTooOld) return onFailure("below_min_version");
    onSuccess();
  }),
                                 std::move(onError));
}

void AccountRequests::SetPushNotificationOff(bool isPushOff, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "pushNotificationSetting",
       .arguments = DumpJson(Json{{"isPushOff", isPushOff}}),
       .entryLine =
           fmt::format("ServerNetworkManager.SetPushNotificationOff: {}", isPushOff ? "True" : "False"),
       .label = "Request Set PushNotification Off",
       .noResultLine = "ServerNetworkManager.SetPushNotification: No json result exists"},
      [this, isPushOff, onSuccess = std::move(onSuccess)](const ScriptResult&) {
        // The device's own switch moves only after the backend has accepted the change, so a
        // failure leaves it as it was.
        gateway_.Services().SetPushOff(isPushOff);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void AccountRequests::RegisterForPush(const std::string&) {
  // With no token or no title id there is nothing to send, and no retry is started: a later call
  // has to come once both are set.
  if (gateway_.PushToken.empty() || gateway_.Client().TitleId().empty()) return;
  if (!gateway_.isLoggedIn) {
    gateway_.StartRoutine(RetryRegisterForPush());
    return;
  }
  gateway_.Client().RegisterForPush(
      gateway_.PushToken, std::string(kPushConfirmation), gateway_.WhileAlive([this] {
        Log::Info("ServerNetworkManager.RegisterForPush: RegisterForPush is successfull.");
        gateway_.Services().SetPreferenceInt(kPushRegistered, 1);
      }),
      gateway_.WhileAlive([this](const BackendFailure& failure) {
        Log::Info("ServerNetworkManager.RegisterForPush: RegisterForPush is failed. {}", failure.message);
        // The flag is read before it is set, so the first refusal starts one retry and a second
        // refusal starts none. It is not reset here, so later calls that are refused do not retry
        // either. Waiting for the login does not touch it.
        if (!gateway_.isFailedBefore) gateway_.StartRoutine(RetryRegisterForPush());
        gateway_.isFailedBefore = true;
      }));
}

// After the wait the whole call runs again and reads the gateway afresh. If the login is still not
// done, that call starts the next wait, which makes the 30 s loop.
engine::Routine AccountRequests::RetryRegisterForPush() {
  co_await engine::Seconds(kPushRetrySeconds);
  RegisterForPush();
}

// The local step is not rolled back when the backend refuses; the failure is only logged. The
// callbacks capture nothing, so they need no WhileAlive.
void AccountRequests::UpdateTutorialProgress(int newProgress) {
  gateway_.tutorialProgress = newProgress;
  gateway_.Client().UpdatePlayerData(
      {{"tutorial_progress", std::to_string(newProgress)}},
      [] { Log::Info("ServerNetworkManager.UpdateTutorialProgress"); },
      [](const BackendFailure& failure) { Log::Info("{}", failure.message); });
}

void AccountRequests::GetTitleNews(Reply<> onSuccess, Reply<> onFailure) {
  // Emptying the list before sending means that a failed request leaves no notices, not the old
  // ones.
  gateway_.noticeList.clear();
  const int count =
      gateway_.setting ? gateway_.setting->MaxNoticeListCount : SettingModel{}.MaxNoticeListCount;
  gateway_.Client().GetTitleNews(
      count,
      gateway_.WhileAlive([this, onSuccess = std::move(onSuccess)](const std::vector<BackendNewsItem>& news) {
        Log::Info("SeverNetworkManager.GetTitleNews");
        std::vector<NoticeModel>& notices = gateway_.noticeList;
        // The list is cleared again because another request may have filled it while this one was
        // under way; without this, two overlapping answers would show each item twice.
        notices.clear();
        for (const BackendNewsItem& item : news) {
          notices.push_back({.Id = item.id,
                             .TimeText = ShortDate(item.time),
                             .TimeSeconds = static_cast<int>(item.time),
                             .TitleText = item.title,
                             .ContentText = item.body});
        }
        // Sorting uses the seconds, since TimeText holds only the day. Being stable, it keeps the
        // backend's order for items with the same time.
        std::stable_sort(notices.begin(), notices.end(), [](const NoticeModel& a, const NoticeModel& b) {
          return a.TimeSeconds > b.TimeSeconds;
        });
        onSuccess();
      }),
      gateway_.WhileAlive([onFailure = std::move(onFailure)](const BackendFailure& failure) {
        Log::Error("ServerNetworkManager.GetTitleNews: {} {} {}", failure.status, failure.code,
                   failure.message);
        onFailure();
      }));
}

}  // namespace lumenfort
