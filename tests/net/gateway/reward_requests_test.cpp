// The mail, shop, reward, daily and progression requests through the real gateway and the embedded
// backend: each succeeds for a new account, and whatever the gateway added up itself is exactly what a
// full inventory reload then reads.
#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <map>
#include <memory>

#include "net/gateway/account_requests.h"
#include "net/gateway/ad_requests.h"
#include "net/gateway/adventure_requests.h"
#include "net/gateway/daily_requests.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/mail_requests.h"
#include "net/gateway/purchase_requests.h"
#include "net/gateway/reward_requests.h"
#include "net/gateway/token_shop_requests.h"

namespace lumenfort {
namespace {

// Flattens the holdings into one map from label to amount, so that two states of the account
// compare with a single equality and a failure prints both maps. Every value is a copied int, so a
// map taken earlier stays as it was when the inventory changes. Only what is listed here is
// compared: SmallExpPotion, for one, has no entry, and the purchase test checks it by itself.
std::map<std::string, int> Holdings(const InventoryModel& inventory) {
  std::map<std::string, int> held = {{"gold", inventory.Gold},
                                     {"gems", inventory.Gem},
                                     {"feathers", inventory.Feather},
                                     {"daily tickets", inventory.DailyRewardTicket},
                                     {"arena tokens", inventory.ArenaToken},
                                     {"summon tokens", inventory.GachaToken},
                                     {"guild tokens", inventory.GuildToken},
                                     {"skip tickets", inventory.SkipTicket.Count},
                                     {"summon tickets", inventory.GachaTicket.Count},
                                     {"booster tickets", inventory.BoosterTicket.Count},
                                     {"large potions", inventory.BigExpPotion}};
  // Map equality compares keys as well as amounts. A piece or ingredient held at zero on one side
  // and absent on the other therefore counts as a difference.
  for (const MemoryPieceModel& pieces : inventory.OwnedMemoryPieceInfo.MemoryPieceList)
    held[pieces.Id] = pieces.Count;
  for (const IngredientModel& ingredient : inventory.OwnedIngredientInfo.IngredientList)
    held[ingredient.Id] = ingredient.Count;
  // The suffix keeps a hero's sub-stars apart from any other entry under the same id. The entry
  // exists only for an owned hero, so gaining or losing one also shows in the comparison.
  for (const CharacterPtr& hero : inventory.PurchasedCharacterList)
    held[hero->CharacterId + " sub-stars"] = hero->CharacterSubStar();
  return held;
}

// Adds to the gateway fixture the means to compare the cache with a reload, to edit the stored
// account and to move to another day. As used here, Run hands a request its success and failure
// callbacks and is true when the request succeeded, so an EXPECT_FALSE around it states that a
// request must be refused.
class RewardRequestsTest : public GatewayTest {
 protected:
  // What the gateway holds now must be what a full reload reads.
  void ExpectReloadAgrees(const std::string& step) {
    // Taken before the reload because the reload overwrites the figures under test. A failed
    // ASSERT in this helper leaves only the helper, so the calling test goes on with its next
    // step.
    const auto before = Holdings(*gateway_->Inventory());
    ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); })) << step;
    EXPECT_EQ(Holdings(*gateway_->Inventory()), before) << "after " << step;
  }

  // Changes the stored account past the backend, as a purchase for real money or play elsewhere would.
  void Store(const std::string& sql) {
    Drain();
    // The backend is destroyed before the file is edited and built again afterwards, so the new
    // one starts from the edited rows and not from anything the old one held in memory.
    backend_.reset();
    {
      // The inner block closes this connection before the new backend opens the same file.
      // OPEN_READWRITE without the create flag makes a missing world.db throw instead of leaving a
      // new empty database.
      SQLite::Database raw((folder_.Path() / "world.db").string(), SQLite::OPEN_READWRITE);
      raw.exec(sql);
    }
    // The same clock is passed on, so days already advanced still count. The gateway is not
    // touched and keeps its cached values, which is why tests reload the inventory when the
    // gateway itself must see an edit.
    backend_ = std::make_unique<backend::Backend>(folder_.Path() / "world.db",
                                                  backend::LoadTitle(AssetFolder() / "title"), clock_);
  }
  void StoreReadOnly(const std::string& key, const std::string& value) {
    // Inserts the row or replaces its value, so a key may be stored repeatedly. The text is joined
    // into the statement between single quotes, so neither key nor value may contain one.
    Store("INSERT INTO read_only_data VALUES('" + client_.PlayerId() + "', '" + key + "', '" + value +
          "') ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value");
  }

  void NextDay() {
    // The reload follows each advance, so two calls in a row let the backend see two separate days
    // and not one jump of two. The mail test relies on this when it expects two mails after two
    // calls.
    clock_.Advance(kSecondsPerDay);
    ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); }));
  }
};

TEST_F(RewardRequestsTest, MailIsTakenOneByOneAndAllAtOnce) {
  ASSERT_EQ(Login(), "");
  NextDay();  // the day's skip tickets arrive by mail
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Mail().GetUserMailList(ok, fail); }));
  ASSERT_EQ(gateway_->Post().MailList.size(), 1u);
  // A copy, because the claim below empties the list while the mail's id and item count are still
  // needed for the checks after it.
  const PostModel mail = gateway_->Post().MailList.front();
  ASSERT_TRUE(mail.AttachedItem);
  EXPECT_EQ(mail.AttachedItem->ItemId, "skip");

  // Read before the claim, so the next check measures exactly what the attached item adds, from
  // the cache and before any reload.
  const int tickets = gateway_->Inventory()->SkipTicket.Count;
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Mail().RequestAttachedItem(mail.Id, ok, fail); }));
  EXPECT_EQ(gateway_->Inventory()->SkipTicket.Count, tickets + mail.AttachedItem->Count);
  EXPECT_TRUE(gateway_->Post().MailList.empty());
  ExpectReloadAgrees("a single mail");
  // The same id a second time must be refused, even though the mail is no longer in the cached
  // list.
  EXPECT_FALSE(Run([&](auto ok, auto fail) { gateway_->Mail().RequestAttachedItem(mail.Id, ok, fail); }));

  NextDay();
  NextDay();
  PostRewardListModel received;
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Mail().RequestAttachedItemAll(
        [&, ok](bool, const PostRewardListModel& items) {
          received = items;
          ok();
        },
        fail);
  }));
  // Two days passed since the single claim, so two mails pay out. A third item would mean that the
  // mail already taken was paid again.
  EXPECT_EQ(received.ItemList.size(), 2u);
  EXPECT_TRUE(gateway_->Post().MailList.empty());
  ExpectReloadAgrees("all mail");
}

TEST_F(RewardRequestsTest, PurchasesTokenShopsAndCodesChargeAndGrantWhatTheCacheShows) {
  ASSERT_EQ(Login(), "");
  // A full copy of the model, since the purchases and reloads below change what the gateway points
  // to.
  const InventoryModel start = *gateway_->Inventory();
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Purchase().PurchaseNonInAppProduct("bundle_feather_01", GoodsPriceType::GEM, 50, ok, fail);
  }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Purchase().PurchaseNonInAppProduct("exp_potion_small", GoodsPriceType::GOLD, 300, ok, fail);
  }));
  // The same product at the same figure but in the wrong currency must be refused. The gold check
  // below also covers this: a charge here would leave the gold 350 lower instead of 300.
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->Purchase().PurchaseNonInAppProduct("bundle_feather_01", GoodsPriceType::GOLD, 50, ok, fail);
  }));
  // These purchases are judged by the backend's own figures, so the reload comes before the
  // comparison. The differences are those of the two accepted purchases: 50 gems for 60 feathers,
  // and 300 gold for one small potion.
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); }));
  EXPECT_EQ(gateway_->Inventory()->Gem, start.Gem - 50);
  EXPECT_EQ(gateway_->Inventory()->Feather, start.Feather + 60);
  EXPECT_EQ(gateway_->Inventory()->Gold, start.Gold - 300);
  EXPECT_EQ(gateway_->Inventory()->SmallExpPotion, start.SmallExpPotion + 1);

  // Both token balances are stored as read-only data and reach the gateway's cache through the
  // inventory reload that follows.
  StoreReadOnly("token_Arena", "1000");
  StoreReadOnly("token_Gacha", "1000");
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); }));
  ASSERT_TRUE(
      Run([&](auto ok, auto fail) { gateway_->TokenShop().GetTokenShopItemList("Arena", ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->TokenShop().GetGachaTokenShopItemList(ok, fail); }));
  // Copied, so the loop and the repeat purchase after it work on the offers as first listed,
  // whatever buying does to the catalogue's own list.
  const auto arena = gateway_->Catalog()->ArenaTokenShopInfo.ItemList;
  ASSERT_EQ(arena.size(), 4u);
  EXPECT_GT(gateway_->Catalog()->ArenaTokenShopNextRefreshTime, 0);
  for (const TokenShopItemModel& offer : arena) {
    ASSERT_TRUE(Run([&](auto ok, auto fail) {
      gateway_->TokenShop().PurchaseTokenShopItem("Arena", offer.Id, 1, ok, fail);
    })) << offer.Id;
    // Comparing after each purchase names the offer whose cost or grant was added up wrongly. One
    // comparison after the loop could not tell them apart.
    ExpectReloadAgrees("buying " + offer.Id);
  }
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->TokenShop().PurchaseTokenShopItem("Arena", arena.front().Id, 1, ok, fail);
  })) << "an offer sells once per refresh";
  const TokenShopItemModel summon = gateway_->Catalog()->GachaTokenShopInfo.ItemList.front();
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    // Ten at once, so the charge and the grant must both be multiplied by the quantity for the
    // reload to agree.
    gateway_->TokenShop().PurchaseTokenShopItem("Gacha", summon.Id, 10, ok, fail);
  }));
  ExpectReloadAgrees("buying summon-shop pieces");
  ASSERT_TRUE(
      Run([&](auto ok, auto fail) { gateway_->TokenShop().RefreshTokenShopItemList("Arena", ok, fail); }));
  // All four offers were bought above, so finding none of them used shows that the refresh really
  // reopened the shop.
  EXPECT_THAT(gateway_->Catalog()->ArenaTokenShopInfo.ItemList,
              testing::Each(testing::Field(&TokenShopItemModel::Used, false)));
  ExpectReloadAgrees("a refresh");

  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Rewards().RedeemCoupon("LANTERNLIGHT", ok, fail); }));
  EXPECT_FALSE(Run([&](auto ok, auto fail) { gateway_->Rewards().RedeemCoupon("LANTERNLIGHT", ok, fail); }));
  // Takes in whatever the coupon granted, so that the comparison after the typed code measures
  // that code alone.
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Rewards().OneTimeReward("LUMENFORT", ok, fail); }));
  ExpectReloadAgrees("a typed code");
  // The code was accepted by OneTimeReward just above. Refusing it here shows that both requests
  // share one record of used codes.
  EXPECT_FALSE(Run([&](auto ok, auto fail) { gateway_->Rewards().RedeemCoupon("LUMENFORT", ok, fail); }))
      << "a code typed once is taken, whichever way it came";
  EXPECT_FALSE(Run([&](auto ok, auto fail) { gateway_->Rewards().OneTimeReward("tutorial_gem", ok, fail); }))
      << "not before the tutorial's first battle";
  // Takes no callbacks, so nothing is awaited here. The claim that follows succeeds only if the
  // new progress counts by then.
  gateway_->Account().UpdateTutorialProgress(4);
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Rewards().OneTimeReward("tutorial_gem", ok, fail); }));
  ExpectReloadAgrees("the tutorial's gems");
}

TEST_F(RewardRequestsTest, TheCalendarAndTheQuestsPayOncePerDay) {
  ASSERT_EQ(Login(), "");
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Daily().GetDailyRewardInfo(ok, fail); }));
  // The count works as the index of the last claimed day: -1 before the first claim, 0 after it
  // and 1 after the second, which is why the loop compares it with day.
  EXPECT_EQ(gateway_->User()->DailyRewardCount, -1);
  ASSERT_EQ(gateway_->DailyRewardTable().DailyRewardList.size(), 28u);
  for (int day = 0; day < 2; ++day) {
    if (day > 0) NextDay();
    // Read after the day change and just before the claim, so nothing that arrives with the new
    // day is mistaken for the calendar's reward.
    const int gems = gateway_->Inventory()->Gem;
    DailyRewardModel reward;
    ASSERT_TRUE(Run([&](auto ok, auto fail) {
      gateway_->Daily().RequestDailyReward(
          false,
          [&, ok](bool, const DailyRewardModel& got) {
            reward = got;
            ok();
          },
          fail);
    })) << day;
    EXPECT_EQ(gateway_->User()->DailyRewardCount, day);
    EXPECT_EQ(reward.ItemId, gateway_->DailyRewardTable().DailyRewardList[day].ItemId);
    // Only the first day's reward is checked directly as gems. The second day's, whatever its
    // kind, is covered by the reload comparison.
    if (day == 0) {
      EXPECT_EQ(gateway_->Inventory()->Gem, gems + reward.ItemCount);
    }
    ExpectReloadAgrees("the calendar's day " + std::to_string(day));
    EXPECT_FALSE(Run([&](auto ok, auto fail) { gateway_->Daily().RequestDailyReward(false, ok, fail); }))
        << "one claim a day";
  }

  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Daily().GetDailyQuestProgress(ok, fail); }));
  ASSERT_GE(gateway_->DailyQuestList().size(), 5u);
  // Copied because the list's entry changes with progress and claim, while the id and goal are
  // used until the quest has been paid.
  const DailyQuestModel first = gateway_->DailyQuestList()[0];
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->Daily().RequestDailyQuestReward(first.QuestId, ok, fail);
  })) << "not before its goal";
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    // Reports more than the goal to show that progress is capped: with a goal of 3, a report of 8
    // would be kept as 3.
    gateway_->Daily().UpdateDailyQuestProgress(first.QuestId, first.GoalValue + 5, ok, fail);
  }));
  EXPECT_EQ(gateway_->DailyQuestList()[0].QuestProgressInfo.CurrentValue, first.GoalValue);
  ASSERT_TRUE(
      Run([&](auto ok, auto fail) { gateway_->Daily().RequestDailyQuestReward(first.QuestId, ok, fail); }));
  EXPECT_TRUE(gateway_->DailyQuestList()[0].QuestProgressInfo.IsComplete);
  ExpectReloadAgrees("a quest reward");
  // The quest was paid through RequestDailyQuestReward, so this other way to claim it must be
  // refused too.
  EXPECT_FALSE(Run([&](auto ok, auto fail) { gateway_->Daily().MissionReward(first.QuestId, ok, fail); }));

  // Finishes the quests at indices 1 to 4 and leaves out index 0, which is already paid. This is
  // why the list had to hold at least five.
  for (int k = 1; k <= 4; ++k) {
    const DailyQuestModel& quest = gateway_->DailyQuestList()[static_cast<std::size_t>(k)];
    ASSERT_TRUE(Run([&](auto ok, auto fail) {
      gateway_->Daily().UpdateDailyQuestProgress(quest.QuestId, quest.GoalValue, ok, fail);
    }));
  }
  std::vector<DailyQuestRewardModel> rewards;
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Daily().RequestDailyQuestRewardAll(
        [&, ok](const std::vector<DailyQuestRewardModel>& got) {
          rewards = got;
          ok();
        },
        fail);
  }));
  // Four rewards for five finished quests: the one claimed by itself must not be paid again by the
  // request for all.
  EXPECT_EQ(rewards.size(), 4u);
  ExpectReloadAgrees("every finished quest");

  NextDay();
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Daily().GetDailyQuestProgress(ok, fail); }));
  EXPECT_EQ(gateway_->DailyQuestList()[0].QuestProgressInfo.CurrentValue, 0) << "a new day, new quests";
  EXPECT_FALSE(gateway_->DailyQuestList()[0].QuestProgressInfo.IsComplete);
}

TEST_F(RewardRequestsTest, TheAccountsProgressionPaysWhatItShows) {
  ASSERT_EQ(Login(), "");
  // GrowthInfo, SlotInfo and SkillGrowthInfo are each JSON text inside a JSON string, hence the
  // escaped quotes. The whole goes into SQL between single quotes, so it must not contain any.
  const std::string mastered =
      R"({"GrowthInfo":"{\"Star\":3,\"SubStar\":0,\"Rank\":9,\"Level\":100,\"Exp\":0}",)"
      R"("SlotInfo":"{\"Slot1\":0,\"Slot2\":0,\"Slot3\":0,\"Slot4\":0,\"Slot5\":0,\"Slot6\":0}",)"
      R"("SkillGrowthInfo":"{\"Skill1Level\":1,\"Skill2Level\":1,\"Skill3Level\":1}"})";
  // The condition names no player, so every stored character_001 gets this growth.
  Store("UPDATE items SET custom_data = '" + mastered + "' WHERE item_id = 'character_001'");
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); }));

  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Adventure().RefreshAdventureGroupData(ok, fail); }));
  // Copied before the level-up, which replaces the level and experience that the checks below
  // start from.
  const AdventureGroupModel group = gateway_->AdventureGroup();
  EXPECT_EQ(group.Level, 0);
  EXPECT_GE(group.Exp, group.NextExp);
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Adventure().RequestAdventureGroupLevelUp(ok, fail); }));
  EXPECT_EQ(gateway_->AdventureGroup().Level, 1);
  // A level-up spends the experience it needed and keeps the rest: 120 held with 100 needed would
  // leave 20 at level 1.
  EXPECT_EQ(gateway_->AdventureGroup().Exp, group.Exp - group.NextExp);
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestMasterCharacterReward("character_002", ok, fail);
  })) << "not mastered";
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestMasterCharacterReward("character_001", ok, fail);
  }));
  EXPECT_THAT(gateway_->AdventureGroup().MasterCharacterIdList, testing::ElementsAre("character_001"));
  ExpectReloadAgrees("the mastery gems");
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestMasterCharacterReward("character_001", ok, fail);
  }));

  // Starts empty so that a callback that never ran is not mistaken for a failed prayer. An empty
  // value does not equal true, so the check below fails in both cases.
  std::optional<bool> raised;
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestTempleLevelUp(
        "temple_patk",
        [&, ok](int, bool, bool isLevelUp) {
          raised = isLevelUp;
          ok();
        },
        fail);
  }));
  EXPECT_EQ(raised, true) << "the first level never fails";
  ExpectReloadAgrees("a prayer");
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestTempleLevelUp("temple_hp", ok, fail);
  })) << "a locked statue";

  const std::string id = client_.PlayerId();
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestGrowthSupportFristReward("growth_support_01_05", ok, fail);
  })) << "without the package";
  // One statement adds both packages, so the backend is rebuilt only once. With the packages
  // owned, the refusal that follows can no longer be blamed on their absence.
  Store("INSERT INTO items(instance_id, player_id, item_id, display_name) VALUES('G1', '" + id +
        "', 'bundle_package_growth_1', 'x'), ('G2', '" + id + "', 'bundle_package_growth_2', 'x')");
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestGrowthSupportFristReward("growth_support_01_05", ok, fail);
  })) << "below the level";
  // Level 5 is enough for both rewards claimed below. The first and second rewards are separate
  // requests, and each is claimed once here.
  StoreReadOnly("level", "5");
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestGrowthSupportFristReward("growth_support_01_05", ok, fail);
  }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestGrowthSupportSecondReward("growth_support_02_05", ok, fail);
  }));
  // The list holds the second reward's id alone, so the first reward claimed just before must not
  // be entered in it.
  EXPECT_THAT(gateway_->ReceivedGrowthSupportSecondRewardList(),
              testing::ElementsAre("growth_support_02_05"));
  ExpectReloadAgrees("growth support");
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestGrowthSupportSecondReward("growth_support_02_05", ok, fail);
  }));

  int amount = 0;
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestSupplyBox(
        false, true, false,
        [&, ok](int got) {
          amount = got;
          ok();
        },
        fail);
  }));
  EXPECT_EQ(amount, 1500);
  EXPECT_GT(gateway_->SupplyBoxLeftSecond(), 0);
  ExpectReloadAgrees("the supply box");
  // Other flags do not get round the waiting time: this call is refused straight after the first
  // box, and the same flags succeed once three hours have passed.
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestSupplyBox(true, false, true, ok, fail);
  })) << "not before its period";
  clock_.Advance(3 * kSecondsPerHour);
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Adventure().RequestSupplyBox(
        true, false, true,
        [&, ok](int got) {
          amount = got;
          ok();
        },
        fail);
  }));
  // The variable still held 1500 from the first box, so 30 also proves that the second callback
  // ran and delivered its own amount.
  EXPECT_EQ(amount, 30);
  ExpectReloadAgrees("the supply box after an ad");
}

// An ad's summon answered without its draw fails as such, through the very failure that was handed in.
// Feathers come back with time; the gateway adds what the backend says it recharged, which a reload then
// reads, and a second recharge at once brings nothing.
TEST_F(RewardRequestsTest, RechargedFeathersAreWhatAReloadReads) {
  ASSERT_EQ(Login(), "");
  // Empties the feathers so that there is room for a recharge. The reload and the check for zero
  // make sure the gateway starts from the same figure as the backend.
  Store("UPDATE currencies SET amount = 0 WHERE code = 'FE'");
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); }));
  ASSERT_EQ(gateway_->Inventory()->Feather, 0);
  clock_.Advance(6 * 3600);
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().RequestChargingFeather(ok, fail); }));
  const int recharged = gateway_->Inventory()->Feather;
  // Only a gain is required, not a fixed amount, so the test does not depend on the recharge rate
  // beyond six hours bringing at least one feather.
  EXPECT_GT(recharged, 0);
  ExpectReloadAgrees("a recharge");
  // The clock has not moved since the first recharge. The request must still succeed, but counting
  // the same six hours again would raise the amount.
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Stock().RequestChargingFeather(ok, fail); }));
  EXPECT_EQ(gateway_->Inventory()->Feather, recharged);
  ExpectReloadAgrees("a second recharge");
}

TEST_F(RewardRequestsTest, AnAdSummonAnsweredWithoutADrawFails) {
  ASSERT_EQ(Login(), "");
  CannedScript("getAdGaCha", R"({"messageValue": ""})");
  // The request's outcome is the whole check: a reply did arrive, and it still has to end in the
  // failure callback.
  EXPECT_FALSE(Run([&](auto ok, auto fail) { gateway_->Ads().GetAdGaCha("NormalSummon", ok, fail); }));
}

}  // namespace
}  // namespace lumenfort
