// What the reward, shop and progression requests add up in the cache themselves, against canned answers.
#include <gmock/gmock.h>

#include <map>

#include "net/gateway/adventure_requests.h"
#include "net/gateway/daily_requests.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/mail_requests.h"
#include "net/gateway/purchase_requests.h"
#include "net/gateway/reward_requests.h"
#include "net/gateway/token_shop_requests.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;

// Answers each call by its name with the body the test has put in, at once; an empty holding otherwise.
class CannedCalls final : public Transport {
 public:
  // The name is noted before any answer goes out, so sent keeps the order of all calls, refused
  // ones included. A canned answer wins over the defaults, even for "inventory", and stays in
  // force until the test replaces it.
  void Send(HttpRequest request, Done done) override {
    const std::string name = CallName(request);
    sent.push_back(name);
    const auto canned = answers.find(name);
    if (canned != answers.end()) return done(canned->second);
    if (name == "inventory")
      return done({.status = 200, .body = R"({"items": [], "currencies": {"GE": 7}})"});
    done({.status = 200, .body = R"({"data": {}})"});
  }
  // Wraps the result as the backend would: {"count": 5} becomes {"result": {"count": 5}}. An empty
  // text gives a body with no "result" at all, which is not the same as "{}", an empty result.
  // Other statuses and bodies without the wrapper are put into answers directly.
  void Script(const std::string& name, const std::string& result) {
    answers[name] = {.status = 200, .body = result.empty() ? "{}" : R"({"result": )" + result + "}"};
  }
  std::map<std::string, HttpResponse> answers;
  std::vector<std::string> sent;
};

// Sets up a gateway without any login, so its cache starts at the default values and each test
// writes in what it needs. The sums checked below therefore start from zero unless the test sets a
// field first.
class RewardMirrors : public ::testing::Test {
 protected:
  RewardMirrors() {
    node_ = &world_.CreateNode("Managers");
    gateway_ = &node_->AddComponent<ServerNetworkManager>(client_, services_, "lumenfort");
  }

  // Sends, hands out answers until none are left, and tells how it ended: "ok", "failed" or "none".
  template <typename Send>
  std::string Outcome(Send send) {
    std::string outcome = "none";
    // A second success would read "ok ok" and one after a failure "failed ok", so comparing with
    // "ok" also proves that the callback ran exactly once.
    send([&](const auto&...) { outcome = outcome == "none" ? "ok" : outcome + " ok"; },
         [&](const auto&...) { outcome = "failed"; });
    // Answers can set off further requests, which need further rounds; the longest chain expected
    // here is four calls, for a mailed memory piece. The callbacks refer to the local outcome, so
    // they must all have run before this returns.
    for (int frame = 0; frame < 5; ++frame) client_.DeliverAnswers();
    return outcome;
  }
  // Looks the model up at each call, and hands it out writable so that tests can set a starting
  // balance.
  InventoryModel& Held() { return *gateway_->inventory; }

  ManualClock clock_;
  Random random_{1};
  CannedCalls transport_;
  BackendClient client_{transport_};
  TestServices services_;
  // Declared after the client and the services, so the world and its gateway are destroyed before
  // the objects the gateway refers to.
  engine::World world_{clock_, random_};
  engine::Node* node_ = nullptr;
  ServerNetworkManager* gateway_ = nullptr;
};

TEST_F(RewardMirrors, TheFirstPurchaseTokenReadsAsSpentUnlessTheBackendRefused) {
  struct Case {
    std::string token;
    int status;
    std::string body;
    int expected;
  };
  // For "FP" the token becomes -1 whatever the answer holds, even after a 500, unless the result
  // carries "error" as true or as the text "true". "GP" is another token and leaves this one at 4.
  const std::vector<Case> cases = {{"FP", 200, R"({"result": {"leftAmount": 0}})", -1},
                                   {"FP", 200, "{}", -1},
                                   {"FP", 500, R"({"error": {"code": "x", "message": "y"}})", -1},
                                   {"FP", 200, R"({"result": {"error": true}})", 4},
                                   {"FP", 200, R"({"result": {"error": "true"}})", 4},
                                   {"GP", 200, R"({"result": {}})", 4}};
  for (const Case& test : cases) {
    // Put back for each case, or the -1 of an earlier one would carry over.
    Held().FirstPackagePurchaseToken = 4;
    transport_.answers["subtractPurchaseToken"] = {.status = test.status, .body = test.body};
    // The outcome is ignored on purpose: only the cached token matters, and it is set even where
    // the call fails.
    Outcome([&](auto ok, auto fail) { gateway_->Purchase().SubtractPurchaseToken(test.token, 1, ok, fail); });
    EXPECT_EQ(Held().FirstPackagePurchaseToken, test.expected) << test.token << " " << test.body;
  }
}

TEST_F(RewardMirrors, AGemBonusIsCountedTwiceAndAFreeGemOrACouponCountsNothing) {
  gateway_->purchasedGemPackageList = {"bundle_gem_01"};
  transport_.Script("requestGemBonus", R"({"bonusGemAmount": 300})");
  EXPECT_EQ(
      Outcome([&](auto ok, auto fail) { gateway_->Purchase().RequestGemBonus("bundle_gem_02", ok, fail); }),
      "ok");
  // The count starts at 0 and the answer grants 300, so 600 is the bonus added twice.
  EXPECT_EQ(Held().Gem, 600);
  // Asking for the bonus of "bundle_gem_02" does not enter that package in the purchased list.
  EXPECT_THAT(gateway_->purchasedGemPackageList, ElementsAre("bundle_gem_01"));

  transport_.answers["purchase"] = {.status = 200,
                                    .body = R"({"items": [{"instanceId": "A1", "itemId": "x"}]})"};
  // An empty item list is still a success for a coupon, while the same list makes the purchase
  // further down fail.
  transport_.answers["coupon"] = {.status = 200, .body = R"({"items": []})"};
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Purchase().ReceiveFreeGem(ok, fail); }), "ok");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Rewards().RedeemCoupon("CODE", ok, fail); }), "ok");
  // Neither request touches the cached gems, so the 600 from the bonus must stand.
  EXPECT_EQ(Held().Gem, 600);
  transport_.answers["purchase"] = {.status = 200, .body = R"({"items": []})"};
  EXPECT_EQ(Outcome([&](auto ok, auto fail) {
              gateway_->Purchase().PurchaseNonInAppProduct("x", GoodsPriceType::GEM, 1, ok, fail);
            }),
            "failed")
      << "a purchase that grants nothing";
  EXPECT_EQ(CurrencyCodeOf(GoodsPriceType::GOLD), "GD");
  EXPECT_EQ(CurrencyCodeOf(GoodsPriceType::GEM), "GE");
  // CASH is not paid in a game currency and so has no code.
  EXPECT_EQ(CurrencyCodeOf(GoodsPriceType::CASH), "");
}

TEST_F(RewardMirrors, AMailClaimReloadsTheInventoryOnlyForWhatItCannotAddUp) {
  // This answer names no item, so there is nothing to add and not even the mailbox is read again.
  transport_.Script("requestAttachedItem", R"({"isFeatherLimit": true})");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Mail().RequestAttachedItem(1, ok, fail); }), "ok");
  EXPECT_THAT(transport_.sent, ElementsAre("requestAttachedItem")) << "nothing more is asked";

  gateway_->post.MailList = {{.Id = 4, .Message = "kept"}};
  // sent grows over the whole test, so it is cleared before each sequence that is compared.
  transport_.sent.clear();
  transport_.Script("requestAttachedItem", R"({"itemId": "gold", "count": 500})");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Mail().RequestAttachedItem(1, ok, fail); }), "ok");
  EXPECT_EQ(Held().Gold, 500);
  // Gold is added in the cache, 0 + 500, so only the mailbox is read again and no inventory is
  // asked for.
  EXPECT_THAT(transport_.sent, ElementsAre("requestAttachedItem", "read-only-data"));
  EXPECT_EQ(gateway_->Post().MailList.size(), 1u) << "a mailbox answer without \"inbox\" keeps the mailbox";

  transport_.sent.clear();
  // A memory piece is not added up locally. After the mailbox comes a full inventory reload, which
  // makes two calls of its own.
  transport_.Script("requestAttachedItem", R"({"itemId": "memoryPiece", "count": 5})");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Mail().RequestAttachedItem(1, ok, fail); }), "ok")
      << "success once, after both reloads";
  EXPECT_THAT(transport_.sent,
              ElementsAre("requestAttachedItem", "read-only-data", "inventory", "read-only-data"));

  // The item list is JSON text inside JSON, hence the escaped quotes. It comes together with the
  // feather limit, and its items must still be counted: 10 feathers held and 30 received make 40.
  transport_.Script(
      "requestAttachedItemAll",
      R"({"isFeatherLimit": true, "receiveItemList": "{\"ItemList\":[{\"ItemId\":\"feather\",\"Count\":30},{\"ItemId\":\"booster\",\"Count\":2}]}"})");
  // A starting value other than zero tells adding from overwriting.
  Held().Feather = 10;
  transport_.sent.clear();
  bool flag = false;
  EXPECT_EQ(Outcome([&](auto ok, auto fail) {
              // The wrapper notes the flag and then passes the success on; without the call to ok,
              // Outcome would report "none".
              gateway_->Mail().RequestAttachedItemAll(
                  [&, ok](bool isFeatherLimit, const PostRewardListModel&) {
                    flag = isFeatherLimit;
                    ok();
                  },
                  fail);
            }),
            "ok");
  EXPECT_TRUE(flag);
  EXPECT_EQ(Held().Feather, 40);
  EXPECT_EQ(Held().BoosterTicket.Count, 2);
  EXPECT_THAT(transport_.sent, ElementsAre("requestAttachedItemAll", "read-only-data"));
  transport_.Script("requestDeleteMail", R"({"mailId": 4})");
  // From here on the mailbox cannot be read. The delete itself is accepted, yet the request ends
  // as failed because the reload after it does.
  transport_.answers["read-only-data"] = {.status = 503,
                                          .body = R"({"error": {"code": "x", "message": "y"}})"};
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Mail().RequestDeleteMail(4, ok, fail); }), "failed");
  transport_.Script("requestAttachedItemAll", R"({"isFeatherLimit": false})");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Mail().RequestAttachedItemAll(ok, fail); }),
            "failed");
}

TEST_F(RewardMirrors, OneTimeRewardsAddTheirKeysAndAnEmptyAnswerFails) {
  transport_.Script("oneTimeReward", R"({"rewardGem": 50, "rewardSkipTicket": 2})");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Rewards().OneTimeReward("grade_gem", ok, fail); }),
            "ok");
  EXPECT_EQ(Held().Gem, 50);
  EXPECT_EQ(Held().SkipTicket.Count, 2);
  // One sum covers the four rewards the answer does not mention; they must stay at zero.
  EXPECT_EQ(Held().Gold + Held().Feather + Held().GachaTicket.Count + Held().BoosterTicket.Count, 0);
  // The body is now "{}" without a "result", and that counts as a failure, not as a reward of
  // nothing.
  transport_.Script("oneTimeReward", "");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Rewards().OneTimeReward("grade_gem", ok, fail); }),
            "failed");
}

TEST_F(RewardMirrors, TokenShopAnswersFillOnlyTheirShopAndBoughtPiecesAddUp) {
  // The price is taken from the gateway, not from the answer: a refresh must bring 100 gems down
  // to 70.
  gateway_->tokenShopRefreshPrice = 30;
  Held().Gem = 100;
  transport_.Script(
      "tokenShopList",
      R"({"shopItemList": "{\"ItemList\":[{\"Id\":\"a\",\"Price\":5,\"Used\":false}]}", "leftSeconds": 90.5})");
  EXPECT_EQ(
      Outcome([&](auto ok, auto fail) { gateway_->TokenShop().GetTokenShopItemList("Guild", ok, fail); }),
      "ok");
  // "Mine" is not a shop the cache knows. The request still succeeds, but its items must not land
  // in another shop, as the empty arena list shows.
  EXPECT_EQ(
      Outcome([&](auto ok, auto fail) { gateway_->TokenShop().GetTokenShopItemList("Mine", ok, fail); }),
      "ok");
  const CatalogModel& shops = *gateway_->Catalog();
  EXPECT_EQ(shops.GuildTokenShopInfo.ItemList.size(), 1u);
  EXPECT_EQ(shops.GuildTokenShopNextRefreshTime, 90.5);
  EXPECT_TRUE(shops.ArenaTokenShopInfo.ItemList.empty());

  transport_.Script("gachaTokenShopList", R"({"shopItemList": "{\"ItemList\":[]}", "leftSeconds": 50})");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->TokenShop().GetGachaTokenShopItemList(ok, fail); }),
            "ok");
  // The answer says 50 seconds, but for this shop the time is not taken over and stays at 0.
  EXPECT_EQ(shops.GachaTokenShopNextRefreshTime, 0);

  // The amount passed with the purchase is added to the pieces held: 12 + 5 = 17 for
  // "character_007". "character_008" is not held yet and gets a new entry with 5.
  Held().OwnedMemoryPieceInfo.MemoryPieceList = {{.Id = "character_007", .Count = 12}};
  transport_.Script("tokenShopPurchaseItem", R"({"currentTokens": 40, "boughtItemId": "character_007"})");
  Outcome([&](auto ok, auto fail) {
    gateway_->TokenShop().PurchaseTokenShopItem("Gacha", "character_007", 5, ok, fail);
  });
  transport_.Script("tokenShopPurchaseItem", R"({"boughtItemId": "character_008"})");
  Outcome([&](auto ok, auto fail) {
    gateway_->TokenShop().PurchaseTokenShopItem("Gacha", "character_008", 5, ok, fail);
  });
  // For an ingredient the amount is not used: 3 is passed, and the count still goes up by one.
  transport_.Script("tokenShopPurchaseItem", R"({"boughtItemId": "ingredient_02_03"})");
  Outcome([&](auto ok, auto fail) {
    gateway_->TokenShop().PurchaseTokenShopItem("Guild", "ingredient_02_03", 3, ok, fail);
  });
  // Set by the first purchase. The later answers carry no "currentTokens" and must leave it alone.
  EXPECT_EQ(Held().GachaToken, 40);
  EXPECT_EQ(ToJsonText(Held().OwnedMemoryPieceInfo),
            R"({"MemoryPieceList":[{"Id":"character_007","Count":17},{"Id":"character_008","Count":5}]})");
  EXPECT_EQ(ToJsonText(Held().OwnedIngredientInfo),
            R"({"IngredientList":[{"Id":"ingredient_02_03","Count":1}]})");

  // Without "leftSeconds" in the answer, the earlier refresh time of 90.5 is kept.
  transport_.Script("tokenShopRefresh", R"({"shopItemList": "{\"ItemList\":[]}"})");
  EXPECT_EQ(
      Outcome([&](auto ok, auto fail) { gateway_->TokenShop().RefreshTokenShopItemList("Guild", ok, fail); }),
      "ok");
  EXPECT_EQ(shops.GuildTokenShopNextRefreshTime, 90.5);
  EXPECT_EQ(Held().Gem, 70);
  // A refused refresh costs nothing, so the gems stay at 70.
  transport_.Script("tokenShopRefresh", R"({"error": true})");
  Outcome([&](auto ok, auto fail) { gateway_->TokenShop().RefreshTokenShopItemList("Guild", ok, fail); });
  EXPECT_EQ(Held().Gem, 70);
}

TEST_F(RewardMirrors, QuestRewardsAddTheirKindAndClaimAllMarksWhatReachedItsGoal) {
  // q1 stands at 3 of 3 and q2 at 2 of 3, so claiming all may mark only q1.
  gateway_->dailyQuestList = {{.QuestId = "q1", .GoalValue = 3, .QuestProgressInfo = {"q1", 3, false}},
                              {.QuestId = "q2", .GoalValue = 3, .QuestProgressInfo = {"q2", 2, false}}};
  transport_.Script("requestDailyQuestReward", R"({"itemId": "skip", "count": 2})");
  // The id matches no quest in the list. The reward is taken from the answer, so it is added all
  // the same.
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Daily().RequestDailyQuestReward("none", ok, fail); }),
            "ok");
  EXPECT_EQ(Held().SkipTicket.Count, 2);
  transport_.Script("requestDailyQuestRewardAll", "{}");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Daily().RequestDailyQuestRewardAll(ok, fail); }),
            "ok");
  // The answer was an empty result, so the marks come from comparing the cached values with their
  // goals.
  EXPECT_TRUE(gateway_->dailyQuestList[0].QuestProgressInfo.IsComplete);
  EXPECT_FALSE(gateway_->dailyQuestList[1].QuestProgressInfo.IsComplete);

  // Neither the id, unknown to the cached list, nor the missing completion flag makes the request
  // fail. An answer without the list does.
  transport_.Script("dailyQuestProgress",
                    R"({"dailyQuestProgressList": "[{\"Id\":\"q9\",\"CurrentValue\":1}]"})");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Daily().GetDailyQuestProgress(ok, fail); }), "ok");
  transport_.Script("dailyQuestProgress", "{}");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Daily().GetDailyQuestProgress(ok, fail); }),
            "failed");
  // The count alone is not enough for the reward info.
  transport_.Script("requestDailyRewardInfo", R"({"userDailyRewardCount": 3})");
  EXPECT_EQ(Outcome([&](auto ok, auto fail) { gateway_->Daily().GetDailyRewardInfo(ok, fail); }), "failed");
}

TEST_F(RewardMirrors, APrayerTakesItsGemsOnEveryAcceptedTryAndCountsTheFailures) {
  gateway_->templeBalanceInfo.RequireGem = 50;
  gateway_->templeBalanceInfo.TempleMaxLevel = 10;
  // With no temple data at all, the first try has to create it, along with one entry for
  // "temple_hp" that the second try then reuses.
  gateway_->templeData = nullptr;
  Held().Gem = 500;
  transport_.Script("templeLevelUp", R"({"isLevelUp": false})");
  Outcome([&](auto ok, auto fail) { gateway_->Adventure().RequestTempleLevelUp("temple_hp", ok, fail); });
  Outcome([&](auto ok, auto fail) { gateway_->Adventure().RequestTempleLevelUp("temple_hp", ok, fail); });
  ASSERT_TRUE(gateway_->templeData);
  ASSERT_EQ(gateway_->templeData->TempleList.size(), 1u);
  // Each failed try raises the count by one; the success below sets it back to 0.
  EXPECT_EQ(gateway_->templeData->TempleList[0].TryCount, 2);
  // Level 10 equals TempleMaxLevel, which is why the callback must report the maximum as reached.
  transport_.Script("templeLevelUp", R"({"level": 10, "isLevelUp": true})");
  std::tuple<int, bool, bool> reported;
  Outcome([&](auto ok, auto fail) {
    gateway_->Adventure().RequestTempleLevelUp(
        "temple_hp",
        [&, ok](int level, bool isMax, bool isUp) {
          reported = {level, isMax, isUp};
          ok();
        },
        fail);
  });
  EXPECT_EQ(reported, std::make_tuple(10, true, true));
  EXPECT_EQ(gateway_->templeData->TempleList[0].TryCount, 0);
  // Three accepted tries at 50 gems each, two failed and one successful: 500 - 150 = 350. The
  // refused one that follows takes nothing.
  EXPECT_EQ(Held().Gem, 350);
  transport_.Script("templeLevelUp", R"({"error": true})");
  Outcome([&](auto ok, auto fail) { gateway_->Adventure().RequestTempleLevelUp("temple_hp", ok, fail); });
  EXPECT_EQ(Held().Gem, 350);

  // The refresh answer carries only a level, so an id left in this list would show that the old
  // model was merely updated.
  gateway_->adventureGroup.MasterCharacterIdList = {"character_001"};
  transport_.Script("refreshAdventureGroupData", R"({"level": 2})");
  Outcome([&](auto ok, auto fail) { gateway_->Adventure().RefreshAdventureGroupData(ok, fail); });
  EXPECT_TRUE(gateway_->AdventureGroup().MasterCharacterIdList.empty()) << "a refresh starts a new model";
  transport_.Script("requestSupplyBox", R"({"rewardGoldAmount": 300, "rewardFeatherAmount": 15})");
  int amount = 0;
  Outcome([&](auto ok, auto fail) {
    gateway_->Adventure().RequestSupplyBox(
        false, true, false,
        [&, ok](int got) {
          amount = got;
          ok();
        },
        fail);
  });
  // The callback gets gold and feathers as one sum, 300 + 15, while the cache books them apart:
  // gold alone is 300 at the end.
  EXPECT_EQ(amount, 315);
  transport_.Script("requestGrowthSupportSecond", R"({"rewardSummonStoneAmount": 20})");
  Outcome([&](auto ok, auto fail) {
    gateway_->Adventure().RequestGrowthSupportSecondReward("growth_support_02_05", ok, fail);
  });
  // The summon stones of the answer are booked as GachaToken.
  EXPECT_EQ(Held().GachaToken, 20);
  EXPECT_EQ(Held().Gold, 300);
}

}  // namespace
}  // namespace lumenfort
