#include "sdk/login_manager.h"

#include <algorithm>
#include <regex>

#include "base/json.h"
#include "base/log.h"
#include "net/backend_client.h"
#include "sdk/http_clients.h"
#include "sdk/sdk_texts.h"
#include "sdk/vantoric_account.h"

namespace lumenfort::sdk {
namespace {

constexpr std::size_t kPhoneLength = 11;
constexpr std::size_t kLongestCode = 8;
constexpr std::string_view kSendCodePath = "/vantosdkserver/send/sms";
constexpr std::string_view kConfirmCodePath = "/vantosdkserver/confirm/sms";
constexpr std::string_view kSent = "200";
constexpr std::string_view kAlreadyLinked = "linked_to_another_account";
constexpr int kReviewAge = 30;
constexpr const char* kDeviceModel = "desktop";
constexpr const char* kOperatingSystem = "desktop";

bool IsAsciiDigits(const std::string& text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsPlainWord(const std::string& text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

bool Matches(const std::string& setting, const std::string& typed) {
  return !setting.empty() && setting == typed;
}

// The "data" object of the text-message server's answer, split once more.
std::optional<TextDictionary> AnswerData(const ResultResponse& response) {
  const std::optional<std::string> content = response.GetContent("utf-8");
  if (!content) return std::nullopt;
  const auto answer = HttpClients::JsonToDictWithObject(*content);
  if (!answer || !answer->contains("httpStatus") || answer->at("httpStatus") != kSent ||
      !answer->contains("data"))
    return std::nullopt;
  return HttpClients::JsonToDictWithObject(answer->at("data"));
}

}  // namespace

bool IsPhoneNumber(const std::string& text) {
  static const std::regex pattern(R"(1[0-9]{10})");
  return text.size() == kPhoneLength && std::regex_match(text, pattern);
}

bool IsCode(const std::string& text) {
  return text.size() <= kLongestCode && IsAsciiDigits(text);
}

LoginManager::LoginManager(Transport& publisher, VantoricAccount& account, BackendClient& backend,
                           SignInSettings settings)
    : publisher_(publisher), account_(account), backend_(backend), settings_(std::move(settings)) {}

bool LoginManager::GetVerifyCode(const std::string& phone, const std::function<void()>& onSuccess,
                                 const std::function<void()>& onFail) {
  if (phone.size() != kPhoneLength || !IsPhoneNumber(phone)) {
    Log::Error("{}{}", UsualTxt::log_Tag, phone.size() != kPhoneLength ? "长度小于11" : "手机号错误");
    if (onFail) onFail();
    return false;
  }
  if (onSuccess) onSuccess();
  verify_phone = phone;
  try {
    HttpClients client(publisher_);
    const ResultResponse response = client.OpenPostUrl(kSendCodePath, {}, {{"phone", phone}});
    if (!AnswerData(response)) Log::Warning("{}the code was not sent", UsualTxt::log_Tag);
  } catch (const HttpClientError& error) {
    Log::Warning("{}the code request failed: {}", UsualTxt::log_Tag, error.what());
  }
  return true;
}

std::optional<std::string> LoginManager::Confirm(const std::string& number, const std::string& code) {
  try {
    HttpClients client(publisher_);
    FieldList fields = {{"phone", number}, {"code", code}};
    if (IsPlainWord(backend_.TitleId())) fields.emplace_back("titleId", backend_.TitleId());
    const auto data = AnswerData(client.OpenPostUrl(kConfirmCodePath, {}, fields));
    if (!data || !data->contains("proof") || data->at("proof").empty()) return std::nullopt;
    const std::string proof = data->at("proof");
    account_.SetLoginProof(number, proof);
    backend_.SetLoginProof(number, proof);
    return proof;
  } catch (const HttpClientError& error) {
    Log::Warning("{}the code confirmation failed: {}", UsualTxt::log_Tag, error.what());
    return std::nullopt;
  }
}

bool LoginManager::IsReviewPair(const std::string& number, const std::string& code, bool isAppleTest) const {
  return isAppleTest && Matches(settings_.reviewPhone, number) && Matches(settings_.reviewCode, code);
}

bool LoginManager::IsTestPair(const std::string& code) const {
  return Matches(settings_.testTitleId, backend_.TitleId()) && Matches(settings_.testCode, code);
}

std::optional<std::string> LoginManager::CodeFault(const std::string& number, const std::string& code) const {
  if (!IsCode(code)) return std::string(SignInTxt::BadCode);
  if (!IsPhoneNumber(number)) return std::string(SignInTxt::WrongAccount);
  if (number != verify_phone) return std::string(SignInTxt::WrongAccount);
  return std::nullopt;
}

void LoginManager::Login(const std::string& number, const std::string& code, bool isAppleTest,
                         const Callback& done) {
  const bool isReview = IsPhoneNumber(number) && IsReviewPair(number, code, isAppleTest);
  const bool isSpecial = isReview || (IsPhoneNumber(number) && IsTestPair(code));
  if (!isSpecial) {
    if (!IsCode(code)) return done(false, SignInTxt::BadCode);
    if (!IsPhoneNumber(number)) return done(false, SignInTxt::WrongAccount);
  }
  if (!Confirm(number, code)) return done(false, SignInTxt::BadCode);
  if (!isSpecial && number != verify_phone) return done(false, SignInTxt::WrongAccount);
  account_.SetLoggedAccountId(number);
  done(true, "");
  if (isReview) {
    // The review account counts as a verified adult from its next sign-in on.
    account_.SetLoggedUserAge(kReviewAge);
    account_.SetLoggedIsVerified(true);
  }
}

void LoginManager::Login(const std::string& id) {
  account_.SetLoggedAccountId(id);
}

void LoginManager::UpgradeGuest(const std::string& number, const std::string& code, const Callback& done) {
  if (const auto fault = CodeFault(number, code)) return done(false, *fault);
  if (!Confirm(number, code)) return done(false, SignInTxt::BadCode);
  const auto swap = [this, number, done] {
    backend_.ReplaceKey(
        kDeviceKind, number,
        [this, number, done] {
          backend_.ExecuteScript(
              "upgradeGuestRebate", DumpJson(Json{{"id", number}}), true,
              [done](const BackendScriptAnswer&) { done(true, ""); },
              [done](const BackendFailure& failure) {
                // The account already answers to the number; only the rebate is missing.
                Log::Error("{}upgradeGuestRebate failed: {}", UsualTxt::log_Tag, failure.message);
                done(true, "");
              });
        },
        [done](const BackendFailure& failure) {
          done(false,
               failure.code == kAlreadyLinked ? SignInTxt::AlreadyRegistered : SignInTxt::NetworkError);
        });
  };
  if (backend_.IsLoggedIn()) return swap();
  // Asked before the menu has signed in: the guest's own account is opened first, never a new one.
  backend_.LoginWithDeviceId(
      account_.LoggedAccountId(), kDeviceModel, kOperatingSystem, false,
      [swap](const BackendLogin&) { swap(); },
      [done](const BackendFailure&) { done(false, SignInTxt::NetworkError); });
}

}  // namespace lumenfort::sdk
