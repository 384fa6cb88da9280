#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Layout;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

class BalanceTables;
class ListItemSlot;
struct InventoryModel;
struct TempleListModel;

// What buffs a team's power as its owner fields it: the adventure-group buff (twice the group's level),
// no guild buff, and the owner's temples.
struct TeamBuffs {
  int adventureGroupBuff = 0;
  const TempleListModel* temples = nullptr;
  std::span<const int> templeBuffValues;
};

using TeamCells = std::array<engine::Handle<ListItemSlot>, 4>;

// A strip of four team cells on a mode screen, which only shows a team: the player's own (mirrored, so the
// front-most hero stands at the right as in the team popup) or an opponent's stored team (in the order the
// server keeps it). Its cells ignore taps. The arena, the champion arena and the mine draw every team
// strip with these.
TeamCells BindTeamCells(const engine::ui::Layout& layout, std::string_view cellPrefix);

// The ids of the four cells of one of the player's own teams, from its display order: element 3, 2, 1
// and 0 in turn, a missing element giving the empty id, so that a short team fills from the right.
std::array<std::string, 4> OwnTeamCellIds(const Characters& displayOrder);

// Draws one of the player's own teams; a cell whose hero the player no longer owns stays empty. Returns
// the power of the heroes shown.
std::int64_t DrawOwnTeam(const TeamCells& cells, const Characters& displayOrder,
                         const InventoryModel& inventory, const TeamBuffs& buffs,
                         const BalanceTables& tables);

// Draws an opponent's stored team, entry i into cell i, an absent entry as an empty cell; entries beyond
// the fourth are not drawn. Returns the power of the heroes drawn.
std::int64_t DrawOpponentTeam(const TeamCells& cells, const Characters& defenders, const TeamBuffs& buffs,
                              const BalanceTables& tables);

// The buffed power of one hero, or 0 when its row is missing from the tables.
std::int64_t BuffedPower(const CharacterInstanceModel& hero, const TeamBuffs& buffs,
                         const BalanceTables& tables);

// The parts of an opponent's row that say whether there is anyone to fight: the cover, who the opponent
// is, and the team with its power and the challenge button, shown only over a known team. The arena, the
// champion arena and the mine cover their opponent rows with it.
class OpponentCover {
 public:
  // The row's "Empty Cover", "Who", "Defenders", "Power" and "Challenge Button".
  void Bind(const engine::ui::Layout& layout);
  // Nobody to show: whatever the row showed before goes under the cover with it.
  void ShowNobody();
  // Someone to show; their team shows when it is known, and lies under the cover when not.
  void ShowWho();
  void ShowTeam(bool hasTeam);
  bool IsCovered() const;

 private:
  engine::Handle<engine::Node> cover_;
  engine::Handle<engine::Node> who_;
  std::array<engine::Handle<engine::Node>, 3> teamParts_;
};

}  // namespace lumenfort
