/*
 * Runs BackendClient against a real backend on a temporary database. Calls reach it directly,
 * through a wrapper that can fail or hold them, or through curl and a server on loopback. The
 * tests start a request, then call Pump, which hands out answers until a callback has set a local
 * variable. Within a test the clients share one backend, so an account made over one route is
 * there over another. Reading an inventory needs a login first, which is why many tests begin with
 * SignIn.
 */
#include "net/backend_client.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "backend/backend.h"
#include "backend/http_server.h"
#include "backend/test_title.h"
#include "base/json.h"
#include "net/loopback_server.h"
#include "net/transport_curl.h"
#include "net/transport_direct.h"
#include "net/transport_faults.h"
#include "support/temporary_folder.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;

// Hands out answers, as the game's frames do, until `done` holds or a few seconds have passed.
template <typename Done>
bool Pump(BackendClient& client, Done done) {
  // The steady clock keeps the deadline true even if the system time is changed meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The condition is asked before anything is delivered, so a variable still set from an earlier
  // request ends the wait at once. Tests that reuse one must reset it first.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    client.DeliverAnswers();
  }
  return true;
}

// A backend on a fresh file, reached through a transport that tests can make misbehave.
class ClientTest : public ::testing::Test {
 protected:
  // Each part wraps the one before: the client calls the faulty transport, which passes calls to
  // the direct one, which hands them to the backend.
  ClientTest()
      : backend_(folder_.Path() / "world.db", backend::TestTitle(), clock_),
        direct_([this](const HttpRequest& request) { return backend_.Handle(request); }),
        faults_(direct_),
        client_(faults_) {}

  // The first login creates the account "player" and later ones, from whatever client, find it
  // again. A refusal records a failure but leaves `done` false, so the wait then runs to its
  // deadline.
  void SignIn(BackendClient& client) {
    bool done = false;
    client.LoginWithCustomId(
        "player", true, [&](const BackendLogin&) { done = true; },
        [&](const BackendFailure& failure) { FAIL() << failure.code; });
    ASSERT_TRUE(Pump(client, [&] { return done; }));
  }
  // If no answer comes, the check records a failure and an empty inventory is returned, so the
  // caller never reads an empty optional.
  BackendInventory Inventory(BackendClient& client) {
    std::optional<BackendInventory> inventory;
    client.GetInventory([&](const BackendInventory& answer) { inventory = answer; }, nullptr);
    EXPECT_TRUE(Pump(client, [&] { return inventory.has_value(); }));
    return inventory.value_or(BackendInventory{});
  }
  // An empty result has two meanings: the script answered without a result, or no answer came at
  // all. Only the second also records a failure.
  std::optional<std::string> Script(BackendClient& client, const std::string& name) {
    std::optional<BackendScriptAnswer> answer;
    client.ExecuteScript(
        name, std::nullopt, true, [&](const BackendScriptAnswer& got) { answer = got; }, nullptr);
    EXPECT_TRUE(Pump(client, [&] { return answer.has_value(); }));
    return answer ? answer->result : std::nullopt;
  }

  // The order of these members matters. Each is built from those above it, and they are destroyed
  // from the bottom up, so the client goes before its transports and the backend before the folder
  // that holds its file.
  TemporaryFolder folder_;
  ManualClock clock_;
  backend::Backend backend_;
  DirectTransport direct_;
  FaultyTransport faults_;
  BackendClient client_;
};

TEST_F(ClientTest, HandsAnswersOutOnlyWhenAskedOnTheCallingThread) {
  bool answered = false;
  std::thread::id answeredOn;
  client_.LoginWithCustomId(
      "player", true,
      [&](const BackendLogin& login) {
        answered = true;
        answeredOn = std::this_thread::get_id();
        EXPECT_TRUE(login.newlyCreated);
        EXPECT_EQ(login.payload.titleData.at("price_refresh_token_shop"), "50");
      },
      nullptr);
  // Gives the answer time to arrive, so that a client calling back on its own, without
  // DeliverAnswers, would be caught by the next check.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(answered);
  ASSERT_TRUE(Pump(client_, [&] { return answered; }));
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(client_.IsLoggedIn());
  EXPECT_GE(client_.PlayerId().size(), 11u);
}

TEST_F(ClientTest, CarriesScriptsAndTheirRefusals) {
  SignIn(client_);
  const auto result = Script(client_, "defaultPlayerSetting");
  ASSERT_TRUE(result);
  EXPECT_EQ(ParseJson(*result)["nextExp"], 120);
  const BackendInventory inventory = Inventory(client_);
  EXPECT_EQ(inventory.items.size(), 4u);
  EXPECT_EQ(inventory.currencies.at("FE"), 60);

  std::optional<std::string> refused;
  // A script that refuses still counts as an answered call: the success callback runs and the
  // refusal is the "error" field in the result.
  client_.ExecuteScript(
      "featherRecharging", "[1]", false, [&](const BackendScriptAnswer& answer) { refused = answer.result; },
      nullptr);
  ASSERT_TRUE(Pump(client_, [&] { return refused.has_value(); }));
  EXPECT_EQ(ParseJson(*refused)["error"], true);
}

TEST_F(ClientTest, ReportsTheBackendsRefusalsAndMissingAnswers) {
  std::optional<BackendFailure> failure;
  const auto failed = [&](const BackendFailure& got) { failure = got; };
  // Nobody has signed in yet, so the backend itself refuses, with a real HTTP status. The failures
  // made by the transport further down have status 0 instead.
  client_.GetInventory([](const BackendInventory&) { FAIL(); }, failed);
  ASSERT_TRUE(Pump(client_, [&] { return failure.has_value(); }));
  EXPECT_EQ(failure->status, 401);
  EXPECT_EQ(failure->code, "no_session");

  SignIn(client_);
  failure.reset();
  faults_.FailNext("inventory");
  client_.GetInventory([](const BackendInventory&) { FAIL(); }, failed);
  ASSERT_TRUE(Pump(client_, [&] { return failure.has_value(); }));
  EXPECT_EQ(failure->status, 0);
  EXPECT_EQ(failure->code, "network");
  EXPECT_TRUE(Inventory(client_).items.empty());  // only the next one failed

  failure.reset();
  faults_.FailNext("defaultPlayerSetting");
  client_.ExecuteScript(
      "defaultPlayerSetting", std::nullopt, true, [](const BackendScriptAnswer&) { FAIL(); }, failed);
  ASSERT_TRUE(Pump(client_, [&] { return failure.has_value(); }));
  // The script would have given the player items, four of them in the test above, so an empty
  // inventory shows that it did not run.
  EXPECT_TRUE(Inventory(client_).items.empty());  // it never reached the backend

  // Any call at all, once.
  failure.reset();
  faults_.FailNext(std::string(FaultyTransport::kAnyCall));
  client_.GetInventory([](const BackendInventory&) { FAIL(); }, failed);
  ASSERT_TRUE(Pump(client_, [&] { return failure.has_value(); }));
  EXPECT_EQ(failure->status, 0);
  EXPECT_TRUE(Inventory(client_).items.empty());
  // Every request is listed, those that failed too.
  const std::vector<std::string> sent = faults_.SentNames();
  // Six in all: the one refused before the login, the two made to fail, and the three read through
  // Inventory.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "inventory"), 6);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "defaultPlayerSetting"), 1);
}

TEST_F(ClientTest, DelayedCallsAnswerInTheOrderTheyAreLetThrough) {
  SignIn(client_);
  faults_.Hold(true);
  std::vector<std::string> order;
  client_.GetReadOnlyData([&](const TextMap&) { order.push_back("read-only-data"); }, nullptr);
  client_.GetCatalog([&](const std::vector<BackendCatalogItem>&) { order.push_back("catalog"); }, nullptr);
  client_.GetTitleNews(
      2, [&](const std::vector<BackendNewsItem>&) { order.push_back("news"); }, nullptr);
  // Held calls are listed in the order they were made, and Release takes a position in that list
  // counted from 0. Release(2) therefore lets the news through, and Release(1) then the catalog.
  EXPECT_THAT(faults_.HeldNames(), ElementsAre("read-only-data", "catalog", "news"));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  client_.DeliverAnswers();
  EXPECT_TRUE(order.empty());

  faults_.Release(2);
  // Waiting for each answer before the next release keeps two answers from racing, so `order`
  // shows the order of release.
  ASSERT_TRUE(Pump(client_, [&] { return order.size() == 1; }));
  faults_.Release(1);
  ASSERT_TRUE(Pump(client_, [&] { return order.size() == 2; }));
  faults_.ReleaseAll();
  ASSERT_TRUE(Pump(client_, [&] { return order.size() == 3; }));
  EXPECT_THAT(order, ElementsAre("news", "catalog", "read-only-data"));
}

TEST_F(ClientTest, ADestroyedClientDropsItsLateAnswers) {
  {
    // This client is destroyed at the end of the block with its login still held. The answer
    // released afterwards must not reach the callback, which would fail the test.
    BackendClient shortLived(faults_);
    faults_.Hold(true);
    shortLived.LoginWithCustomId(
        "gone", true, [](const BackendLogin&) { FAIL(); }, nullptr);
  }
  faults_.ReleaseAll();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

TEST_F(ClientTest, WorksTheSameOverHttpOnLoopback) {
  LoopbackServer server(backend_);
  {
    // The port is known only once the server runs. The inner block ends the client and its
    // transport before the server.
    CurlTransport curl("http://127.0.0.1:" + std::to_string(server.Port()) + "/");
    BackendClient client(curl);
    SignIn(client);
    ASSERT_TRUE(Script(client, "defaultPlayerSetting"));

    std::optional<std::vector<BackendItem>> bought;
    // The player starts with 60 FE, so a price of 10 leaves the 50 checked below.
    client.PurchaseItem(
        "bundle_skip_01", "FE", 10, [&](const std::vector<BackendItem>& items) { bought = items; }, nullptr);
    ASSERT_TRUE(Pump(client, [&] { return bought.has_value(); }));
    ASSERT_EQ(bought->size(), 2u);
    EXPECT_EQ((*bought)[1].uses, 2);
    EXPECT_EQ(Inventory(client).currencies.at("FE"), 50);

    std::optional<BackendFailure> failure;
    // The backend refuses to let a player write "level", and its own code for the refusal must
    // come through HTTP unchanged.
    client.UpdatePlayerData(
        {{"level", "60"}}, [] { FAIL(); }, [&](const BackendFailure& got) { failure = got; });
    ASSERT_TRUE(Pump(client, [&] { return failure.has_value(); }));
    EXPECT_EQ(failure->code, "read_only_key");

    // The same account, through the embedded backend.
    SignIn(client_);
    EXPECT_EQ(client_.PlayerId(), client.PlayerId());
    EXPECT_EQ(Inventory(client_).currencies.at("FE"), 50);
  }
}

TEST_F(ClientTest, RefusesAServerThatCannotProveWhoItIs) {
  LoopbackServer server(backend_);
  {
    // A plain server behind an https address fails the handshake, and nothing is sent in the clear.
    CurlTransport curl("https://127.0.0.1:" + std::to_string(server.Port()));
    BackendClient client(curl);
    std::optional<BackendFailure> failure;
    client.LoginWithCustomId(
        "player", true, [](const BackendLogin&) { FAIL(); },
        [&](const BackendFailure& got) { failure = got; });
    ASSERT_TRUE(Pump(client, [&] { return failure.has_value(); }));
    EXPECT_EQ(failure->status, 0);
  }
  if (!MakeLoopbackCertificate(folder_.Path(), "world")) GTEST_SKIP() << "openssl cannot make a certificate";
  LoopbackServer secure(backend_, (folder_.Path() / "world.crt").string(),
                        (folder_.Path() / "world.key").string());
  const std::string url = "https://127.0.0.1:" + std::to_string(secure.Port());
  // Each try has its own transport and client, so nothing from the refused login carries over to
  // the next. Running out of time records a failure and counts as not signed in.
  const auto login = [&](const std::string& authorityFile) {
    CurlTransport curl(url, authorityFile);
    BackendClient client(curl);
    std::optional<bool> signedIn;
    client.LoginWithCustomId(
        "player", true, [&](const BackendLogin&) { signedIn = true; },
        [&](const BackendFailure&) { signedIn = false; });
    EXPECT_TRUE(Pump(client, [&] { return signedIn.has_value(); }));
    return signedIn.value_or(false);
  };
  // A certificate that no trusted authority signed is refused, and trusted once its authority is given.
  EXPECT_FALSE(login(""));
  // The server's own certificate is given as the authority here, which is enough for the handshake
  // to succeed.
  EXPECT_TRUE(login((folder_.Path() / "world.crt").string()));
}

}  // namespace
}  // namespace lumenfort
