#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/models/character_instance_model.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort {

class BalanceTables;

// The rules that say whether an owned character can be raised now: a gear upgrade, a level gain from
// experience potions, a skill upgrade and a star upgrade. The character screens light their dots with them
// and the backend refuses what they refuse, so both read the same cap and cost from the same rows. A row
// that the tables lack throws BalanceError, except for the gear rule, which answers false, and the level
// rule, for which a level without a next row is the top.

// What the player holds that growth spends.
struct GrowthStock {
  int gold = 0;
  int smallPotions = 0;
  int normalPotions = 0;
  int bigPotions = 0;
  IngredientListModel ingredients;
  MemoryPieceListModel memoryPieces;
};

// Everything the rules read besides the character.
struct GrowthContext {
  const BalanceTables& tables;
  int maxRank = 0;      // the settings' top gear level and rank
  int maxLevel = 0;     // the settings' top skill level; 0 for none
  int playerLevel = 1;  // a character never passes it
  const GrowthStock& stock;
};

// The five stars are the top.
inline constexpr int kMaxStar = 5;

// "ingredient_" + base id + "_" + the tier with at least two digits.
std::string IngredientId(std::string_view baseId, int tier);
int OwnedIngredient(const IngredientListModel& ingredients, std::string_view ingredientId);
int OwnedMemoryPieces(const MemoryPieceListModel& pieces, std::string_view characterId);

struct IngredientCost {
  std::string ingredientId;
  int count = 0;
};

// What raising a gear to the upgrade row's level consumes: two ingredients, and a third when the row asks
// for one.
std::vector<IngredientCost> GearUpgradeCost(const GearIngredientInfoModel& gear, const UpgradeInfoModel& row);

// The gear id of each of the six places, in slot order (MainWeapon first).
std::vector<std::string> GearIdsOf(const CharacterGrowthInfoModel& growth);

bool IsAvailableUpgradeEquipment(const CharacterInstanceModel& character, std::string_view gearId, int level,
                                 const GrowthContext& context);
bool IsAvailableUpgradeLevel(const CharacterInstanceModel& character, const GrowthContext& context);
bool IsAvailableUpgradeSkill(const CharacterInstanceModel& character, const GrowthContext& context);
bool IsAvailableUpgradeStar(const CharacterInstanceModel& character, int star, const GrowthContext& context);
// The character list's one dot: any gear in display order, then level, skill and star.
bool IsAvailableUpgrade(const CharacterInstanceModel& character, const GrowthContext& context);

// The experience a character can still take before it is full: up to the player's level, and there one
// point short of the next level.
int ExperienceRoom(const CharacterInstanceModel& character, int playerLevel, const BalanceTables& tables);

// Experience added to a character: it levels up as far as the player's level allows and stops one point
// short of the next level there; what does not fit is lost. Gives the experience actually taken.
int GainExperience(CharacterInstanceModel& character, int experience, int playerLevel,
                   const BalanceTables& tables);

// The highest level a skill may reach: the character's level, and the settings' top when there is one.
int SkillLevelCap(const CharacterInstanceModel& character, int maxLevel);

// The automatic skill upgrade: skill 1 first, then 2, then 3, each raised one level at a time while the
// gold covers the running sum; a step that does not fit ends that skill and the next is tried.
struct SkillPlan {
  int levels[3] = {0, 0, 0};  // the levels added to each skill
  int gold = 0;               // the sum of their prices
};
SkillPlan PlanAutoSkillUpgrade(const CharacterInstanceModel& character, int gold, int maxLevel,
                               const BalanceTables& tables);

}  // namespace lumenfort
