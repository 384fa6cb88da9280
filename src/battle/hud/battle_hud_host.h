#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/geometry.h"

namespace lumenfort {

class Fighter;
class PopupStack;
class Prop;
struct BattleModel;

// What the battle's heads-up displays ask of the battle scene's controller: the record being fought,
// the speed and automatic-skill switches, the player's picks, the way out, and where fighters stand on
// the screen. The controller implements it; tests and the gallery supply small stand-ins.
class BattleHudHost {
 public:
  virtual ~BattleHudHost() = default;

  virtual const BattleModel& BattleData() const = 0;

  // Battle speed 0, 1 or 2, read from the stored choice the first time it is asked for.
  virtual int GetBattleSpeed() = 0;
  // Sets the time scale of a speed and, unless told to skip it, stores the speed as the player's choice.
  virtual void AdjustBattleSpeed(int speed, bool skipSaveValue) = 0;
  virtual void OnAutoSkill(bool isOn) = 0;
  virtual void OnSkillSelect(Fighter& ally, int slotIndex) = 0;

  virtual bool IsBattleEnded() const = 0;
  // The wave's time is counting down: the fight is on.
  virtual bool IsCountdownRunning() const = 0;
  // A loss without survivors or prop damage, with no result page, then straight back to the menu.
  virtual void GiveUp() = 0;
  // Leaves the scene (or goes on to the next champion bout unless forced); only the first call counts.
  virtual void OnQuit(bool isForceQuit) = 0;

  virtual PopupStack& Popups() = 0;
  virtual void ShowToast(std::string_view text, bool isImportant) = 0;

  // The player's summoning level and days left on the 30-day pass, from the cached server state.
  virtual int SummonLevel() const = 0;
  virtual int DailyThirty() const = 0;

  // Where a fighter's head, or a prop, stands on the screen, in pixels from the bottom-left corner;
  // nothing while it is not on the stage.
  virtual std::optional<engine::ui::Vec2> ScreenPointOf(const Fighter& fighter) const = 0;
  virtual std::optional<engine::ui::Vec2> ScreenPointOf(const Prop& prop) const = 0;
};

}  // namespace lumenfort
