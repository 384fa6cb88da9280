/*
 * Brings an account forward to the current day when a call arrives on a later day than the one
 * stored. The stored day number is the guard: it is moved first, and further calls on that day
 * return early. Tickets and pass gems go out as mail, while the currencies are set directly.
 */
#include "backend/economy/day_turn.h"

#include <algorithm>
#include <string>

#include "backend/economy/mailbox.h"
#include "base/clock.h"
#include "base/json.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

const std::string kDayKey = "day_number";
const std::string kPassId = "bundle_package_daily_30";
constexpr int kPassLength = 30;  // the most pass days one turn can take

// The pass gems of one day, from the pass's catalogue entry.
int PassGems(const Title& title) {
  const CatalogEntry* pass = title.FindItem(kPassId);
  if (!pass || pass->customData.empty()) return 0;
  const Json data = ParseJson(pass->customData);
  const auto gems = data.find("daily_gem_reward");
  // The reward is a number written as a JSON string, such as "50"; a missing or differently typed
  // value counts as no gems.
  if (gems == data.end() || !gems->is_string()) return 0;
  return ParseNumber<int>(gems->get<std::string>()).value_or(0);
}

int DailySkipTickets(PlayerStore& player, const Title& title) {
  const std::vector<int>& tickets = title.summonLevels.DailySkipTicket;
  const std::int64_t level = player.Number(DataStore::kReadOnly, "gacha_level", 1);
  if (tickets.empty() || level < 1) return 0;
  // Levels beyond the table use its last entry: with 5 entries, level 8 reads index 4.
  return tickets[static_cast<std::size_t>(std::min<std::int64_t>(level, std::ssize(tickets)) - 1)];
}

}  // namespace

std::int64_t DayOf(std::int64_t seconds) {
  // Rounds down before 1970 too: second -1 falls on day -1, where plain division would give 0.
  return seconds >= 0 ? seconds / kSecondsPerDay : (seconds - kSecondsPerDay + 1) / kSecondsPerDay;
}

void TurnDays(PlayerStore& player, const Title& title, std::int64_t now) {
  const std::int64_t today = DayOf(now);
  const auto stored = player.Data(DataStore::kInternal, kDayKey);
  const std::int64_t last = stored ? ParseNumber<std::int64_t>(*stored).value_or(today) : today;
  // The comparison also covers a time earlier than the stored day, which neither pays again nor
  // moves the day back.
  if (stored && today <= last) return;
  player.SetData(DataStore::kInternal, kDayKey, std::to_string(today));
  if (!stored) return;

  // Yesterday's quest progress is not today's, also for a login that reads it before any quest call.
  player.SetData(DataStore::kReadOnly, "daily_quest_progress", R"({"DailyProgressList":[]})");
  if (player.Currency("DR") < 1) player.SetCurrency("DR", 1);
  // Set, not added, so unused tokens do not pile up over several days.
  player.SetCurrency("FP", 1);
  const std::int64_t expires = now + kMailLifetimeSeconds;
  if (const int tickets = DailySkipTickets(player, title); tickets > 0) {
    SendMail(player, "mail_daily_skip_tickets", PostRewardModel{"skip", "ticket_skip", tickets}, expires);
  }
  // Bounded by the days passed, the days left and the pass length: 4 days away with 2 left takes
  // 2, and 45 days away with 40 left takes 30 and leaves 10.
  const std::int64_t passDays = std::min({today - last, player.Currency("DT"), std::int64_t{kPassLength}});
  if (passDays <= 0) return;
  player.SetCurrency("DT", player.Currency("DT") - passDays);
  const int gems = PassGems(title);
  // Sends one mail for each pass day taken, so three days arrive as three mails.
  for (std::int64_t day = 0; gems > 0 && day < passDays; ++day) {
    SendMail(player, "mail_pass_daily_gems", PostRewardModel{"gem", "GE", gems}, expires);
  }
}

}  // namespace lumenfort::backend
