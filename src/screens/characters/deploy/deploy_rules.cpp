/*
 * Works out which battle mode and team kind a popup's target means, which heroes to offer for it
 * and how a team fills the four panel cells. The popup asks for the mode first and derives the
 * slot type, the heroes to leave out and the button's action from it. The functions keep no state
 * between calls; ClearStationedPlaces alone writes to its arguments, the places of the cached
 * team.
 */
#include "screens/characters/deploy/deploy_rules.h"

#include <algorithm>

#include "base/log.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/inventory_model.h"

namespace lumenfort {

namespace {

constexpr int kMineTeams = 4;
constexpr int kChampionArenaTeams = 3;

// The key each arrange type sorts by.
int ArrangeKey(const CharacterInstanceModel& hero, int arrangeType, const BalanceTables& tables) {
  switch (arrangeType) {
    case 0: return hero.CharacterLevel();
    case 1: return hero.CurrentPower(tables);
    case 2: return hero.CharacterRank();
    case 3: return hero.CharacterStar();
    default: return 0;
  }
}

}  // namespace

// The first flag that matches decides, with the champion arena ahead of the arena. The defence
// flag matters for these two only and is ignored in the other modes.
DeployMode ModeOf(const DeployTarget& target) {
  const bool defence = target.additionalInfo.IsDefence;
  if (target.isChampionArena)
    return defence ? DeployMode::ChampionArenaDefence : DeployMode::ChampionArenaAttack;
  if (target.isArena) return defence ? DeployMode::ArenaDefence : DeployMode::ArenaAttack;
  if (target.isGuildArena) return DeployMode::GuildArena;
  if (target.isGuildRaid) return DeployMode::GuildRaid;
  if (target.isMineBattle) return DeployMode::Mine;
  if (target.isTowerBattle) return DeployMode::Tower;
  return DeployMode::Dungeon;
}

// Counts from zero, unlike the champion arena: index 1 is mine team 2 but champion-arena team 1.
int MineTeamNumber(int dungeonIndex) {
  return dungeonIndex >= 0 && dungeonIndex < kMineTeams ? dungeonIndex + 1 : kMineTeams;
}

int ChampionArenaTeamNumber(int dungeonIndex) {
  return dungeonIndex >= 1 && dungeonIndex <= kChampionArenaTeams ? dungeonIndex : kChampionArenaTeams;
}

SlotType SlotTypeOf(const DeployTarget& target) {
  switch (ModeOf(target)) {
    case DeployMode::Dungeon: return SlotType::DUNGEON;
    case DeployMode::ArenaAttack: return SlotType::ARENA;
    case DeployMode::ArenaDefence: return SlotType::ARENA_DEFENCE;
    case DeployMode::GuildArena: return SlotType::ARENA_GUILD;
    case DeployMode::GuildRaid: return SlotType::RAID_GUILD;
    case DeployMode::Mine:
      // Steps from the first mine value, so the four mine values must stay consecutive in
      // SlotType. Index 2 is team 3, which gives MINE_1 + 2.
      return static_cast<SlotType>(static_cast<int>(SlotType::MINE_1) + MineTeamNumber(target.dungeonIndex) -
                                   1);
    case DeployMode::Tower: return SlotType::TOWER;
    case DeployMode::ChampionArenaAttack:
      // The same step for three teams, here from a one-based index: index 2 gives CHAMPION_ARENA_1
      // + 1.
      return static_cast<SlotType>(static_cast<int>(SlotType::CHAMPION_ARENA_1) +
                                   ChampionArenaTeamNumber(target.dungeonIndex) - 1);
    case DeployMode::ChampionArenaDefence:
      return static_cast<SlotType>(static_cast<int>(SlotType::CHAMPION_ARENA_DEFENCE_1) +
                                   ChampionArenaTeamNumber(target.dungeonIndex) - 1);
  }
  return SlotType::DUNGEON;
}

CandidateList BuildCandidates(const Characters& catalogue, const InventoryModel& inventory,
                              const BalanceTables& tables, int arrangeType, int positionType,
                              std::span<const std::string> leftOut) {
  struct Keyed {
    DeployCandidate candidate;
    int key;
  };
  std::vector<Keyed> owned;
  // The catalogue sets the order, but the instance offered is the player's own, with its real
  // level and rank.
  for (const CharacterPtr& listed : catalogue) {
    if (!listed) continue;
    CharacterPtr hero = inventory.GetPurchasedCharacterInfo(listed->CharacterId);
    if (!hero) continue;
    // A hero the tables do not know stands in the front row and sorts last rather than failing the list.
    int position = 0;
    int key = 0;
    try {
      // The row is read before the key, so a hero whose key alone fails keeps its true row and
      // sorts with key 0.
      position = hero->SortOrderByPosition(tables);
      key = ArrangeKey(*hero, arrangeType, tables);
    } catch (const BalanceError& error) {
      Log::Error("UIPopupDeploy.RefreshWithArrange: {}", error.what());
    }
    owned.push_back({{std::move(hero), position}, key});
  }
  // The sort must be stable to keep catalogue order among equals: levels 35, 42, 42 become 42, 42,
  // 35 with the two 42s in their old order.
  if (arrangeType >= 0 && arrangeType < kArrangeTypeCount)
    std::ranges::stable_sort(owned, [](const Keyed& a, const Keyed& b) { return a.key > b.key; });

  CandidateList list;
  bool anyOfThisRow = false;
  for (Keyed& entry : owned) {
    if (positionType != kAllPositions && entry.candidate.position != positionType) continue;
    // Noted before the busy heroes are dropped, which is what tells a row without heroes from a
    // row whose heroes are all taken.
    anyOfThisRow = true;
    if (std::ranges::find(leftOut, entry.candidate.character->CharacterId) != leftOut.end()) continue;
    list.candidates.push_back(std::move(entry.candidate));
  }
  // Owning no heroes is tested first, because the row flag is false in that case too.
  if (list.candidates.empty())
    list.empty = owned.empty()   ? EmptyCandidates::NoHeroes
                 : !anyOfThisRow ? EmptyCandidates::NoHeroOfThisRow
                                 : EmptyCandidates::AllBusy;
  return list;
}

// Two members A and B give empty, empty, B, A. Members after the fourth are ignored.
std::array<CharacterPtr, 4> PanelOrder(const Characters& members) {
  std::array<CharacterPtr, 4> cells;
  for (std::size_t cell = 0; cell < cells.size(); ++cell) {
    const std::size_t member = cells.size() - 1 - cell;
    if (member < members.size()) cells[cell] = members[member];
  }
  return cells;
}

// A team of 2, 4, 6, 9 with hero 4 stationed becomes 2, empty, 6, 9.
void ClearStationedPlaces(std::span<std::string* const> places, std::span<const std::string> stationed) {
  for (std::string* place : places)
    if (std::ranges::find(stationed, *place) != stationed.end()) place->clear();
}

}  // namespace lumenfort
