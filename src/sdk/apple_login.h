#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lumenfort {
class Transport;
}

namespace lumenfort::sdk {

class AppleSignIn;

// An Apple account that the publisher's server has confirmed: its user id, and the proof that lets that
// id open its backend account.
struct AppleAccount {
  std::string userId;
  std::string proof;
};

// What an Apple sign-in came to: the confirmed account, or nothing with the service's error text (empty
// when the credential was not authorised or the server did not confirm the token).
using AppleLoginDone =
    std::function<void(const std::optional<AppleAccount>& account, const std::string& error)>;

// Signs in with the device's Apple service, asks the credential's state, and has the publisher's server
// check the identity token for that user; `done` runs once at the end. The token is only ever sent to
// the server; the server's check waits for its answer, never longer than the publisher's time-out.
void LoginWithApple(AppleSignIn& apple, Transport& publisher, AppleLoginDone done);

}  // namespace lumenfort::sdk
