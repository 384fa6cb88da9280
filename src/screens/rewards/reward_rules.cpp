/*
 * Works out, from plain values and cached models, what the reward popups show: clock texts,
 * counts, icons, states and levels. The functions keep no state and change none of their
 * arguments, so equal input gives an equal result. The longest path is the daily reward:
 * OfferedDailyRewardOf asks IsMemoryPieceUseful, which weighs the pieces held against the cost of
 * the stars still missing. Small constant tables map ids to kinds, levels and icons, and an id
 * they do not list falls back to a default instead of failing.
 */
#include "screens/rewards/reward_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "rules/balance/balance_tables.h"

namespace lumenfort {

namespace {

constexpr long long kMinute = 60;
constexpr long long kHour = 3600;
constexpr long long kDay = 86400;
constexpr int kMaxStar = 5;
constexpr std::string_view kMemoryPiece = "memoryPiece";
// The character whose spare pieces are worth five tickets rather than one.
constexpr std::string_view kGenerousCharacter = "character_002";

constexpr std::array<std::pair<std::string_view, MailItemKind>, 6> kMailKinds{
    {{"gem", MailItemKind::Gem},
     {"gold", MailItemKind::Gold},
     {"skip", MailItemKind::Skip},
     {"feather", MailItemKind::Feather},
     {"gacha", MailItemKind::Gacha},
     {"booster", MailItemKind::Booster}}};
// A booster ticket is handed out as ten uses.
constexpr int kBoosterUses = 10;

}  // namespace

// The fraction is cut toward zero, so a mail half a second past its end still has 0 seconds left,
// and MailClockOf calls it expired only from -1 down.
long long MailSecondsLeft(double expiredTime, double now) {
  return static_cast<long long>(std::trunc(expiredTime - now));
}

MailClock MailClockOf(long long secondsLeft) {
  if (secondsLeft < 0) return {.key = "time_end", .expired = true};
  // Units are tried from the largest down, and the division drops the rest: 90000 seconds read as
  // 1 day, 86399 as 23 hours.
  if (secondsLeft >= kDay) return {.key = "time_days", .value = secondsLeft / kDay};
  if (secondsLeft >= kHour) return {.key = "time_hours", .value = secondsLeft / kHour};
  if (secondsLeft >= kMinute) return {.key = "time_mins", .value = secondsLeft / kMinute};
  return {.key = "time.end_soon"};
}

MailAttachmentLook MailAttachmentOf(const PostRewardModel& item) {
  for (const auto& [id, kind] : kMailKinds) {
    if (item.ItemId != id) continue;
    // The 1LL makes the product a long long, so a large count does not overflow int on the way.
    // Three boosters read "x30".
    const long long count = kind == MailItemKind::Booster ? 1LL * item.Count * kBoosterUses : item.Count;
    return {.kind = kind, .countText = "x" + std::to_string(count)};
  }
  return {};
}

// With a count of 2 and a ticket in hand, days 0 to 2 are received, day 3 is open and later days
// are locked. Without a ticket day 3 is locked too.
DailyRewardState DailyRewardStateOf(int day, int claimedCount, int tickets) {
  if (day <= claimedCount) return DailyRewardState::Received;
  if (day == claimedCount + 1 && tickets > 0) return DailyRewardState::Open;
  return DailyRewardState::Locked;
}

bool IsMemoryPieceUseful(std::string_view characterId, const InventoryModel& inventory,
                         const BalanceTables& balance) {
  const CharacterInstanceModel* owned = nullptr;
  for (const auto& character : inventory.PurchasedCharacterList)
    if (character && character->CharacterId == characterId) owned = character.get();
  if (!owned) return true;
  const int star = owned->CharacterStar();
  if (star >= kMaxStar) return false;
  int needed = 0;
  try {
    // The cost of every star still missing is added up: from star 3 these are the pieces for stars
    // 4 and 5.
    for (int next = star + 1; next <= kMaxStar; ++next) needed += balance.GetStarUpInfo(next).MP;
  } catch (const BalanceError&) {
    // Without the star table nothing says the pieces are spare: keep offering them.
    return true;
  }
  int held = 0;
  // A character without an entry counts as 0 pieces held. Holding exactly the needed number is
  // already enough, so further pieces are spare.
  for (const auto& piece : inventory.OwnedMemoryPieceInfo.MemoryPieceList)
    if (piece.Id == characterId) held = piece.Count;
  return held < needed;
}

OfferedDailyReward OfferedDailyRewardOf(const DailyRewardModel& reward, const InventoryModel& inventory,
                                        const BalanceTables& balance) {
  if (reward.ItemId != kMemoryPiece || IsMemoryPieceUseful(reward.ItemCode, inventory, balance))
    return {.reward = reward};
  // The size of the original reward does not carry over: 10 spare pieces become 1 ticket, or 5 for
  // the generous character.
  return {.reward = {.ItemId = "gacha",
                     .ItemCode = "gacha_ticket",
                     .ItemCount = reward.ItemCode == kGenerousCharacter ? 5 : 1},
          .isMemoryPieceFull = true};
}

int QuestLevelGate(std::string_view questId) {
  constexpr std::array<std::pair<std::string_view, int>, 7> kGates{{{"quest_001", 1},
                                                                    {"quest_002", 5},
                                                                    {"quest_003", 10},
                                                                    {"quest_004", 10},
                                                                    {"quest_005", 10},
                                                                    {"quest_006", 15},
                                                                    {"quest_007", 15}}};
  for (const auto& [id, level] : kGates)
    if (id == questId) return level;
  return 1;
}

QuestProgress QuestProgressOf(int currentValue, int goalValue) {
  const int shown = std::min(currentValue, goalValue);
  // A goal of zero or less counts as a full bar, which also keeps the division away from zero.
  const float fraction = goalValue > 0 ? static_cast<float>(shown) / static_cast<float>(goalValue) : 1.f;
  return {.shown = shown, .fraction = std::clamp(fraction, 0.f, 1.f), .isReached = currentValue >= goalValue};
}

QuestRewardIcon QuestRewardIconOf(std::string_view rewardId) {
  constexpr std::array<std::pair<std::string_view, QuestRewardIcon>, 3> kIcons{
      {{"gold", QuestRewardIcon::Gold},
       {"guild_token", QuestRewardIcon::GuildToken},
       {"arena_token", QuestRewardIcon::ArenaToken}}};
  // The name may stand anywhere in the id, and the first match in table order wins.
  for (const auto& [part, icon] : kIcons)
    if (rewardId.find(part) != std::string_view::npos) return icon;
  return QuestRewardIcon::SkipTicket;
}

std::string QuestCountText(int count) {
  return count >= 2 ? std::to_string(count) : std::string();
}

std::string QuestResetTime(int utcOffsetSeconds) {
  const int hours = utcOffsetSeconds / static_cast<int>(kHour);
  // An offset of 28800 gives "08:00:00". One of -18000 is first moved up by a day to 68400 and
  // gives "19:00:00".
  const int span = hours < 0 ? static_cast<int>(kDay) + utcOffsetSeconds : utcOffsetSeconds;
  const int magnitude = std::abs(span);
  return fmt::format("{:02}:{:02}:{:02}", magnitude / kHour, magnitude % kHour / kMinute,
                     magnitude % kMinute);
}

std::vector<int> GrowthSupportLevels(int maxLevel) {
  constexpr int kStep = 5;
  std::vector<int> levels;
  // A maximum of 12 gives 5 and 10; one below 5 gives an empty list.
  for (int level = kStep; level <= maxLevel; level += kStep) levels.push_back(level);
  return levels;
}

int SupplyBoxHours(int periodSeconds) {
  return periodSeconds / static_cast<int>(kHour);
}

}  // namespace lumenfort
