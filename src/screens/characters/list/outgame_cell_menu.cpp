/*
 * Passes the requests of the character cells on to the controller's team editor and growth
 * actions, and their questions to the UI manager. Each call looks its target up anew and keeps no
 * pointer to it, so the shared menu has no state that could go stale when the controller changes.
 * A call that finds no target returns without effect.
 */
#include "screens/characters/list/outgame_cell_menu.h"

#include "core/ui/ui_manager.h"
#include "outgame/growth_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/team_editor.h"

namespace lumenfort {

void OutgameCharacterCellMenu::PutSlot(const std::string& characterId, SlotType slotType) {
  if (OutgameController* controller = OutgameController::Instance())
    controller->Teams().PutSlot(characterId, slotType);
}

void OutgameCharacterCellMenu::RemoveSlot(const std::string& characterId, SlotType slotType) {
  if (OutgameController* controller = OutgameController::Instance())
    controller->Teams().RemoveSlot(characterId, slotType);
}

void OutgameCharacterCellMenu::ShowHeroInfo(const std::string& characterId) {
  if (OutgameController* controller = OutgameController::Instance())
    controller->Growth().ShowCharacterInfoPopup(characterId, false);
}

void OutgameCharacterCellMenu::ShowLockCharacterInfoPopup(const std::string& characterId) {
  if (OutgameController* controller = OutgameController::Instance())
    controller->Growth().ShowLockCharacterInfoPopup(characterId);
}

void OutgameCharacterCellMenu::UnlockCharacter(const std::string& characterId) {
  if (OutgameController* controller = OutgameController::Instance())
    controller->Growth().UnlockCharcter(characterId);
}

void OutgameCharacterCellMenu::AskYesNo(const std::string& text, Action onYes) {
  // A "no" runs an empty callback. Without a UI manager onYes is not called either, so a missing
  // alert never counts as consent.
  if (const UIManager* ui = UIManager::Instance()) ui->ShowAlert(text, std::move(onYes), [] {});
}

OutgameCharacterCellMenu& OutgameCellMenu() {
  // Built on the first call and kept until the program ends, so callers may hold the reference but
  // do not own it.
  static OutgameCharacterCellMenu menu;
  return menu;
}

}  // namespace lumenfort
