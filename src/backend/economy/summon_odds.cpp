/*
 * Builds the weighted list of heroes for a summon and draws from it. OddsOf skips hidden heroes
 * and monsters and keeps the total in step with the weights, which Draw relies on. The entries
 * point into `title.heroes`, so the title must outlive the odds.
 */
#include "backend/economy/summon_odds.h"

#include <algorithm>

namespace lumenfort::backend {
namespace {

// Monsters share the growth table with the heroes but wear no gear.
bool IsMonster(const Title& title, const HeroRow& hero) {
  const CharacterGrowthInfoModel* growth = title.balance.GetCharacterGrowth(hero.characterId);
  return growth && growth->S1.empty();
}

}  // namespace

SummonOdds OddsOf(const Title& title, std::string_view pickupId) {
  SummonOdds odds;
  for (const HeroRow& hero : title.heroes) {
    const bool hidden = std::ranges::find(title.hiddenHeroes, hero.characterId) != title.hiddenHeroes.end();
    if (hidden || IsMonster(title, hero)) continue;
    const int weight = !pickupId.empty() && hero.characterId == pickupId ? kPickupWeight : 1;
    odds.chances.push_back({&hero, weight});
    odds.totalWeight += weight;
  }
  return odds;
}

const HeroRow& Draw(const SummonOdds& odds, Random& random) {
  int ticket = random.Range(0, odds.totalWeight);
  // With weights 1, 3, 1 a ticket of 2 falls to 1, then to -2, and picks the second hero.
  for (const SummonChance& chance : odds.chances) {
    ticket -= chance.weight;
    if (ticket < 0) return *chance.hero;
  }
  return *odds.chances.back().hero;
}

}  // namespace lumenfort::backend
