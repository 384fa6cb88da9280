/*
 * Forwards the adventure group's actions to the running game and keeps no state but the log
 * callback. Most actions run on the menu scene's controller, which passes them to its home view,
 * rewards or growth part; alerts go to the UI manager and events to the callback, so these two do
 * not depend on the controller.
 */
#include "screens/modes/adventure/outgame_adventure_menu.h"

#include "core/ui/ui_manager.h"
#include "outgame/growth_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/reward_actions.h"

namespace lumenfort {

void OutgameAdventureMenu::LogEvent(std::string_view event) {
  // Calling an empty std::function would throw, so without a callback the event is dropped.
  if (logEvent_) logEvent_(event);
}

void OutgameAdventureMenu::ShowMainMenu() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.ShowMainMenu(); }); });
}

void OutgameAdventureMenu::RefreshHome() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.Refresh(); }); });
}

void OutgameAdventureMenu::ShowAlert(std::string_view text) {
  if (const UIManager* ui = UIManager::Instance()) ui->ShowAlert(text);
}

void OutgameAdventureMenu::ShowGenericInfo(std::string_view text) {
  WithController([&](OutgameController& root) { root.ShowGenericInfo(text); });
}

void OutgameAdventureMenu::RequestAdventureGroupLevelUp(Action onSuccess) {
  // The callback is captured by reference and then moved into the request, which relies on the
  // lambda running before this method returns, and only once.
  WithController(
      [&](OutgameController& root) { root.Rewards().RequestAdventureGroupLevelUp(std::move(onSuccess)); });
}

void OutgameAdventureMenu::ShowLockCharacterInfoPopup(const std::string& characterId) {
  WithController([&](OutgameController& root) { root.Growth().ShowLockCharacterInfoPopup(characterId); });
}

void OutgameAdventureMenu::RequestMasterCharacterReward(const std::string& characterId) {
  WithController([&](OutgameController& root) { root.Rewards().RequestMasterCharacterReward(characterId); });
}

}  // namespace lumenfort
