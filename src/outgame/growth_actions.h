#pragma once

#include <string>

#include "net/gateway/growth_requests.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort {

class OutgameController;

// Raising heroes from the menu: it opens the hero list, the sheet of a locked hero, the growth popup, the
// gear upgrade popup and the ingredient guide, remembering each for the way back from a battle, and sends
// the upgrades those screens offer. The gateway brings the cache up to date before an answer arrives, so
// a success only redraws; a failure shows one alert and leaves every popup as it was.
class GrowthActions {
 public:
  explicit GrowthActions(OutgameController& root) : root_(root) {}

  void ShowCharacterListPopup();
  void ShowLockCharacterInfoPopup(const std::string& selectedCharacterId);
  void ShowCharacterInfoPopup(const std::string& selectedCharacterId, bool isReOpen);
  void ShowItemUpgradeInfoPopup(const std::string& selectedCharacterId, const std::string& selectedItemId,
                                ItemSlotType itemSlotType, int itemNextLevel);
  void ShowIngredientGuidePopup(const std::string& ingredientId);

  // `itemId` names the gear without its "gear_" prefix.
  void UpgradeGear(const std::string& characterId, ItemSlotType targetItemSlotType, const std::string& itemId,
                   int itemNextLevel);
  void OnGearUpgrade(ItemSlotType itemSlotType);

  void UsePotion(const std::string& characterId, ExpPotionType expPotionType, int count);
  // Drinks what the hero can take, largest potions first.
  void AutoUsePotion(const std::string& characterId);
  void OnCharacterUpgrade(ExpPotionType expPotionType, bool didGetExp, bool isAutouse, bool didLevelUp);

  void SkillUpgrade(const std::string& characterId, int skillNumber, int upgradeCount);
  void AutoSkillUpgrade(const std::string& characterId);
  void OnSkillUpgrade(int skillNumber);

  void StarUpgrade(const std::string& characterId);
  void OnStarUpgrade();

  // Makes a hero owned from its memory pieces.
  void UnlockCharcter(const std::string& characterId);
  void OnUnlockCharcter();

 private:
  // The level of the owned hero, 1 for one not owned.
  int OwnedLevel(const std::string& characterId) const;
  bool IsOwned(const std::string& characterId) const;

  OutgameController& root_;
};

}  // namespace lumenfort
