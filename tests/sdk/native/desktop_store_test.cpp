/*
 * Buys a package through the desktop store on an embedded backend, in one world that grants store
 * purchases and in one that does not. The store's question is caught instead of shown, and the
 * test decides whether and how to answer it. Requests reach the backend at once, but their
 * callbacks run in DeliverAnswers, so the helpers call it before they read a result. The gem
 * balance before and after shows what was really granted.
 */
#include "sdk/native/desktop_store.h"

#include <gtest/gtest.h>

#include <optional>

#include "backend/backend.h"
#include "backend/test_title.h"
#include "base/json.h"
#include "net/backend_client.h"
#include "net/transport.h"
#include "support/temporary_folder.h"

namespace lumenfort::sdk {
namespace {

struct Inline final : Transport {
  explicit Inline(backend::Backend& backend) : backend(backend) {}
  void Send(HttpRequest request, Done done) override { done(backend.Handle(request)); }
  backend::Backend& backend;
};

backend::Title StoreTitle(bool grantsStorePurchases) {
  backend::Title title = backend::TestTitle();
  // Buy() asks for this id, and the 300 GE are what the balance must rise by when the purchase is
  // granted.
  title.catalog.push_back(
      {.itemId = "bundle_package_starter", .bundleCurrencies = {{"GE", 300}}, .prices = {{"RM", 600}}});
  title.grantsStorePurchases = grantsStorePurchases;
  return title;
}

// The desktop store on a signed-in account of a world that does or does not take store purchases; the
// player's answer to the question is the test's.
class DesktopStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  DesktopStoreTest()
      : backend_(folder_.Path() / "world.db", StoreTitle(GetParam()), clock_),
        transport_(backend_),
        client_(transport_),
        store_(client_, [this](const std::string& question, std::function<void(bool)> answer) {
          questions_.push_back(question);
          // Keeping the callback leaves the purchase open until the test calls it.
          answer_ = std::move(answer);
        }) {
    client_.LoginWithCustomId(
        "store-player", true, [](const BackendLogin&) {}, [](const BackendFailure&) {});
    client_.DeliverAnswers();
  }

  std::int64_t Gems() {
    // Tells a failed request, which leaves -1, from an account without gems, which gives 0.
    std::int64_t gems = -1;
    client_.GetInventory(
        [&](const BackendInventory& inventory) {
          gems = inventory.currencies.contains("GE") ? inventory.currencies.at("GE") : 0;
        },
        [](const BackendFailure&) {});
    client_.DeliverAnswers();
    return gems;
  }

  std::optional<StoreOutcome> Buy(std::optional<bool> answer) {
    std::optional<StoreOutcome> outcome;
    store_.Purchase("bundle_package_starter", "Starter", "¥6", [&](StoreOutcome ended) {
      // Catches a second call of the callback, which would otherwise just overwrite the first
      // outcome.
      EXPECT_FALSE(outcome) << "a purchase ends once";
      outcome = ended;
    });
    // No value leaves the question open. The callback refers to the local outcome, so answer_ must
    // not be called once Buy has returned. The second check is needed because calling an empty
    // std::function throws.
    if (answer && answer_) answer_(*answer);
    client_.DeliverAnswers();
    return outcome;
  }

  TemporaryFolder folder_;
  ManualClock clock_;
  backend::Backend backend_;
  Inline transport_;
  BackendClient client_;
  DesktopStore store_;
  std::vector<std::string> questions_;
  std::function<void(bool)> answer_;
};

TEST_P(DesktopStoreTest, AsksFirstAndGrantsOnlyWhereTheWorldAllows) {
  const bool worldGrants = GetParam();
  const std::int64_t before = Gems();
  EXPECT_EQ(Buy(true), worldGrants ? StoreOutcome::kGranted : StoreOutcome::kFailed);
  EXPECT_EQ(questions_.size(), 1u);
  // A refused purchase has to leave the balance as it was, even though the player said yes.
  EXPECT_EQ(Gems(), before + (worldGrants ? 300 : 0));
}

TEST_P(DesktopStoreTest, ACancelledPurchaseAsksNothingOfTheBackend) {
  const std::int64_t before = Gems();
  EXPECT_EQ(Buy(false), StoreOutcome::kCancelled);
  EXPECT_EQ(Gems(), before);
  // Until the player answers, the purchase has not ended.
  EXPECT_EQ(Buy(std::nullopt), std::nullopt);
}

// Bool() runs each test with false and with true, and the names keep the two worlds apart in the
// test output.
INSTANTIATE_TEST_SUITE_P(World, DesktopStoreTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Embedded" : "SharedWithoutSandbox"; });

}  // namespace
}  // namespace lumenfort::sdk
