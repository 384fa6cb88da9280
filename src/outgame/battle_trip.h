#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/time/routine.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

class OutgameController;

// The battle modes in the order in which a returning battle record is read: the first whose flag is set
// is the one that ended; a record with none is a dungeon.
enum class BattleMode { kTower, kMine, kGuildArena, kGuildRaid, kArena, kChampionArena, kDungeon };
inline constexpr int kBattleModeCount = 7;

// The one way out to the battle scene and the one way back, the same for every mode. Out: the mode's
// start was accepted and its battle record built; the screen fades to black, holds, and the battle
// scene loads. Back: the menu's step after login hands a result waiting to be reported to the end action
// of its mode, once; the end report's answer then uncovers the screen.
class BattleTrip {
 public:
  static constexpr float kHoldSeconds = 0.75f;
  using EndAction = std::function<void(const BattleModel& battle, const BattleResultModel& result)>;

  explicit BattleTrip(OutgameController& root) : root_(root) {}

  void SetEndAction(BattleMode mode, EndAction action);
  void LeaveForBattle();
  // True when a result was handed on; otherwise the screen simply fades in.
  bool ReturnFromBattle();

  // The end report has answered: the cover goes and the screen uncovers.
  void Landed() const;
  // The end report failed: the same, and the main menu comes back under the alert, so there is always
  // something to press.
  void LandedWithFailure(std::string_view alertKey) const;

 private:
  engine::Routine ChangeToBattle();

  OutgameController& root_;
  std::array<EndAction, kBattleModeCount> endActions_;
};

// The mode of a battle record.
BattleMode ModeOf(const BattleModel& battle);

}  // namespace lumenfort
