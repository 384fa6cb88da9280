#include "net/backend_client.h"

#include <deque>
#include <mutex>

#include "base/json.h"
#include "base/log.h"

namespace lumenfort {
namespace {

// The answers that wrap one value.
struct DataAnswer {
  TextMap data;
  RECORD(DataAnswer, data)
};
struct ItemsAnswer {
  std::vector<BackendItem> items;
  RECORD(ItemsAnswer, items)
};
struct NewsAnswer {
  std::vector<BackendNewsItem> news;
  RECORD(NewsAnswer, news)
};
struct BoardAnswer {
  std::vector<BackendLeaderboardEntry> entries;
  RECORD(BoardAnswer, entries)
};
struct NameAnswer {
  std::string displayName;
  RECORD(NameAnswer, displayName)
};
struct SessionAnswer {
  std::string sessionToken;
  RECORD(SessionAnswer, sessionToken)
};

BackendFailure FailureOf(const HttpResponse& response) {
  BackendFailure failure{.status = response.status, .code = "network", .message = "no answer came"};
  if (response.status == 0) return failure;
  failure.code = "unknown";
  failure.message = "the backend answered " + std::to_string(response.status);
  try {
    const Json body = ParseJson(response.body);
    if (body.contains("error") && body["error"].is_object()) {
      failure.code = body["error"].value("code", failure.code);
      failure.message = body["error"].value("message", failure.message);
    }
  } catch (const JsonError&) {
  }
  return failure;
}

template <typename Callback, typename... Values>
void Run(const Callback& callback, const Values&... values) {
  if (callback) callback(values...);
}

std::string Body(const Json& value) {
  return DumpJson(value);
}

}  // namespace

struct BackendClient::Inbox {
  std::mutex mutex;
  std::deque<std::function<void()>> answers;
};

BackendClient::BackendClient(Transport& transport)
    : transport_(transport), inbox_(std::make_shared<Inbox>()) {}

BackendClient::~BackendClient() = default;

void BackendClient::DeliverAnswers() {
  std::deque<std::function<void()>> arrived;
  {
    const std::lock_guard lock(inbox_->mutex);
    arrived.swap(inbox_->answers);
  }
  for (auto& answer : arrived) answer();
}

void BackendClient::Send(const std::string& path, std::string body, Reader read, Failure onFailure) {
  HttpRequest request{.path = path, .body = std::move(body)};
  if (!sessionToken_.empty()) request.headers["authorization"] = "Bearer " + sessionToken_;
  const std::weak_ptr<Inbox> inbox = inbox_;
  transport_.Send(std::move(request), [inbox, path, read = std::move(read),
                                       onFailure = std::move(onFailure)](HttpResponse response) mutable {
    const auto target = inbox.lock();
    if (!target) return;
    const std::lock_guard lock(target->mutex);
    target->answers.push_back([path, response = std::move(response), read = std::move(read),
                               onFailure = std::move(onFailure)] {
      if (!response.IsOk()) {
        const BackendFailure failure = FailureOf(response);
        Log::Info("BackendClient {}: {} {}", path, failure.code, failure.message);
        return Run(onFailure, failure);
      }
      std::function<void()> succeed;
      try {
        succeed = read(response.body);
      } catch (const std::exception& error) {
        Log::Warning("BackendClient {}: the answer cannot be read: {}", path, error.what());
        return Run(onFailure,
                   BackendFailure{.status = response.status, .code = "bad_answer", .message = error.what()});
      }
      succeed();
    });
  });
}

void BackendClient::Login(std::string body, Callback<const BackendLogin&> onSuccess, Failure onFailure) {
  Send(
      "/login", std::move(body),
      [this, onSuccess = std::move(onSuccess)](const std::string& answer) -> std::function<void()> {
        auto login = FromJsonText<BackendLogin>(answer);
        const std::string token = FromJsonText<SessionAnswer>(answer).sessionToken;
        if (token.empty() || login.playerId.empty()) throw JsonError("the login answer lacks its session");
        return [this, onSuccess, token, login = std::move(login)] {
          sessionToken_ = token;
          playerId_ = login.playerId;
          Run(onSuccess, login);
        };
      },
      std::move(onFailure));
}

void BackendClient::LoginWithCustomId(const std::string& customId, bool createAccount,
                                      Callback<const BackendLogin&> onSuccess, Failure onFailure) {
  Login(Body(WithProof({{"customId", customId}, {"createAccount", createAccount}}, customId)),
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::LoginWithDeviceId(const std::string& deviceId, const std::string& deviceModel,
                                      const std::string& os, bool createAccount,
                                      Callback<const BackendLogin&> onSuccess, Failure onFailure) {
  Login(Body(WithProof({{"deviceId", deviceId},
                        {"deviceModel", deviceModel},
                        {"os", os},
                        {"createAccount", createAccount}},
                       deviceId)),
        std::move(onSuccess), std::move(onFailure));
}

Json BackendClient::WithProof(Json body, const std::string& id) const {
  if (const auto proof = proofs_.find(id); proof != proofs_.end()) body["proof"] = proof->second;
  return body;
}

namespace {

// A reader for calls whose answer carries nothing the caller needs.
auto Nothing(BackendClient::Callback<> onSuccess) {
  return [onSuccess = std::move(onSuccess)](const std::string&) -> std::function<void()> {
    return [onSuccess] { Run(onSuccess); };
  };
}

// A reader that takes one field out of a wrapping answer.
template <typename Answer, typename Value>
auto Field(Value Answer::*field, BackendClient::Callback<const Value&> onSuccess) {
  return [field, onSuccess = std::move(onSuccess)](const std::string& body) -> std::function<void()> {
    return [onSuccess, value = FromJsonText<Answer>(body).*field] { Run(onSuccess, value); };
  };
}

template <typename Answer>
auto Whole(BackendClient::Callback<const Answer&> onSuccess) {
  return [onSuccess = std::move(onSuccess)](const std::string& body) -> std::function<void()> {
    return [onSuccess, value = FromJsonText<Answer>(body)] { Run(onSuccess, value); };
  };
}

}  // namespace

void BackendClient::LinkKey(const std::string& kind, const std::string& id, bool takeOver,
                            Callback<> onSuccess, Failure onFailure) {
  Send("/link", Body(WithProof({{"kind", kind}, {"id", id}, {"takeOver", takeOver}}, id)),
       Nothing(std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::ReplaceKey(const std::string& kind, const std::string& id, Callback<> onSuccess,
                               Failure onFailure) {
  Send("/link", Body(WithProof({{"kind", kind}, {"id", id}, {"replace", true}}, id)),
       Nothing(std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::UnlinkKey(const std::string& kind, Callback<> onSuccess, Failure onFailure) {
  Send("/unlink", Body({{"kind", kind}}), Nothing(std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::SetDisplayName(const std::string& name, Callback<const std::string&> onSuccess,
                                   Failure onFailure) {
  Send("/display-name", Body({{"name", name}}), Field(&NameAnswer::displayName, std::move(onSuccess)),
       std::move(onFailure));
}

void BackendClient::SetProfileLanguage(const std::string& language, Callback<> onSuccess, Failure onFailure) {
  Send("/language", Body({{"language", language}}), Nothing(std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::RegisterForPush(const std::string& deviceToken, const std::string& confirmationMessage,
                                    Callback<> onSuccess, Failure onFailure) {
  Send("/push", Body({{"deviceToken", deviceToken}, {"confirmationMessage", confirmationMessage}}),
       Nothing(std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::GetTitleData(Callback<const TextMap&> onSuccess, Failure onFailure) {
  Send("/title-data", "{}", Field(&DataAnswer::data, std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::GetTitleNews(int count, Callback<const std::vector<BackendNewsItem>&> onSuccess,
                                 Failure onFailure) {
  Send("/news", Body({{"count", count}}), Field(&NewsAnswer::news, std::move(onSuccess)),
       std::move(onFailure));
}

void BackendClient::GetLeaderboard(const std::string& statistic, int start, int count,
                                   Callback<const Board&> onSuccess, Failure onFailure) {
  Send("/leaderboard", Body({{"statistic", statistic}, {"start", start}, {"count", count}}),
       Field(&BoardAnswer::entries, std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                               Callback<const Board&> onSuccess, Failure onFailure) {
  Send("/leaderboard/around", Body({{"statistic", statistic}, {"count", count}}),
       Field(&BoardAnswer::entries, std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::GetCatalog(Callback<const std::vector<BackendCatalogItem>&> onSuccess,
                               Failure onFailure) {
  Send("/catalog", "{}", Field(&BackendCatalog::items, std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::GetInventory(Callback<const BackendInventory&> onSuccess, Failure onFailure) {
  Send("/inventory", "{}", Whole(std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::PurchaseItem(const std::string& itemId, const std::string& currency, int price,
                                 Callback<const std::vector<BackendItem>&> onSuccess, Failure onFailure) {
  Send("/purchase", Body({{"itemId", itemId}, {"currency", currency}, {"price", price}}),
       Field(&ItemsAnswer::items, std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::RedeemCoupon(const std::string& code, Callback<const std::vector<BackendItem>&> onSuccess,
                                 Failure onFailure) {
  Send("/coupon", Body({{"code", code}}), Field(&ItemsAnswer::items, std::move(onSuccess)),
       std::move(onFailure));
}

void BackendClient::GetPlayerData(Callback<const TextMap&> onSuccess, Failure onFailure) {
  Send("/player-data", "{}", Field(&DataAnswer::data, std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::UpdatePlayerData(const TextMap& data, Callback<> onSuccess, Failure onFailure) {
  Send("/player-data/update", Body({{"data", data}}), Nothing(std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::GetReadOnlyData(Callback<const TextMap&> onSuccess, Failure onFailure) {
  Send("/read-only-data", "{}", Field(&DataAnswer::data, std::move(onSuccess)), std::move(onFailure));
}

void BackendClient::ExecuteScript(const std::string& name, const std::optional<std::string>& argumentsJson,
                                  bool record, Callback<const BackendScriptAnswer&> onSuccess,
                                  Failure onFailure) {
  Json body = {{"name", name}, {"record", record}};
  if (argumentsJson) body["args"] = ParseJson(*argumentsJson);
  Send(
      "/script", Body(body),
      [onSuccess = std::move(onSuccess)](const std::string& text) -> std::function<void()> {
        const Json answer = ParseJson(text);
        BackendScriptAnswer script;
        if (answer.contains("result") && !answer["result"].is_null())
          script.result = DumpJson(answer["result"]);
        if (answer.contains("log")) script.log = FromJsonValue<std::vector<std::string>>(answer["log"]);
        return [onSuccess, script = std::move(script)] { Run(onSuccess, script); };
      },
      std::move(onFailure));
}

}  // namespace lumenfort
