/*
 * Runs an Apple sign-in as a chain of callbacks: the device's sign-in, then the credential's
 * state, then a blocking check of the token by the publisher's server. A step that fails ends the
 * chain by calling the caller's callback without an account. An account is handed over only when
 * the server's answer carries a proof.
 */
#include "sdk/apple_login.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "base/json.h"
#include "base/log.h"
#include "net/transport.h"
#include "sdk/http_clients.h"
#include "sdk/native/apple_sign_in.h"

namespace lumenfort::sdk {
namespace {

constexpr std::string_view kAppleCheckPath = "/vantoricsdkserver/verify/apple";
constexpr int kOk = 200;

// The proof for a token that the server confirmed for the user.
std::optional<std::string> ConfirmToken(Transport& publisher, const std::string& userId,
                                        const std::string& identityToken) {
  struct Pending {
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<HttpResponse> answer;
  };
  // Shared with the answer's handler, so an answer that comes after the time-out still has a live
  // object to write to.
  const auto pending = std::make_shared<Pending>();
  publisher.Send({.method = "POST",
                  .path = std::string(kAppleCheckPath),
                  .headers = {{"content-type", "application/json"}},
                  .body = DumpJson(Json{{"userId", userId}, {"identityToken", identityToken}})},
                 [pending](HttpResponse response) {
                   {
                     const std::lock_guard lock(pending->mutex);
                     pending->answer = std::move(response);
                   }
                   pending->arrived.notify_all();
                 });
  // Locked only after Send has returned, so a transport that answers inside Send can take the
  // mutex without a deadlock.
  std::unique_lock lock(pending->mutex);
  // The predicate also catches an answer that came before the wait began. On a time-out the
  // condition stops there, so the empty answer is not read for its status.
  if (!pending->arrived.wait_for(lock, HttpClients::kDefaultTimeout,
                                 [&] { return pending->answer.has_value(); }) ||
      pending->answer->status != kOk) {
    Log::Warning("vt: the Apple token check had no answer");
    return std::nullopt;
  }
  try {
    const Json answer = ParseJson(pending->answer->body);
    if (answer.is_object() && answer.value("confirmed", false) && answer.contains("proof") &&
        answer["proof"].is_string())
      return answer["proof"].get<std::string>();
    Log::Info("vt: the Apple token was not confirmed");
  } catch (const JsonError&) {
    Log::Warning("vt: the Apple token check answered unreadably");
  }
  return std::nullopt;
}

}  // namespace

void LoginWithApple(AppleSignIn& apple, Transport& publisher, AppleLoginDone done) {
  // Both references are kept until the last callback, so the service and the transport must
  // outlive the whole sign-in.
  apple.SignIn([&apple, &publisher, done = std::move(done)](const AppleSignInResult& result) {
    if (!result.error.empty()) return done(std::nullopt, result.error);
    apple.GetCredentialState(result.userId, [&publisher, done, userId = result.userId,
                                             token = result.identityToken](AppleCredentialState state) {
      if (state != AppleCredentialState::Authorized) return done(std::nullopt, "");
      // This blocks the thread that delivers the credential state, for up to five seconds.
      const std::optional<std::string> proof = ConfirmToken(publisher, userId, token);
      if (!proof) return done(std::nullopt, "");
      done(AppleAccount{.userId = userId, .proof = *proof}, "");
    });
  });
}

}  // namespace lumenfort::sdk
