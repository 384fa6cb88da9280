#pragma once

#include <functional>
#include <string>

#include "rules/models/team_models.h"

namespace lumenfort {

class BalanceTables;
struct InventoryModel;

// What the character cells ask of the menu scene: the team operations of its controller, the screens a
// hero cell leads to, and the two-button question before an unlock.
class CharacterCellMenu {
 public:
  using Action = std::function<void()>;
  virtual ~CharacterCellMenu() = default;

  virtual void PutSlot(const std::string& characterId, SlotType slotType) = 0;
  virtual void RemoveSlot(const std::string& characterId, SlotType slotType) = 0;
  // The home screen's way into a hero's growth screen.
  virtual void ShowHeroInfo(const std::string& characterId) = 0;
  virtual void ShowLockCharacterInfoPopup(const std::string& characterId) = 0;
  virtual void UnlockCharacter(const std::string& characterId) = 0;
  virtual void AskYesNo(const std::string& text, Action onYes) = 0;
};

// How a character cell reaches the menu and the cached state it reads.
struct CharacterCellLinks {
  CharacterCellMenu* menu = nullptr;
  const InventoryModel* inventory = nullptr;
  const BalanceTables* balance = nullptr;
};

}  // namespace lumenfort
