/*
 * Forwards what the character cells ask for to the menu scene's controller: team changes go to its
 * team editor, hero screens and unlocks to its growth actions. Yes-or-no questions bypass the
 * controller and go to the interface manager. The forwarding lambdas capture their arguments by
 * reference, so they are valid only during the call.
 */
#include "screens/characters/cells/outgame_character_cell_menu.h"

#include "core/ui/ui_manager.h"
#include "outgame/growth_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/team_editor.h"

namespace lumenfort {

void OutgameCharacterCellMenu::PutSlot(const std::string& characterId, SlotType slotType) {
  WithController([&](OutgameController& root) { root.Teams().PutSlot(characterId, slotType); });
}

void OutgameCharacterCellMenu::RemoveSlot(const std::string& characterId, SlotType slotType) {
  WithController([&](OutgameController& root) { root.Teams().RemoveSlot(characterId, slotType); });
}

void OutgameCharacterCellMenu::ShowHeroInfo(const std::string& characterId) {
  WithController([&](OutgameController& root) { root.Growth().ShowCharacterInfoPopup(characterId, false); });
}

void OutgameCharacterCellMenu::ShowLockCharacterInfoPopup(const std::string& characterId) {
  WithController([&](OutgameController& root) { root.Growth().ShowLockCharacterInfoPopup(characterId); });
}

void OutgameCharacterCellMenu::UnlockCharacter(const std::string& characterId) {
  WithController([&](OutgameController& root) { root.Growth().UnlockCharcter(characterId); });
}

// Without an interface manager the question is dropped and onYes does not run. Answering no runs
// an empty callback.
void OutgameCharacterCellMenu::AskYesNo(const std::string& text, Action onYes) {
  if (UIManager* ui = UIManager::Instance())
    ui->ShowAlert(
        text, std::move(onYes), [] {}, false, false);
}

}  // namespace lumenfort
