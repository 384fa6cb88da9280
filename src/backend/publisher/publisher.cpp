/*
 * Answers the publisher's paths in the publisher's own body formats; Handle picks the method by
 * exact path and leaves any other path to the caller. Phone sign-in takes two requests: SendCode
 * has codes_ issue a code and the delivery pass it on, then ConfirmCode checks the typed code and
 * exchanges it for a login proof kept in the database. CheckApple ends in the same kind of proof
 * once the token checker confirms. Requests change codes_ without a lock, so calls to Handle must
 * not overlap.
 */
#include "backend/publisher/publisher.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "backend/publisher/login_proofs.h"
#include "backend/storage/database.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

constexpr std::string_view kSwitchData = "vantoric_swtich";
constexpr std::array<std::string_view, 3> kSwitchKeys = {"key1", "key2", "key3"};
constexpr std::string_view kReviewSwitch = "key3";
constexpr std::size_t kMaxFieldLength = 64;
constexpr std::size_t kMaxWordBytes = 4096;

// These statuses are written inside the body by SmsAnswer; the HTTP status around them is 200 even
// for a refusal.
constexpr int kSent = 200;
constexpr int kBadNumber = 400;
constexpr int kRefused = 403;
constexpr int kTooSoon = 429;
constexpr int kNoDelivery = 503;

HttpResponse Text(std::string body) {
  return {.status = 200, .contentType = "text/plain; charset=utf-8", .body = std::move(body), .headers = {}};
}

HttpResponse JsonAnswer(int status, const Json& body) {
  return {.status = status, .contentType = "application/json", .body = DumpJson(body), .headers = {}};
}

// The answer of the text-message server: its own status and one nested object.
HttpResponse SmsAnswer(int status, std::string_view key, std::string_view value) {
  // Key and value are not escaped, so they must be fixed words or a proof, which is hex. Status
  // 429 with "reason" and "too_soon" gives {"httpStatus":429,"data":{"reason":"too_soon"}}.
  return Text(fmt::format(R"({{"httpStatus":{},"data":{{"{}":"{}"}}}})", status, key, value));
}

// An empty text passes, which is why ReadFields tests for an empty key itself; an empty value is
// allowed there.
bool IsPlain(std::string_view text) {
  return std::ranges::all_of(text, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

// The publisher's body {"key":"value";"key":"value"}, read strictly: only letters and digits in keys and
// values, so nothing else reaches the rules.
std::optional<std::map<std::string, std::string>> ReadFields(std::string_view body) {
  if (body.size() < 2 || body.front() != '{' || body.back() != '}') return std::nullopt;
  std::map<std::string, std::string> fields;
  body = body.substr(1, body.size() - 2);
  // A body of just {} is valid and has no fields.
  if (body.empty()) return fields;
  // The bound includes body.size() so that the empty piece after a trailing semicolon is still
  // read, and then refused for having no colon. After a normal last piece start is body.size() +
  // 1, which ends the loop.
  for (std::size_t start = 0; start <= body.size();) {
    const std::size_t end = std::min(body.find(';', start), body.size());
    std::string_view piece = body.substr(start, end - start);
    start = end + 1;
    const std::size_t colon = piece.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view key = piece.substr(0, colon);
    std::string_view value = piece.substr(colon + 1);
    const auto unquote = [](std::string_view& text) {
      if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
      text = text.substr(1, text.size() - 2);
      return true;
    };
    // Lengths are tested after the quotes are off, so a value may have 64 characters between them.
    // One bad piece voids the whole body.
    if (!unquote(key) || !unquote(value) || key.empty() || key.size() > kMaxFieldLength ||
        value.size() > kMaxFieldLength || !IsPlain(key) || !IsPlain(value))
      return std::nullopt;
    // A repeated key voids the body, so there is no question of which value wins.
    if (!fields.emplace(key, value).second) return std::nullopt;
  }
  return fields;
}

// A missing field and an empty one look the same to the callers.
std::string Field(const std::map<std::string, std::string>& fields, const std::string& key) {
  const auto field = fields.find(key);
  return field == fields.end() ? "" : field->second;
}

bool IsPhoneNumber(std::string_view text) {
  return text.size() == 11 && text.front() == '1' &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Words are compared without case and without spaces, so "B a D" is caught by "bad".
std::string Folded(std::string_view text) {
  std::string folded;
  // The cast is needed because bytes of UTF-8 text can be negative as char, which std::isspace
  // does not accept.
  for (char c : ToLower(text))
    if (!std::isspace(static_cast<unsigned char>(c))) folded += c;
  return folded;
}

std::optional<Json> ReadJsonBody(const HttpRequest& request) {
  try {
    Json body = ParseJson(request.body);
    if (body.is_object()) return body;
  } catch (const JsonError&) {
  }
  return std::nullopt;
}

std::string TextMember(const Json& body, const char* key) {
  const auto member = body.find(key);
  return member != body.end() && member->is_string() ? member->get<std::string>() : "";
}

}  // namespace

// The blocked words are folded once here, and Validate folds the typed text the same way, so the
// two can be compared directly. Words that fold to nothing must go: an empty word is found in
// every text and would block them all.
Publisher::Publisher(PublisherSetup setup) : setup_(std::move(setup)) {
  for (std::string& word : setup_.blockedWords) word = Folded(word);
  std::erase_if(setup_.blockedWords, [](const std::string& word) { return word.empty(); });
}

// The paths are compared whole, so a trailing slash or an added part gives no answer here.
std::optional<HttpResponse> Publisher::Handle(const HttpRequest& request, Database& database,
                                              const Title& title, std::int64_t now) {
  if (request.path == kSwitchPath) return Switches(title);
  if (request.path == kSendCodePath) return SendCode(request, now);
  if (request.path == kConfirmCodePath) return ConfirmCode(request, database, title, now);
  if (request.path == kValidateWordsPath) return Validate(request);
  if (request.path == kAppleCheckPath) return CheckApple(request, database, now);
  return std::nullopt;
}

HttpResponse Publisher::Switches(const Title& title) const {
  // Read from the title's switch table; a switch is on only when it says "ON".
  std::map<std::string, std::string> switches;
  // A title without the table answers resultCode 0 with every switch OFF. A table that cannot be
  // parsed answers resultCode 1 and names no switches.
  const auto data = title.data.find(std::string(kSwitchData));
  if (data != title.data.end()) {
    try {
      const Json table = ParseJson(data->second);
      for (std::string_view key : kSwitchKeys)
        if (TextMember(table, std::string(key).c_str()) == "ON") switches[std::string(key)] = "ON";
    } catch (const JsonError& error) {
      Log::Warning("Publisher switches: the title's switch table cannot be read: {}", error.what());
      return Text(R"({"resultCode":1})");
    }
  }
  std::string answer = R"({"resultCode":0)";
  for (std::string_view key : kSwitchKeys)
    answer += fmt::format(R"(,"{}":"{}")", key, switches.contains(std::string(key)) ? "ON" : "OFF");
  return Text(answer + "}");
}

HttpResponse Publisher::SendCode(const HttpRequest& request, std::int64_t now) {
  const auto fields = ReadFields(request.body);
  const std::string phone = fields ? Field(*fields, "phone") : "";
  if (!IsPhoneNumber(phone)) return SmsAnswer(kBadNumber, "reason", "bad_number");
  // Tested before a code is issued, so that a server without delivery neither stores a code nor
  // starts the resend interval.
  if (!setup_.sms) return SmsAnswer(kNoDelivery, "reason", "no_delivery");
  const std::optional<std::string> code = codes_.Issue(phone, now);
  // Issue also gives nothing when too many codes are waiting, and that case gets the same answer.
  if (!code) return SmsAnswer(kTooSoon, "reason", "too_soon");
  if (!setup_.sms->Deliver(phone, *code)) return SmsAnswer(kNoDelivery, "reason", "not_delivered");
  return SmsAnswer(kSent, "sent", "true");
}

HttpResponse Publisher::ConfirmCode(const HttpRequest& request, Database& database, const Title& title,
                                    std::int64_t now) {
  const auto fields = ReadFields(request.body);
  if (!fields) return SmsAnswer(kBadNumber, "reason", "bad_request");
  const std::string phone = Field(*fields, "phone");
  const std::string code = Field(*fields, "code");
  if (!IsPhoneNumber(phone) || code.empty()) return SmsAnswer(kRefused, "reason", "refused");

  // An empty setting matches nothing, so a rule whose settings are left out stays off even for an
  // empty field.
  const auto both = [](const std::string& setting, const std::string& typed) {
    return !setting.empty() && setting == typed;
  };
  bool isReviewOn = false;
  // The switch is read afresh on each request, so a change to the title's data takes effect at
  // once. A missing or unreadable table leaves the review rule off.
  if (const auto data = title.data.find(std::string(kSwitchData)); data != title.data.end()) {
    try {
      isReviewOn = TextMember(ParseJson(data->second), std::string(kReviewSwitch).c_str()) == "ON";
    } catch (const JsonError&) {
    }
  }
  // The review rule needs the switch and one fixed phone number with its code; the test rule
  // accepts any well-formed number that comes with the test title id and code.
  const bool isReview = isReviewOn && both(setup_.reviewPhone, phone) && both(setup_.reviewCode, code);
  const bool isTest = both(setup_.testTitleId, Field(*fields, "titleId")) && both(setup_.testCode, code);
  // Confirm runs last and is skipped when either rule applies, so those sign-ins neither use up a
  // waiting code nor count as a wrong try.
  if (!isReview && !isTest && !codes_.Confirm(phone, code, now))
    return SmsAnswer(kRefused, "reason", "refused");
  // IssueProof inserts the new proof and trims the old ones; the transaction makes both take
  // effect together.
  const std::string proof = database.Transact([&] { return IssueProof(database.Connection(), phone, now); });
  return SmsAnswer(kSent, "proof", proof);
}

HttpResponse Publisher::Validate(const HttpRequest& request) const {
  const auto body = ReadJsonBody(request);
  if (!body || !body->contains("word") || !(*body)["word"].is_string() ||
      (*body)["word"].get_ref<const std::string&>().size() > kMaxWordBytes)
    return JsonAnswer(400, {{"msg", "bad request"}, {"code", 400}});
  // The size limit above applies to the text as sent, before folding. A blocked word matches
  // anywhere in the folded text, even across a former space: with "bad" blocked, "club add"
  // becomes "clubadd" and is blocked.
  const std::string word = Folded((*body)["word"].get<std::string>());
  const bool isBlocked = std::ranges::any_of(setup_.blockedWords, [&](const std::string& blocked) {
    return word.find(blocked) != std::string::npos;
  });
  // A blocked text is still a successful request; the caller has to read the suggestion or the
  // rate.
  return JsonAnswer(200, {{"msg", "ok"},
                          {"code", 0},
                          {"rate", isBlocked ? "1" : "0"},
                          {"suggestion", isBlocked ? "block" : "pass"},
                          {"label", isBlocked ? "abuse" : "normal"}});
}

HttpResponse Publisher::CheckApple(const HttpRequest& request, Database& database, std::int64_t now) {
  const auto body = ReadJsonBody(request);
  const std::string userId = body ? TextMember(*body, "userId") : "";
  const std::string token = body ? TextMember(*body, "identityToken") : "";
  // An id that needs no proof is turned away here, before the checker is asked, and so is an empty
  // token. All outcomes are HTTP 200 with the reason in the body.
  if (!NeedsProof(userId) || token.empty())
    return JsonAnswer(200, {{"confirmed", false}, {"reason", "bad_request"}});
  // Without a checker the verdict is kUnavailable, so the caller can tell a missing service from a
  // refused token.
  const AppleTokens::Verdict verdict =
      setup_.apple ? setup_.apple->Check(userId, token) : AppleTokens::Verdict::kUnavailable;
  if (verdict != AppleTokens::Verdict::kConfirmed) {
    const bool unavailable = verdict == AppleTokens::Verdict::kUnavailable;
    return JsonAnswer(200, {{"confirmed", false}, {"reason", unavailable ? "unavailable" : "refused"}});
  }
  const std::string proof = database.Transact([&] { return IssueProof(database.Connection(), userId, now); });
  return JsonAnswer(200, {{"confirmed", true}, {"proof", proof}});
}

std::optional<std::vector<std::string>> LoadWordList(const std::string& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::vector<std::string> words;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // The loop above strips trailing spaces and carriage returns, so a file with Windows line ends
    // works and a line of spaces counts as empty. Leading spaces stay, and a "#" after one does
    // not start a comment.
    if (!line.empty() && !line.starts_with('#')) words.push_back(line);
  }
  return words;
}

}  // namespace lumenfort::backend
