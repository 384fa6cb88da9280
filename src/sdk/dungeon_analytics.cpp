/*
 * Turns backend script answers into analytics events and a rebate amount. DungeonEvents compares
 * the progress in an answer with the levels stored in the preferences, and LogDungeonEvent fetches
 * that answer and passes the new events on. RebateAmount and CheckRebate split the work for
 * rebates in the same way, one reading the text and the other making the call.
 */
#include "sdk/dungeon_analytics.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/device/preferences.h"
#include "net/backend_client.h"

namespace lumenfort::sdk {
namespace {

// Ties a key in the backend's answer to the preference that holds its last reported stage, and to
// the chapter size used to number stages.
struct Campaign {
  const char* key;
  const char* preference;
  int stagesPerChapter;
};

constexpr Campaign kHard = {"hard", "hardDungeonLevel", 3};
constexpr Campaign kNormal = {"normal", "normalDungeonLevel", 15};

// Counts matches that do not overlap. The part must not be empty, since the search moves on by its
// length.
std::int64_t Occurrences(const std::string& text, std::string_view part) {
  std::int64_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

// Fills in the levels between the stored one and the one reached: with 2 stored and 4 reached it
// adds events for 3 and 4, then stores 4. A lower or equal level changes nothing, so the stored
// level never falls.
void Report(std::vector<std::string>& events, engine::Preferences& preferences, const char* preference,
            std::int64_t reached, const std::function<std::string(std::int64_t)>& detail) {
  const std::int64_t reported = preferences.GetInt(preference);
  if (reported >= reached) return;
  for (std::int64_t level = reported + 1; level <= reached; ++level)
    events.push_back(std::string(preference) + "," + detail(level));
  preferences.SetInt(preference, reached);
}

}  // namespace

std::vector<std::string> DungeonEvents(const std::string& resultJson, engine::Preferences& preferences) {
  std::vector<std::string> events;
  const Json result = ParseJson(resultJson);
  for (const Campaign& campaign : {kHard, kNormal}) {
    const auto value = result.find(campaign.key);
    if (value == result.end()) continue;
    // A missing key skips just that campaign, but a null one ends the report with the events
    // gathered so far.
    if (value->is_null()) return events;
    // The stage is the number of opening braces in the dumped text less two, so five braces mean
    // stage 3. Braces inside strings count too.
    const std::int64_t reached = std::ranges::count(DumpJson(*value), '{') - 2;
    Report(events, preferences, campaign.preference, reached, [&](std::int64_t stage) {
      // Rounds up, since stages count from 1: with three to a chapter, stage 3 gives "1-3" and
      // stage 4 gives "2-1".
      const std::int64_t chapter = (stage + campaign.stagesPerChapter - 1) / campaign.stagesPerChapter;
      return std::to_string(chapter) + "-" +
             std::to_string(stage - campaign.stagesPerChapter * (chapter - 1));
    });
  }
  const auto special = result.find("special");
  if (special == result.end()) return events;
  if (special->is_null()) return events;
  const std::string text = DumpJson(*special);
  const auto oneLevel = [](std::int64_t level) { return "1-" + std::to_string(level); };
  Report(events, preferences, "special01DungeonLevel", Occurrences(text, "01_"), oneLevel);
  Report(events, preferences, "special02DungeonLevel", Occurrences(text, "02_"), oneLevel);
  return events;
}

void LogDungeonEvent(BackendClient& backend, engine::Preferences& preferences,
                     std::function<void(const std::string& event)> logEvent) {
  // The answer's handler keeps a reference to the preferences, so they must live until the backend
  // has answered.
  backend.ExecuteScript(
      "getDungeonData", R"({"param":"hahaha"})", true,
      [&preferences, logEvent = std::move(logEvent)](const BackendScriptAnswer& answer) {
        if (!answer.result) return Log::Error("vt: was null");
        try {
          // The new levels are already stored when the first event is sent.
          for (const std::string& event : DungeonEvents(*answer.result, preferences)) {
            Log::Info("vt: {}", event);
            if (logEvent) logEvent(event);
          }
        } catch (const JsonError& error) {
          Log::Error("vt: cloud error: {}", error.what());
        }
      },
      [](const BackendFailure& failure) { Log::Error("vt: cloud error: {}", failure.message); });
}

std::optional<int> RebateAmount(const std::string& resultJson) {
  try {
    const Json result = ParseJson(resultJson);
    const auto value = result.find("messageValue");
    if (value == result.end() || !value->is_string()) return std::nullopt;
    const auto hundredths = ParseNumber<int>(value->get<std::string>());
    if (!hundredths || *hundredths <= 0) return std::nullopt;
    // The text holds hundredths, and the division drops the remainder: "1250" gives 12.
    return *hundredths / 100;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// The callback runs only when the script returned a result, with nothing if no rebate could be
// read from it. A guest, an answer without a result and a failed call leave it uncalled, so
// callers must not wait for it.
void CheckRebate(BackendClient& backend, const std::string& accountId, bool isGuest,
                 std::function<void(std::optional<int> amount)> done) {
  if (isGuest) return;
  backend.ExecuteScript(
      "checkRebate", DumpJson(Json{{"id", accountId}}), true,
      [done = std::move(done)](const BackendScriptAnswer& answer) {
        if (!answer.result) return;
        const std::optional<int> amount = RebateAmount(*answer.result);
        if (amount) {
          Log::Info("vt: rebate {}", *amount);
        } else {
          Log::Info("vt: IsRebatePlayer false");
        }
        if (done) done(amount);
      },
      [](const BackendFailure& failure) { Log::Info("vt: {}", failure.message); });
}

}  // namespace lumenfort::sdk
