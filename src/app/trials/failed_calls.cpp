#include "app/trials/failed_calls.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <variant>

#include "app/drive/driver.h"
#include "app/trials/monkey.h"
#include "base/json.h"
#include "net/gateway/server_network_manager.h"
#include "net/transport_faults.h"

namespace lumenfort::trials {

namespace {

// Fields that move with the clock alone, or are never stored, and so may differ across a restart. The
// backend's recharge counter is one: the login's recharge call spends it, and the reader keeps the amount
// it read. The daily-reward count is another: a new account's first login reads it before the account's
// defaults are stored, and the daily-reward popup reads it afresh before it opens.
constexpr std::string_view kUnstored[] = {"FeatherRecharingLeftTime", "FeatherRecharingTicket",
                                          "RefundOfferLeftTime", "GuildRaidSlotInfo", "DailyRewardCount"};

// Each value of a JSON document by its path, "Inventory/Gold".
void Flatten(const Json& value, const std::string& path, std::map<std::string, std::string>& into) {
  if (value.is_object()) {
    for (const auto& [key, inner] : value.items()) {
      if (std::ranges::find(kUnstored, key) != std::end(kUnstored)) continue;
      Flatten(inner, fmt::format("{}/{}", path, key), into);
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
  // A text the game had not settled yet, such as the name that a new account is given, it settles
  // again after the restart: the new one is not a disagreement.
  constexpr std::string_view kUnsettled = R"("")";
  for (const auto& [path, value] : before) {
    const auto found = after.find(path);
    if (value == kUnsettled) continue;
    if (found == after.end())
      note(path, value, "(gone)");
    else if (found->second != value)
      note(path, value, found->second);
  }
  for (const auto& [path, value] : after)
    if (!before.contains(path)) note(path, "(none)", value);
  return count == 0 ? "" : fmt::format("{} differ:{}", count, shown);
}

// What one play of the journey did: the first line that failed, and the name of every call made, by
// every game it played.
struct JourneyPlay {
  std::optional<std::string> fault;
  std::vector<std::string> sent;
};

// Plays the journey line by line, so that the calls made before each restart count too, and with
// `failing` (unless empty) failed the first time it is made, in whichever of the journey's games that is.
JourneyPlay PlayJourney(drive::Driver& driver, const drive::Script& journey, const std::string& failing) {
  JourneyPlay play;
  bool isFailed = failing.empty();
  std::size_t counted = 0;
  const auto arm = [&] {
    if (!isFailed) driver.GetGame().Faults().FailNext(failing);
  };
  // The names the current game sent since last counted; a restart makes a new game, which starts at none.
  const auto count = [&] {
    const std::vector<std::string> names = driver.GetGame().Faults().SentNames();
    for (; counted < names.size(); ++counted) {
      play.sent.push_back(names[counted]);
      if (names[counted] == failing) isFailed = true;
    }
  };
  arm();
  for (const drive::Line& line : journey.lines) {
    const bool restarts = std::holds_alternative<drive::Restart>(line.command);
    if (restarts) count();
    play.fault = driver.Run(drive::Script{.lines = {line}, .errors = {}}, "the journey");
    if (restarts) {
      counted = 0;
      arm();
    }
    if (play.fault) break;
  }
  count();
  return play;
}

}  // namespace

FailedCallsReport FailEachCall(const StartGame& start, const drive::Script& journey, std::ostream& progress) {
  FailedCallsReport report;
  {
    FreshGame game = start();
    const JourneyPlay play = PlayJourney(*game.driver, journey, "");
    if (play.fault) {
      report.faults.push_back("the journey fails without any failed call: " + *play.fault);
      return report;
    }
    for (const std::string& name : play.sent)
      if (std::ranges::find(report.calls, name) == report.calls.end()) report.calls.push_back(name);
  }

  for (const std::string& call : report.calls) {
    FreshGame game = start();
    drive::Driver& driver = *game.driver;
    // The journey may stop at the line that needed the call; what matters is how the game takes it.
    const bool finished = !PlayJourney(driver, journey, call).fault;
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
