#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "base/installation.h"
#include "net/gateway/dungeon_reward_cache.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/dungeon_models.h"
#include "screens/sample_balance.h"

namespace lumenfort {
namespace {

// Every ingredient that a floor of the shipped title gives, named as the game names it, has a picture among
// the built items; a name the art builder spells otherwise leaves the stage's reward cell blank.
TEST(RewardPicturesTest, EveryIngredientAFloorGivesHasAPicture) {
  const BalanceTables& tables = SampleBalance();
  ASSERT_TRUE(tables.IsLoaded());
  std::set<std::string> ids;
  for (const DungeonRewardCacheModel& row : BuildDungeonRewardCache(tables))
    for (const std::string* id : {&row.rewardIngredient1, &row.rewardIngredient2, &row.rewardIngredient3})
      if (!id->empty()) ids.insert(*id);
  EXPECT_TRUE(ids.contains("ingredient_01_01") && ids.contains("ingredient_02_01"))
      << "the first floor gives the common ingredient and a tier-one metal";
  for (const std::string& id : ids)
    EXPECT_TRUE(std::filesystem::exists(AssetFolder() / "Items" / (id + ".png"))) << id << " has no picture";
}

}  // namespace
}  // namespace lumenfort
