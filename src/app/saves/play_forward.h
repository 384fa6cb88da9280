#pragma once

#include "app/saves/save_plan.h"

namespace lumenfort {
class BalanceTables;
class ManualClock;
}  // namespace lumenfort

namespace lumenfort::saves {

class SaveSession;

// Plays a player who has just finished the tutorial forward to a save's plan, by the calls the game makes
// when played: dungeon battles reported as won with three stars, the tower floor by floor, summons paid
// with the gems that play earned, potions bought with its gold and fed to its heroes, the arena's daily
// battles, the rewarded ads of potions and gold, a guild joined and its battles of the last week; once the
// skip tickets pile up, the best floor is swept. It plays several times a day on the feathers that time
// gives, moving `clock` on, and the campaign and tower advance evenly over the plan's days. The same start
// gives the same save. `balance` is the title's, for the feathers that a floor costs, and `mineMinLevel`
// the level that the mine asks of its heroes.
void PlayForward(SaveSession& session, ManualClock& clock, const SavePlan& plan, const BalanceTables& balance,
                 int mineMinLevel);

}  // namespace lumenfort::saves
