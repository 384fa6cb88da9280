/*
 * Runs the Apple login from the device to an embedded backend and back without a network. The
 * scripted sign-in gives a token, the login asks for the state of that user's credential and sends
 * the token to the backend, whose test checker confirms or refuses it. The proof that comes back
 * is then tried on a login by device id. The sign-in and the transport answer before their calls
 * return, so a test reads the outcome without waiting.
 */
#include "sdk/apple_login.h"

#include <gtest/gtest.h>

#include "backend/backend.h"
#include "backend/test_title.h"
#include "net/backend_client.h"
#include "sdk/native/apple_sign_in.h"
#include "support/temporary_folder.h"

namespace lumenfort::sdk {
namespace {

constexpr const char* kUser = "001234.0123456789abcdef0123456789abcdef.0042";
constexpr const char* kGoodToken = "token-issued-for-this-app";

// The server's check of Apple's tokens: only the token that Apple issued for the user passes.
struct TestAppleTokens final : backend::AppleTokens {
  Verdict Check(const std::string& userId, const std::string& token) override {
    // Both must match, so the good token under another user's id is refused too.
    return userId == kUser && token == kGoodToken ? Verdict::kConfirmed : Verdict::kRefused;
  }
};

// Stands in for the device's Apple service with a chosen answer and credential state.
struct TestAppleSignIn final : AppleSignIn {
  void SignIn(std::function<void(const AppleSignInResult&)> done) override { done(result); }
  void GetCredentialState(const std::string& userId,
                          std::function<void(AppleCredentialState)> done) override {
    // Kept so that a test can see that the state was asked for the user who signed in.
    askedState = userId;
    done(state);
  }
  AppleSignInResult result;
  AppleCredentialState state = AppleCredentialState::Authorized;
  std::string askedState;
};

// Hands the request to the backend and the answer to done before Send returns. The count tells a
// login that ended on the device from one that the server turned down.
struct Inline final : Transport {
  explicit Inline(backend::Backend& backend) : backend(backend) {}
  void Send(HttpRequest request, Done done) override {
    ++sent;
    done(backend.Handle(request));
  }
  backend::Backend& backend;
  int sent = 0;
};

class AppleLoginTest : public ::testing::Test {
 protected:
  struct Outcome {
    std::optional<AppleAccount> account;
    std::string error;
  };

  Outcome Login() {
    // This text stays if the callback never runs, so a login without an answer cannot pass for a
    // refusal with an empty error.
    Outcome outcome{.account = std::nullopt, .error = "no answer"};
    LoginWithApple(apple_, direct_,
                   [&](const std::optional<AppleAccount>& account, const std::string& error) {
                     outcome = {account, error};
                   });
    return outcome;
  }

  // Whether the id opens a backend account, given the proof that the client holds for it.
  bool OpensAccount(const std::string& proof) {
    // A new client for each try, so that no proof from an earlier one helps.
    BackendClient client(direct_);
    if (!proof.empty()) client.SetLoginProof(kUser, proof);
    bool opened = false;
    // Creation is allowed, so a refusal cannot be put down to a missing account.
    client.LoginWithDeviceId(
        kUser, "desktop", "desktop", true, [&](const BackendLogin&) { opened = true; },
        [](const BackendFailure&) {});
    client.DeliverAnswers();
    return opened;
  }

  TemporaryFolder folder_;
  ManualClock clock_;
  // The backend uses the folder and the clock, and direct_ uses the backend, so these members must
  // keep their order.
  backend::Backend backend_{folder_.Path() / "world.db", backend::TestTitle(), clock_,
                            backend::PublisherSetup{.apple = std::make_shared<TestAppleTokens>()}};
  Inline direct_{backend_};
  TestAppleSignIn apple_;
};

TEST_F(AppleLoginTest, AConfirmedTokenGivesTheProofThatOpensTheAccount) {
  apple_.result = {.userId = kUser, .identityToken = kGoodToken, .email = "", .displayName = "", .error = ""};
  const Outcome outcome = Login();
  ASSERT_TRUE(outcome.account);
  EXPECT_EQ(outcome.account->userId, kUser);
  EXPECT_EQ(apple_.askedState, kUser);
  EXPECT_FALSE(OpensAccount("")) << "the bare id opens nothing";
  EXPECT_TRUE(OpensAccount(outcome.account->proof));
}

TEST_F(AppleLoginTest, EndsWithoutAnAccountWhenAnyStepSaysNo) {
  struct Case {
    const char* why;
    AppleSignInResult result;
    AppleCredentialState state;
    std::string error;
    int sent;
  };
  const AppleSignInResult good{
      .userId = kUser, .identityToken = kGoodToken, .email = "", .displayName = "", .error = ""};
  AppleSignInResult forged = good;
  forged.identityToken = "forged";
  AppleSignInResult failed{};
  failed.error = "unavailable";
  // The sent count shows where the chain stops: 0 when the device's answer ends it, 1 when the
  // server refuses. Only a failure of the sign-in itself carries an error text.
  const Case cases[] = {
      {"the service cannot sign in", failed, AppleCredentialState::Authorized, "unavailable", 0},
      {"the credential was revoked", good, AppleCredentialState::Revoked, "", 0},
      {"the credential is unknown", good, AppleCredentialState::NotFound, "", 0},
      {"the server refuses the token", forged, AppleCredentialState::Authorized, "", 1},
  };
  for (const Case& c : cases) {
    apple_.result = c.result;
    apple_.state = c.state;
    // The fixture lives through all rows, so the count starts again for each.
    direct_.sent = 0;
    const Outcome outcome = Login();
    EXPECT_FALSE(outcome.account) << c.why;
    EXPECT_EQ(outcome.error, c.error) << c.why;
    EXPECT_EQ(direct_.sent, c.sent) << c.why;
  }
}

}  // namespace
}  // namespace lumenfort::sdk
