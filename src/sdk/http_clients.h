#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/http.h"
#include "net/transport.h"

namespace lumenfort::sdk {

// Fields of a request body in the order they are written.
using FieldList = std::vector<std::pair<std::string, std::string>>;
using TextDictionary = std::map<std::string, std::string>;

// A request that failed: no answer in time, an error status, too many redirects, or an answer that the
// readers cannot split.
class HttpClientError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The cookies that the servers set, sent back with every later request of the same client.
class CookieStore {
 public:
  void Take(const HttpResponse& response);
  // The "cookie" header's value; empty without cookies.
  std::string Header() const;
  std::optional<std::string> Find(const std::string& name) const;

 private:
  std::map<std::string, std::string> cookies_;
};

// One answer as the publisher's services read it; an empty one stands for no HTTP answer at all.
class ResultResponse {
 public:
  ResultResponse() = default;
  ResultResponse(HttpResponse response, std::string method)
      : response_(std::move(response)), method_(std::move(method)) {}

  // The whole body in the named encoding; only UTF-8 is known. Nothing without an answer.
  std::optional<std::string> GetContent(std::string_view encodingName) const;
  // The status by its standard name ("OK" for 200), empty without an answer.
  std::string StatusCode() const;
  std::string Method() const { return response_ ? method_ : ""; }
  std::string ProtocolVersion() const { return response_ ? "1.1" : ""; }
  const std::map<std::string, std::string>* Headers() const {
    return response_ ? &response_->headers : nullptr;
  }
  // The encoding that the answer names for its content, or nothing.
  std::optional<std::string> getResponseEncoding() const;
  const std::optional<HttpResponse>& GetRawResponse() const { return response_; }

 private:
  std::optional<HttpResponse> response_;
  std::string method_;
};

// The publisher SDK's small synchronous HTTP client. It waits for each answer, but never longer than its
// time-out, and follows at most a few redirects, so that a silent server or a redirect loop is a failed
// request rather than a frozen game. Requests go through a transport: the embedded backend answers them
// directly, a shared server over the network. Make one client for each request: its cookies live with it.
//
// POST bodies are in the publisher's own format: {"key":"value";"key":"value"}, written without escapes,
// so callers pass only plain words and digits.
class HttpClients {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{5000};
  static constexpr int kMaxRedirects = 5;

  // Answers whether to follow a redirect that it is shown.
  using RedirectAction = std::function<bool(const ResultResponse&)>;
  using HeaderList = std::map<std::string, std::string>;

  struct ConnectionType {
    static constexpr std::string_view GET = "GET";
    static constexpr std::string_view POST = "POST";
  };

  // `transport` must outlive the client.
  explicit HttpClients(Transport& transport, std::chrono::milliseconds timeout = kDefaultTimeout);

  // Each throws HttpClientError when no answer came in time, the status is an error, or redirects go on
  // past the limit. `url` is a path, or a whole address whose path is taken.
  ResultResponse OpenPostUrl(std::string_view url, const HeaderList& headers, const FieldList& data);
  // Follows no redirect: a 302 is shown to `action` and handed back as it is.
  ResultResponse OpenPostUrlRedirect(std::string_view url, const HeaderList& headers, const FieldList& data,
                                     const RedirectAction& action);
  ResultResponse OpenGetUrl(std::string_view url, const HeaderList& headers);
  // Follows each 302 that `action` agrees to (no action agrees to all); the extra headers go only with the
  // first request.
  ResultResponse OpenGetUrlRedirect(std::string_view url, const HeaderList& headers,
                                    const RedirectAction& action);

  // A flat answer such as {"resultCode":0,"key1":"ON"}. Nothing for an empty text; throws HttpClientError
  // for a repeated key or a piece without a colon.
  static std::optional<TextDictionary> JsonToDict(std::string_view json);
  // The same, but a value holding "{" is kept whole, quotes and all, for a second pass.
  static std::optional<TextDictionary> JsonToDictWithObject(std::string_view json);

  // The body of a POST for these fields.
  static std::string DictToBytes(const FieldList& data);

  CookieStore& GetCookieContainer() { return *cookies_; }
  // False, and no change, without a store.
  bool SetCookieContainer(std::shared_ptr<CookieStore> store);

  std::string UserAgent;

 private:
  enum class Redirects { kAutomatic, kShown };

  ResultResponse Open(std::string_view method, std::string_view url, const HeaderList& headers,
                      const std::optional<FieldList>& data, Redirects redirects,
                      const RedirectAction& action);
  HttpResponse SendOnce(HttpRequest request);

  Transport& transport_;
  std::chrono::milliseconds timeout_;
  std::shared_ptr<CookieStore> cookies_ = std::make_shared<CookieStore>();
};

// The path (and query) of an address: "http://host:8080/a?b" gives "/a?b"; a path is kept as it is.
std::string PathOf(std::string_view url);

}  // namespace lumenfort::sdk
