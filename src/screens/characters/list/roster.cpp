/*
 * Builds the roster by walking the catalogue and splitting it into owned and locked heroes. Each
 * part is sorted by itself, then filtered by position and appended, which keeps the owned heroes
 * in front whatever the sort. The entries only point at heroes in the lists passed in, so those
 * lists must outlive the result.
 */
#include "screens/characters/list/roster.h"

#include <algorithm>
#include <functional>

#include "base/log.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {

namespace {

using SortKey = std::function<int(const CharacterInstanceModel&, const BalanceTables&)>;

// The key of each arrange type: level, power without buffs, rank, stars, each sorted highest first.
const std::vector<SortKey>& SortKeys() {
  // The arrange type is the index into this list, so its order and length must agree with
  // kArrangeTypeCount and with the options of the sort dropdown.
  static const std::vector<SortKey> keys = {
      [](const CharacterInstanceModel& hero, const BalanceTables&) { return hero.CharacterLevel(); },
      [](const CharacterInstanceModel& hero, const BalanceTables& tables) {
        return hero.CurrentPower(tables);
      },
      [](const CharacterInstanceModel& hero, const BalanceTables&) { return hero.CharacterRank(); },
      [](const CharacterInstanceModel& hero, const BalanceTables&) { return hero.CharacterStar(); },
  };
  return keys;
}

void Arrange(std::vector<const CharacterInstanceModel*>& heroes, int arrangeType,
             const BalanceTables& tables) {
  // An unknown type leaves the heroes in the order they came in, and the check keeps the index
  // below within the list.
  if (arrangeType < 0 || arrangeType >= kArrangeTypeCount) return;
  const SortKey& key = SortKeys()[static_cast<std::size_t>(arrangeType)];
  // Each key is computed once per hero here, not again in every comparison of the sort.
  std::vector<std::pair<int, const CharacterInstanceModel*>> keyed;
  keyed.reserve(heroes.size());
  for (const CharacterInstanceModel* hero : heroes) keyed.emplace_back(key(*hero, tables), hero);
  // Only the key is compared, never the pointer, and equal keys keep their order: levels 5, 9, 5
  // for A, B, C give B, A, C.
  std::ranges::stable_sort(keyed, std::greater<>{}, &std::pair<int, const CharacterInstanceModel*>::first);
  for (std::size_t index = 0; index < keyed.size(); ++index) heroes[index] = keyed[index].second;
}

}  // namespace

std::vector<RosterEntry> Roster(const Characters& catalogue, const Characters& owned,
                                const std::vector<std::string>& hidden, int positionType, int arrangeType,
                                const BalanceTables& tables, const GrowthContext& growth) {
  std::vector<const CharacterInstanceModel*> held;
  std::vector<const CharacterInstanceModel*> locked;
  for (const CharacterPtr& entry : catalogue) {
    // The walk goes over the catalogue, so an owned hero that is hidden or not listed there does
    // not appear.
    if (!entry || std::ranges::find(hidden, entry->CharacterId) != hidden.end()) continue;
    const auto mine = std::ranges::find_if(
        owned, [&](const CharacterPtr& hero) { return hero && hero->CharacterId == entry->CharacterId; });
    // An owned hero is shown with its own instance, so its real level, rank and stars are what
    // gets sorted and drawn.
    if (mine != owned.end())
      held.push_back(mine->get());
    else
      locked.push_back(entry.get());
  }
  Arrange(held, arrangeType, tables);
  Arrange(locked, arrangeType, tables);
  const auto shown = [&](const CharacterInstanceModel& hero) {
    return positionType == kAllPositions || hero.SortOrderByPosition(tables) == positionType;
  };
  std::vector<RosterEntry> roster;
  for (const CharacterInstanceModel* hero : held) {
    if (!shown(*hero)) continue;
    bool dot = false;
    // Only the dot is guarded here. A BalanceError from the sorting or the position filter leaves
    // this function and is the caller's to catch.
    try {
      dot = IsAvailableUpgrade(*hero, growth);
    } catch (const BalanceError& error) {
      // One hero the tables cannot judge keeps its dot off; the rest of the roster still shows.
      Log::Error("Roster: {}: {}", hero->CharacterId, error.what());
    }
    roster.push_back({hero, false, dot});
  }
  for (const CharacterInstanceModel* hero : locked)
    if (shown(*hero)) roster.push_back({hero, true, false});
  return roster;
}

}  // namespace lumenfort
