#pragma once

#include <string>

#include "core/ui/ui_popup.h"
#include "net/gateway/growth_requests.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort {

// The growth popup of an owned character. After each accepted upgrade the controller asks it to redraw
// and to show what was raised.
class CharacterInfoView : public UIPopup {
 public:
  virtual void OpenWithValues(const std::string& selectedCharacterId, bool isReOpen) = 0;
  // A gear place went up a level.
  virtual void RefreshWithEffect(ItemSlotType itemSlotType) = 0;
  // Potions were drunk, by hand or automatically.
  virtual void RefreshWithEffect(ExpPotionType expPotionType, bool didGetExp, bool isAutoUse) = 0;
  // A skill went up by hand (1 to 3), or every skill automatically.
  virtual void RefreshWithEffect(int skillNumber, bool isAutoUpgrade) = 0;
  // A star was added.
  virtual void RefreshWithEffect() = 0;
  // Closes the screen without leading back to the roster, ending a running rank-up show.
  virtual void CloseWithOutAction() = 0;
};

// The sheet of a hero not owned yet.
class LockCharacterInfoView : public UIPopup {
 public:
  virtual void OpenWithValues(const std::string& selectedCharacterId) = 0;
};

// The gear upgrade popup of one gear place.
class ItemUpgradeInfoView : public UIPopup {
 public:
  virtual void OpenWithValues(const std::string& selectedCharacterId, const std::string& selectedItemId,
                              ItemSlotType itemSlotType, int nextItemLevel) = 0;
};

// Where an ingredient drops.
class IngredientGuideView : public UIPopup {
 public:
  virtual void OpenWithValues(const std::string& ingredientId) = 0;
};

}  // namespace lumenfort
