#pragma once

#include <string>

#include "net/gateway/reply.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort {

class ServerNetworkManager;

// The three sizes of experience potion.
enum class ExpPotionType { SMALL = 0, NORMAL, BIG };

// Raising one owned hero: unlocking it, a gear level, skill levels, a star, and experience from potions.
// The backend checks and makes each change. Afterwards the gateway either copies the change into its own
// inventory, taking off what the backend charged, or reads the whole inventory again where the change
// reaches further than the one hero: an unlock, the automatic upgrades, a gear level that completes a
// rank, and potions that reach the next level.
class GrowthRequests {
 public:
  explicit GrowthRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void UnlockCharacter(const std::string& targetCharacterId, Reply<> onSuccess, Reply<> onFailure);
  // Raises the gear of that place to `itemNextLevel`; `itemId` names the gear without its "gear_" prefix.
  void UpgradeGear(const std::string& targetCharacterId, ItemSlotType itemSlotType, const std::string& itemId,
                   int itemNextLevel, Reply<> onSuccess, Reply<> onFailure);
  // Skill numbers count from 1; any number but 1 and 2 raises the third skill.
  void UpgradeSkill(const std::string& targetCharacterId, int targetSkillNumber, int upgradeCount,
                    Reply<> onSuccess, Reply<> onFailure);
  void AutoUpgradeSkill(const std::string& targetCharacterId, Reply<> onSuccess, Reply<> onFailure);
  void UpgradeStar(const std::string& targetCharacterId, Reply<> onSuccess, Reply<> onFailure);
  // Success tells whether the hero took any experience.
  void UsePotion(const std::string& targetCharacterId, ExpPotionType usedPotionType, int count,
                 Reply<bool> onSuccess, Reply<> onFailure);
  void AutoUsePotion(const std::string& targetCharacterId, Reply<bool> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
