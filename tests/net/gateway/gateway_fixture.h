#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "backend/backend.h"
#include "base/clock.h"
#include "base/installation.h"
#include "base/random.h"
#include "engine/scene/world.h"
#include "net/backend_client.h"
#include "net/gateway/gateway_services.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/sign_in_requests.h"
#include "net/transport_direct.h"
#include "net/transport_faults.h"
#include "rules/balance/balance_tables.h"
#include "support/temporary_folder.h"

namespace lumenfort {

// The managers and the device as the gateway sees them, with settings that a test may change.
class TestServices final : public GatewayServices {
 public:
  BalanceTables& Balance() override { return balance; }
  std::string PublisherText(std::string_view key) const override { return "text of " + std::string(key); }
  bool IsGameServicesLogin() const override { return isGameServicesLogin; }
  bool IsPushOff() const override { return isPushOff; }
  void SetPushOff(bool off) override { isPushOff = off; }
  bool HasPreference(std::string_view key) const override { return preferences.contains(std::string(key)); }
  void DeletePreference(std::string_view key) override { preferences.erase(std::string(key)); }
  bool IsIPhone() const override { return false; }
  std::string DeviceModel() const override { return "test device"; }
  std::string OperatingSystem() const override { return "test system"; }
  std::string AppVersion() const override { return appVersion; }
  void SetPreferenceText(std::string_view key, std::string_view value) override {
    preferences[std::string(key)] = value;
  }
  void SetPreferenceInt(std::string_view key, std::int64_t value) override {
    preferences[std::string(key)] = std::to_string(value);
  }

  BalanceTables balance;
  bool isGameServicesLogin = false;
  bool isPushOff = false;
  std::string appVersion = "1.0.0";
  std::map<std::string, std::string> preferences;
};

// The real gateway on a node of a world, talking to the embedded backend with the game's own title over
// the direct transport, which answers on a worker thread. Requests can be failed or held on the way.
class GatewayTest : public ::testing::Test {
 protected:
  GatewayTest()
      : backend_(std::make_unique<backend::Backend>(folder_.Path() / "world.db",
                                                    backend::LoadTitle(AssetFolder() / "title"), clock_)),
        direct_([this](const HttpRequest& request) { return Answer(request); }),
        faults_(direct_),
        client_(faults_) {
    MakeGateway();
  }

  // A new gateway, as after an account switch; the backend keeps what it stored.
  void MakeGateway() {
    if (node_) node_->Destroy();
    world_.RunFrame(0.02f);
    node_ = &world_.CreateNode("Managers");
    gateway_ = &node_->AddComponent<ServerNetworkManager>(client_, services_, "lumenfort");
    gateway_->AuthKey = "device-one";
  }

  // Runs frames, handing out answers, until `done` holds or some seconds have passed.
  bool Pump(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      client_.DeliverAnswers();
      world_.RunFrame(0.02f);
    }
    return true;
  }
  // Hands out every answer to what was sent so far: the worker answers in order, so once a request sent
  // now is answered, so are all before it.
  void Drain() {
    bool done = false;
    client_.GetTitleData([&](const TextMap&) { done = true; }, [&](const BackendFailure&) { done = true; });
    EXPECT_TRUE(Pump([&] { return done; }));
  }

  // Signs in as another account on a new gateway; the backend keeps what it stored.
  void SignInAs(const std::string& key) {
    if (gateway_->IsLoggedIn()) gateway_->SignIn().Logout();
    MakeGateway();
    gateway_->AuthKey = key;
    ASSERT_EQ(Login(), "");
  }
  // Sends a request with callbacks that note its outcome, and waits for it: true when it succeeded.
  template <typename Send>
  bool Run(Send send) {
    auto outcome = std::make_shared<std::optional<bool>>();
    send([outcome](const auto&...) { *outcome = outcome->value_or(true); },
         [outcome](const auto&...) { *outcome = false; });
    EXPECT_TRUE(Pump([&] { return outcome->has_value(); }));
    Drain();
    return outcome->value_or(false);
  }
  // The chain's outcome: "" for success, else the reason.
  std::string Login() {
    std::optional<std::string> outcome;
    gateway_->SignIn().Login([&] { outcome = ""; }, [&](const std::string& reason) { outcome = reason; });
    EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
    return outcome.value_or("no answer");
  }

  // Runs on the transport's worker.
  HttpResponse Answer(const HttpRequest& request) {
    {
      const std::lock_guard lock(mutex_);
      sent_.push_back(request);
      if (const auto canned = canned_.find(CallName(request)); canned != canned_.end())
        return {.status = 200, .body = "{\"result\": " + canned->second + "}"};
    }
    return backend_->Handle(request);
  }

  // What the backend holds right now, read past the gateway.
  BackendInventory StoredInventory() {
    std::optional<BackendInventory> stored;
    client_.GetInventory([&](const BackendInventory& answer) { stored = answer; }, nullptr);
    EXPECT_TRUE(Pump([&] { return stored.has_value(); }));
    return stored.value_or(BackendInventory{});
  }

  // From now on the script of that name is answered with this result object and never reaches the
  // backend; the other calls still do.
  void CannedScript(const std::string& script, const std::string& result) {
    const std::lock_guard lock(mutex_);
    canned_[script] = result;
  }
  // The requests that reached the backend or a canned answer, in the order sent.
  std::vector<HttpRequest> Sent() const {
    const std::lock_guard lock(mutex_);
    return sent_;
  }
  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const HttpRequest& request : Sent()) names.push_back(CallName(request));
    return names;
  }
  void ForgetSent() {
    const std::lock_guard lock(mutex_);
    sent_.clear();
  }

  TemporaryFolder folder_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> canned_;
  std::vector<HttpRequest> sent_;
  ManualClock clock_;
  std::unique_ptr<backend::Backend> backend_;
  DirectTransport direct_;
  FaultyTransport faults_;
  BackendClient client_;
  TestServices services_;
  Random random_{3};
  engine::World world_{clock_, random_};
  engine::Node* node_ = nullptr;
  ServerNetworkManager* gateway_ = nullptr;
};

}  // namespace lumenfort
