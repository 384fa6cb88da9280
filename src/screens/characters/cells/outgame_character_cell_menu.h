#pragma once

#include "screens/characters/cells/character_cell_links.h"

namespace lumenfort {

// The character cells' menu in the running game, for the hero list and the team popups: each action goes
// to the controller of the loaded menu scene, and does nothing while there is none.
class OutgameCharacterCellMenu final : public CharacterCellMenu {
 public:
  void PutSlot(const std::string& characterId, SlotType slotType) override;
  void RemoveSlot(const std::string& characterId, SlotType slotType) override;
  void ShowHeroInfo(const std::string& characterId) override;
  void ShowLockCharacterInfoPopup(const std::string& characterId) override;
  void UnlockCharacter(const std::string& characterId) override;
  void AskYesNo(const std::string& text, Action onYes) override;
};

}  // namespace lumenfort
