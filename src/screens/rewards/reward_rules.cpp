#include "screens/rewards/reward_rules.h"

#include <array>
#include <cmath>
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

long long MailSecondsLeft(double expiredTime, double now) {
  return static_cast<long long>(std::trunc(expiredTime - now));
}

MailClock MailClockOf(long long secondsLeft) {
  if (secondsLeft < 0) return {.key = "time_end", .expired = true};
  if (secondsLeft >= kDay) return {.key = "time_days", .value = secondsLeft / kDay};
  if (secondsLeft >= kHour) return {.key = "time_hours", .value = secondsLeft / kHour};
  if (secondsLeft >= kMinute) return {.key = "time_mins", .value = secondsLeft / kMinute};
  return {.key = "time.end_soon"};
}

MailAttachmentLook MailAttachmentOf(const PostRewardModel& item) {
  for (const auto& [id, kind] : kMailKinds) {
    if (item.ItemId != id) continue;
    const long long count = kind == MailItemKind::Booster ? 1LL * item.Count * kBoosterUses : item.Count;
    return {.kind = kind, .countText = "x" + std::to_string(count)};
  }
  return {};
}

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
    for (int next = star + 1; next <= kMaxStar; ++next) needed += balance.GetStarUpInfo(next).MP;
  } catch (const BalanceError&) {
    // Without the star table nothing says the pieces are spare: keep offering them.
    return true;
  }
  int held = 0;
  for (const auto& piece : inventory.OwnedMemoryPieceInfo.MemoryPieceList)
    if (piece.Id == characterId) held = piece.Count;
  return held < needed;
}

OfferedDailyReward OfferedDailyRewardOf(const DailyRewardModel& reward, const InventoryModel& inventory,
                                        const BalanceTables& balance) {
  if (reward.ItemId != kMemoryPiece || IsMemoryPieceUseful(reward.ItemCode, inventory, balance))
    return {.reward = reward};
  return {.reward = {.ItemId = "gacha",
                     .ItemCode = "gacha_ticket",
                     .ItemCount = reward.ItemCode == kGenerousCharacter ? 5 : 1},
          .isMemoryPieceFull = true};
}

int SupplyBoxHours(int periodSeconds) {
  return periodSeconds / static_cast<int>(kHour);
}

}  // namespace lumenfort
