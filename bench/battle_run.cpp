/*
 * Drives one dungeon battle by stepping the game frame by frame and polling its controllers, HUD
 * and scene name between steps. A caller starts a battle from the menu, then either steps it alone
 * or lets the leaving call play it out. Waits are bounded, so a stuck battle ends in an exception
 * instead of a hang.
 */
#include "battle_run.h"

#include <stdexcept>

#include "app/game.h"
#include "battle/hud/ingame_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "battle/stage/ingame_controller.h"
#include "core/managers/scene_names.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "outgame/dungeon_actions.h"
#include "outgame/outgame_controller.h"

namespace lumenfort::bench {
namespace {

constexpr int kLoadFrames = 600;
constexpr int kBattleFrames = 60 * 60 * 5;

template <typename Condition>
bool StepUntil(BenchGame& game, Condition condition, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (condition()) return true;
    game.Driver().Step();
  }
  // Tests once more, because the last step may have brought the condition about.
  return condition();
}

bool Fighting() {
  IngameController* battle = IngameController::Instance();
  return battle && battle->HasField() && battle->Field().IsFighting();
}

}  // namespace

void StartBattle(BenchGame& game, const BattleChoice& choice) {
  game.GetGame().Preferences().SetInt("auto_skill", 1);
  // The menu must be loaded, since the battle starts through its controller.
  OutgameController::Instance()->Dungeons().DungeonStart(choice.dungeon, choice.floor, choice.hard, false);
  if (!StepUntil(game, Fighting, kLoadFrames))
    throw std::runtime_error("the battle never started; the screen shows:\n" + game.Screen());
}

bool BattleOver(BenchGame& game) {
  const IngameHud* hud = game.GetGame().World().FindComponent<IngameHud>();
  return hud && hud->Views() && hud->Views()->result.IsShowing();
}

// May be called while the battle still fights: the first wait plays it to its result page.
void LeaveBattle(BenchGame& game) {
  if (!StepUntil(
          game, [&] { return BattleOver(game); }, kBattleFrames))
    throw std::runtime_error("the battle never ended");
  game.Play("wait 1\ntap \"Confirm Button\"\n");
  engine::World& world = game.GetGame().World();
  if (!StepUntil(
          game, [&] { return world.ActiveSceneName() == kMenuSceneName; }, kLoadFrames))
    throw std::runtime_error("the menu never came back");
  game.Play("wait 2\n");
}

}  // namespace lumenfort::bench
