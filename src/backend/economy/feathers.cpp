/*
 * Recharges feathers from elapsed time, with no timer: a stored clock marks where the running
 * period began, and each accrual turns whole periods since then into waiting feathers. The account
 * level sets the limit and the summoning level the period. Callers accrue before they change
 * feathers or either level, so that past time is settled under the old values.
 */
#include "backend/economy/feathers.h"

#include <algorithm>
#include <string>

#include "base/clock.h"

namespace lumenfort::backend {
namespace {

const std::string kFeather = "FE";
const std::string kRecharged = "FR";
const std::string kLimitKey = "max_feather_count";
const std::string kClockKey = "feather_clock";  // when the period now running began

std::int64_t ChargePeriod(PlayerStore& player, const Title& title) {
  const std::int64_t summonLevel = player.Number(DataStore::kReadOnly, "gacha_level", 1);
  const auto& seconds = title.featherChargeSeconds;
  // 0 means that nothing recharges; callers check for it before dividing by the period.
  if (summonLevel < 1 || seconds.empty()) return 0;
  const auto index = static_cast<std::size_t>(std::min<std::int64_t>(summonLevel, std::ssize(seconds)) - 1);
  return seconds[index];
}

std::int64_t Limit(PlayerStore& player, const Title& title) {
  return FeatherLimit(title.accountRules, player.Number(DataStore::kReadOnly, "level", 1));
}

}  // namespace

int FeatherLimit(const AccountRules& rules, std::int64_t level) {
  // Level 1 gives the base itself: with a base of 30 and 2 per level, level 6 gives 40. Capping
  // the level keeps the product below small.
  const std::int64_t steps = std::clamp<std::int64_t>(level, 1, 10'000) - 1;
  return static_cast<int>(
      std::clamp<std::int64_t>(rules.featherLimitBase + steps * rules.featherLimitPerLevel, 0, kMaxAmount));
}

void AccrueFeathers(PlayerStore& player, const Title& title, std::int64_t now) {
  const std::int64_t limit = Limit(player, title);
  // The fallback of -1 can't equal a limit, which is at least 0, so the first accrual stores the
  // value.
  if (player.Number(DataStore::kReadOnly, kLimitKey, -1) != limit) {
    player.SetData(DataStore::kReadOnly, kLimitKey, std::to_string(limit));
  }
  const std::int64_t period = ChargePeriod(player, title);
  const std::int64_t held = player.Currency(kFeather) + player.Currency(kRecharged);
  // A missing clock starts now, and one ahead of `now` is pulled back, so the elapsed time is
  // never negative.
  std::int64_t start = std::min(player.Number(DataStore::kInternal, kClockKey, now), now);
  if (period > 0 && held < limit) {
    const std::int64_t periods = (now - start) / period;
    const std::int64_t earned = std::min(periods, limit - held);
    if (earned > 0) player.AddCurrency(kRecharged, earned);
    // Keeps the part of a period already run: with a period of 600, a start of 0 and now at 1500,
    // two feathers are earned and the clock moves to 1200. On reaching the limit the remainder is
    // dropped.
    start = held + earned >= limit ? now : start + periods * period;
  } else {
    // Time spent at the limit earns nothing later.
    start = now;
  }
  player.SetData(DataStore::kInternal, kClockKey, std::to_string(start));
}

std::optional<std::int64_t> SecondsToNextFeather(PlayerStore& player, const Title& title, std::int64_t now) {
  const std::int64_t period = ChargePeriod(player, title);
  if (period <= 0) return std::nullopt;
  const std::int64_t start = player.Number(DataStore::kInternal, kClockKey, now);
  // Relies on AccrueFeathers having just moved the clock; with an older clock the answer would
  // stick at 1.
  return std::clamp<std::int64_t>(period - (now - start), 1, period);
}

std::int64_t RechargeFeathers(PlayerStore& player, const Title& title, std::int64_t now) {
  AccrueFeathers(player, title, now);
  const std::int64_t waiting = player.Currency(kRecharged);
  const std::int64_t room = std::max<std::int64_t>(0, Limit(player, title) - player.Currency(kFeather));
  const std::int64_t recharged = std::min(waiting, room);
  // Emptied even when not all of it fits: with 28 feathers, a limit of 30 and 5 waiting, 2 are
  // added and 3 lapse.
  if (waiting > 0) player.SetCurrency(kRecharged, 0);
  if (recharged > 0) player.AddCurrency(kFeather, recharged);
  return recharged;
}

}  // namespace lumenfort::backend
