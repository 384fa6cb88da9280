/*
 * Hands the temple's actions to the controller of the menu scene: toasts directly, home redraws
 * through its view, prayers through Rewards. A prayer's callback is moved along so that the answer
 * can reach the statue that asked; with no controller it is dropped uncalled.
 */
#include "screens/modes/temple/outgame_temple_menu.h"

#include "outgame/outgame_controller.h"
#include "outgame/reward_actions.h"

namespace lumenfort {

// An empty logger is allowed and swallows the event, since calling it would throw.
void OutgameTempleMenu::LogEvent(std::string_view event) {
  if (logEvent_) logEvent_(event);
}

void OutgameTempleMenu::ShowToast(std::string_view text, bool isImportant) {
  WithController([&](OutgameController& root) { root.ShowToast(text, isImportant); });
}

void OutgameTempleMenu::ShowMainMenu() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.ShowMainMenu(); }); });
}

void OutgameTempleMenu::RefreshHome() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.Refresh(); }); });
}

void OutgameTempleMenu::ShowPrayConfirmPopup(int originalProbability, int probability,
                                             const std::string& templeId, PrayResult onSuccess) {
  WithController([&](OutgameController& root) {
    root.Rewards().ShowPrayConfirmPopup(originalProbability, probability, templeId, std::move(onSuccess));
  });
}

// onSuccess is moved out through a reference capture, so the lambda has to run before this
// returns, and only once.
void OutgameTempleMenu::RequestTempleLevelUp(const std::string& templeId, PrayResult onSuccess) {
  WithController(
      [&](OutgameController& root) { root.Rewards().RequestTempleLevelUp(templeId, std::move(onSuccess)); });
}

void OutgameTempleMenu::AddWhitecard() {
  // Over the toast, which lies above every other popup.
  WithController([](OutgameController& root) {
    Redraw(root.views.toast, [](UIPopupToast& toast) { toast.AddWhitecard(); });
  });
}

}  // namespace lumenfort
