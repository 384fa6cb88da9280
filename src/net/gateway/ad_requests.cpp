/*
 * Rewarded-ad requests run backend scripts and turn the text under "messageValue" into ad counts
 * or a yes/no answer. The two Read functions do the parsing and are shared by the request
 * callbacks, which hand the result straight to the caller. Nothing is cached in the gateway here;
 * it is used to send the scripts and to supply the random generator for a summon.
 */
#include "net/gateway/ad_requests.h"

#include "base/json.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/summon_requests.h"

namespace lumenfort {
namespace {

constexpr std::string_view kTimesLimit = "times_limit";

// A count that may come as a number or as its text.
int CountOf(const Json& object, std::string_view key) {
  // A missing key throws DataFault instead of counting as 0, which would look like an ad with no
  // views left. A string is read with get because dump would keep its quotes; so 3 and "3" both
  // reach IntOfText as the text 3.
  const auto value = object.find(key);
  if (value == object.end()) throw DataFault(std::string(key) + " is missing");
  const std::string text = value->is_string() ? value->get<std::string>() : value->dump();
  return IntOfText(key, text);
}

}  // namespace

std::vector<AdItem> ReadAdCatalogue(const std::string& messageValue) {
  const Json catalogue = ParseJson(messageValue);
  if (!catalogue.is_object()) throw DataFault("the ad catalogue is not an object");
  std::vector<AdItem> items;
  for (const auto& [id, entry] : catalogue.items()) {
    // An entry may be an object or a string that itself holds the object's JSON, and the string
    // form needs a second parse.
    const Json row = entry.is_string() ? ParseJson(entry.get<std::string>()) : entry;
    items.push_back({id, CountOf(row, "times"), CountOf(row, "cooldown")});
  }
  return items;
}

AdItem ReadAdViews(const std::string& adId, const std::string& messageValue) {
  const Json views = ParseJson(messageValue);
  return {adId, CountOf(views, "times"), CountOf(views, "cooldown")};
}

void AdRequests::GetAdInfo(Reply<std::vector<AdItem>> onSuccess, Reply<std::string> onFailure) {
  RunScript(
      gateway_, {.script = "getAdInfo", .entryLine = "", .label = "vt: getAdInfo"},
      [onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // An answer without "messageValue" reads as "{}", which gives an empty catalogue and still
        // counts as success.
        onSuccess(ReadAdCatalogue(result.Text("messageValue", "{}")));
      },
      std::move(onFailure));
}

void AdRequests::GetAdReward(const std::string& adId, std::optional<int> gold, Reply<AdItem> onSuccess,
                             Reply<> onTimesLimit, Reply<> onFailure) {
  Json arguments = {{"param", adId}};
  // The amount is sent only when the caller names one, so an absent key and an amount of 0 stay
  // different for the backend.
  if (gold) arguments["amount"] = *gold;
  RunScript(
      gateway_, {.script = "getAdReward", .arguments = DumpJson(arguments), .label = "vt: getAdReward"},
      [adId, onSuccess = std::move(onSuccess),
       onTimesLimit = std::move(onTimesLimit)](const ScriptResult& result) {
        const std::string views = result.Text("messageValue");
        // This test has to come before the parse, because the limit text does not carry the two
        // counts that ReadAdViews requires. The limit is not treated as a failure: onFailure is
        // not called.
        if (views.find(kTimesLimit) != std::string::npos) return onTimesLimit();
        onSuccess(ReadAdViews(adId, views));
      },
      DropReason(std::move(onFailure)));
}

void AdRequests::GetAdGaCha(const std::string& adId, Reply<GachaResultListModel, AdItem> onSuccess,
                            Reply<> onFailure) {
  // onFailure is copied here before it is moved into the answer callback, which also needs it when
  // the script succeeds but brings no "result".
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "getAdGaCha",
       .arguments = DumpJson(Json{{"id", adId}}),
       .label = "Gacha",
       .resultLine = "   >>>>>> Gacha Result: "},
      [this, adId, onSuccess = std::move(onSuccess),
       onFailure = std::move(onFailure)](const ScriptResult& result) {
        const auto draw = result.Nested("result");
        if (!draw) {
          Log::Error("result was null");
          return onFailure();
        }
        GachaResultListModel results = FromJsonText<GachaResultListModel>(*draw);
        results.GachaResultList = RevealOrder(results.GachaResultList, gateway_.GetWorld().Generator());
        // The views are parsed while the arguments are being built, so if "messageValue" lacks a
        // count the exception comes before onSuccess runs.
        onSuccess(results, ReadAdViews(adId, result.Text("messageValue")));
      },
      std::move(onError));
}

void AdRequests::GetGradeGemSwitch(Reply<bool> onAnswer, Reply<std::string> onFailure) {
  RunScript(
      gateway_,
      {.script = "getGradeGemSwitch",
       .arguments = DumpJson(Json{{"id", "grade_gem"}}),
       .label = "vt: grade gem"},
      [onAnswer = std::move(onAnswer)](const ScriptResult& result) {
        // The match is a case-sensitive search for "ON" within the text, so "OFF" and "on" both
        // answer false.
        onAnswer(result.Text("messageValue").find("ON") != std::string::npos);
      },
      std::move(onFailure));
}

}  // namespace lumenfort
