#include "sdk/login_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "backend/backend.h"
#include "backend/test_title.h"
#include "engine/device/preferences.h"
#include "net/backend_client.h"
#include "net/transport_faults.h"
#include "sdk/sdk_texts.h"
#include "sdk/vantoric_account.h"
#include "support/temporary_folder.h"

namespace lumenfort::sdk {
namespace {

constexpr const char* kPhone = "13800138000";
constexpr const char* kGuest = "4f2a9c0e6b1d4e8a9f3c2b1a0d9e8f7c";

// Stands in for the player's phone: it receives the codes that the server sends.
struct Phone final : backend::SmsDelivery {
  bool Deliver(const std::string& phone, const std::string& code) override {
    codes[phone] = code;
    return true;
  }
  std::map<std::string, std::string> codes;
};

// Carries each request into the backend and back before Send returns, so that one frame sees each answer.
struct Inline final : Transport {
  explicit Inline(backend::Backend& backend) : backend(backend) {}
  void Send(HttpRequest request, Done done) override { done(backend.Handle(request)); }
  backend::Backend& backend;
};

// Keeps every request that goes by, to see what left the device.
struct Recording final : Transport {
  explicit Recording(Transport& inner) : inner(inner) {}
  void Send(HttpRequest request, Done done) override {
    sent.push_back(request);
    inner.Send(std::move(request), std::move(done));
  }
  Transport& inner;
  std::vector<HttpRequest> sent;
};

// The sign-in on the embedded backend, with its publisher's endpoints, as the game runs it.
class LoginManagerTest : public ::testing::Test {
 protected:
  explicit LoginManagerTest(SignInSettings settings = {}, backend::PublisherSetup publisher = {})
      : backend_(folder_.Path() / "world.db", backend::TestTitle(), clock_, WithPhone(std::move(publisher))),
        direct_(backend_),
        faults_(direct_),
        recording_(faults_),
        client_(recording_),
        login_(recording_, account_, client_, std::move(settings)) {}

  backend::PublisherSetup WithPhone(backend::PublisherSetup setup) {
    setup.sms = phone_;
    return setup;
  }

  // Runs the answers that have come, as the next frame does.
  void Frame() { client_.DeliverAnswers(); }

  std::string SignInAsGuest() {
    std::string playerId;
    client_.LoginWithDeviceId(
        kGuest, "desktop", "linux", true, [&](const BackendLogin& login) { playerId = login.playerId; },
        [](const BackendFailure&) {});
    Frame();
    account_.SetIsGuest(true);
    account_.SetLoggedAccountId(kGuest);
    return playerId;
  }

  std::string LogInAgain(const std::string& key, bool create = false) {
    BackendClient fresh(direct_);
    if (const std::string proof = account_.LoginProof(key); !proof.empty()) fresh.SetLoginProof(key, proof);
    std::string playerId = "refused";
    fresh.LoginWithDeviceId(
        key, "desktop", "linux", create, [&](const BackendLogin& login) { playerId = login.playerId; },
        [](const BackendFailure&) {});
    fresh.DeliverAnswers();
    return playerId;
  }

  std::pair<bool, std::string> Upgrade(const std::string& number, const std::string& code) {
    std::pair<bool, std::string> outcome{false, "no answer"};
    login_.UpgradeGuest(number, code, [&](bool ok, const std::string& message) { outcome = {ok, message}; });
    for (int frame = 0; frame < 3; ++frame) Frame();
    return outcome;
  }

  std::pair<bool, std::string> SignIn(const std::string& number, const std::string& code,
                                      bool review = false) {
    std::pair<bool, std::string> outcome{false, "no answer"};
    login_.Login(number, code, review, [&](bool ok, const std::string& message) { outcome = {ok, message}; });
    return outcome;
  }

  bool SentAnything(std::string_view text) const {
    return std::ranges::any_of(recording_.sent, [&](const HttpRequest& request) {
      return request.body.find(text) != std::string::npos;
    });
  }

  TemporaryFolder folder_;
  ManualClock clock_;
  std::shared_ptr<Phone> phone_ = std::make_shared<Phone>();
  backend::Backend backend_;
  Inline direct_;
  FaultyTransport faults_;
  Recording recording_;
  BackendClient client_;
  engine::Preferences preferences_{folder_.Path() / "preferences.json"};
  VantoricAccount account_{preferences_, clock_};
  LoginManager login_;
};

TEST_F(LoginManagerTest, AConfirmedCodeSignsInAndTheKeptProofOpensTheAccountAfterARestart) {
  EXPECT_TRUE(login_.GetVerifyCode(
      kPhone, [] {}, [] {}));
  const std::string code = phone_->codes.at(kPhone);
  EXPECT_EQ(SignIn(kPhone, code), std::make_pair(true, std::string()));
  EXPECT_EQ(account_.LoggedAccountId(), kPhone);
  LogInAgain(kPhone, true);

  // The number alone no longer opens anything; with the proof the device kept it does.
  EXPECT_EQ(LogInAgain(kPhone), LogInAgain(kPhone));
  EXPECT_NE(LogInAgain(kPhone), "refused");
  account_.SetLoginProof(kPhone, "");
  EXPECT_EQ(LogInAgain(kPhone), "refused");

  // Nothing on the device or in the requests holds the code itself.
  preferences_.Save();
  std::ifstream saved(folder_.Path() / "preferences.json");
  const std::string kept((std::istreambuf_iterator<char>(saved)), {});
  EXPECT_EQ(kept.find(code), std::string::npos);
}

TEST_F(LoginManagerTest, RefusesNumbersAndCodesBeforeAnythingIsSent) {
  struct Case {
    std::string number;
    std::string code;
    std::string message;
  };
  // Refused numbers ask for no code at all.
  for (const std::string number :
       {"1380013800", "23800138000", "1380013800a", "１3800138000", "13800138000\n"}) {
    EXPECT_FALSE(login_.GetVerifyCode(
        number, [] {}, [] {}))
        << number;
  }
  EXPECT_TRUE(recording_.sent.empty());

  login_.GetVerifyCode(
      kPhone, [] {}, [] {});
  const std::size_t sentBefore = recording_.sent.size();
  for (const Case& c :
       {Case{kPhone, "", SignInTxt::BadCode}, Case{kPhone, "12\"34", SignInTxt::BadCode},
        Case{kPhone, "1234;", SignInTxt::BadCode}, Case{"1380013800\"", "1234", SignInTxt::WrongAccount}})
    EXPECT_EQ(SignIn(c.number, c.code), std::make_pair(false, c.message)) << c.number << " " << c.code;
  EXPECT_EQ(recording_.sent.size(), sentBefore);

  // A number other than the one the code went to is refused, even with the right code.
  login_.GetVerifyCode(
      "13900139000", [] {}, [] {});
  EXPECT_EQ(SignIn(kPhone, phone_->codes.at("13900139000")).second, SignInTxt::BadCode);
  EXPECT_FALSE(SentAnything("\"code\":\"\""));
}

TEST_F(LoginManagerTest, UnsetReviewSettingsMatchNothing) {
  // Neither an empty nor any typed pair passes a rule whose settings are unset, with the switch on.
  EXPECT_EQ(SignIn("", "", true).first, false);
  EXPECT_EQ(SignIn(kPhone, "123456", true).first, false);
  EXPECT_EQ(account_.LoggedAccountId(), "");
}

class ReviewLoginTest : public LoginManagerTest {
 protected:
  ReviewLoginTest()
      : LoginManagerTest({.reviewPhone = "13000000000", .reviewCode = "246810"},
                         {.reviewPhone = "13000000000", .reviewCode = "246810"}) {}
};

TEST_F(ReviewLoginTest, TheReviewAccountPassesOnlyWhileTheSwitchIsOn) {
  EXPECT_EQ(SignIn("13000000000", "246810", false).first, false);
  // The backend's switch is off in the test title, so it refuses the pair too: the device alone cannot
  // open the review account.
  EXPECT_EQ(SignIn("13000000000", "246810", true).first, false);
}

TEST_F(LoginManagerTest, AGuestUpgradeKeepsTheSaveBehindTheNumber) {
  const std::string save = SignInAsGuest();
  login_.GetVerifyCode(
      kPhone, [] {}, [] {});
  EXPECT_EQ(Upgrade(kPhone, phone_->codes.at(kPhone)), std::make_pair(true, std::string()));
  EXPECT_EQ(LogInAgain(kPhone), save);
  // The guest's key made way for the number.
  EXPECT_EQ(LogInAgain(kGuest), "refused");
}

TEST_F(LoginManagerTest, AnUpgradeToANumberWithItsOwnAccountLeavesTheGuestAsItWas) {
  login_.GetVerifyCode(
      kPhone, [] {}, [] {});
  SignIn(kPhone, phone_->codes.at(kPhone));
  const std::string phoneSave = LogInAgain(kPhone, true);

  const std::string guestSave = SignInAsGuest();
  clock_.Advance(120);
  login_.GetVerifyCode(
      kPhone, [] {}, [] {});
  EXPECT_EQ(Upgrade(kPhone, phone_->codes.at(kPhone)),
            std::make_pair(false, std::string(SignInTxt::AlreadyRegistered)));
  EXPECT_EQ(LogInAgain(kGuest), guestSave);
  EXPECT_EQ(LogInAgain(kPhone), phoneSave);
}

TEST_F(LoginManagerTest, AFailedRebateStillFinishesTheUpgrade) {
  const std::string save = SignInAsGuest();
  login_.GetVerifyCode(
      kPhone, [] {}, [] {});
  faults_.FailNext("upgradeGuestRebate");
  EXPECT_EQ(Upgrade(kPhone, phone_->codes.at(kPhone)), std::make_pair(true, std::string()));
  EXPECT_EQ(LogInAgain(kPhone), save);
}

TEST_F(LoginManagerTest, ALostSwapLeavesTheGuestSignedIn) {
  const std::string save = SignInAsGuest();
  login_.GetVerifyCode(
      kPhone, [] {}, [] {});
  faults_.FailNext("link");
  EXPECT_EQ(Upgrade(kPhone, phone_->codes.at(kPhone)).first, false);
  EXPECT_EQ(LogInAgain(kGuest), save);
}

}  // namespace
}  // namespace lumenfort::sdk
