/*
 * Buys a real-money package through the menu and the desktop store, on a world that grants store
 * purchases and on one that refuses them. PurchaseNormalPackage asks the store, the test's answer
 * comes back at once, and an accepted purchase goes to the backend before the delivery starts.
 * SetUp swaps the backend before Enter and hands over the store after it, since Enter creates the
 * controller.
 */
#include <gmock/gmock.h>

#include "outgame/offer_actions.h"
#include "outgame/outgame_fixture.h"
#include "sdk/native/desktop_store.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr const char* kPackage = "bundle_package_first_purchase";

// The menu's store for the test: the desktop store, whose question the test answers.
class AnsweredStore final : public Store {
 public:
  // The question is answered within the call, from isAccepted as it stands then, so a test may
  // change it after SetUp. The callback keeps `this`, so the object must stay where it was built.
  explicit AnsweredStore(BackendClient& client)
      : store_(client, [this](const std::string&, const std::function<void(bool)>& answer) {
          ++questions;
          answer(isAccepted);
        }) {}
  void Purchase(const std::string& itemId, const std::string& name, const std::string& price,
                std::function<void()> onGranted, std::function<void()> onFailed) override {
    store_.Purchase(itemId, name, price, [=](sdk::StoreOutcome outcome) {
      // An outcome other than these two calls neither function, so the caller gets no word of a
      // cancelled purchase.
      if (outcome == sdk::StoreOutcome::kGranted) onGranted();
      if (outcome == sdk::StoreOutcome::kFailed) onFailed();
    });
  }

  bool isAccepted = true;
  int questions = 0;

 private:
  sdk::DesktopStore store_;
};

// A real-money package bought in the menu, through the desktop store, on a world that does or does not
// take store purchases.
class OfferStoreTest : public OutgameTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    backend::Title title = backend::LoadTitle(AssetFolder() / "title");
    title.grantsStorePurchases = GetParam();
    // Both backends use the same world.db. make_unique builds the new one before the assignment
    // would destroy the old, so the old has to be released first.
    backend_.reset();
    backend_ = std::make_unique<backend::Backend>(folder_.Path() / "world.db", std::move(title), clock_);
    preferences.SetInt("is_agree_gdpr", 1);
    preferences.SetInt("is_opening_seen", 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return std::ranges::count(calls, "home.ShowMainMenu") > 0; }));
    Drain();
    controller->Offers().store = &store;
    calls.clear();
    ForgetSent();
  }
  std::int64_t StoredGems() {
    const BackendInventory stored = StoredInventory();
    return stored.currencies.contains("GE") ? stored.currencies.at("GE") : 0;
  }

  AnsweredStore store{client_};
};

TEST_P(OfferStoreTest, AGrantedPackageIsDeliveredAndARefusedOneIsNot) {
  const bool worldGrants = GetParam();
  const std::int64_t gems = StoredGems();
  // Comes after the stored gems are read, so that the names listed below begin with the purchase.
  ForgetSent();
  controller->Offers().PurchaseNormalPackage(kPackage);
  ASSERT_TRUE(Pump([&] { return !Alerts().empty(); }));
  EXPECT_EQ(store.questions, 1);
  EXPECT_FALSE(Covered());
  if (worldGrants) {
    // The delivery spends the first-purchase token, reloads the inventory and confirms.
    EXPECT_THAT(Alerts(), ElementsAre(StartsWith("message_purchase_success ")));
    EXPECT_THAT(SentNames(),
                ElementsAre("grantStorePurchase", "subtractPurchaseToken", "inventory", "read-only-data"));
    EXPECT_EQ(StoredGems(), gems + 300);
    EXPECT_EQ(gateway_->inventory->Gem, gems + 300);
    EXPECT_EQ(gateway_->inventory->FirstPackagePurchaseToken, 0);
    EXPECT_GT(std::ranges::count(calls, "home.Refresh"), 0);
  } else {
    // The player said yes but the world refuses the grant: one request, no delivery and unchanged
    // gems.
    EXPECT_THAT(Alerts(), ElementsAre("message_purchase_fail"));
    EXPECT_THAT(SentNames(), ElementsAre("grantStorePurchase"));
    EXPECT_EQ(StoredGems(), gems);
  }
}

TEST_P(OfferStoreTest, ACancelledPurchaseEndsQuietly) {
  store.isAccepted = false;
  const std::int64_t gems = StoredGems();
  ForgetSent();
  controller->Offers().PurchaseNormalPackage(kPackage);
  // There is no alert or request to wait for, so a fixed ten frames give an unwanted one time to
  // appear.
  for (int frame = 0; frame < 10; ++frame) world_.RunFrame(0.02f);
  EXPECT_EQ(store.questions, 1);
  EXPECT_THAT(Alerts(), IsEmpty());
  EXPECT_THAT(SentNames(), IsEmpty());
  EXPECT_FALSE(Covered());
  EXPECT_EQ(StoredGems(), gems);
}

INSTANTIATE_TEST_SUITE_P(World, OfferStoreTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Embedded" : "SharedWithoutSandbox"; });

}  // namespace
}  // namespace lumenfort
