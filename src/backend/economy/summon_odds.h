#pragma once

#include <string_view>
#include <vector>

#include "backend/title/title.h"
#include "base/random.h"

namespace lumenfort::backend {

// The odds of a summon: every hero of the title that is neither hidden nor a monster, each with its
// weight. The pick-up summon weighs its pick-up hero three times as much as any other. The draws and the
// published drop-rate page both read these, so that the page tells the odds that the draws use.
struct SummonChance {
  const HeroRow* hero = nullptr;
  int weight = 0;
};

struct SummonOdds {
  std::vector<SummonChance> chances;
  int totalWeight = 0;
};

inline constexpr int kPickupWeight = 3;

// `pickupId` is empty for the normal summon.
SummonOdds OddsOf(const Title& title, std::string_view pickupId);

// One hero drawn by the odds; the odds must hold at least one hero.
const HeroRow& Draw(const SummonOdds& odds, Random& random);

}  // namespace lumenfort::backend
