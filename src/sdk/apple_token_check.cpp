/*
 * Posts an Apple identity token with its user id to the publisher's server and turns the
 * asynchronous answer into a blocking call. A time-out, a status other than 200, an unreadable
 * body and a refusal all come back as nothing, and the log tells them apart only in part.
 */
#include "sdk/apple_token_check.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "base/json.h"
#include "base/log.h"
#include "net/transport.h"
#include "sdk/http_clients.h"

namespace lumenfort::sdk {
namespace {

constexpr std::string_view kAppleCheckPath = "/vantoricsdkserver/verify/apple";

}  // namespace

std::optional<std::string> ConfirmAppleToken(Transport& publisher, const std::string& userId,
                                             const std::string& identityToken) {
  struct Pending {
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<HttpResponse> answer;
  };
  // The handler holds its own reference, because it may run after this function has given up and
  // returned.
  const auto pending = std::make_shared<Pending>();
  HttpRequest request{.method = "POST",
                      .path = std::string(kAppleCheckPath),
                      .headers = {{"content-type", "application/json"}},
                      .body = DumpJson(Json{{"userId", userId}, {"identityToken", identityToken}})};
  publisher.Send(std::move(request), [pending](HttpResponse response) {
    {
      const std::lock_guard lock(pending->mutex);
      pending->answer = std::move(response);
    }
    pending->arrived.notify_all();
  });
  // The mutex is free during Send, so the handler may also run on this thread before Send returns.
  std::unique_lock lock(pending->mutex);
  if (!pending->arrived.wait_for(lock, HttpClients::kDefaultTimeout,
                                 [&] { return pending->answer.has_value(); }) ||
      pending->answer->status != 200) {
    Log::Warning("vt: the Apple token check had no answer");
    return std::nullopt;
  }
  try {
    const Json answer = ParseJson(pending->answer->body);
    // A confirmation alone is not enough: without a proof in text form the result is still
    // nothing.
    if (answer.value("confirmed", false) && answer.contains("proof") && answer["proof"].is_string())
      return answer["proof"].get<std::string>();
    Log::Info("vt: the Apple token was not confirmed: {}", answer.value("reason", std::string()));
  } catch (const JsonError&) {
    Log::Warning("vt: the Apple token check answered unreadably");
  }
  return std::nullopt;
}

}  // namespace lumenfort::sdk
