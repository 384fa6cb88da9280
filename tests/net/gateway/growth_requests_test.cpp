// How the hero growth requests bring the cached inventory up to date: mirrored where the change stays with
// one hero, read again where it reaches further. The scripts' answers are canned; the inventory reads
// come from the embedded backend.
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/json.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/growth_requests.h"
#include "net/gateway/inventory_requests.h"

namespace lumenfort {
namespace {

// Signs in before the test body and keeps the first owned hero at hand. The tests change that hero
// and the inventory directly to set up a case, so the backend's own stock never matches those
// numbers.
class GrowthTest : public GatewayTest {
 protected:
  void SetUp() override {
    // Must come first: the inventory that the next line reads is filled by the login.
    ASSERT_EQ(Login(), "");
    hero_ = gateway_->Inventory()->PurchasedCharacterList.front();
    // The login reads the inventory too. Without this, Reloads() would start above zero.
    ForgetSent();
  }

  const BalanceTables& Tables() const { return services_.balance; }
  // Looks the inventory up through the gateway at each call, so it follows a reload that puts
  // another object there.
  InventoryModel& Inventory() { return *gateway_->inventory; }

  // Runs a request to its end: true on success, false on failure.
  bool Run(const std::function<void(Reply<> onSuccess, Reply<> onFailure)>& request) {
    // This overload hides the fixture's template of the same name and, unlike it, does not drain
    // afterwards. If no answer comes, the pump reports the failure and the result is false.
    std::optional<bool> outcome;
    request([&] { outcome = true; }, [&] { outcome = false; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    return outcome.value_or(false);
  }
  // Counts inventory reads since the last ForgetSent(), which is how the tests tell a mirrored
  // change (0) from one that was read again (1).
  int Reloads() const {
    const std::vector<std::string> names = SentNames();
    return static_cast<int>(std::ranges::count(names, "inventory"));
  }
  // Returns the arguments of the first matching request since the last ForgetSent(), so a test
  // that sends the same script repeatedly has to forget in between to see the newest. With no
  // match it returns an empty Json.
  Json SentArguments(const std::string& script) const {
    for (const HttpRequest& request : Sent()) {
      if (CallName(request) == script) return ParseJson(request.body).at("args");
    }
    return Json();
  }
  // Holds `count` of the ingredient, adding the entry when there is none.
  void Hold(const std::string& ingredientId, int count) {
    auto& list = Inventory().OwnedIngredientInfo.IngredientList;
    const auto found = std::ranges::find(list, ingredientId, &IngredientModel::Id);
    if (found == list.end()) {
      list.push_back({.Id = ingredientId, .Count = count});
    } else {
      // Replaces the count instead of adding to it, so the stock afterwards is exactly `count`
      // whatever the login brought.
      found->Count = count;
    }
  }
  // Gives -1 for a missing entry, so that an ingredient that is not listed cannot pass for one
  // used up to 0.
  int Held(const std::string& ingredientId) {
    for (const IngredientModel& ingredient : Inventory().OwnedIngredientInfo.IngredientList) {
      if (ingredient.Id == ingredientId) return ingredient.Count;
    }
    return -1;
  }

  CharacterPtr hero_;
};

// Pads the tier to two digits to match the ids in the ingredient list: kind "x" with tier 3 gives
// "ingredient_x_03".
std::string IngredientOf(const std::string& kind, int tier) {
  return fmt::format("ingredient_{}_{:02}", kind, tier);
}

TEST_F(GrowthTest, AGearLevelIsMirroredUnlessItCompletesTheSumOfSix) {
  // An empty result counts as success and never touches the backend, so any change seen below was
  // made by the gateway itself.
  CannedScript("upgradeGear", "{}");
  const CharacterGrowthInfoModel& growth = *Tables().GetCharacterGrowth(hero_->CharacterId);
  const GearIngredientInfoModel& gear = *Tables().GetGearIngredient(growth.SlotHelmet());
  // The table's slot name carries a "gear_" prefix that the request leaves out: "gear_abc" is sent
  // as "abc".
  const std::string gearId = growth.SlotHelmet().substr(std::string("gear_").size());

  // From nothing, the helmet rises alone and its ingredients and gold are taken off.
  hero_->SlotInfo = {};
  // Reading the power before the upgrade matters: if the hero kept this value, the comparison with
  // a freshly built hero below would show it.
  const int powerBefore = hero_->CurrentPower(Tables());
  // Row 1 is the price of reaching level 1. Each ingredient id joins a kind from the gear (I1 to
  // I3) with a tier from the row (T1 to T3), and C1 to C3 are the counts.
  const UpgradeInfoModel& row = Tables().GetUpgradeInfo(1);
  const std::vector<std::pair<std::string, int>> costs = {{IngredientOf(gear.I1, row.T1), row.C1},
                                                          {IngredientOf(gear.I2, row.T2), row.C2},
                                                          {IngredientOf(gear.I3, row.T3), row.C3}};
  // The later check of 100 minus the count relies on the three ids being different; a shared id
  // would be charged twice.
  for (const auto& [id, count] : costs) Hold(id, 100);
  Inventory().Gold = 1'000'000;
  ASSERT_TRUE(Run([&](Reply<> ok, Reply<> fail) {
    gateway_->Growth().UpgradeGear(hero_->CharacterId, ItemSlotType::Helmet, gearId, 1, std::move(ok),
                                   std::move(fail));
  }));
  EXPECT_EQ(Reloads(), 0);
  // The helmet is Slot4. Comparing the whole slot record also proves that the other five stayed at
  // 0.
  EXPECT_EQ(hero_->SlotInfo.ToJson(), (SlotInfoModel{.Slot4 = 1}).ToJson());
  for (const auto& [id, count] : costs) EXPECT_EQ(Held(id), 100 - count) << id;
  EXPECT_EQ(Inventory().Gold, 1'000'000 - row.GP);
  // The same hero object shows the new gear at once.
  const CharacterInstanceModel fresh(hero_->CharacterId, hero_->GrowthInfo, hero_->SlotInfo,
                                     hero_->SkillGrowthInfo);
  EXPECT_EQ(hero_->CurrentPower(Tables()), fresh.CurrentPower(Tables()));
  EXPECT_GT(hero_->CurrentPower(Tables()), powerBefore);
  const Json sent = SentArguments("upgradeGear");
  // Compared as text, so the types count as well: a level sent as "1" would not equal 1.
  EXPECT_EQ(sent.dump(), Json({{"characterId", hero_->CharacterId},
                               {"itemSlotKey", "Slot4"},
                               {"itemId", gearId},
                               {"itemNextLevel", 1}})
                             .dump());

  // Five levels held: the sixth completes the rank, and only a reload says what changed.
  hero_ = gateway_->Inventory()->PurchasedCharacterList.front();
  // The sum is 5, and raising Slot6, the relic, from 0 to 1 makes 6. That is the case in which the
  // gateway reads the inventory again instead of mirroring.
  hero_->SlotInfo = {.Slot1 = 1, .Slot2 = 1, .Slot3 = 1, .Slot4 = 1, .Slot5 = 1, .Slot6 = 0};
  // Sharing ownership keeps this inventory readable even if the reload puts another in its place.
  const std::shared_ptr<InventoryModel> before = gateway_->Inventory();
  const int gold = before->Gold;
  std::optional<bool> outcome;
  // Holding requests opens a window between the script's answer and the reload, in which a
  // mirrored change would be visible.
  faults_.Hold(true);
  // The gear id is still the helmet's; the canned script accepts whatever it is sent.
  gateway_->Growth().UpgradeGear(
      hero_->CharacterId, ItemSlotType::Relic, gearId, 1, [&] { outcome = true; }, [&] { outcome = false; });
  // Lets only the upgrade itself through. Holding stays on, so the inventory read that follows its
  // answer is caught.
  faults_.Release(0);
  ASSERT_TRUE(Pump([&] { return faults_.HeldCount() > 0; }));
  EXPECT_EQ(faults_.HeldNames().front(), "inventory");
  EXPECT_EQ(hero_->SlotInfo.Slot6, 0) << "nothing is mirrored";
  EXPECT_EQ(before->Gold, gold);
  // Stop holding before releasing, so that requests sent from here on pass straight through.
  faults_.Hold(false);
  faults_.ReleaseAll();
  ASSERT_TRUE(Pump([&] { return outcome.has_value(); }));
  EXPECT_TRUE(*outcome);
}

TEST_F(GrowthTest, SkillLevelsCostTheGoldOfEachNewLevel) {
  CannedScript("upgradeSkill", "{}");
  struct Case {
    int skillNumber;
    std::string sentKey;
    // A pointer to member, so that one loop can check a different level field in each case.
    int SkillGrowthInfoModel::*raised;
  };
  // The sent key follows the skill number, while the mirrored field does not have to: number 7 is
  // sent as "Skill7Level" and raises the third skill.
  const std::vector<Case> cases = {{1, "Skill1Level", &SkillGrowthInfoModel::Skill1Level},
                                   {3, "Skill3Level", &SkillGrowthInfoModel::Skill3Level},
                                   {7, "Skill7Level", &SkillGrowthInfoModel::Skill3Level}};
  for (const Case& test : cases) {
    // Starting again from 4 keeps the cases independent and makes the expected cost the same for
    // each.
    hero_->SkillGrowthInfo = {.Skill1Level = 4, .Skill2Level = 4, .Skill3Level = 4};
    Inventory().Gold = 1'000'000;
    ForgetSent();
    ASSERT_TRUE(Run([&](Reply<> ok, Reply<> fail) {
      gateway_->Growth().UpgradeSkill(hero_->CharacterId, test.skillNumber, 3, std::move(ok),
                                      std::move(fail));
    }));
    // Going from 4 to 7 pays the S column of the levels reached, 5, 6 and 7, and not that of the
    // level left behind.
    const int cost =
        Tables().GetLevelUpInfo(5).S + Tables().GetLevelUpInfo(6).S + Tables().GetLevelUpInfo(7).S;
    EXPECT_EQ(Inventory().Gold, 1'000'000 - cost) << test.skillNumber;
    EXPECT_EQ(hero_->SkillGrowthInfo.*test.raised, 7) << test.skillNumber;
    EXPECT_EQ(hero_->Skill2Level(), 4) << test.skillNumber;
    EXPECT_EQ(SentArguments("upgradeSkill").at("skillSlotId"), test.sentKey);
  }
  // Asking for zero levels still succeeds. Skill 1 is at 4 here because the last case reset it and
  // raised the third skill.
  ASSERT_TRUE(Run([&](Reply<> ok, Reply<> fail) {
    gateway_->Growth().UpgradeSkill(hero_->CharacterId, 1, 0, std::move(ok), std::move(fail));
  }));
  EXPECT_EQ(hero_->Skill1Level(), 4) << "no levels, no change";
}

TEST_F(GrowthTest, AStarTakesThePiecesAndGoldOfTheStarReachedAndRecountsTheSubStars) {
  CannedScript("upgradeStar", "{}");
  hero_->SetCharacterStar(3);
  // The price is in the row of the star reached, so going from 3 to 4 reads row 4.
  const StarUpInfoModel& row = Tables().GetStarUpInfo(4);
  // A sub-star stands for a quarter of the pieces that the next star asks for. If star 5 asked for
  // 100, the 25 left over after paying would give one sub-star.
  const int quarterOfNext = Tables().GetStarUpInfo(5).MP / 4;
  Inventory().OwnedMemoryPieceInfo.MemoryPieceList = {
      {.Id = hero_->CharacterId, .Count = row.MP + quarterOfNext}};
  // The odd 7 makes the remainder show that exactly GP was taken.
  Inventory().Gold = row.GP + 7;
  ASSERT_TRUE(Run([&](Reply<> ok, Reply<> fail) {
    gateway_->Growth().UpgradeStar(hero_->CharacterId, std::move(ok), std::move(fail));
  }));
  EXPECT_EQ(hero_->CharacterStar(), 4);
  EXPECT_EQ(Inventory().OwnedMemoryPieceInfo.MemoryPieceList[0].Count, quarterOfNext);
  EXPECT_EQ(Inventory().Gold, 7);
  EXPECT_EQ(hero_->CharacterSubStar(), 1);
  EXPECT_EQ(Reloads(), 0);
}

TEST_F(GrowthTest, PotionsAreMirroredBelowTheNextLevelAndReadAgainOnReachingIt) {
  CannedScript("usePotion", R"({"didGetExp": true})");
  const PotionModel& small =
      *std::ranges::find(gateway_->Catalog()->PotionList, "exp_potion_small", &PotionModel::ItemId);
  // A fixed level and no experience make the distance to the next level depend on the tables
  // alone.
  hero_->SetCharacterLevel(10);
  hero_->SetCharacterExp(0);
  const int needed = Tables().GetLevelUpInfo(hero_->CharacterLevel() + 1).C - hero_->CharacterExp();
  ASSERT_GT(needed, small.GivingExp);
  // The largest number of potions that stays short of the level. With 250 needed and 100 per
  // potion, 249 / 100 gives 2; with 200 needed, 199 / 100 gives 1, because 2 would land on the
  // level. The assertion above keeps the result at 1 or more.
  const int justBelow = (needed - 1) / small.GivingExp;
  Inventory().SmallExpPotion = 1000;
  std::optional<bool> didGetExp;
  const auto use = [&](int count) {
    // Cleared on each use so that the wait cannot end on the previous answer.
    didGetExp.reset();
    gateway_->Growth().UsePotion(
        hero_->CharacterId, ExpPotionType::SMALL, count, [&](bool got) { didGetExp = got; }, nullptr);
    EXPECT_TRUE(Pump([&] { return didGetExp.has_value(); }));
  };
  const int level = hero_->CharacterLevel();
  const int exp = hero_->CharacterExp();
  use(justBelow);
  EXPECT_EQ(didGetExp, true);
  EXPECT_EQ(Reloads(), 0);
  EXPECT_EQ(Inventory().SmallExpPotion, 1000 - justBelow);
  EXPECT_EQ(hero_->CharacterExp(), exp + justBelow * small.GivingExp);
  EXPECT_EQ(hero_->CharacterLevel(), level);
  EXPECT_EQ(
      SentArguments("usePotion").dump(),
      Json({{"characterId", hero_->CharacterId}, {"potionId", "exp_potion_small"}, {"usedCount", justBelow}})
          .dump());

  // Landing exactly on the next level reads the inventory again instead.
  hero_->SetCharacterExp(Tables().GetLevelUpInfo(level + 1).C - small.GivingExp);
  // One potion brings the experience exactly to the threshold, which already counts as reaching
  // the level. The earlier use caused no reload, so the count of 1 belongs to this one.
  use(1);
  EXPECT_EQ(Reloads(), 1);
  EXPECT_EQ(didGetExp, true);
}

TEST_F(GrowthTest, RequestsThatReachFurtherAnswerAfterTheReloadAndFailWithIt) {
  CannedScript("unlockCharacter", "{}");
  CannedScript("autoUpgradeSkill", "{}");
  CannedScript("autoUsePotion", "{}");
  // A copy, because the requests below run across several reloads.
  const std::string id = hero_->CharacterId;
  const std::vector<std::pair<std::string, std::function<void(Reply<>, Reply<>)>>> requests = {
      {"unlock",
       [&](Reply<> ok, Reply<> fail) {
         gateway_->Growth().UnlockCharacter(id, std::move(ok), std::move(fail));
       }},
      {"skills",
       [&](Reply<> ok, Reply<> fail) {
         gateway_->Growth().AutoUpgradeSkill(id, std::move(ok), std::move(fail));
       }},
      {"potions", [&](Reply<> ok, Reply<> fail) {
         // This callback takes a bool, so it is wrapped to fit the plain callback that the loop
         // uses.
         gateway_->Growth().AutoUsePotion(
             id,
             [ok = std::move(ok)](bool didGetExp) {
               EXPECT_FALSE(didGetExp) << "absent means false";
               ok();
             },
             std::move(fail));
       }}};
  for (const auto& [name, request] : requests) {
    ForgetSent();
    EXPECT_TRUE(Run(request)) << name;
    EXPECT_EQ(Reloads(), 1) << name;
    // The script still succeeds here and only the read after it fails, yet the caller must be told
    // that the request failed.
    faults_.FailNext("inventory");
    EXPECT_FALSE(Run(request)) << name;
  }
  // A refused change touches nothing.
  CannedScript("upgradeStar", R"({"error": true})");
  const int star = hero_->CharacterStar();
  const int gold = Inventory().Gold;
  // The refusal is carried by the error flag inside an answer whose status is 200, so this is not
  // a transport failure.
  EXPECT_FALSE(Run(
      [&](Reply<> ok, Reply<> fail) { gateway_->Growth().UpgradeStar(id, std::move(ok), std::move(fail)); }));
  EXPECT_EQ(hero_->CharacterStar(), star);
  EXPECT_EQ(Inventory().Gold, gold);
}

}  // namespace
}  // namespace lumenfort
