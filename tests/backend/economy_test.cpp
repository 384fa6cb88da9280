/*
 * These tests follow a player's economy from account set-up through feathers, purchases and
 * expiring packages to a restart. Each test signs a player in, sends calls with that session token
 * and reads the answers back as JSON, while the clock moves only when a test advances it.
 * StoredState compares what is stored before and after a step, which shows that refused calls and
 * restarts change nothing. Where a test needs gold, it closes the backend, writes the database
 * file directly and reopens it.
 */
#include <gmock/gmock.h>

#include "backend/backend_fixture.h"

namespace lumenfort::backend {
namespace {

using ::testing::ElementsAre;

using Economy = BackendTest;

// Keeps the order and any duplicates of the answer, so ElementsAre on the result also checks the
// order in which the backend lists items.
std::vector<std::string> ItemIds(const Json& items) {
  std::vector<std::string> ids;
  for (const Json& item : items) ids.push_back(item["itemId"]);
  return ids;
}

// The second run of the script has to return the same answer as the first and leave inventory and
// read-only data identical, which is why both are kept as text before it runs.
TEST_F(Economy, SetsANewAccountUpOnce) {
  const std::string token = SignIn();
  const Json first = Script(token, "defaultPlayerSetting");
  const std::string inventory = Call("/inventory", "{}", token).body.dump();
  const std::string readOnly = Call("/read-only-data", "{}", token).body.dump();
  const Json again = Script(token, "defaultPlayerSetting");

  EXPECT_EQ(again, first);
  EXPECT_EQ(Call("/inventory", "{}", token).body.dump(), inventory);
  EXPECT_EQ(Call("/read-only-data", "{}", token).body.dump(), readOnly);

  EXPECT_EQ(first["nextExp"], 120);
  // The team is stored as a JSON string and compared as text, so the order of the keys and the
  // absence of spaces matter too.
  const std::string team =
      R"({"Slot1":"character_001","Slot2":"character_002","Slot3":"character_003","Slot4":"character_004"})";
  EXPECT_EQ(first["characterSlotDungeon"], team);
  EXPECT_EQ(first["characterSlotArena"], team);

  const Json state = Call("/inventory", "{}", token).body;
  EXPECT_THAT(ItemIds(state["items"]),
              ElementsAre("character_001", "character_002", "character_003", "character_004"));
  EXPECT_EQ(state["items"][1]["customData"]["GrowthInfo"],
            R"({"Star":2,"SubStar":0,"Rank":0,"Level":1,"Exp":0})");
  // The whole object is compared, so a currency that a new account should not list fails the test
  // as well.
  EXPECT_EQ(state["currencies"], (Json{{"DR", 1}, {"FE", 60}, {"FP", 1}}));

  const Json data = Call("/read-only-data", "{}", token).body["data"];
  EXPECT_EQ(data["is_default_settings_applied"], "true");
  EXPECT_EQ(data["daily_reward_count"], "-1");
  EXPECT_EQ(data["level"], "1");
  EXPECT_EQ(data["max_feather_count"], "60");
  EXPECT_FALSE(data.contains("character_slot_arena_defence"));
}

// Recharged feathers gather in FR and reach FE only when featherRecharging claims them. Here 60 -
// 3 * 10 leaves 30 FE; 630 seconds bring 2 FR, with 300 - 30 = 270 seconds to the next.
TEST_F(Economy, FeathersRechargeUpToTheLimitAndNoFurther) {
  const std::string token = NewPlayer();
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(
        Call("/purchase", R"({"itemId": "bundle_skip_01", "currency": "FE", "price": 10})", token).status,
        200);
  EXPECT_EQ(Currencies(token)["FE"], 30);

  clock_.Advance(2 * 5 * 60 + 30);  // two periods of five minutes, and half a minute of the third
  Json inventory = Call("/inventory", "{}", token).body;
  EXPECT_EQ(inventory["currencies"]["FR"], 2);
  EXPECT_EQ(inventory["rechargeSeconds"]["FR"], 270);
  EXPECT_EQ(Script(token, "featherRecharging")["rechargedFeather"], 2);
  EXPECT_EQ(Currencies(token)["FE"], 32);
  EXPECT_EQ(Currencies(token)["FR"], 0);

  // A day holds 288 periods of five minutes, but only 60 - 32 = 28 feathers fit under the limit.
  clock_.Advance(24 * 60 * 60);
  EXPECT_EQ(Currencies(token)["FR"], 28);
  EXPECT_EQ(Script(token, "featherRecharging")["rechargedFeather"], 28);
  EXPECT_EQ(Currencies(token)["FE"], 60);
  // Time spent at the limit is not banked.
  clock_.Advance(60 * 60);
  ASSERT_EQ(Call("/purchase", R"({"itemId": "bundle_skip_01", "currency": "FE", "price": 10})", token).status,
            200);
  // The five minutes start counting at the purchase that takes FE below the limit, so the hour
  // before it yields nothing.
  EXPECT_EQ(Currencies(token)["FR"], 0);
  clock_.Advance(5 * 60);
  EXPECT_EQ(Currencies(token)["FR"], 1);
}

TEST_F(Economy, PurchasesChargeTheCataloguePriceAndListTheBundleFirst) {
  const std::string token = NewPlayer();
  const std::string before = StoredState();
  for (const char* refused : {R"({"itemId": "bundle_gold_01", "currency": "GE", "price": 1})",
                              R"({"itemId": "bundle_gold_01", "currency": "GD", "price": 100})",
                              R"({"itemId": "bundle_gold_01", "currency": "GE", "price": 100})",
                              R"({"itemId": "bundle_none", "currency": "GE", "price": 100})"}) {
    EXPECT_EQ(Call("/purchase", refused, token).status, 409) << refused;
  }
  // A refusal must leave no trace: neither a charge nor an item from any of the four attempts.
  EXPECT_EQ(StoredState(), before);

  ASSERT_EQ(Call("/coupon", R"({"code": "WELCOME"})", token).status, 200);
  EXPECT_EQ(Call("/coupon", R"({"code": "WELCOME"})", token).body["error"]["code"],
            "coupon_already_redeemed");
  // Running the set-up again after the coupon must not reset the balance, so the 50 GE are still
  // there.
  Script(token, "defaultPlayerSetting");
  ASSERT_EQ(Currencies(token)["GE"], 50);

  const Json skip =
      Call("/purchase", R"({"itemId": "bundle_skip_01", "currency": "FE", "price": 10})", token).body;
  EXPECT_THAT(ItemIds(skip["items"]), ElementsAre("bundle_skip_01", "ticket_skip"));
  EXPECT_EQ(skip["items"][1]["uses"], 3);  // one from the coupon, two bought

  clock_.Advance(60);
  const Answer package = Call(
      "/purchase", R"({"itemId": "bundle_package_first_purchase_2", "currency": "GD", "price": 500})", token);
  EXPECT_EQ(package.status, 409);  // no gold yet
}

TEST_F(Economy, HeldPackagesExpireAndBundlesGrantTheirContents) {
  const std::string token = NewPlayer();
  // The backend is closed before the file is written from outside, and Reopen then starts from the
  // changed rows.
  backend_.reset();
  {
    SQLite::Database raw(File().string(), SQLite::OPEN_READWRITE);
    raw.exec("INSERT INTO currencies SELECT player_id, 'GD', 500 FROM accounts");
  }
  Reopen();
  const Json bought =
      Call("/purchase", R"({"itemId": "bundle_package_first_purchase_2", "currency": "GD", "price": 500})",
           token)
          .body;
  EXPECT_THAT(ItemIds(bought["items"]), ElementsAre("bundle_package_first_purchase_2", "character_005"));
  // The package is held for 604800 seconds, which is seven days, counted from the moment of
  // purchase.
  EXPECT_EQ(bought["items"][0]["expires"], clock_.Seconds() + 604800);
  EXPECT_EQ(Currencies(token)["GE"], 300);
  EXPECT_EQ(Currencies(token)["GD"], 0);

  // Advancing by exactly that time makes now equal to the expiry, and the package is already gone;
  // the character it granted stays.
  clock_.Advance(604800);
  EXPECT_THAT(
      ItemIds(Call("/inventory", "{}", token).body["items"]),
      ElementsAre("character_001", "character_002", "character_003", "character_004", "character_005"));
}

TEST_F(Economy, KeepsEveryAnsweredCallAcrossARestart) {
  const std::string token = NewPlayer();
  Call("/purchase", R"({"itemId": "bundle_skip_01", "currency": "FE", "price": 10})", token);
  Call("/player-data/update", R"({"data": {"tutorial_progress": "3"}})", token);
  const std::string before = StoredState();
  Reopen();
  EXPECT_EQ(StoredState(), before);
  // The token from before the restart still works, so sessions are kept in the file too.
  EXPECT_EQ(Currencies(token)["FE"], 50);
  const Json payload = Call("/login", R"({"customId": "player-one"})").body["payload"];
  EXPECT_EQ(payload["playerData"]["tutorial_progress"], "3");
  EXPECT_EQ(payload["currencies"]["FE"], 50);
}

}  // namespace
}  // namespace lumenfort::backend
