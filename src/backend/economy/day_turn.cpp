#include "backend/economy/day_turn.h"

#include <algorithm>

#include "backend/economy/holdings.h"
#include "backend/economy/mail.h"
#include "base/json.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

const std::string kDayKey = "last_day";
const std::string kPassId = "bundle_package_daily_30";
constexpr std::int64_t kLongestPass = 31;  // a pass never has more days to pay than this

std::int64_t PassGems(const Title& title) {
  const CatalogEntry* pass = title.FindItem(kPassId);
  if (!pass || pass->customData.empty()) return 0;
  const Json custom = ParseJson(pass->customData);
  return ParseNumber<std::int64_t>(custom.value("daily_gem_reward", "0")).value_or(0);
}

std::int64_t DailySkipTickets(PlayerStore& player, const Title& title) {
  const Json tickets =
      TitleJson(title, "balance_gacha_bonus_json", Json::object()).value("DailySkipTicket", Json::array());
  const std::int64_t level = player.Number(DataStore::kReadOnly, "gacha_level", 1);
  if (level < 1 || static_cast<std::size_t>(level) > tickets.size()) return 0;
  return tickets[static_cast<std::size_t>(level - 1)].get<std::int64_t>();
}

void TopUp(PlayerStore& player, const std::string& code) {
  if (player.Currency(code) < 1) player.SetCurrency(code, 1);
}

}  // namespace

void TurnDay(PlayerStore& player, const Title& title, std::int64_t now) {
  const std::int64_t today = DayOf(now);
  const std::int64_t last = player.Number(DataStore::kInternal, kDayKey, today);
  player.SetData(DataStore::kInternal, kDayKey, std::to_string(std::max(today, last)));
  if (today <= last) return;

  TopUp(player, "DR");
  TopUp(player, "FP");
  const std::int64_t passDays = std::min({today - last, player.Currency("DT"), kLongestPass});
  if (passDays > 0) {
    player.AddCurrency("DT", -passDays);
    const std::int64_t gems = PassGems(title);
    for (std::int64_t day = 0; day < passDays && gems > 0; ++day)
      SendMail(player, "mail_daily_pass_gem", {"gem", "GE", gems}, now);
  }
  if (const std::int64_t tickets = DailySkipTickets(player, title); tickets > 0)
    SendMail(player, "mail_daily_skip_ticket", {"skip", "ticket_skip", tickets}, now);
  SetReadOnlyJson(player, "daily_quest_progress", Json{{"DailyProgressList", Json::array()}});
}

}  // namespace lumenfort::backend
