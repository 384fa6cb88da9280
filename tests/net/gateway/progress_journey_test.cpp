// A new player's progress through the real gateway and the embedded backend: dungeons cleared and skipped,
// a hero raised in every way, heroes unlocked and summoned. Wherever the gateway mirrored a change itself,
// reading the whole inventory again must find exactly what it already shows.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <map>
#include <utility>

#include "base/json.h"
#include "net/gateway/dungeon_requests.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/growth_requests.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/summon_requests.h"

namespace lumenfort {
namespace {

// Everything that the inventory says the player holds, as comparable texts.
std::map<std::string, std::string> Holdings(const InventoryModel& inventory) {
  // Numbers are turned into text so that counters, lists and whole heroes fit into one comparable
  // map. The three potion counts share one entry: 5, 0 and 2 read as "5 0 2".
  std::map<std::string, std::string> holdings = {
      {"gold", std::to_string(inventory.Gold)},
      {"gems", std::to_string(inventory.Gem)},
      {"feathers", std::to_string(inventory.Feather)},
      {"potions",
       fmt::format("{} {} {}", inventory.SmallExpPotion, inventory.NormalExpPotion, inventory.BigExpPotion)},
      {"skip tickets", std::to_string(inventory.SkipTicket.Count)},
      {"summon tokens", std::to_string(inventory.GachaToken)},
      {"summon points", std::to_string(inventory.GachaPoint)},
      {"ingredients", inventory.OwnedIngredientInfo.ToJson()},
      {"memory pieces", inventory.OwnedMemoryPieceInfo.ToJson()}};
  // Each hero enters as its full JSON under its id, so a difference in any stored field of any
  // hero breaks the comparison, also for heroes that the step did not touch.
  for (const CharacterPtr& hero : inventory.PurchasedCharacterList)
    holdings[hero->CharacterId] = hero->ToJson();
  return holdings;
}

// The tests enrich the account by writing to the database directly, call Reload so that the cache
// learns of it, and only then send requests. Skipping the Reload would leave the gateway working
// from the old amounts.
class ProgressJourney : public GatewayTest {
 protected:
  // Login answers with an empty text or with the reason of its failure. A fatal failure in SetUp
  // keeps the test body from running.
  void SetUp() override { ASSERT_EQ(Login(), ""); }

  // Changes the player's stored state past the backend, as a test's shortcut to a richer account.
  void Sql(const std::string& statement, const std::string& value = "") {
    // Opened without the create flag, so the world must already exist on disk, which the login in
    // SetUp sees to. The connection closes when the function returns.
    SQLite::Database raw((folder_.Path() / "world.db").string(), SQLite::OPEN_READWRITE);
    SQLite::Statement write(raw, statement);
    // An empty value means that the statement has no parameter. A placeholder left unbound would
    // be written as NULL.
    if (!value.empty()) write.bind(1, value);
    write.exec();
  }
  void SetCurrency(const std::string& code, int amount) {
    Sql("INSERT INTO currencies SELECT player_id, '" + code + "', " + std::to_string(amount) +
        " FROM accounts WHERE true ON CONFLICT(player_id, code) DO UPDATE SET amount = excluded.amount");
  }
  void SetReadOnly(const std::string& key, const std::string& value) {
    // The value is bound as a parameter because it is mostly JSON full of quotes, while the key is
    // a plain name that can be joined into the statement.
    Sql("INSERT INTO read_only_data SELECT player_id, '" + key +
            "', ? FROM accounts WHERE true ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value",
        value);
  }

  // The optional keeps a refusal apart from silence: both return false, but silence also fails the
  // Pump check, so a test cannot mistake a lost answer for a refusal.
  bool Await(const std::function<void(Reply<> onSuccess, Reply<> onFailure)>& request) {
    std::optional<bool> outcome;
    request([&] { outcome = true; }, [&] { outcome = false; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    Drain();
    return outcome.value_or(false);
  }
  bool Reload() {
    return Await([&](Reply<> ok, Reply<> fail) {
      gateway_->Stock().GetInventory(false, std::move(ok), std::move(fail));
    });
  }
  // After a mirrored request: the backend holds exactly what the cache shows.
  void ExpectMirrored(const std::string& step) {
    // The snapshot has to come before Reload, which replaces what the cache shows. Nothing here
    // checks that the step changed anything, so callers test the new value themselves, as with the
    // level of skill 1.
    const auto mirrored = Holdings(*gateway_->Inventory());
    ASSERT_TRUE(Reload()) << step;
    EXPECT_EQ(Holdings(*gateway_->Inventory()), mirrored) << step;
  }
  // Looks the hero up afresh on each call, so a test reads the current model after a reload and
  // not one it kept from earlier. The result is null for a hero the player does not own.
  CharacterPtr Hero(const std::string& id) const {
    return gateway_->Inventory()->GetPurchasedCharacterInfo(id);
  }
  const BalanceTables& Tables() const { return services_.balance; }
};

// The order carries the test: clearing floor 1 with three stars is what makes its skip possible,
// and floor 2, never cleared, is what gets refused.
TEST_F(ProgressJourney, DungeonsAreClearedAndSkippedAndPayWhatTheCacheShows) {
  SetCurrency("FE", 500);
  ASSERT_TRUE(Reload());
  const int gold = gateway_->Inventory()->Gold;
  // Returns the reason as text, where Await would give only a bool, because the last start must be
  // refused for one particular reason.
  const auto start = [&](int floor, bool isSkip, int count) {
    std::optional<std::string> outcome;
    gateway_->Dungeon().ReportDungeonStart(
        1, floor, false, isSkip, count, [&] { outcome = ""; },
        [&](const std::string& reason) { outcome = reason; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    return outcome.value_or("no answer");
  };
  ASSERT_EQ(start(1, false, 1), "");
  std::optional<int> paidGold;
  ASSERT_TRUE(Await([&](Reply<> ok, Reply<> fail) {
    gateway_->Dungeon().ReportDungeonEnd(
        1, 1, false, true, false, 3,
        [&, ok = std::move(ok)](int, int gold, int, const IngredientListModel&, const MemoryPieceListModel&) {
          // This gold is the amount the run paid and hides the outer gold, the balance before it.
          // It is stored before ok() is called, so paidGold is filled whenever Await returns true.
          paidGold = gold;
          ok();
        },
        std::move(fail));
  }));
  // Three sources must agree on the pay: the callback, the gateway's reward list and the growth of
  // the cached balance.
  EXPECT_EQ(*paidGold, gateway_->DungeonRewardList().front().Gold);
  EXPECT_EQ(gateway_->Inventory()->Gold, gold + *paidGold);
  EXPECT_EQ(gateway_->User()->GetDungeonStarNormal(1, 1), 3);

  // Three stars allow a skip of two runs, paid with two tickets.
  const int tickets = gateway_->Inventory()->SkipTicket.Count;
  ASSERT_EQ(start(1, true, 2), "");
  std::size_t runs = 0;
  ASSERT_TRUE(Await([&](Reply<> ok, Reply<> fail) {
    // The start and the end are both told two runs, and the reward list must then hold one entry
    // for each.
    gateway_->Dungeon().ReportDungeonEndSkipped(
        1, 1, 2, false, false,
        [&, ok = std::move(ok)](int, int, int, int, int, int, const DungeonSkipRewardListModel& list) {
          runs = list.DungeonClearRewardList.size();
          ok();
        },
        std::move(fail));
  }));
  EXPECT_EQ(runs, 2u);
  EXPECT_EQ(gateway_->Inventory()->SkipTicket.Count, tickets - 2);
  EXPECT_EQ(start(2, true, 1), "needs_three_stars") << "the refusal's reason reaches the caller";

  // The day's hard entries come back from the backend.
  ASSERT_TRUE(Await([&](Reply<> ok, Reply<> fail) {
    gateway_->Dungeon().GetDungeonHardDailyLimit(std::move(ok), std::move(fail));
  }));
  EXPECT_FALSE(gateway_->DungeonHardDailyLimitAndUseList().DailyLimitAndUseCountList.empty());
}

TEST_F(ProgressJourney, AHeroIsRaisedInEveryWayAndTheBackendAgreesWithEachMirror) {
  const CharacterPtr first = gateway_->Inventory()->PurchasedCharacterList.front();
  const std::string heroId = first->CharacterId;
  // The growth entry and the tables name exactly what the steps below will use up, so the account
  // is stocked from the same data that sets the prices.
  const CharacterGrowthInfoModel& growth = *Tables().GetCharacterGrowth(heroId);
  const UpgradeInfoModel& row = Tables().GetUpgradeInfo(1);
  IngredientListModel ingredients;
  // The place in this list is later cast to ItemSlotType, so the order must follow that enum.
  // Otherwise a gear would be sent for another slot.
  const std::vector<std::string> gears = {growth.SlotMainWeapon(), growth.SlotSubWeapon(),
                                          growth.SlotCostume(),    growth.SlotHelmet(),
                                          growth.SlotAccessory(),  growth.SlotRelic()};
  for (const std::string& gear : gears) {
    const GearIngredientInfoModel& kinds = *Tables().GetGearIngredient(gear);
    // Each gear takes three ingredients: the kinds come from the gear, the tiers from the row of
    // upgrade level 1. A kind 07 at tier 3 becomes ingredient_07_03.
    for (const auto& [kind, tier] : {std::pair(kinds.I1, row.T1), {kinds.I2, row.T2}, {kinds.I3, row.T3}}) {
      const std::string id = fmt::format("ingredient_{}_{:02}", kind, tier);
      // Gears can share an ingredient. It is listed once, with a count of 100 to serve all six
      // upgrades.
      if (std::ranges::find(ingredients.IngredientList, id, &IngredientModel::Id) ==
          ingredients.IngredientList.end())
        ingredients.IngredientList.push_back({.Id = id, .Count = 100});
    }
  }
  const int star = first->CharacterStar();
  MemoryPieceListModel pieces;
  // Three pieces more than the star costs, so that the mirror must show a remainder of 3 and not
  // merely an emptied entry.
  pieces.MemoryPieceList.push_back({.Id = heroId, .Count = Tables().GetStarUpInfo(star + 1).MP + 3});
  SetReadOnly("owned_ingredient_list", ingredients.ToJson());
  SetReadOnly("owned_memory_piece_list", pieces.ToJson());
  // This is the player's own level, not the hero's, which the potions raise further down.
  SetReadOnly("level", "10");
  SetCurrency("GD", 10'000'000);
  // An UPDATE changes existing rows only, so it relies on the new account already holding small
  // potions.
  Sql("UPDATE items SET uses = 500 WHERE item_id = 'exp_potion_small'");
  ASSERT_TRUE(Reload());

  // Five gear levels are mirrored; the sixth completes rank 1, which the backend reports.
  for (std::size_t place = 0; place < gears.size(); ++place) {
    ASSERT_TRUE(Await([&](Reply<> ok, Reply<> fail) {
      gateway_->Growth().UpgradeGear(heroId, static_cast<ItemSlotType>(place), gears[place].substr(5), 1,
                                     std::move(ok), std::move(fail));
    })) << place;
    // Power is worked out from the hero and the tables, so it is read on the mirrored hero first
    // and again after ExpectMirrored has reloaded the inventory.
    const int power = Hero(heroId)->CurrentPower(Tables());
    ExpectMirrored("gear " + std::to_string(place));
    EXPECT_EQ(Hero(heroId)->CurrentPower(Tables()), power)
        << "the mirrored hero shows its new gear " << place;
  }
  EXPECT_EQ(Hero(heroId)->CharacterRank(), 1);

  // Potions: reaching the next level is read again, staying below it is mirrored.
  const int potionExp =
      std::ranges::find(gateway_->Catalog()->PotionList, "exp_potion_small", &PotionModel::ItemId)->GivingExp;
  // If the backend reports that no experience was gained, neither callback runs and Await fails
  // for want of an answer, so a potion without effect cannot pass as success.
  const auto usePotions = [&](int count) {
    return Await([&](Reply<> ok, Reply<> fail) {
      gateway_->Growth().UsePotion(
          heroId, ExpPotionType::SMALL, count,
          [ok = std::move(ok)](bool didGetExp) { didGetExp ? ok() : void(); }, std::move(fail));
    });
  };
  // The hero is fetched on each call, since every use of potions changes its level and experience.
  // With 300 needed for the next level and 50 already gained, the result is 250.
  const auto toNext = [&] {
    const CharacterPtr hero = Hero(heroId);
    return Tables().GetLevelUpInfo(hero->CharacterLevel() + 1).C - hero->CharacterExp();
  };
  // The first levels take less than a potion each; they are passed until the next takes more.
  ASSERT_TRUE(usePotions(toNext() / potionExp + 1));
  while (toNext() <= potionExp) ASSERT_TRUE(usePotions(toNext() / potionExp + 1));
  // Dividing and adding one reaches the next level: with 250 missing and 120 a potion, 250 / 120 +
  // 1 = 3 potions give 360. The loop stops once the next level takes more than one potion.
  const int reached = Hero(heroId)->CharacterLevel();
  ASSERT_GT(reached, 1);
  // Subtracting one keeps the sum strictly below the level: (250 - 1) / 120 = 2 potions give 240.
  // The loop above guarantees at least one potion here; with 120 missing, 119 / 120 would be none.
  ASSERT_TRUE(usePotions((toNext() - 1) / potionExp));
  ExpectMirrored("potions below the next level");
  EXPECT_EQ(Hero(heroId)->CharacterLevel(), reached);
  ASSERT_TRUE(Await([&](Reply<> ok, Reply<> fail) {
    gateway_->Growth().AutoUsePotion(
        heroId, [ok = std::move(ok)](bool) { ok(); }, std::move(fail));
  }));
  EXPECT_GT(Hero(heroId)->CharacterLevel(), reached);

  ASSERT_TRUE(Await([&](Reply<> ok, Reply<> fail) {
    gateway_->Growth().UpgradeSkill(heroId, 1, 1, std::move(ok), std::move(fail));
  }));
  ExpectMirrored("skill");
  // Read after the reload inside ExpectMirrored, so the 2 is the backend's level and not just the
  // mirror's.
  EXPECT_EQ(Hero(heroId)->Skill1Level(), 2);
  ASSERT_TRUE(Await([&](Reply<> ok, Reply<> fail) {
    gateway_->Growth().AutoUpgradeSkill(heroId, std::move(ok), std::move(fail));
  }));
  // Skill 2 was left alone by the single upgrade before, so a level above 1 can come only from the
  // automatic one.
  EXPECT_GT(Hero(heroId)->Skill2Level(), 1);

  ASSERT_TRUE(Await([&](Reply<> ok, Reply<> fail) {
    gateway_->Growth().UpgradeStar(heroId, std::move(ok), std::move(fail));
  }));
  ExpectMirrored("star");
  EXPECT_EQ(Hero(heroId)->CharacterStar(), star + 1);
}

TEST_F(ProgressJourney, HeroesComeFromMemoryPiecesAndFromSummonsWithTokensForRepeats) {
  // A hero not yet owned, unlocked with the pieces of its next star.
  std::string lockedId;
  for (const CharacterPtr& hero : gateway_->Catalog()->CharacterList) {
    const std::string id = hero->CharacterId;
    const CharacterGrowthInfoModel* growth = Tables().GetCharacterGrowth(id);
    // Takes the first hero that is not owned, has growth data with S1 filled and starts below star
    // 5, so the star whose price is looked up next is at most 5.
    if (!Hero(id) && growth && !growth->S1.empty() && growth->StartStar() < 5) {
      lockedId = id;
      break;
    }
  }
  ASSERT_FALSE(lockedId.empty());
  const int needed = Tables().GetStarUpInfo(Tables().GetCharacterGrowth(lockedId)->StartStar() + 1).MP;
  // Exactly the pieces needed, none to spare, so the unlock is tried at its limit.
  SetReadOnly("owned_memory_piece_list", MemoryPieceListModel{{{.Id = lockedId, .Count = needed}}}.ToJson());
  SetCurrency("GE", 20'000);
  ASSERT_TRUE(Reload());
  ASSERT_TRUE(Await([&](Reply<> ok, Reply<> fail) {
    gateway_->Growth().UnlockCharacter(lockedId, std::move(ok), std::move(fail));
  }));
  ASSERT_NE(Hero(lockedId), nullptr);

  int tokens = 0;
  // One draw, then ten and ten again: 21 in all, enough to repeat a hero and so to earn tokens.
  for (const std::string gachaId :
       {"bundle_gacha_normal_01", "bundle_gacha_normal_10", "bundle_gacha_normal_10"}) {
    const std::size_t ownedBefore = gateway_->Inventory()->PurchasedCharacterList.size();
    const int gemsBefore = gateway_->Inventory()->Gem;
    std::vector<GachaResultModel> draw;
    ASSERT_TRUE(Await([&](Reply<> ok, Reply<> fail) {
      gateway_->Summon().Gacha(
          gachaId,
          [&, ok = std::move(ok)](const GachaResultListModel& result, bool) {
            draw = result.GachaResultList;
            ok();
          },
          std::move(fail));
    })) << gachaId;
    ASSERT_EQ(draw.size(), gachaId.ends_with("10") ? 10u : 1u);
    std::size_t newHeroes = 0;
    for (const GachaResultModel& result : draw) {
      EXPECT_NE(Hero(result.CharacterId), nullptr) << result.CharacterId;
      tokens += result.Token;
      // A result without tokens counts as a new hero; a repeat pays tokens instead.
      newHeroes += result.Token == 0 ? 1 : 0;
    }
    EXPECT_LT(gateway_->Inventory()->Gem, gemsBefore);
    // An upper bound: if 4 of 10 results carry no tokens, the list may grow by at most 4. Repeats
    // must not add a second entry.
    EXPECT_LE(gateway_->Inventory()->PurchasedCharacterList.size(), ownedBefore + newHeroes);
  }
  EXPECT_GT(tokens, 0) << "twenty-one draws from the pool repeat some hero";
  // The balance equals the sum of all three summons because the account starts without tokens and
  // nothing here spends them.
  EXPECT_EQ(gateway_->Inventory()->GachaToken, tokens);
}

}  // namespace
}  // namespace lumenfort
