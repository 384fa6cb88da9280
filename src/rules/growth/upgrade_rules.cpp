/*
 * Tells which upgrades a hero can take now, and works out experience gains and skill purchases.
 * IsAvailableUpgrade runs the gear, level, skill and star tests, which compare the hero with the
 * limits and stock in the context and change nothing. GainExperience does change the hero, within
 * the limit that ExperienceRoom computes. PlanAutoSkillUpgrade only returns a plan, so applying
 * and paying for it is left to the caller. Gear places are numbered from 0, and GearLevel and
 * GearIdsOf must keep the same order.
 */
#include "rules/growth/upgrade_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "rules/balance/balance_tables.h"

namespace lumenfort {
namespace {

// The order in which the screens show and test the six places: MainWeapon, Costume, Accessory, SubWeapon,
// Helmet, Relic.
constexpr std::array<int, 6> kGearDisplayOrder = {0, 2, 4, 1, 3, 5};

// The place counts from 0, so 0 reads Slot1 and 5 reads Slot6. The index is not checked, so
// callers must stay within 0 to 5.
int GearLevel(const CharacterInstanceModel& character, int slot) {
  const std::array<int, 6> levels = {character.SlotInfo.Slot1, character.SlotInfo.Slot2,
                                     character.SlotInfo.Slot3, character.SlotInfo.Slot4,
                                     character.SlotInfo.Slot5, character.SlotInfo.Slot6};
  return levels[static_cast<std::size_t>(slot)];
}

int SkillLevel(const CharacterInstanceModel& character, int skill) {
  const std::array<int, 3> levels = {character.Skill1Level(), character.Skill2Level(),
                                     character.Skill3Level()};
  return levels[static_cast<std::size_t>(skill)];
}

// The row of a level, or none past the end of the table.
const LevelUpInfoModel* LevelRow(const BalanceTables& tables, int level) {
  // The lookup reports a missing row by throwing. Here that becomes null, so that callers can
  // treat the end of the table as an ordinary stop.
  try {
    return &tables.GetLevelUpInfo(level);
  } catch (const BalanceError&) {
    return nullptr;
  }
}

}  // namespace

std::string IngredientId(std::string_view baseId, int tier) {
  // The tier is padded to two digits: base id "wood" with tier 3 gives "ingredient_wood_03".
  return fmt::format("ingredient_{}_{:02}", baseId, tier);
}

int OwnedIngredient(const IngredientListModel& ingredients, std::string_view ingredientId) {
  const auto owned = std::ranges::find(ingredients.IngredientList, ingredientId, &IngredientModel::Id);
  // An ingredient missing from the list counts as none owned, so callers need no separate check.
  return owned == ingredients.IngredientList.end() ? 0 : owned->Count;
}

int OwnedMemoryPieces(const MemoryPieceListModel& pieces, std::string_view characterId) {
  const auto owned = std::ranges::find(pieces.MemoryPieceList, characterId, &MemoryPieceModel::Id);
  return owned == pieces.MemoryPieceList.end() ? 0 : owned->Count;
}

std::vector<IngredientCost> GearUpgradeCost(const GearIngredientInfoModel& gear,
                                            const UpgradeInfoModel& row) {
  std::vector<IngredientCost> cost = {{IngredientId(gear.I1, row.T1), row.C1},
                                      {IngredientId(gear.I2, row.T2), row.C2}};
  // A count of zero means the step has no third ingredient, so no id is built for it. The first
  // two are listed whatever their counts.
  if (row.C3 != 0) cost.push_back({IngredientId(gear.I3, row.T3), row.C3});
  return cost;
}

std::vector<std::string> GearIdsOf(const CharacterGrowthInfoModel& growth) {
  // The order is that of the hero's Slot1 to Slot6, since IsAvailableUpgrade uses one index for
  // both the id and the level.
  return {growth.SlotMainWeapon(), growth.SlotSubWeapon(), growth.SlotCostume(),
          growth.SlotHelmet(),     growth.SlotAccessory(), growth.SlotRelic()};
}

bool IsAvailableUpgradeEquipment(const CharacterInstanceModel& character, std::string_view gearId, int level,
                                 const GrowthContext& context) {
  // Gear may stand at most one level above the hero's rank: at rank 4, a piece at level 4 can
  // still rise to 5, but one at level 5 cannot. The context's maxRank limits it as well.
  if (level >= context.maxRank || level >= character.CharacterRank() + 1) return false;
  const GearIngredientInfoModel* gear = context.tables.GetGearIngredient(gearId);
  if (!gear) return false;
  const UpgradeInfoModel* row = nullptr;
  try {
    row = &context.tables.GetUpgradeInfo(level + 1);
  } catch (const BalanceError&) {
    return false;
  }
  const bool enough = std::ranges::all_of(GearUpgradeCost(*gear, *row), [&](const IngredientCost& cost) {
    return OwnedIngredient(context.stock.ingredients, cost.ingredientId) >= cost.count;
  });
  return enough && context.stock.gold >= row->GP;
}

bool IsAvailableUpgradeLevel(const CharacterInstanceModel& character, const GrowthContext& context) {
  // A level with no row after it is the top: the hero is full.
  const LevelUpInfoModel* next = LevelRow(context.tables, character.CharacterLevel() + 1);
  if (!next) return false;
  // A hero at the player's level can still gain experience, but only up to one point short of the
  // next level. If that level needs 100, a hero with 99 is full.
  if (context.playerLevel < character.CharacterLevel()) return false;
  if (context.playerLevel == character.CharacterLevel() && character.CharacterExp() + 1 == next->C)
    return false;
  const GrowthStock& stock = context.stock;
  return stock.smallPotions > 0 || stock.normalPotions > 0 || stock.bigPotions > 0;
}

bool IsAvailableUpgradeSkill(const CharacterInstanceModel& character, const GrowthContext& context) {
  for (int skill = 0; skill < 3; ++skill) {
    const int level = SkillLevel(character, skill);
    // The level test comes first, so the row looked up is never above the hero's own level.
    if (level < character.CharacterLevel() &&
        context.stock.gold >= context.tables.GetLevelUpInfo(level + 1).S) {
      return true;
    }
  }
  return false;
}

bool IsAvailableUpgradeStar(const CharacterInstanceModel& character, int star, const GrowthContext& context) {
  // Tested before the lookup, so that no row beyond the top star is requested.
  if (star >= kMaxStar) return false;
  const StarUpInfoModel& row = context.tables.GetStarUpInfo(star + 1);
  if (OwnedMemoryPieces(context.stock.memoryPieces, character.CharacterId) < row.MP) return false;
  return context.stock.gold >= row.GP;
}

bool IsAvailableUpgrade(const CharacterInstanceModel& character, const GrowthContext& context) {
  // A hero without a growth row skips only the gear tests; the others still run.
  if (const CharacterGrowthInfoModel* growth = context.tables.GetCharacterGrowth(character.CharacterId)) {
    const std::vector<std::string> gearIds = GearIdsOf(*growth);
    for (const int slot : kGearDisplayOrder) {
      if (IsAvailableUpgradeEquipment(character, gearIds[static_cast<std::size_t>(slot)],
                                      GearLevel(character, slot), context)) {
        return true;
      }
    }
  }
  return IsAvailableUpgradeLevel(character, context) || IsAvailableUpgradeSkill(character, context) ||
         IsAvailableUpgradeStar(character, character.CharacterStar(), context);
}

int ExperienceRoom(const CharacterInstanceModel& character, int playerLevel, const BalanceTables& tables) {
  // Sums what is left up to the player's level, less one point there. A hero at level 5 with 30
  // experience and a player at level 6, with steps of 100 and 200, gives 70 + 199 = 269. A hero
  // above the player's level skips the loop, and the clamp turns the negative start into 0.
  long room = -character.CharacterExp();
  for (int level = character.CharacterLevel(); level <= playerLevel; ++level) {
    const LevelUpInfoModel* next = LevelRow(tables, level + 1);
    if (!next) break;
    room += next->C - (level == playerLevel ? 1 : 0);
  }
  return static_cast<int>(std::clamp<long>(room, 0, 2'000'000'000));
}

int GainExperience(CharacterInstanceModel& character, int experience, int playerLevel,
                   const BalanceTables& tables) {
  // Negative input counts as 0, and anything beyond the room is not taken. The result tells the
  // caller how much was used.
  const int taken = std::min(std::max(experience, 0), ExperienceRoom(character, playerLevel, tables));
  int left = taken;
  while (left > 0) {
    const LevelUpInfoModel* next = LevelRow(tables, character.CharacterLevel() + 1);
    if (!next) break;
    const int toNext = next->C - character.CharacterExp();
    // An exact match is not less, so it levels the hero up and leaves 0 experience. In the example
    // of 269 points, 70 reach level 6 and the remaining 199 stay below 200.
    if (left < toNext) {
      character.SetCharacterExp(character.CharacterExp() + left);
      break;
    }
    left -= toNext;
    character.SetCharacterLevel(character.CharacterLevel() + 1);
    character.SetCharacterExp(0);
  }
  return taken;
}

int SkillLevelCap(const CharacterInstanceModel& character, int maxLevel) {
  // A maxLevel of 0 or less means no extra limit; the hero's own level still applies.
  return maxLevel > 0 ? std::min(character.CharacterLevel(), maxLevel) : character.CharacterLevel();
}

SkillPlan PlanAutoSkillUpgrade(const CharacterInstanceModel& character, int gold, int maxLevel,
                               const BalanceTables& tables) {
  SkillPlan plan;
  const int cap = SkillLevelCap(character, maxLevel);
  for (int skill = 0; skill < 3; ++skill) {
    for (int level = SkillLevel(character, skill) + 1; level <= cap; ++level) {
      const int price = tables.GetLevelUpInfo(level).S;
      // The sum is made in 64 bits so that it cannot overflow. The break ends this skill only, and
      // the next one tries with what is left. With 100 gold and prices of 40 and 50 for levels 2
      // and 3, a first skill at level 1 takes both for 90, and the next cannot pay 40.
      if (std::int64_t{plan.gold} + price > gold) break;
      plan.gold += price;
      ++plan.levels[skill];
    }
  }
  return plan;
}

}  // namespace lumenfort
