/*
 * Tests the script that grants an offer sold for real money, and the gem bonus that such a grant
 * opens. StoreTitle adds two offers priced in RM to the small test title and sets the flag that
 * decides whether store purchases are granted. StoreWorld runs with the flag on and
 * ClosedStoreWorld with it off, so the two differ in nothing else. Refusals are checked by their
 * reason and, where nothing may change, by comparing StoredState before and after.
 */
#include <gtest/gtest.h>

#include "backend/backend_fixture.h"

namespace lumenfort::backend {
namespace {

// The test title with two offers sold for real money: a package and a gem bundle with a bonus.
Title StoreTitle(bool grantsStorePurchases) {
  Title title = TestTitle();
  // The ticket is listed twice on purpose: each entry stands for one use, so a grant must add two
  // uses of ticket_skip besides the 300 GE.
  title.catalog.push_back({.itemId = "bundle_package_starter",
                           .displayName = "Starter package",
                           .bundleItems = {"ticket_skip", "ticket_skip"},
                           .bundleCurrencies = {{"GE", 300}},
                           .prices = {{"RM", 600}}});
  title.catalog.push_back({.itemId = "bundle_gem_01",
                           .displayName = "Gems",
                           .customData = R"({"content":"60 +6"})",
                           .bundleCurrencies = {{"GE", 60}},
                           .prices = {{"RM", 600}}});
  title.grantsStorePurchases = grantsStorePurchases;
  return title;
}

// Both fields have defaults, so an answer that lacks the error field counts as not refused instead
// of throwing.
bool Refused(const Json& result, const std::string& reason) {
  return result.value("error", false) && result.value("reasonOfError", "") == reason;
}

class StoreWorld : public BackendTest {
 protected:
  StoreWorld() : BackendTest(StoreTitle(true)) {}
  Json Grant(const std::string& token, const std::string& itemId) {
    return Script(token, "grantStorePurchase", {{"itemId", itemId}});
  }
};

TEST_F(StoreWorld, GrantsWhatTheCatalogueHoldsForTheOffer) {
  const std::string token = NewPlayer();
  // The balance is read before the grant, so the test holds whatever number of gems a new player
  // starts with.
  const std::int64_t gems = Currencies(token).value("GE", 0);
  const Json result = Grant(token, "bundle_package_starter");
  ASSERT_FALSE(result.value("error", false)) << result.dump();
  EXPECT_EQ(Currencies(token).value("GE", 0), gems + 300);
  const Json inventory = Call("/inventory", "{}", token).body;
  int skipUses = 0;
  bool holdsPackage = false;
  for (const Json& item : inventory["items"]) {
    // Uses are summed over all matching items, so it does not matter whether the two tickets
    // arrive as one stack or as two items.
    if (item.value("itemId", "") == "ticket_skip") skipUses += item.value("uses", 0);
    holdsPackage = holdsPackage || item.value("itemId", "") == "bundle_package_starter";
  }
  EXPECT_EQ(skipUses, 2);
  EXPECT_TRUE(holdsPackage);
}

TEST_F(StoreWorld, RefusesWhatIsNotSoldForRealMoneyAndChangesNothing) {
  const std::string token = NewPlayer();
  // Taken after NewPlayer, so that making the account does not count as a change.
  const std::string before = StoredState();
  for (const auto& [itemId, reason] : std::vector<std::pair<std::string, std::string>>{
           {"bundle_gold_01", "not_a_store_offer"},  // sold for gems
           {"ticket_skip", "not_a_store_offer"},     // no price at all
           {"bundle_nothing", "not_a_store_offer"},  // not in the catalogue
       })
    EXPECT_TRUE(Refused(Grant(token, itemId), reason)) << itemId;
  EXPECT_EQ(StoredState(), before);
}

TEST_F(StoreWorld, AGrantedGemBundleEarnsItsFirstPurchaseBonusOnce) {
  const std::string token = NewPlayer();
  EXPECT_TRUE(Refused(Script(token, "requestGemBonus", {{"purchasedGemBundleId", "bundle_gem_01"}}),
                      "offer_not_bought"));
  ASSERT_FALSE(Grant(token, "bundle_gem_01").value("error", false));
  // Read after the grant, so that the bundle's own 60 gems are left out and only the 6 from "60
  // +6" make the difference.
  const std::int64_t gems = Currencies(token).value("GE", 0);
  const Json bonus = Script(token, "requestGemBonus", {{"purchasedGemBundleId", "bundle_gem_01"}});
  ASSERT_FALSE(bonus.value("error", false)) << bonus.dump();
  EXPECT_EQ(bonus.value("bonusGemAmount", 0), 6);
  EXPECT_EQ(Currencies(token).value("GE", 0), gems + 6);
}

class ClosedStoreWorld : public BackendTest {
 protected:
  ClosedStoreWorld() : BackendTest(StoreTitle(false)) {}
};

TEST_F(ClosedStoreWorld, RefusesEveryStorePurchase) {
  const std::string token = NewPlayer();
  const std::string before = StoredState();
  EXPECT_TRUE(Refused(Script(token, "grantStorePurchase", {{"itemId", "bundle_package_starter"}}),
                      "store_purchases_closed"));
  EXPECT_EQ(StoredState(), before);
}

}  // namespace
}  // namespace lumenfort::backend
