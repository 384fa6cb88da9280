/*
 * Fills the labels of a hero's stat block with numbers computed afresh from the hero, the balance
 * tables and the buffs in the cache.
 */
#include "screens/characters/cells/hero_stats.h"

#include <string>

#include "engine/ui/label.h"
#include "rules/models/character_instance_model.h"
#include "screens/characters/growth_cache.h"

namespace lumenfort {

void ShowHeroStats(const GrowthCache& cache, const CharacterInstanceModel& hero, engine::ui::Label& level,
                   engine::ui::Label& power, const std::array<engine::Handle<engine::ui::Label>, 10>& stats) {
  // The tables are read without a check, so the cache must hold them before this is called.
  const BalanceTables& tables = *cache.tables;
  level.text = std::to_string(hero.CharacterLevel());
  power.text = std::to_string(hero.GetCurrentPowerWithBuffs(cache.adventureGroupLevel * 2, 0, cache.temples,
                                                            cache.templeBuffValues, tables));
  // Position decides which label gets which value: the first is HP, the last SPRE. A change of
  // order here must be matched in the label array of the caller.
  const std::array<int, 10> values = {
      hero.CurrentHP(tables),   hero.CurrentHPRE(tables), hero.CurrentPATK(tables), hero.CurrentPDEF(tables),
      hero.CurrentMATK(tables), hero.CurrentMDEF(tables), hero.CurrentHIT(tables),  hero.CurrentFLEE(tables),
      hero.CurrentCRI(tables),  hero.CurrentSPRE(tables)};
  for (std::size_t stat = 0; stat < values.size(); ++stat) stats[stat]->text = std::to_string(values[stat]);
}

}  // namespace lumenfort
