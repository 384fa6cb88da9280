#include <algorithm>
#include <array>

#include "backend/economy/grants.h"
#include "backend/economy/holdings.h"
#include "backend/economy/reward_grants.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxIdUnits = 64;
constexpr std::int64_t kTutorialRewardStep = 4;  // the tutorial step after the first battle's end

// What the game adds to its holdings from each answer key, and where the backend keeps it.
struct Mirrored {
  std::string_view answerKey;
  std::string_view currency;  // or empty for a ticket
  std::string_view ticket;
};
constexpr std::array<Mirrored, 6> kMirrored = {{
    {"rewardGem", "GE", ""},
    {"rewardGold", "GD", ""},
    {"rewardFeather", "FE", ""},
    {"rewardSkipTicket", "", "ticket_skip"},
    {"rewardGachaTicket", "", "ticket_gacha"},
    {"rewardBoosterTicket", "", "ticket_booster"},
}};

const Mirrored* ByKey(std::string_view key) {
  const auto found = std::ranges::find(kMirrored, key, &Mirrored::answerKey);
  return found == kMirrored.end() ? nullptr : &*found;
}

void Grant(ScriptCall& call, const Mirrored& reward, std::int64_t amount, Json& answer) {
  if (amount <= 0) return;
  if (reward.currency.empty()) {
    AddConsumable(call.player, call.title, std::string(reward.ticket), amount, call.now);
  } else {
    call.player.AddCurrency(std::string(reward.currency), amount);
  }
  answer[std::string(reward.answerKey)] =
      answer.value(std::string(reward.answerKey), std::int64_t{0}) + amount;
}

// A reward of the title's own ("tutorial_gem", "grade_gem"), each due once and the tutorial's only once
// its first battle is over.
Json GrantTitleReward(ScriptCall& call, const Json& row) {
  const std::string code = row.value("Code", "");
  if (code == "tutorial_gem" &&
      call.player.Number(DataStore::kPlayer, "tutorial_progress", 1) < kTutorialRewardStep) {
    throw Refusal("not_due_yet");
  }
  Json answer = Json::object();
  const Json gives = row.value("Gives", Json::object());
  for (const auto& [key, amount] : gives.items()) {
    const Mirrored* reward = ByKey(key);
    if (!reward || !amount.is_number_integer()) throw Refusal("unknown_reward");
    Grant(call, *reward, amount.get<std::int64_t>(), answer);
  }
  return answer;
}

// A coupon typed into the game, which it sends here when the code is short. Only coupons whose contents
// the game can add up itself are taken this way.
Json GrantTypedCoupon(ScriptCall& call, const CouponEntry& coupon) {
  if (coupon.until != 0 && call.now > coupon.until) throw Refusal("coupon_expired");
  Json answer = Json::object();
  for (const auto& [code, amount] : coupon.currencies) {
    const auto reward = std::ranges::find(kMirrored, code, &Mirrored::currency);
    if (reward == kMirrored.end()) throw Refusal("redeem_as_coupon");
    Grant(call, *reward, amount, answer);
  }
  for (const std::string& itemId : coupon.items) {
    const auto reward = std::ranges::find(kMirrored, itemId, &Mirrored::ticket);
    if (reward == kMirrored.end()) throw Refusal("redeem_as_coupon");
    Grant(call, *reward, 1, answer);
  }
  return answer;
}

Json OneTimeReward(ScriptCall& call) {
  const std::string id = call.arguments.Text("id", kMaxIdUnits);
  const Json rows = ContentJson(call.title, "one_time_rewards", Json::array());
  const auto row =
      std::ranges::find_if(rows, [&](const Json& entry) { return entry.value("Code", "") == id; });
  const auto coupon = std::ranges::find(call.title.coupons, id, &CouponEntry::code);
  if (row == rows.end() && coupon == call.title.coupons.end()) throw Refusal("unknown_reward");
  if (!call.player.ClaimOnce(id, call.now)) throw Refusal("already_received");
  Json answer = row != rows.end() ? GrantTitleReward(call, *row) : GrantTypedCoupon(call, *coupon);
  answer["id"] = id;
  return answer;
}

}  // namespace

void AddRewardScripts(ScriptRegistry& registry) {
  registry.Add("oneTimeReward", OneTimeReward);
}

}  // namespace lumenfort::backend
