/*
 * Makes blocking HTTP requests over an asynchronous transport and reads the flat text answers of
 * the publisher's services. The Open methods build a request and decide what to do with redirects
 * and error statuses, while SendOnce carries out a single exchange. The cookie store links the
 * exchanges: SendOnce adds its cookies before sending and takes new ones from the answer, so a
 * cookie set by a redirect goes with the next request. The two JSON readers work on text alone and
 * need no client.
 */
#include "sdk/http_clients.h"

#include <array>
#include <condition_variable>
#include <mutex>

#include "base/text.h"

namespace lumenfort::sdk {
namespace {

constexpr int kFound = 302;
constexpr int kFirstErrorStatus = 400;

struct StatusName {
  int status;
  std::string_view name;
};

constexpr std::array<StatusName, 16> kStatusNames = {{
    {200, "OK"},
    {201, "Created"},
    {204, "NoContent"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {409, "Conflict"},
    {500, "InternalServerError"},
    {503, "ServiceUnavailable"},
}};

// The statuses that move a request elsewhere; 304 is left out because it names no new address.
bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Returns a view into the same text. The cast to unsigned char is needed because std::isspace is
// undefined for negative characters.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string WithoutQuotes(std::string_view text) {
  std::string plain;
  for (char c : text)
    if (c != '"') plain += c;
  return plain;
}

// Gives at least one piece, even for empty text, so callers may take the front without a check.
// Empty pieces are kept: "a,,b" gives "a", "" and "b". The pieces are views, so the text must
// outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// The first value of a key is never overwritten; a repeat fails the whole reading.
void Add(TextDictionary& dictionary, std::string key, std::string value) {
  if (!dictionary.emplace(std::move(key), std::move(value)).second)
    throw HttpClientError("the answer repeats a key");
}

}  // namespace

// Keeps the name and value and drops the attributes: "id=7; Path=/" stores "7" under "id". A later
// cookie of the same name replaces the earlier one, and a pair without a name or an equals sign is
// ignored.
void CookieStore::Take(const HttpResponse& response) {
  const auto header = response.headers.find("set-cookie");
  if (header == response.headers.end()) return;
  const std::string_view pair = SplitAt(header->second, ';').front();
  const std::size_t equals = pair.find('=');
  if (equals == std::string_view::npos || equals == 0) return;
  cookies_[std::string(Trim(pair.substr(0, equals)))] = std::string(Trim(pair.substr(equals + 1)));
}

// Joins the cookies in order of name, as the map keeps them, for example "a=1; b=2".
std::string CookieStore::Header() const {
  std::string header;
  for (const auto& [name, value] : cookies_) {
    if (!header.empty()) header += "; ";
    header += name;
    header += '=';
    header += value;
  }
  return header;
}

std::optional<std::string> CookieStore::Find(const std::string& name) const {
  const auto cookie = cookies_.find(name);
  if (cookie == cookies_.end()) return std::nullopt;
  return cookie->second;
}

// The name is compared without regard to case, and the body is returned as it is, with no
// conversion.
std::optional<std::string> ResultResponse::GetContent(std::string_view encodingName) const {
  if (!response_ || ToLower(encodingName) != "utf-8") return std::nullopt;
  return response_->body;
}

// A status outside the table is given as its number, so 418 becomes "418".
std::string ResultResponse::StatusCode() const {
  if (!response_) return "";
  for (const StatusName& known : kStatusNames)
    if (known.status == response_->status) return std::string(known.name);
  return std::to_string(response_->status);
}

std::optional<std::string> ResultResponse::getResponseEncoding() const {
  if (!response_) return std::nullopt;
  const auto encoding = response_->headers.find("content-encoding");
  if (encoding == response_->headers.end() || encoding->second.empty()) return std::nullopt;
  return encoding->second;
}

// An address with a host but no slash after it gives "/", so the request still has a path.
std::string PathOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return std::string(url);
  const std::size_t path = url.find('/', scheme + 3);
  return path == std::string_view::npos ? "/" : std::string(url.substr(path));
}

HttpClients::HttpClients(Transport& transport, std::chrono::milliseconds timeout)
    : transport_(transport), timeout_(timeout) {}

// Refusing an empty pointer keeps cookies_ non-null, which SendOnce and GetCookieContainer rely
// on. The store is shared with the caller, who sees the cookies taken here.
bool HttpClients::SetCookieContainer(std::shared_ptr<CookieStore> store) {
  if (!store) return false;
  cookies_ = std::move(store);
  return true;
}

// Fields are parted by semicolons, so a=1 and b=2 give {"a":"1";"b":"2"}; an empty list gives {}.
std::string HttpClients::DictToBytes(const FieldList& data) {
  std::string body = "{";
  for (std::size_t index = 0; index < data.size(); ++index) {
    if (index > 0) body += ';';
    body += '"' + data[index].first + "\":\"" + data[index].second + '"';
  }
  return body + "}";
}

HttpResponse HttpClients::SendOnce(HttpRequest request) {
  // When the store has cookies, they replace a "cookie" header given by the caller.
  if (const std::string cookies = cookies_->Header(); !cookies.empty()) request.headers["cookie"] = cookies;
  if (!UserAgent.empty()) request.headers["user-agent"] = UserAgent;
  request.headers["connection"] = "keep-alive";

  // The transport may answer after the wait has given up; the answer then lands here and is dropped.
  struct Pending {
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<HttpResponse> answer;
  };
  const auto pending = std::make_shared<Pending>();
  // Copied because the request is moved away below, while the error messages still need its path.
  const std::string path = request.path;
  transport_.Send(std::move(request), [pending](HttpResponse response) {
    {
      const std::lock_guard lock(pending->mutex);
      pending->answer = std::move(response);
    }
    pending->arrived.notify_all();
  });
  std::unique_lock lock(pending->mutex);
  if (!pending->arrived.wait_for(lock, timeout_, [&] { return pending->answer.has_value(); }))
    throw HttpClientError(path + ": no answer in time");
  HttpResponse response = std::move(*pending->answer);
  // A status of zero counts as a failed exchange, not as an answer, and is thrown before any
  // cookie is taken.
  if (response.status == 0) throw HttpClientError(path + ": no answer");
  cookies_->Take(response);
  return response;
}

ResultResponse HttpClients::Open(std::string_view method, std::string_view url, const HeaderList& headers,
                                 const std::optional<FieldList>& data, Redirects redirects,
                                 const RedirectAction& action) {
  HttpRequest request{.method = std::string(method), .path = PathOf(url), .headers = {}, .body = ""};
  // Names are put in lower case so that they meet the keys SendOnce sets; "User-Agent" and
  // "user-agent" become one entry.
  for (const auto& [name, value] : headers) request.headers[ToLower(name)] = value;
  if (data) request.body = DictToBytes(*data);

  for (int redirect = 0;; ++redirect) {
    HttpResponse response = SendOnce(request);
    // Read before the response is moved into the result.
    const int status = response.status;
    ResultResponse result(std::move(response), request.method);
    const auto location = result.Headers()->find("location");
    const bool canFollow = IsRedirect(status) && location != result.Headers()->end();
    // In this mode a 302 goes back to the caller whatever the action answers.
    if (redirects == Redirects::kShown && status == kFound) {
      if (action) action(result);
      return result;
    }
    const bool follow = canFollow && (redirects == Redirects::kAutomatic ||
                                      (status == kFound && (!action || action(result))));
    if (!follow) {
      // In automatic mode a redirect status that names no location is an error as well, because
      // there is nowhere to go. In the shown mode, a 301 is returned like an ordinary answer.
      if (status >= kFirstErrorStatus || (IsRedirect(status) && redirects == Redirects::kAutomatic))
        throw HttpClientError(request.path + ": the server answered " + std::to_string(status));
      return result;
    }
    // Checked before following: five redirects are followed, and a sixth one throws after six
    // requests.
    if (redirect == kMaxRedirects) throw HttpClientError(request.path + ": too many redirects");
    // A moved POST is asked again as a GET, except where the status keeps the method.
    if (status != 307 && status != 308) {
      request.method = "GET";
      request.body.clear();
    }
    // Only the path of the new address is used, so the next request goes through the same
    // transport even if another host is named.
    request.path = PathOf(location->second);
    if (redirects == Redirects::kShown) request.headers.clear();
  }
}

ResultResponse HttpClients::OpenPostUrl(std::string_view url, const HeaderList& headers,
                                        const FieldList& data) {
  return Open(ConnectionType::POST, url, headers, data, Redirects::kAutomatic, nullptr);
}

ResultResponse HttpClients::OpenPostUrlRedirect(std::string_view url, const HeaderList& headers,
                                                const FieldList& data, const RedirectAction& action) {
  return Open(ConnectionType::POST, url, headers, data, Redirects::kShown, action);
}

ResultResponse HttpClients::OpenGetUrl(std::string_view url, const HeaderList& headers) {
  return Open(ConnectionType::GET, url, headers, std::nullopt, Redirects::kAutomatic, nullptr);
}

ResultResponse HttpClients::OpenGetUrlRedirect(std::string_view url, const HeaderList& headers,
                                               const RedirectAction& action) {
  HttpRequest first{.method = "GET", .path = PathOf(url), .headers = {}, .body = ""};
  for (const auto& [name, value] : headers) first.headers[ToLower(name)] = value;
  HttpRequest request = first;
  for (int redirect = 0;; ++redirect) {
    HttpResponse response = SendOnce(request);
    const int status = response.status;
    ResultResponse result(std::move(response), "GET");
    if (status >= kFirstErrorStatus)
      throw HttpClientError(request.path + ": the server answered " + std::to_string(status));
    const auto location = result.Headers()->find("location");
    // Only a 302 is followed here. Other redirect statuses, a 302 without a location and one that
    // the action declines are returned as the result.
    if (status != kFound || location == result.Headers()->end() || (action && !action(result))) return result;
    if (redirect == kMaxRedirects) throw HttpClientError(request.path + ": too many redirects");
    // A new request drops the caller's headers; SendOnce adds the cookies and the user agent
    // again.
    request = HttpRequest{.method = "GET", .path = PathOf(location->second), .headers = {}, .body = ""};
  }
}

// Removes the first and last characters without looking at them, then splits at commas and colons,
// so it suits flat answers whose values hold neither. All values become text:
// {"resultCode":0,"key1":"ON"} gives "0" and "ON".
std::optional<TextDictionary> HttpClients::JsonToDict(std::string_view json) {
  if (json.empty()) return std::nullopt;
  if (json.size() < 2) throw HttpClientError("the answer is not an object");
  TextDictionary dictionary;
  for (std::string_view piece : SplitAt(json.substr(1, json.size() - 2), ',')) {
    // Must stay alive while the parts are used, as they are views into it.
    const std::string plain = WithoutQuotes(piece);
    const std::vector<std::string_view> parts = SplitAt(plain, ':');
    if (parts.size() < 2) throw HttpClientError("an answer's entry has no colon");
    Add(dictionary, std::string(parts[0]), std::string(parts[1]));
  }
  return dictionary;
}

std::optional<TextDictionary> HttpClients::JsonToDictWithObject(std::string_view json) {
  if (json.empty()) return std::nullopt;
  json = Trim(json);
  // Text before the first opening brace and after the last closing one is ignored.
  const std::size_t open = json.find('{');
  const std::size_t close = json.rfind('}');
  if (open == std::string_view::npos || close == std::string_view::npos || close <= open)
    throw HttpClientError("the answer is not an object");
  TextDictionary dictionary;
  for (std::string_view piece : SplitAt(json.substr(open + 1, close - open - 1), ',')) {
    // Only the first colon divides key from value, so a value such as "10:30" stays whole.
    const std::size_t colon = piece.find(':');
    if (colon == std::string_view::npos) throw HttpClientError("an answer's entry has no colon");
    const std::string_view value = Trim(piece.substr(colon + 1));
    // With {"data":{"a":1},"code":0}, "data" keeps {"a":1} with its quotes, ready for another
    // reading, and "code" becomes 0.
    Add(dictionary, WithoutQuotes(piece.substr(0, colon)),
        value.find('{') != std::string_view::npos ? std::string(value) : WithoutQuotes(value));
  }
  return dictionary;
}

}  // namespace lumenfort::sdk
