#include "screens/home/summon/summon_rules.h"

#include <algorithm>

namespace lumenfort {

namespace {
constexpr int kTopSummonLevel = 10;
}

SummonExpLook SummonExpOf(const UserModel& user, const std::vector<int>& requiredExp) {
  SummonExpLook look;
  const auto level = static_cast<std::size_t>(std::max(user.SummonLevel, 0));
  // A table that stops short of the level shows the bar as if nothing more were needed.
  look.required = level < requiredExp.size() ? requiredExp[level] : 0;
  if (user.SummonLevel >= kTopSummonLevel) {
    look.isTop = true;
    look.fill = 1;
    return look;
  }
  look.fill =
      look.required > 0 ? std::clamp(static_cast<float>(user.SummonExp) / look.required, 0.f, 1.f) : 1.f;
  return look;
}

float PointFill(int points, int price) {
  if (points >= price) return 1;
  return std::clamp(static_cast<float>(points) / static_cast<float>(price), 0.f, 1.f);
}

ClaimLook ClaimLookOf(const InventoryModel& inventory, std::string_view pickupId, int price) {
  for (const auto& owned : inventory.PurchasedCharacterList)
    if (owned && owned->CharacterId == pickupId) return ClaimLook::kClaimed;
  return inventory.GachaPoint >= price ? ClaimLook::kClaimable : ClaimLook::kShort;
}

}  // namespace lumenfort
