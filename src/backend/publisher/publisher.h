#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/publisher/sms_codes.h"
#include "backend/title/title.h"
#include "base/http.h"

namespace lumenfort::backend {

class Database;

// Where a text-message code goes: to the player's phone, or whatever stands in for it. It must not log
// or keep the code.
class SmsDelivery {
 public:
  virtual ~SmsDelivery() = default;
  // False when it could not be handed on.
  virtual bool Deliver(const std::string& phone, const std::string& code) = 0;
};

// Checks an identity token of an Apple sign-in: issued by Apple for this app, unexpired, naming the user.
class AppleTokens {
 public:
  enum class Verdict { kConfirmed, kRefused, kUnavailable };
  virtual ~AppleTokens() = default;
  virtual Verdict Check(const std::string& userId, const std::string& identityToken) = 0;
};

// What the publisher's endpoints are given. Without a delivery, phone sign-in is refused; without a token
// checker, Apple sign-in is. The review and test rules work only when both of their settings are set.
struct PublisherSetup {
  std::shared_ptr<SmsDelivery> sms;
  std::shared_ptr<AppleTokens> apple;
  std::vector<std::string> blockedWords;
  std::string reviewPhone;
  std::string reviewCode;
  std::string testTitleId;
  std::string testCode;
};

// The publisher's own endpoints, served beside the backend's calls: the remote switches, the text-message
// code and its confirmation, the text filter and the Apple token check. Their bodies are the publisher's
// formats, not the backend's.
class Publisher {
 public:
  explicit Publisher(PublisherSetup setup);

  // The answer when the path is one of the publisher's, else nothing. Callers run one at a time.
  std::optional<HttpResponse> Handle(const HttpRequest& request, Database& database, const Title& title,
                                     std::int64_t now);

 private:
  HttpResponse Switches(const Title& title) const;
  HttpResponse SendCode(const HttpRequest& request, std::int64_t now);
  HttpResponse ConfirmCode(const HttpRequest& request, Database& database, const Title& title,
                           std::int64_t now);
  HttpResponse Validate(const HttpRequest& request) const;
  HttpResponse CheckApple(const HttpRequest& request, Database& database, std::int64_t now);

  PublisherSetup setup_;
  SmsCodes codes_;
};

// The publisher's paths.
inline constexpr std::string_view kSwitchPath = "/vantoricstudio/vantoric/cross";
inline constexpr std::string_view kSendCodePath = "/vantosdkserver/send/sms";
inline constexpr std::string_view kConfirmCodePath = "/vantosdkserver/confirm/sms";
inline constexpr std::string_view kValidateWordsPath = "/vantoricsdkserver/validate/words";
inline constexpr std::string_view kAppleCheckPath = "/vantoricsdkserver/verify/apple";

// One word to a line; empty lines and lines starting with "#" are skipped. Nothing when the file cannot
// be read.
std::optional<std::vector<std::string>> LoadWordList(const std::string& file);

// The text filter's word list, among the resources.
inline constexpr std::string_view kBlockedWordsFile = "blocked_words.txt";

}  // namespace lumenfort::backend
