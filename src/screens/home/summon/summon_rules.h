#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/balance/title_tables.h"
#include "rules/models/inventory_model.h"
#include "rules/models/user_model.h"

namespace lumenfort {

// The summoning level's bar: the experience needed at the player's level (the table is indexed by the
// level itself), how full the bar is, and whether the top level has been reached.
struct SummonExpLook {
  int required = 0;
  float fill = 0;
  bool isTop = false;
};
SummonExpLook SummonExpOf(const UserModel& user, const std::vector<int>& requiredExp);

// How full the summoning points' bar is against the pickup hero's price.
float PointFill(int points, int price);

// The pickup claim: already owned, affordable, or short of points.
enum class ClaimLook { kClaimed, kClaimable, kShort };
ClaimLook ClaimLookOf(const InventoryModel& inventory, std::string_view pickupId, int price);

}  // namespace lumenfort

namespace lumenfort {

// The page of a summoning level's benefits, each value from entry L - 1 of its list, the refresh times in
// whole minutes. `uiText` gives a text of the interface by key.
std::string SummonLevelBenefitText(int level, const SummonLevelBenefitModel& benefits,
                                   const std::function<std::string(std::string_view key)>& uiText);

}  // namespace lumenfort
