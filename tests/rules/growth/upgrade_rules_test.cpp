#include "rules/growth/upgrade_rules.h"

#include <gtest/gtest.h>

#include "rules/balance_sheets.h"

namespace lumenfort {
namespace {

// Levels cost 100 experience each and skills 10 gold per level; stars need 10 pieces per star and 100 gold.
// Gear "gear_g1" takes ingredients a, b and c; upgrade 1 needs two of a and one of b, upgrade 2 also one c.
class UpgradeRules : public ::testing::Test {
 protected:
  UpgradeRules() {
    testing::BalanceSheets sheets;
    for (int level = 1; level <= 10; ++level) sheets.growth.LevelUpInfo->push_back({100, 10 * level, 0});
    for (int star = 1; star <= 5; ++star) sheets.growth.StarUpInfo->push_back({10 * star, 100, 0, 0});
    sheets.growth.UpgradeInfo->push_back({});
    sheets.growth.UpgradeInfo->push_back({3, 2, 3, 1, 0, 0, 0, 0, 50});
    sheets.growth.UpgradeInfo->push_back({3, 2, 12, 1, 4, 1, 0, 0, 50});
    sheets.growth.GearIngredientInfo->push_back({"g1", "a", "b", "c"});
    sheets.growth.CharacterGrowthInfo->push_back({"001", 1, "g1", "g1", "g1", "g1", "g1", "g1"});
    tables_ = sheets.Load();
    hero_.CharacterId = "character_001";
    hero_.GrowthInfo = {.Star = 1, .SubStar = 0, .Rank = 0, .Level = 3, .Exp = 0};
    hero_.SkillGrowthInfo = {1, 1, 1};
    stock_.gold = 1000;
    stock_.ingredients.IngredientList = {{"ingredient_a_03", 2}, {"ingredient_b_03", 1}};
  }

  GrowthContext Context(int playerLevel = 5) { return {tables_, 12, 0, playerLevel, stock_}; }

  BalanceTables tables_;
  CharacterInstanceModel hero_;
  GrowthStock stock_;
};

TEST_F(UpgradeRules, GearStaysWithinOneLevelOfTheRankAndNeedsItsIngredientsAndGold) {
  EXPECT_EQ(IngredientId("b", 3), "ingredient_b_03");
  EXPECT_EQ(IngredientId("b", 12), "ingredient_b_12");

  EXPECT_TRUE(IsAvailableUpgradeEquipment(hero_, "gear_g1", 0, Context()));   // no third ingredient needed
  EXPECT_FALSE(IsAvailableUpgradeEquipment(hero_, "gear_g1", 1, Context()));  // rank 0 allows level 1 at most
  EXPECT_FALSE(IsAvailableUpgradeEquipment(hero_, "gear_none", 0, Context()));
  hero_.SetCharacterRank(1);
  EXPECT_FALSE(IsAvailableUpgradeEquipment(hero_, "gear_g1", 1, Context()));  // "ingredient_c_04" is missing
  stock_.ingredients.IngredientList.push_back({"ingredient_b_12", 1});
  stock_.ingredients.IngredientList.push_back({"ingredient_c_04", 1});
  EXPECT_TRUE(IsAvailableUpgradeEquipment(hero_, "gear_g1", 1, Context()));
  stock_.gold = 49;
  EXPECT_FALSE(IsAvailableUpgradeEquipment(hero_, "gear_g1", 1, Context()));
  hero_.SetCharacterRank(20);
  stock_.gold = 1000;
  EXPECT_FALSE(IsAvailableUpgradeEquipment(hero_, "gear_g1", 12, Context()));  // the settings' top
}

TEST_F(UpgradeRules, ALevelNeverPassesThePlayersAndStopsOnePointShort) {
  stock_.smallPotions = 1;
  hero_.SetCharacterLevel(5);
  hero_.SetCharacterExp(99);
  EXPECT_FALSE(IsAvailableUpgradeLevel(hero_, Context(5)));
  hero_.SetCharacterExp(98);
  EXPECT_TRUE(IsAvailableUpgradeLevel(hero_, Context(5)));
  EXPECT_FALSE(IsAvailableUpgradeLevel(hero_, Context(4)));
  stock_.smallPotions = 0;
  EXPECT_FALSE(IsAvailableUpgradeLevel(hero_, Context(5)));

  // Level 3 with 30 experience at player level 5: 70 to level 4, 100 to level 5, then 99 more.
  hero_.SetCharacterLevel(3);
  hero_.SetCharacterExp(30);
  EXPECT_EQ(ExperienceRoom(hero_, 5, tables_), 269);
  EXPECT_EQ(GainExperience(hero_, 150, 5, tables_), 150);
  EXPECT_EQ(hero_.CharacterLevel(), 4);
  EXPECT_EQ(hero_.CharacterExp(), 80);
  EXPECT_EQ(GainExperience(hero_, 1000, 5, tables_), 119);
  EXPECT_EQ(hero_.CharacterLevel(), 5);
  EXPECT_EQ(hero_.CharacterExp(), 99);
  EXPECT_EQ(GainExperience(hero_, 1000, 5, tables_), 0);
}

TEST_F(UpgradeRules, SkillsStayBelowTheLevelAndTheAutomaticPlanSpendsWhatTheGoldCovers) {
  hero_.SkillGrowthInfo = {3, 1, 1};
  EXPECT_TRUE(IsAvailableUpgradeSkill(hero_, Context()));
  hero_.SkillGrowthInfo = {3, 3, 3};
  EXPECT_FALSE(IsAvailableUpgradeSkill(hero_, Context()));

  // Level 6: skill 1 from 1 costs 20, 30, 40, ...; with 55 gold it takes 20 and 30 and nothing more fits.
  hero_.SetCharacterLevel(6);
  hero_.SkillGrowthInfo = {1, 5, 1};
  SkillPlan plan = PlanAutoSkillUpgrade(hero_, 55, 0, tables_);
  EXPECT_EQ(plan.gold, 50);
  EXPECT_EQ(plan.levels[0], 2);
  EXPECT_EQ(plan.levels[1], 0);
  EXPECT_EQ(plan.levels[2], 0);
  // Skill 1's step of 60 does not fit 45 gold; skill 2 takes 20, and skill 3's step of 20 still fits after
  // skill 2's 30 did not.
  hero_.SkillGrowthInfo = {5, 1, 1};
  plan = PlanAutoSkillUpgrade(hero_, 45, 0, tables_);
  EXPECT_EQ(plan.levels[0], 0);
  EXPECT_EQ(plan.levels[1], 1);
  EXPECT_EQ(plan.levels[2], 1);
  EXPECT_EQ(plan.gold, 40);
  hero_.SkillGrowthInfo = {5, 5, 1};
  plan = PlanAutoSkillUpgrade(hero_, 1000, 3, tables_);  // the settings' top skill level is 3
  EXPECT_EQ(plan.gold, 50);
  EXPECT_EQ(plan.levels[2], 2);
}

TEST_F(UpgradeRules, StarsNeedPiecesAndGoldAndStopAtFive) {
  stock_.memoryPieces.MemoryPieceList = {{"character_001", 20}};
  EXPECT_TRUE(IsAvailableUpgradeStar(hero_, 1, Context()));
  EXPECT_FALSE(IsAvailableUpgradeStar(hero_, 2, Context()));  // star 3 needs 30
  stock_.memoryPieces.MemoryPieceList = {{"character_001", 500}};
  EXPECT_TRUE(IsAvailableUpgradeStar(hero_, 4, Context()));
  EXPECT_FALSE(IsAvailableUpgradeStar(hero_, 5, Context()));
  stock_.gold = 99;
  EXPECT_FALSE(IsAvailableUpgradeStar(hero_, 4, Context()));
}

TEST_F(UpgradeRules, TheJoinedRuleHoldsWhenAnyOneDoes) {
  stock_ = {};
  hero_.SkillGrowthInfo = {3, 3, 3};
  EXPECT_FALSE(IsAvailableUpgrade(hero_, Context()));
  stock_.bigPotions = 1;
  EXPECT_TRUE(IsAvailableUpgrade(hero_, Context()));
  stock_ = {};
  stock_.gold = 50;
  stock_.ingredients.IngredientList = {{"ingredient_a_03", 2}, {"ingredient_b_03", 1}};
  hero_.SlotInfo = {1, 1, 1, 1, 1, 0};  // only the relic can still rise
  EXPECT_TRUE(IsAvailableUpgrade(hero_, Context()));
}

}  // namespace
}  // namespace lumenfort
