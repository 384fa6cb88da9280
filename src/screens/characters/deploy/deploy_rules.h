#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "outgame/views/team_views.h"
#include "rules/models/team_models.h"

namespace lumenfort {

struct CatalogModel;
struct UserModel;

// The battle modes that the team popup forms a team for. An opener sets at most one mode flag; with none
// the popup serves the dungeon.
enum class DeployMode {
  Dungeon,
  ArenaAttack,
  ArenaDefence,
  GuildArena,
  GuildRaid,
  Mine,
  Tower,
  ChampionArenaAttack,
  ChampionArenaDefence,
};

DeployMode ModeOf(const DeployTarget& target);
// The team kind that the mode edits; the mine and the champion arena read their team number from the
// target's dungeon index.
SlotType SlotTypeOf(const DeployTarget& target);
// Mine team 1 to 4 from a dungeon index of 0 to 3; any other index is team 4.
int MineTeamNumber(int dungeonIndex);
// Champion-arena team 1 to 3 from a dungeon index of the same number; any other index is team 3.
int ChampionArenaTeamNumber(int dungeonIndex);

// How the candidate list is ordered: 0 by level, 1 by power without buffs, 2 by rank, 3 by stars, each
// highest first with ties in catalogue order; any other value keeps catalogue order.
inline constexpr int kArrangeTypeCount = 4;
// The position filter: -1 every row, else 0 front, 1 centre, 2 rear.
inline constexpr int kAllPositions = -1;

// One hero offered for the team, with what its cell shows.
struct DeployCandidate {
  CharacterPtr character;
  int position = 0;
};

// Why a candidate list came out empty, so that the list can say so.
enum class EmptyCandidates { None, NoHeroes, NoHeroOfThisRow, AllBusy };

struct CandidateList {
  std::vector<DeployCandidate> candidates;
  EmptyCandidates empty = EmptyCandidates::None;
};

// The owned heroes in catalogue order (owned heroes missing from the catalogue never appear), sorted by
// the arrange type, kept to the position filter and without the heroes the mode leaves out.
CandidateList BuildCandidates(const Characters& catalogue, const InventoryModel& inventory,
                              const BalanceTables& tables, int arrangeType, int positionType,
                              std::span<const std::string> leftOut);

// The four panel cells of a team in battle order, filled from the back: cell 1 takes the last member and
// cell 4 the front-most, so that with fewer than four members the empty cells come first.
std::array<CharacterPtr, 4> PanelOrder(const Characters& members);

// Empties, in the cached team itself, every place whose hero stands in a stationed mine team; the places
// are not closed up.
void ClearStationedPlaces(std::span<std::string* const> places, std::span<const std::string> stationed);

}  // namespace lumenfort
