#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lumenfort {
class BackendClient;
class Transport;
}  // namespace lumenfort

namespace lumenfort::sdk {

class VantoricAccount;

// The review and test sign-ins of a build: a fixed number and code for the store's reviewers, accepted
// only while the review switch is on, and a fixed code for the test title. A rule whose settings are not
// both set is off; a build ships with them unset. The backend holds the same settings and decides.
struct SignInSettings {
  std::string reviewPhone;
  std::string reviewCode;
  std::string testTitleId;
  std::string testCode;
};

// The phone-number sign-in and the guest's upgrade to a phone account. A code is asked of the publisher's
// text-message server, which sends it to the phone; the client never sees it. The server confirms a typed
// code with a proof that lets the number open its backend account, and the device keeps the proof.
//
// Only a number of eleven ASCII digits starting with 1 and a code of ASCII digits are ever sent.
class LoginManager {
 public:
  using Callback = std::function<void(bool success, const std::string& message)>;

  static constexpr const char* kDeviceKind = "device";

  // All must outlive this.
  LoginManager(Transport& publisher, VantoricAccount& account, BackendClient& backend,
               SignInSettings settings);

  // False, and nothing sent, for a number that is not a mainland mobile number. Otherwise `onSuccess`
  // runs first, then the request waits for its answer; a failed request is dropped.
  bool GetVerifyCode(const std::string& phone, const std::function<void()>& onSuccess,
                     const std::function<void()>& onFail);
  // Checks the number and code and, on success, stores the number as the signed-in id.
  void Login(const std::string& number, const std::string& code, bool isAppleTest, const Callback& done);
  // Stores the id of a finished sign-in.
  void Login(const std::string& id);
  // Turns the signed-in guest into the phone account, keeping its save: the backend puts the number in
  // place of the guest's key in one step. The rebate call that follows is only logged when it fails.
  void UpgradeGuest(const std::string& number, const std::string& code, const Callback& done);

  const std::string& VerifyPhone() const { return verify_phone; }

 private:
  // The proof for a confirmed pair, or nothing when the server refused it or could not be reached.
  std::optional<std::string> Confirm(const std::string& number, const std::string& code);
  // Whether the pair is the review or test account, which needs no code request of its own.
  bool IsReviewPair(const std::string& number, const std::string& code, bool isAppleTest) const;
  bool IsTestPair(const std::string& code) const;
  // The first checks of a code: an empty or malformed code, or a number other than the one asked for.
  std::optional<std::string> CodeFault(const std::string& number, const std::string& code) const;

  Transport& publisher_;
  VantoricAccount& account_;
  BackendClient& backend_;
  SignInSettings settings_;
  std::string verify_phone;
};

bool IsPhoneNumber(const std::string& text);
bool IsCode(const std::string& text);

}  // namespace lumenfort::sdk
