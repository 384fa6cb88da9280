#pragma once

#include <functional>
#include <string>

namespace lumenfort::sdk {

// What an Apple sign-in answers: the user and a token for the server to check, or an error text.
struct AppleSignInResult {
  std::string userId;
  std::string identityToken;
  std::string email;
  std::string displayName;
  std::string error;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound };

// The Apple-account sign-in service.
class AppleSignIn {
 public:
  virtual ~AppleSignIn() = default;
  virtual void SignIn(std::function<void(const AppleSignInResult&)> done) = 0;
  virtual void GetCredentialState(const std::string& userId,
                                  std::function<void(AppleCredentialState)> done) = 0;
};

// A desktop has no Apple sign-in: it says so, and knows no credential.
class DesktopAppleSignIn final : public AppleSignIn {
 public:
  void SignIn(std::function<void(const AppleSignInResult&)> done) override {
    if (done)
      done({.userId = "", .identityToken = "", .email = "", .displayName = "", .error = "unavailable"});
  }
  void GetCredentialState(const std::string&, std::function<void(AppleCredentialState)> done) override {
    if (done) done(AppleCredentialState::NotFound);
  }
};

}  // namespace lumenfort::sdk
