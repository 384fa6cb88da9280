/*
 * Each check compares the stored progress with the steps it may take, and ShowStep shows the
 * dialogue and then stores the next number. Steps 1, 3 and 5 need the menu's controller and step 2
 * the battle's, while step 4 is left to the menu's reward claim. Without the gateway or the
 * controller nothing is shown and the progress stays.
 */
#include "core/managers/tutorial_manager.h"

#include "core/managers/scene_controllers.h"

namespace lumenfort {
namespace {

// Shows dialogue `step` in the scene's controller and stores the next progress, when the progress stands
// at `step`.
template <typename Controller>
void ShowStep(int step) {
  GatewayState* gateway = GatewayState::Instance();
  Controller* controller = Controller::Instance();
  if (!gateway || !controller || gateway->TutorialProgress() != step) return;
  controller->ShowTutorial(step);
  gateway->UpdateTutorialProgress(step + 1);
}

}  // namespace

void TutorialManager::CheckTutorialForLogin() {
  GatewayState* gateway = GatewayState::Instance();
  if (!gateway) return;
  const int progress = gateway->TutorialProgress();
  if (progress == 1 || progress == 5) ShowStep<MenuController>(progress);
}

void TutorialManager::CheckTutorialForIngame() {
  ShowStep<BattleController>(2);
}

void TutorialManager::CheckTutorialForEndBattle() {
  GatewayState* gateway = GatewayState::Instance();
  MenuController* menu = MenuController::Instance();
  if (!gateway || !menu) return;
  // Read once, before ShowStep moves it on: a progress of 3 becomes 4 below without also claiming
  // the reward in the same call.
  const int progress = gateway->TutorialProgress();
  if (progress == 3) ShowStep<MenuController>(3);
  if (progress == 4) menu->AskTutorialReward();
}

}  // namespace lumenfort
