/*
 * Answers the calls that read title data, news and player data, and the one that writes player
 * data. The three data reads share Selected, which narrows a map to the keys the body names. The
 * write accepts a single key and checks its value before storing it. Bad input leaves a handler as
 * an exception, so a returned object means success.
 */
#include <algorithm>
#include <array>

#include "backend/calls/calls.h"
#include "backend/errors.h"
#include "base/json.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxKeys = 100;
constexpr int kMaxKeyUnits = 64;
constexpr std::int64_t kMaxNews = 50;
constexpr int kMaxTutorialStep = 1000;

// What the game may write of its own data: the tutorial step, as a whole number.
const std::string kTutorialKey = "tutorial_progress";

// All of `data`, or only the keys the call names.
Json Selected(const std::map<std::string, std::string>& data, const Arguments& body) {
  // Without "keys" the whole map is answered. A named key that the data lacks is left out, not
  // answered as null or as an error.
  if (!body.Has("keys")) return data;
  Json selected = Json::object();
  for (const std::string& key : body.TextList("keys", kMaxKeys, kMaxKeyUnits)) {
    if (const auto value = data.find(key); value != data.end()) selected[key] = value->second;
  }
  return selected;
}

}  // namespace

Json TitleDataCall(CallContext& call) {
  return {{"data", Selected(call.title.data, call.body)}};
}

Json NewsCall(CallContext& call) {
  const std::int64_t count = call.body.Integer("count", 1, kMaxNews);
  std::vector<NewsEntry> news = call.title.news;
  // Newest first; the stable sort keeps entries of equal time in the title's order.
  std::ranges::stable_sort(news, std::ranges::greater(), &NewsEntry::time);
  // The minimum lets resize only shorten: 3 entries with a count of 50 stay 3, with no blank ones
  // added.
  news.resize(std::min<std::size_t>(news.size(), static_cast<std::size_t>(count)));
  Json list = Json::array();
  for (const NewsEntry& entry : news) {
    list.push_back({{"id", entry.id}, {"time", entry.time}, {"title", entry.title}, {"body", entry.body}});
  }
  return {{"news", std::move(list)}};
}

Json PlayerDataCall(CallContext& call) {
  return {{"data", Selected(call.Player().AllData(DataStore::kPlayer), call.body)}};
}

Json UpdatePlayerDataCall(CallContext& call) {
  const Arguments data = call.body.Object("data");
  const std::vector<std::string> keys = data.Keys();
  if (keys.empty()) throw InvalidArgument("\"data\" is empty");
  PlayerStore player = call.Player();
  for (const std::string& key : keys) {
    if (key != kTutorialKey)
      throw CallError(403, "read_only_key", "the game may write only its tutorial step");
    const std::string value = data.Text(key, kMaxKeyUnits);
    const auto step = ParseNumber<int>(value);
    if (!step || *step < 0 || *step > kMaxTutorialStep)
      throw InvalidArgument("the tutorial step must be a small whole number");
    // Writes the parsed number and not the text received, so the stored step is plain digits from
    // 0 to 1000.
    player.SetData(DataStore::kPlayer, key, std::to_string(*step));
  }
  return Json::object();
}

Json ReadOnlyDataCall(CallContext& call) {
  return {{"data", Selected(call.Player().AllData(DataStore::kReadOnly), call.body)}};
}

}  // namespace lumenfort::backend
