#pragma once

#include <optional>
#include <string>

namespace lumenfort {
class Transport;
}

namespace lumenfort::sdk {

// Asks the publisher's server to check the identity token of an Apple sign-in for its user. The server
// answers with the proof that lets that Apple id open its backend account; nothing when it refused the
// token, could not check it, or gave no answer in time.
std::optional<std::string> ConfirmAppleToken(Transport& publisher, const std::string& userId,
                                             const std::string& identityToken);

}  // namespace lumenfort::sdk
