#include <fmt/core.h>
#include <gmock/gmock.h>

#include "backend/progress_fixture.h"
#include "rules/growth/upgrade_rules.h"

namespace lumenfort::backend {
namespace {

using HeroGrowth = ProgressTest;

const std::string kHero = "character_001";  // gear: mace, shield, plate, helm, amulet, lantern

bool Refused(const Json& result, const std::string& reason) {
  return result.value("error", false) && result.value("reasonOfError", "") == reason;
}
Json Gear(const std::string& slot, const std::string& gear, int level) {
  return {{"characterId", kHero}, {"itemSlotKey", slot}, {"itemId", gear}, {"itemNextLevel", level}};
}
std::string Ingredients(int each) {
  std::string list = R"({"IngredientList":[)";
  for (const char* family : {"01", "02", "04", "05", "06", "07"})
    list +=
        fmt::format(R"({}{{"Id":"ingredient_{}_01","Count":{}}})", family[1] == '1' ? "" : ",", family, each);
  return list + "]}";
}
int Owned(const Json& readOnly, const std::string& ingredientId) {
  return OwnedIngredient(
      FromJsonText<IngredientListModel>(readOnly["owned_ingredient_list"].get<std::string>()), ingredientId);
}

TEST_F(HeroGrowth, GearRisesOneLevelAboveTheRankAndTheSixthRaisesTheRank) {
  SetReadOnly("owned_ingredient_list", Ingredients(30));
  EXPECT_TRUE(Refused(Run("upgradeGear", Gear("Slot1", "shield", 1)), "wrong_gear"));
  EXPECT_TRUE(Refused(Run("upgradeGear", Gear("Slot1", "mace", 2)), "wrong_level"));

  // Upgrade row 1: four of the first ingredient, three of the second, one of the third, and 500 gold; the
  // game takes exactly these off its own copy.
  ASSERT_FALSE(Run("upgradeGear", Gear("Slot1", "mace", 1)).value("error", false));
  Json data = ReadOnly();
  EXPECT_EQ(Owned(data, "ingredient_01_01"), 26);
  EXPECT_EQ(Owned(data, "ingredient_02_01"), 27);
  EXPECT_EQ(Owned(data, "ingredient_05_01"), 29);
  EXPECT_EQ(Currencies(token_)["GD"], 5000 - 500);
  EXPECT_EQ(Growth(kHero, "SlotInfo")["Slot1"], 1);
  EXPECT_TRUE(Refused(Run("upgradeGear", Gear("Slot1", "mace", 2)), "gear_above_rank"));

  const std::vector<std::pair<std::string, std::string>> others = {
      {"Slot2", "shield"}, {"Slot3", "plate"}, {"Slot4", "helm"}, {"Slot5", "amulet"}};
  for (const auto& [slot, gear] : others)
    ASSERT_FALSE(Run("upgradeGear", Gear(slot, gear, 1)).value("error", false));
  EXPECT_EQ(Growth(kHero, "GrowthInfo")["Rank"], 0);
  SetCurrency("GD", 400);
  const std::string poor = StoredState();
  EXPECT_TRUE(Refused(Run("upgradeGear", Gear("Slot6", "lantern", 1)), "not_enough_currency"));
  EXPECT_EQ(StoredState(), poor);
  SetCurrency("GD", 500);
  ASSERT_FALSE(Run("upgradeGear", Gear("Slot6", "lantern", 1)).value("error", false));
  EXPECT_EQ(Growth(kHero, "GrowthInfo")["Rank"], 1);
  EXPECT_EQ(Owned(ReadOnly(), "ingredient_01_01"), 30 - 6 * 4);
}

TEST_F(HeroGrowth, PotionsLevelAHeroUpToThePlayerAndStopOnePointShort) {
  // At account level 1 the hero may take 32 - 1 experience: one large potion fills it and the second
  // finds it full.
  Sql("INSERT INTO items(instance_id, player_id, item_id, display_name, uses) "
      "SELECT 'big', player_id, 'exp_potion_big', 'Large', 2 FROM accounts");
  const Json potion = {{"characterId", kHero}, {"potionId", "exp_potion_big"}, {"usedCount", 2}};
  EXPECT_EQ(Run("usePotion", potion)["didGetExp"], true);
  EXPECT_EQ(Uses("exp_potion_big"), 1);  // only what the hero could take was used
  EXPECT_EQ(Growth(kHero, "GrowthInfo")["Exp"], 31);
  EXPECT_TRUE(Refused(Run("usePotion", potion), "hero_is_full"));

  // At account level 10, ten small potions (600): 32 to level 2, 58 to 3, 97 to 4, 146 to 5, 205 to 6,
  // and 62 over.
  SetReadOnly("level", "10");
  const Json small = {{"characterId", "character_009"}, {"potionId", "exp_potion_small"}, {"usedCount", 10}};
  EXPECT_TRUE(
      Refused(Run("usePotion",
                  {{"characterId", "character_009"}, {"potionId", "exp_potion_small"}, {"usedCount", 11}}),
              "not_enough_potions"));
  EXPECT_EQ(Run("usePotion", small)["didGetExp"], true);
  const Json grown = Growth("character_009", "GrowthInfo");
  EXPECT_EQ(grown["Level"], 6);
  EXPECT_EQ(grown["Exp"], 62);
  EXPECT_EQ(Uses("exp_potion_small"), 0);

  // Skills follow the hero's level: five levels cost the prices of levels 2 to 6.
  const Json skill = {{"characterId", "character_009"}, {"skillSlotId", "Skill2Level"}, {"upgradeCount", 5}};
  ASSERT_FALSE(Run("upgradeSkill", skill).value("error", false));
  EXPECT_EQ(Currencies(token_)["GD"], 5000 - (100 + 273 + 491 + 746 + 1031));
  EXPECT_EQ(Growth("character_009", "SkillGrowthInfo")["Skill2Level"], 6);
  EXPECT_TRUE(
      Refused(Run("upgradeSkill",
                  {{"characterId", "character_009"}, {"skillSlotId", "Skill2Level"}, {"upgradeCount", 1}}),
              "skill_above_level"));
}

TEST_F(HeroGrowth, AutomaticUpgradesSpendOnlyGoldAndPotions) {
  SetReadOnly("level", "10");
  SetReadOnly("owned_ingredient_list", Ingredients(3));
  SetReadOnly("owned_memory_piece_list", R"({"MemoryPieceList":[{"Id":"character_001","Count":7}]})");
  SetReadOnly("token_Gacha", "12");
  const auto counts = [&] {
    const Json data = ReadOnly();
    return data["owned_ingredient_list"].dump() + data["owned_memory_piece_list"].dump() +
           data["token_Gacha"].dump() + data["max_feather_count"].dump();
  };
  Inventory();  // the feather limit follows the level set above
  const std::string before = counts();
  EXPECT_EQ(Run("autoUsePotion", {{"characterId", kHero}})["didGetExp"], true);
  EXPECT_EQ(Growth(kHero, "GrowthInfo")["Level"], 6);  // ten small potions, as above
  ASSERT_FALSE(Run("autoUpgradeSkill", {{"characterId", kHero}}).value("error", false));
  // 5000 gold, skill by skill: skill 1 to 6 (2641), skill 2 to 5 (1610), skill 3 to 3 (373), and the 376
  // left pay for no further level.
  EXPECT_EQ(Currencies(token_)["GD"], 5000 - 2641 - 1610 - 373);
  EXPECT_EQ(Growth(kHero, "SkillGrowthInfo")["Skill2Level"], 5);
  EXPECT_EQ(Growth(kHero, "SkillGrowthInfo")["Skill3Level"], 3);
  EXPECT_TRUE(Refused(Run("autoUpgradeSkill", {{"characterId", kHero}}), "nothing_to_upgrade"));
  EXPECT_EQ(counts(), before);
}

TEST_F(HeroGrowth, StarsAndUnlocksCostTheMemoryPiecesOfTheNextStar) {
  SetReadOnly("owned_memory_piece_list",
              R"({"MemoryPieceList":[{"Id":"character_001","Count":20},{"Id":"character_003","Count":39}]})");
  ASSERT_FALSE(Run("upgradeStar", {{"characterId", kHero}}).value("error", false));
  EXPECT_EQ(Growth(kHero, "GrowthInfo")["Star"], 2);
  EXPECT_EQ(Currencies(token_)["GD"], 0);
  EXPECT_TRUE(Refused(Run("upgradeStar", {{"characterId", kHero}}), "not_enough_memory_pieces"));

  // Hero 3 starts at two stars: unlocking takes the 40 pieces of star 3.
  EXPECT_TRUE(
      Refused(Run("unlockCharacter", {{"characterId", "character_003"}}), "not_enough_memory_pieces"));
  SetReadOnly("owned_memory_piece_list", R"({"MemoryPieceList":[{"Id":"character_003","Count":45}]})");
  ASSERT_FALSE(Run("unlockCharacter", {{"characterId", "character_003"}}).value("error", false));
  EXPECT_EQ(Growth("character_003", "GrowthInfo")["Star"], 2);
  EXPECT_EQ(ReadOnly()["owned_memory_piece_list"],
            R"({"MemoryPieceList":[{"Id":"character_003","Count":5}]})");
  EXPECT_TRUE(Refused(Run("unlockCharacter", {{"characterId", "character_003"}}), "hero_already_owned"));
  EXPECT_TRUE(Refused(Run("unlockCharacter", {{"characterId", "character_101"}}), "unknown_hero"));
}

}  // namespace
}  // namespace lumenfort::backend
