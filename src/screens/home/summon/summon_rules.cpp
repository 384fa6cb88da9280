/*
 * Works out what the summoning screens show from plain player and balance data, without touching a
 * node. The screens pass in models and tables and get back bar fills, a claim state or finished
 * text, so the functions share no state and can be called in any order.
 */
#include "screens/home/summon/summon_rules.h"

#include <algorithm>

#include "base/format.h"

namespace lumenfort {

namespace {
constexpr int kTopSummonLevel = 10;
constexpr int kSkipTicketLevel = 4;
constexpr int kArenaSkipLevel = 6;
constexpr int kSecondsPerMinute = 60;

// Levels count from 1 and lists from 0, so level 4 reads index 3. A level below 1 or past the list
// gives 0.
int Entry(const std::vector<int>& list, int level) {
  const auto index = static_cast<std::size_t>(level - 1);
  return level >= 1 && index < list.size() ? list[index] : 0;
}
}  // namespace

SummonExpLook SummonExpOf(const UserModel& user, const std::vector<int>& requiredExp) {
  SummonExpLook look;
  const auto level = static_cast<std::size_t>(std::max(user.SummonLevel, 0));
  // A table that stops short of the level shows the bar as if nothing more were needed.
  look.required = level < requiredExp.size() ? requiredExp[level] : 0;
  // The top level is full whatever experience is left over.
  if (user.SummonLevel >= kTopSummonLevel) {
    look.isTop = true;
    look.fill = 1;
    return look;
  }
  // At level 4 with 620 experience and 800 required, the bar is 0.775 full.
  look.fill =
      look.required > 0 ? std::clamp(static_cast<float>(user.SummonExp) / look.required, 0.f, 1.f) : 1.f;
  return look;
}

float PointFill(int points, int price) {
  // Also answers a price of 0 before the division below, for points of 0 or more.
  if (points >= price) return 1;
  return std::clamp(static_cast<float>(points) / static_cast<float>(price), 0.f, 1.f);
}

ClaimLook ClaimLookOf(const InventoryModel& inventory, std::string_view pickupId, int price) {
  // Ownership is tested before points, so an owned hero is never offered again, however many
  // points there are.
  for (const auto& owned : inventory.PurchasedCharacterList)
    if (owned && owned->CharacterId == pickupId) return ClaimLook::kClaimed;
  return inventory.GachaPoint >= price ? ClaimLook::kClaimable : ClaimLook::kShort;
}

std::string SummonLevelBenefitText(int level, const SummonLevelBenefitModel& benefits,
                                   const std::function<std::string(std::string_view key)>& uiText) {
  const int feather = Entry(benefits.FeatherChargeSpeed, level);
  const int arena = Entry(benefits.ArenaCooltime, level);
  // Whole division drops the rest: 9000 seconds give 150 minutes, 3599 give 59.
  const int arenaShop = Entry(benefits.ArenaTokenChopCooltime, level) / kSecondsPerMinute;
  const int heroShop = Entry(benefits.HeroTokenChopCooltime, level) / kSecondsPerMinute;
  const int guildShop = Entry(benefits.GuildTokenShopCooltime, level) / kSecondsPerMinute;
  const int mine = Entry(benefits.MineBattleCooltime, level);
  // Below level 4 the text has no place for skip tickets; from there on they sit between the hero
  // and guild shop times, so the argument order differs.
  if (level < kSkipTicketLevel)
    return Format(uiText("desc_summon_level_benefit_1"), feather, arena, arenaShop, heroShop, guildShop,
                  mine);
  std::string body = Format(uiText("desc_summon_level_benefit_2"), feather, arena, arenaShop, heroShop,
                            Entry(benefits.DailySkipTicket, level), guildShop, mine);
  if (level >= kArenaSkipLevel) body += "\n" + uiText("desc_summon_level_benefit_3");
  return body + "\n\n" + uiText("desc_summon_level_benefit_4");
}

}  // namespace lumenfort
