#include <algorithm>

#include "backend/economy/day_turn.h"
#include "backend/economy/reward_grants.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "backend/scripts/summon_draws.h"
#include "base/json.h"
#include "rules/growth/ad_gold.h"

namespace lumenfort::backend {
namespace {

// Rewarded ads. The title's ad table says, for each ad, how many views a day it allows, how long the player
// waits between views and what a view pays. The backend counts the views of each account by day and
// refuses a view before its wait is over, so that what a client claims never goes beyond the table.

constexpr int kIdUnits = 64;
constexpr std::int64_t kMaxGoldAsked = 1'000'000;

// Answered, as a result and not as an error, when an ad has no views left today.
const std::string kTimesLimit = "times_limit";
// Views of each ad by this account: {"<ad id>": {"day": n, "seen": n, "last": seconds}}.
const std::string kViewsKey = "ad_views";
// The ad that the supply box plays counts its views with the supply box itself.
const std::string kSupplyBoxReward = "supply_box";
const std::string kGoldReward = "gold";
// The summons that an ad pays, and whether each draws from the pick-up pool.
const std::vector<std::pair<std::string, bool>> kSummonRewards = {{"summon_normal", false},
                                                                  {"summon_special", true}};

struct AdRule {
  std::string id;
  std::int64_t dailyTimes = 0;
  std::int64_t cooldown = 0;
  std::string reward;
  std::int64_t amount = 0;
};

std::vector<AdRule> AdTable(const Title& title) {
  std::vector<AdRule> rules;
  const Json table = ContentJson(title, "ads", Json::object());
  for (const auto& [id, row] : table.items()) {
    rules.push_back({id, row.value("times", std::int64_t{0}), row.value("cooldown", std::int64_t{0}),
                     row.value("reward", ""), row.value("amount", std::int64_t{0})});
  }
  return rules;
}

const AdRule& FindAd(const std::vector<AdRule>& table, const std::string& id) {
  const auto rule = std::ranges::find(table, id, &AdRule::id);
  if (rule == table.end() || rule->reward == kSupplyBoxReward) throw Refusal("unknown_ad");
  return *rule;
}

// One account's views of the ads, as stored.
class AdViews {
 public:
  explicit AdViews(ScriptCall& call)
      : call_(call), views_(ReadOnlyJsonOrEmpty(call)), today_(DayOf(call.now)) {}

  std::int64_t TimesLeft(const AdRule& rule) const {
    const Json& view = View(rule.id);
    const std::int64_t seen =
        view.value("day", std::int64_t{-1}) == today_ ? view.value("seen", std::int64_t{0}) : 0;
    return std::max<std::int64_t>(0, rule.dailyTimes - seen);
  }
  std::int64_t CooldownLeft(const AdRule& rule) const {
    const Json& view = View(rule.id);
    if (!view.contains("last")) return 0;
    return std::clamp<std::int64_t>(view.value("last", std::int64_t{0}) + rule.cooldown - call_.now, 0,
                                    rule.cooldown);
  }
  // Counts one view; false when none is left today. A view during the wait is refused outright: the game
  // never offers one, so it is not a player's mistake.
  bool Take(const AdRule& rule) {
    if (TimesLeft(rule) <= 0) return false;
    if (CooldownLeft(rule) > 0) throw Refusal("ad_cooling_down");
    const std::int64_t seen = rule.dailyTimes - TimesLeft(rule) + 1;
    views_[rule.id] = {{"day", today_}, {"seen", seen}, {"last", call_.now}};
    call_.player.SetData(DataStore::kInternal, kViewsKey, DumpJson(views_));
    return true;
  }
  // What the game shows after a view: the views left and the whole wait before the next.
  std::string AfterView(const AdRule& rule) const {
    return DumpJson(Json{{"times", TimesLeft(rule)}, {"cooldown", rule.cooldown}});
  }

 private:
  static Json ReadOnlyJsonOrEmpty(ScriptCall& call) {
    const auto stored = call.player.Data(DataStore::kInternal, kViewsKey);
    if (!stored) return Json::object();
    try {
      Json views = ParseJson(*stored);
      return views.is_object() ? views : Json::object();
    } catch (const std::exception&) {
      return Json::object();
    }
  }
  const Json& View(const std::string& id) const {
    static const Json kNone = Json::object();
    const auto view = views_.find(id);
    return view != views_.end() && view->is_object() ? *view : kNone;
  }

  ScriptCall& call_;
  Json views_;
  std::int64_t today_;
};

DungeonClearInfoListModel NormalClears(PlayerStore& player) {
  const auto stored = player.Data(DataStore::kReadOnly, "dungeon_clear_normal");
  if (!stored) return {};
  try {
    return FromJsonText<DungeonClearInfoListModel>(*stored);
  } catch (const std::exception&) {
    return {};
  }
}

// The catalogue as the game reads it: every ad it may show, with its views left today and its wait.
Json GetAdInfo(ScriptCall& call) {
  const std::vector<AdRule> table = AdTable(call.title);
  const AdViews views(call);
  Json catalogue = Json::object();
  for (const AdRule& rule : table) {
    if (rule.reward == kSupplyBoxReward) continue;
    catalogue[rule.id] = {{"times", views.TimesLeft(rule)}, {"cooldown", views.CooldownLeft(rule)}};
  }
  return {{"messageValue", DumpJson(catalogue)}};
}

// A watched ad's reward. A gold ad pays the amount asked, but never more than the last normal clear is
// worth; any other ad pays its table row.
Json GetAdReward(ScriptCall& call) {
  const std::string id = call.arguments.Text("param", kIdUnits);
  const std::vector<AdRule> table = AdTable(call.title);
  const AdRule& rule = FindAd(table, id);
  const bool isSummon =
      std::ranges::any_of(kSummonRewards, [&](const auto& s) { return s.first == rule.reward; });
  if (isSummon) throw Refusal("unknown_ad");
  std::int64_t amount = rule.amount;
  if (rule.reward == kGoldReward) {
    const std::int64_t worth = AdGoldAmount(NormalClears(call.player));
    amount = call.arguments.Has("amount")
                 ? std::min(call.arguments.Integer("amount", 0, kMaxGoldAsked), worth)
                 : worth;
  }
  AdViews views(call);
  if (!views.Take(rule)) return {{"messageValue", kTimesLimit}};
  if (amount > 0) GrantReward(call.player, call.title, rule.reward, "", amount, call.now);
  return {{"messageValue", views.AfterView(rule)}, {"amount", amount}};
}

// A watched ad's summon.
Json GetAdGaCha(ScriptCall& call) {
  const std::string id = call.arguments.Text("id", kIdUnits);
  const std::vector<AdRule> table = AdTable(call.title);
  const AdRule& rule = FindAd(table, id);
  const auto summon = std::ranges::find(kSummonRewards, rule.reward, &std::pair<std::string, bool>::first);
  if (summon == kSummonRewards.end()) throw Refusal("unknown_ad");
  AdViews views(call);
  if (!views.Take(rule)) return {{"messageValue", kTimesLimit}};
  const GachaResultListModel results =
      DrawHeroes(call, static_cast<int>(std::max<std::int64_t>(1, rule.amount)), summon->second);
  return {{"result", results.ToJson()}, {"messageValue", views.AfterView(rule)}};
}

// Whether the reward for rating the game is still to be had: "ON" until the account has taken it.
Json GetGradeGemSwitch(ScriptCall& call) {
  const std::string id = call.arguments.Text("id", kIdUnits);
  if (id != "grade_gem") throw Refusal("unknown_reward");
  return {{"messageValue", call.player.HasClaimed(id) ? "OFF" : "ON"}};
}

}  // namespace

void AddAdScripts(ScriptRegistry& registry) {
  registry.Add("getAdInfo", GetAdInfo);
  registry.Add("getAdReward", GetAdReward);
  registry.Add("getAdGaCha", GetAdGaCha);
  registry.Add("getGradeGemSwitch", GetGradeGemSwitch);
}

}  // namespace lumenfort::backend
