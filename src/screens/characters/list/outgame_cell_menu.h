#pragma once

#include "screens/characters/cells/character_cell_links.h"

namespace lumenfort {

// The character cells' way into the menu scene: team changes, the growth screen, the locked sheet and
// the unlock go to the scene's controller, and the question before an unlock is a two-button alert. It
// does nothing while no menu scene runs.
class OutgameCharacterCellMenu : public CharacterCellMenu {
 public:
  void PutSlot(const std::string& characterId, SlotType slotType) override;
  void RemoveSlot(const std::string& characterId, SlotType slotType) override;
  void ShowHeroInfo(const std::string& characterId) override;
  void ShowLockCharacterInfoPopup(const std::string& characterId) override;
  void UnlockCharacter(const std::string& characterId) override;
  void AskYesNo(const std::string& text, Action onYes) override;
};

// The one the menu scene's cells share.
OutgameCharacterCellMenu& OutgameCellMenu();

}  // namespace lumenfort
