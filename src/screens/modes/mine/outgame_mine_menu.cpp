/*
 * Passes what the mine screens ask for to the OutgameController that exists at the moment of the
 * call. No controller is kept between calls, so after a scene change the next call finds the
 * current one. The clocks look it up themselves because they need a value to fall back on; most
 * actions go through WithController. ShowQuestion uses the UIManager and LogEvent the function
 * handed in, so these two need no controller.
 */
#include "screens/modes/mine/outgame_mine_menu.h"

#include "base/clock.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/world.h"
#include "outgame/mine_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/second_ticker.h"
#include "outgame/team_editor.h"

namespace lumenfort {

double OutgameMineMenu::Now() const {
  const OutgameController* root = OutgameController::Instance();
  return root ? root->GetWorld().WallClock().Now() : 0;
}

int OutgameMineMenu::CurrentSecond() const {
  OutgameController* root = OutgameController::Instance();
  // Without a controller this and the time of the last action are both 0, for which MineGuardWait
  // answers 0 - 0 + 3 = 3 seconds.
  return root ? root->Ticker().CurrentSecond() : 0;
}

int OutgameMineMenu::TimeMineRefreshedForOtherReasons() const {
  OutgameController* root = OutgameController::Instance();
  return root ? root->Ticker().TimeMineRefreshedForOtherReasons : 0;
}

void OutgameMineMenu::LogEvent(std::string_view event) {
  // The function handed in may be empty, and calling an empty std::function throws.
  if (logEvent_) logEvent_(event);
}

void OutgameMineMenu::ShowToast(std::string_view text, bool isImportant) {
  // The lambda holds references to the parameters, so it has to run before this call returns; the
  // same goes for the other `[&]` lambdas below.
  WithController([&](OutgameController& root) { root.ShowToast(text, isImportant); });
}

void OutgameMineMenu::ShowDialogue(std::string_view dialogueKey) {
  WithController([&](OutgameController& root) { root.ShowDialogue(dialogueKey); });
}

void OutgameMineMenu::ShowGenericInfo(std::string_view text) {
  WithController([&](OutgameController& root) { root.ShowGenericInfo(text); });
}

void OutgameMineMenu::ShowQuestion(std::string_view text, std::function<void()> onOk) {
  // Cancel gets a function that does nothing. Without a UIManager no question appears and `onOk`
  // is dropped without being run.
  if (const UIManager* ui = UIManager::Instance()) ui->ShowAlert(text, std::move(onOk), [] {});
}

void OutgameMineMenu::ShowMainMenu() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.ShowMainMenu(); }); });
}

void OutgameMineMenu::RefreshHome() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.Refresh(); }); });
}

void OutgameMineMenu::ShowMinePopup(bool resetRefreshForOtherReasons) {
  WithController([&](OutgameController& root) { root.Mine().ShowMinePopup(resetRefreshForOtherReasons); });
}

void OutgameMineMenu::ShowMineDetailedPopup(int teamNumber) {
  WithController([&](OutgameController& root) { root.Mine().ShowMineDetailedPopup(teamNumber); });
}

void OutgameMineMenu::RefreshMineOpponentList(int teamNumber) {
  WithController([&](OutgameController& root) { root.Mine().RefreshMineOpponentList(teamNumber); });
}

void OutgameMineMenu::RetreatMineTeam(int teamNumber) {
  WithController([&](OutgameController& root) { root.Mine().RetreatMineTeam(teamNumber); });
}

void OutgameMineMenu::MineBattleStart(int teamNumber, const MineBattleOpponentModel& opponentModel) {
  WithController([&](OutgameController& root) { root.Mine().MineBattleStart(teamNumber, opponentModel); });
}

void OutgameMineMenu::ShowCharacterDeploy(const DeployTarget& target) {
  // Deploying goes to the controller's team editor, not to the mine actions that the calls above
  // use.
  WithController([&](OutgameController& root) { root.Teams().ShowCharacterDeploy(target, {}); });
}

}  // namespace lumenfort
