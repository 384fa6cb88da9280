#include "app/trials/failed_calls.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <ostream>

#include "app/drive/driver.h"
#include "app/trials/monkey.h"
#include "base/json.h"
#include "net/gateway/server_network_manager.h"
#include "net/transport_faults.h"

namespace lumenfort::trials {

namespace {

// Fields that move with the clock alone, or are never stored, and so may differ across a restart. The
// backend's recharge counter is one: the login's recharge call spends it, and the reader keeps the amount
// it read.
constexpr std::string_view kUnstored[] = {"FeatherRecharingLeftTime", "FeatherRecharingTicket",
                                          "RefundOfferLeftTime", "GuildRaidSlotInfo"};

// Each value of a JSON document by its path, "Inventory/Gold".
void Flatten(const Json& value, const std::string& path, std::map<std::string, std::string>& into) {
  if (value.is_object()) {
    for (const auto& [key, inner] : value.items()) {
      if (std::ranges::find(kUnstored, key) != std::end(kUnstored)) continue;
      Flatten(inner, path + "/" + key, into);
    }
    return;
  }
  if (value.is_array()) {
    for (std::size_t index = 0; index < value.size(); ++index)
      Flatten(value[index], fmt::format("{}/{}", path, index), into);
    return;
  }
  into[path] = value.dump();
}

// What the game holds of the player: the account and everything owned.
std::map<std::string, std::string> Holdings() {
  std::map<std::string, std::string> holdings;
  const ServerNetworkManager* gateway = ServerNetworkManager::Instance();
  if (!gateway) return holdings;
  if (gateway->User()) Flatten(ParseJson(gateway->User()->ToJson()), "User", holdings);
  if (gateway->Inventory()) Flatten(ParseJson(gateway->Inventory()->ToJson()), "Inventory", holdings);
  return holdings;
}

// The first few differences between two holdings, for a fault's line.
std::string Differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
  constexpr int kMostShown = 5;
  std::string shown;
  int count = 0;
  const auto note = [&](const std::string& path, std::string_view was, std::string_view now) {
    if (count++ < kMostShown) shown += fmt::format(" {}: {} -> {};", path, was, now);
  };
  for (const auto& [path, value] : before) {
    const auto found = after.find(path);
    if (found == after.end())
      note(path, value, "(gone)");
    else if (found->second != value)
      note(path, value, found->second);
  }
  for (const auto& [path, value] : after)
    if (!before.contains(path)) note(path, "(none)", value);
  return count == 0 ? "" : fmt::format("{} differ:{}", count, shown);
}

}  // namespace

FailedCallsReport FailEachCall(const StartGame& start, const drive::Script& journey, std::ostream& progress) {
  FailedCallsReport report;
  {
    FreshGame game = start();
    FaultyTransport& faults = game.driver->GetGame().Faults();
    if (const auto fault = game.driver->Run(journey, "the journey")) {
      report.faults.push_back("the journey fails without any failed call: " + *fault);
      return report;
    }
    const std::vector<std::string> sent = faults.SentNames();
    for (const std::string& name : sent)
      if (std::ranges::find(report.calls, name) == report.calls.end()) report.calls.push_back(name);
  }

  for (const std::string& call : report.calls) {
    FreshGame game = start();
    drive::Driver& driver = *game.driver;
    driver.GetGame().Faults().FailNext(call);
    // The journey may stop at the line that needed the call; what matters is how the game takes it.
    const bool finished = !driver.Run(journey, "the journey");
    Monkey player(driver, 1);
    std::string outcome = finished ? "the journey went on" : "the journey stopped";
    if (const auto fault = player.FindHome()) {
      report.faults.push_back(fmt::format("{}: {}", call, *fault));
      outcome = "no way home";
    } else {
      const std::map<std::string, std::string> held = Holdings();
      driver.Run(drive::ParseScript("restart"), "restart");
      if (const auto fault = player.FindHome()) {
        report.faults.push_back(fmt::format("{}, after a restart: {}", call, *fault));
        outcome = "no way home after a restart";
      } else if (const std::string differences = Differences(held, Holdings()); !differences.empty()) {
        report.faults.push_back(
            fmt::format("{}: the game held what the backend does not: {}", call, differences));
        outcome = "the cache went astray";
      }
    }
    progress << fmt::format("{}: {}\n", call, outcome) << std::flush;
  }
  return report;
}

}  // namespace lumenfort::trials
