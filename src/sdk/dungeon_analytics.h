#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumenfort {
class BackendClient;
namespace engine {
class Preferences;
}
}  // namespace lumenfort

namespace lumenfort::sdk {

// Turns the dungeon progress that the backend reports into one analytics event for each stage reached
// since the last report on this device, in stage order. The levels reported so far are kept in the
// device's preferences and only grow.
std::vector<std::string> DungeonEvents(const std::string& resultJson, engine::Preferences& preferences);

// Asks the backend for the progress ("getDungeonData") and sends the events; failures are only logged.
void LogDungeonEvent(BackendClient& backend, engine::Preferences& preferences,
                     std::function<void(const std::string& event)> logEvent);

// The rebate owed to a publisher account from the answer of "checkRebate", in whole units; nothing when
// none is owed or the answer says nothing readable.
std::optional<int> RebateAmount(const std::string& resultJson);

// Asks once the backend has signed in; guests are owed nothing and are not asked.
void CheckRebate(BackendClient& backend, const std::string& accountId, bool isGuest,
                 std::function<void(std::optional<int> amount)> done);

}  // namespace lumenfort::sdk
