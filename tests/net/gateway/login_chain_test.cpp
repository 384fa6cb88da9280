// The login chain and the inventory reload through the real gateway and the embedded backend.
#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "net/gateway/gateway_fixture.h"
#include "net/gateway/inventory_requests.h"

namespace lumenfort {
namespace {

using ::testing::Each;
using ::testing::Ne;

// Flattens the holdings into one map, so that a single comparison covers them and a failure prints
// the entries by name. Heroes appear only as a count; HeroIds() tells which they are.
std::map<std::string, int> Balances(const InventoryModel& inventory) {
  return {{"GD", inventory.Gold},
          {"GE", inventory.Gem},
          {"FE", inventory.Feather},
          {"DR", inventory.DailyRewardTicket},
          {"FP", inventory.FirstPackagePurchaseToken},
          {"arena", inventory.ArenaToken},
          {"gacha", inventory.GachaToken},
          {"guild", inventory.GuildToken},
          {"max feathers", inventory.MaxFeather},
          {"skip", inventory.SkipTicket.Count},
          {"heroes", static_cast<int>(inventory.PurchasedCharacterList.size())}};
}

// Keeps order and repeats, so that a hero listed twice makes the comparison fail.
std::vector<std::string> HeroIds(const InventoryModel& inventory) {
  std::vector<std::string> ids;
  for (const CharacterPtr& hero : inventory.PurchasedCharacterList) ids.push_back(hero->CharacterId);
  return ids;
}

TEST_F(GatewayTest, ANewAccountLogsInAndTheModelsHoldWhatTheBackendStored) {
  ASSERT_EQ(Login(), "");
  EXPECT_TRUE(gateway_->IsLoggedIn());
  // The text stays at the last phase reached, which shows that the chain ended with the inventory.
  // The test services build it from the key.
  EXPECT_EQ(gateway_->loginChainPhaseText, "text of server_inventory");
  ASSERT_TRUE(services_.balance.IsLoaded());

  const UserModel& user = *gateway_->User();
  EXPECT_EQ(user.BackendId, client_.PlayerId());
  EXPECT_EQ(user.Level, 1);
  EXPECT_EQ(gateway_->MineFloorList.size(), 5u);

  const InventoryModel& inventory = *gateway_->Inventory();
  // Read directly from the backend, so the models are compared with the stored balances and not
  // with themselves.
  const BackendInventory stored = StoredInventory();
  // A currency that the backend does not list counts as 0.
  const auto amount = [&](const std::string& code) {
    const auto found = stored.currencies.find(code);
    return found == stored.currencies.end() ? 0 : found->second;
  };
  EXPECT_EQ(inventory.Gold, amount("GD"));
  EXPECT_EQ(inventory.Gem, amount("GE"));
  EXPECT_EQ(inventory.Feather, amount("FE"));
  // Without this, the comparison above could pass with 0 on both sides.
  EXPECT_GT(inventory.Feather, 0);
  EXPECT_EQ(inventory.FirstPackagePurchaseToken, 1);
  EXPECT_EQ(inventory.DailyRewardTicket, 1);
  EXPECT_GE(inventory.PurchasedCharacterList.size(), 4u);
  EXPECT_GT(inventory.MaxFeather, 0);
  // The starting team, which the default settings answered with, is made of owned heroes.
  for (const std::string* place : {&user.DungeonSlotInfo.Slot1, &user.DungeonSlotInfo.Slot2,
                                   &user.DungeonSlotInfo.Slot3, &user.DungeonSlotInfo.Slot4}) {
    EXPECT_NE(inventory.GetPurchasedCharacterInfo(*place), nullptr) << *place;
  }
  const CatalogModel& catalog = *gateway_->Catalog();
  EXPECT_THAT(catalog.CharacterList, Each(Ne(nullptr)));
  EXPECT_GE(catalog.CharacterList.size(), 24u);
  EXPECT_FALSE(catalog.NormalPackageList.empty());
  EXPECT_FALSE(catalog.GoldBundleList.empty());
  EXPECT_EQ(catalog.PotionList.size(), 3u);

  // Signed in, a second login answers at once and sends nothing.
  faults_.Hold(true);
  // With requests held, anything the second login sent would show up in the held count. The flag
  // is checked without running a frame, so the answer has to come within the call itself.
  bool answered = false;
  gateway_->SignIn().Login([&] { answered = true; }, nullptr);
  EXPECT_TRUE(answered);
  EXPECT_EQ(faults_.HeldCount(), 0u);
}

TEST_F(GatewayTest, AReloadChangesNoBalance) {
  ASSERT_EQ(Login(), "");
  const auto before = Balances(*gateway_->Inventory());
  // A reload that added to the old amounts instead of replacing them would show here, with and
  // without the user data.
  for (bool skipUserInfo : {false, true}) {
    bool done = false;
    gateway_->Stock().GetInventory(
        skipUserInfo, [&] { done = true; }, nullptr);
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(Balances(*gateway_->Inventory()), before) << "skip " << skipUserInfo;
  }
  // A later login of the same account reads the same holdings and runs no default settings again.
  gateway_->SignIn().Logout();
  // The new gateway gets the same key as the first, so this is the same account with empty models.
  MakeGateway();
  ASSERT_EQ(Login(), "");
  EXPECT_EQ(Balances(*gateway_->Inventory()), before);
  EXPECT_TRUE(gateway_->isDefaultSettingsAppplied);
}

TEST_F(GatewayTest, AFailedStepEndsTheChainSignedOutAndTheNextLoginRunsItAgain) {
  // The order matters: the default settings run only for an account that has not had them yet. The
  // retry in the first round completes them, so failing that call in a later round would find
  // nothing to fail.
  for (const std::string call : {"defaultPlayerSetting", "login", "catalog", "inventory", "read-only-data"}) {
    MakeGateway();
    faults_.FailNext(call);
    EXPECT_EQ(Login(), "network") << call;
    EXPECT_FALSE(gateway_->IsLoggedIn()) << call;
    // Tried again on the same gateway, to show that a broken chain leaves nothing behind that
    // blocks the next one.
    EXPECT_EQ(Login(), "") << call;
    EXPECT_TRUE(gateway_->IsLoggedIn()) << call;
  }
}

// A stored value that does not read leaves the chain with no outcome of its own: it fails once, as a network
// fault, signed out, and the account is left as it was.
TEST_F(GatewayTest, StoredDataThatDoesNotReadFailsTheLoginOnceAsANetworkFault) {
  // Creates the account, since the statement below writes a row only for accounts that exist.
  ASSERT_EQ(Login(), "");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"read_only_data", "level"},
      {"read_only_data", "character_slot_arena"},
      {"player_data", "tutorial_progress"},
  };
  for (const auto& [table, key] : cases) {
    // Lets earlier requests finish before another connection writes to the backend's file.
    Drain();
    {
      SQLite::Database raw((folder_.Path() / "world.db").string(), SQLite::OPEN_READWRITE);
      // The doubled brace is fmt's escape for one, so the stored value is "{not read", an object
      // that never closes.
      raw.exec(
          fmt::format("INSERT INTO {} SELECT player_id, '{}', '{{not read' FROM accounts WHERE true "
                      "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value",
                      table, key));
    }
    MakeGateway();
    // Collects the reasons in a list rather than a flag, so that a second failure would be
    // noticed.
    std::vector<std::string> failures;
    bool succeeded = false;
    gateway_->SignIn().Login([&] { succeeded = true; },
                             [&](const std::string& reason) { failures.push_back(reason); });
    ASSERT_TRUE(Pump([&] { return !failures.empty() || succeeded; })) << key;
    // Waits for answers still on their way, which must not report another outcome.
    Drain();
    EXPECT_FALSE(succeeded) << key;
    EXPECT_THAT(failures, ::testing::ElementsAre("network")) << key;
    EXPECT_FALSE(gateway_->IsLoggedIn()) << key;
    {
      SQLite::Database raw((folder_.Path() / "world.db").string(), SQLite::OPEN_READWRITE);
      // Removes the broken value so that the next round has only its own, and the login at the end
      // has none.
      raw.exec(fmt::format("DELETE FROM {} WHERE key = '{}'", table, key));
    }
  }
  EXPECT_EQ(Login(), "") << "once the values read again";
}

TEST_F(GatewayTest, TheGateStopsAnOldAppAndNamesItsReason) {
  // Lower than the lowest version that the gate lets in; the fixture's usual 1.0.0 passes.
  services_.appVersion = "0.9";
  EXPECT_EQ(Login(), "below_min_version");
  EXPECT_FALSE(gateway_->IsLoggedIn());
  // A fourth part in the version must not confuse the comparison.
  services_.appVersion = "1.0.0.1";
  EXPECT_EQ(Login(), "");
}

TEST_F(GatewayTest, AFailedReloadPutsThePreviousInventoryBack) {
  ASSERT_EQ(Login(), "");
  for (const std::string call : {"inventory", "read-only-data"}) {
    // Holding the pointer lets the test check below that the very same object came back, not an
    // equal copy.
    const std::shared_ptr<InventoryModel> previous = gateway_->Inventory();
    // Copied out beforehand, because the same object could have been changed while the reload ran.
    const auto balances = Balances(*previous);
    faults_.FailNext(call);
    int failures = 0;
    bool succeeded = false;
    gateway_->Stock().GetInventory(
        false, [&] { succeeded = true; }, [&] { ++failures; });
    ASSERT_TRUE(Pump([&] { return failures > 0; })) << call;
    EXPECT_FALSE(succeeded) << call;
    // A reload asks for two things. The answer to the one that did not fail may come later and
    // must not report a second failure.
    Drain();
    EXPECT_EQ(failures, 1) << call;
    EXPECT_EQ(gateway_->Inventory(), previous) << call;
    EXPECT_EQ(Balances(*gateway_->Inventory()), balances) << call;
  }
}

TEST_F(GatewayTest, OverlappingReloadsListNothingTwiceAndAnswerEveryCaller) {
  ASSERT_EQ(Login(), "");
  const auto heroes = HeroIds(*gateway_->Inventory());
  faults_.Hold(true);
  // One counter per caller, because a sum of 3 alone could hide one answered twice and another
  // never.
  int answers[3] = {0, 0, 0};
  gateway_->Stock().GetInventory(
      false, [&] { ++answers[0]; }, nullptr);
  gateway_->Stock().GetInventory(
      true, [&] { ++answers[1]; }, nullptr);
  // Only the newest reload may skip the read-only data, and only when all did: this one asks for it.
  EXPECT_EQ(faults_.HeldNames(),
            (std::vector<std::string>{"inventory", "read-only-data", "inventory", "read-only-data"}));
  // Adds two more requests, at positions 4 and 5.
  gateway_->Stock().GetInventory(
      true, [&] { ++answers[2]; }, nullptr);
  // The answers arrive newest first, then the superseded ones late.
  faults_.Release(5);
  faults_.Release(4);
  faults_.Release(3);
  faults_.Hold(false);
  faults_.ReleaseAll();
  ASSERT_TRUE(Pump([&] { return answers[0] + answers[1] + answers[2] == 3; }));
  Drain();
  // A superseded answer that still added its heroes would make this list longer.
  EXPECT_EQ(HeroIds(*gateway_->Inventory()), heroes);
  EXPECT_THAT(answers, Each(1));
}

TEST_F(GatewayTest, MemoryPiecesGiveSubStarsUpToThreeAndNoneAtTheTopStar) {
  ASSERT_EQ(Login(), "");
  InventoryModel& inventory = *gateway_->Inventory();
  const CharacterPtr hero = inventory.PurchasedCharacterList.front();
  hero->SetCharacterStar(1);
  // A quarter of the pieces for star 2 gives one sub-star. If that star asked for 100, then 24
  // pieces give 0, 25 give 1, 51 give 2, 100 give 3, and 500 still give 3.
  const int quarter = services_.balance.GetStarUpInfo(2).MP / 4;
  ASSERT_GT(quarter, 0);
  const std::vector<std::pair<int, int>> piecesAndSubStars = {
      {quarter - 1, 0}, {quarter, 1}, {2 * quarter + 1, 2}, {4 * quarter, 3}, {20 * quarter, 3}};
  for (const auto& [pieces, subStars] : piecesAndSubStars) {
    inventory.OwnedMemoryPieceInfo.MemoryPieceList = {{.Id = hero->CharacterId, .Count = pieces}};
    // Recounts from the cached pieces alone, so no pumping is needed.
    gateway_->Stock().ApplySubStars();
    EXPECT_EQ(hero->CharacterSubStar(), subStars) << pieces;
  }
  hero->SetCharacterStar(5);
  // Any value other than 0 will do: at the top star the recount leaves it as it is.
  hero->SetCharacterSubStar(2);
  gateway_->Stock().ApplySubStars();
  EXPECT_EQ(hero->CharacterSubStar(), 2);
}

TEST_F(GatewayTest, AnswersFindNothingToCallOnceTheGatewayOrTheCallerHasGone) {
  ASSERT_EQ(Login(), "");
  engine::Node& screen = world_.CreateNode("Screen");
  faults_.Hold(true);
  bool ownedCalled = false;
  // The reply belongs to the screen's node, so destroying the node is what silences it.
  gateway_->Stock().GetInventory(true, Reply<>(screen, [&] { ownedCalled = true; }), nullptr);
  screen.Destroy();
  faults_.Hold(false);
  faults_.ReleaseAll();
  bool unownedCalled = false;
  // A reply without an owner still arrives, and waiting for it gives the earlier one time to turn
  // up wrongly.
  gateway_->Stock().GetInventory(
      true, [&] { unownedCalled = true; }, nullptr);
  ASSERT_TRUE(Pump([&] { return unownedCalled; }));
  EXPECT_FALSE(ownedCalled);

  bool lateCalled = false;
  faults_.Hold(true);
  // Both callbacks set the flag, since neither success nor failure may reach the caller now.
  gateway_->Stock().GetInventory(
      false, [&] { lateCalled = true; }, [&] { lateCalled = true; });
  MakeGateway();  // the old gateway is destroyed with its requests in flight
  faults_.Hold(false);
  faults_.ReleaseAll();
  // The client outlives the gateway, so the late answers are still handed out here and have to
  // find nothing to call.
  Drain();
  EXPECT_FALSE(lateCalled);
}

}  // namespace
}  // namespace lumenfort
