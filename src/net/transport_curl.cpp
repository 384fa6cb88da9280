/*
 * Performs blocking libcurl requests one at a time on the worker thread and turns each outcome
 * into an HttpResponse. Perform sets up a new handle, and curl calls CollectHeader and Collect
 * during the transfer to fill one Received, whose contents are moved into the response. A transfer
 * that does not complete gives an empty response with status 0.
 */
#include "net/transport_curl.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "base/log.h"
#include "base/text.h"

namespace lumenfort {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 30;
constexpr std::size_t kMaxAnswerBytes = 16 * 1024 * 1024;

struct Received {
  std::string body;
  std::map<std::string, std::string> headers;
  bool tooLarge = false;
};

// One header line of the answer; the lines of an earlier answer (a "100 Continue") are replaced.
std::size_t CollectHeader(char* data, std::size_t size, std::size_t count, void* target) {
  auto& received = *static_cast<Received*>(target);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) received.headers.clear();
  // The first colon splits the line, so "Content-Type: a:b" is kept as "content-type" with "a:b".
  // A line without one, such as the closing blank line, is skipped, and a repeated name keeps its
  // last value.
  const std::size_t colon = line.find(':');
  if (colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
      value.remove_suffix(1);
    received.headers[ToLower(line.substr(0, colon))] = std::string(value);
  }
  return size * count;
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
  auto& received = *static_cast<Received*>(target);
  // Checked before appending, so the body never exceeds the limit. Returning 0 for a non-empty
  // block makes curl abort with a write error, and tooLarge lets the log tell why.
  if (received.body.size() + size * count > kMaxAnswerBytes) {
    received.tooLarge = true;
    return 0;
  }
  received.body.append(data, size * count);
  return size * count;
}

HttpResponse Perform(const std::string& url, const std::string& authorityFile, const HttpRequest& request) {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(ready ? curl_easy_init() : nullptr,
                                                                 curl_easy_cleanup);
  if (!curl) return {};
  curl_slist* headers = curl_slist_append(nullptr, "content-type: application/json");
  for (const auto& [name, value] : request.headers)
    headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
  // curl does not copy the list, so it must outlive the transfer.
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);

  Received received;
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  // curl keeps this pointer without copying, so request must live until the transfer ends. The
  // explicit size lets the body hold zero bytes, and the method set above replaces the POST that
  // these options imply.
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!authorityFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, authorityFile.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTotalSeconds);
  // Timeouts must not rely on signals, since this runs on a worker thread.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, CollectHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &received);

  const CURLcode result = curl_easy_perform(handle);
  // An HTTP error such as 404 still counts as CURLE_OK and is returned with its status and body.
  if (result != CURLE_OK) {
    Log::Warning("CurlTransport {}: {}", request.path,
                 received.tooLarge ? "the answer is too large" : curl_easy_strerror(result));
    return {};
  }
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // The text belongs to the handle and is null without a content type, so it is copied before the
  // handle is cleaned up.
  char* type = nullptr;
  curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
  return {.status = static_cast<int>(status),
          .contentType = type ? type : "",
          .body = std::move(received.body),
          .headers = std::move(received.headers)};
}

}  // namespace

// Trailing slashes go because request paths bring their own: "host//" and "/script" join as
// "host/script".
CurlTransport::CurlTransport(std::string baseUrl, std::string authorityFile)
    : baseUrl_(std::move(baseUrl)), authorityFile_(std::move(authorityFile)) {
  while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

void CurlTransport::Send(HttpRequest request, Done done) {
  // The job can use this because worker_ is the last member: it is destroyed first and joins its
  // thread while the strings still exist.
  worker_.Post([this, request = std::move(request), done = std::move(done)] {
    done(Perform(baseUrl_ + request.path, authorityFile_, request));
  });
}

}  // namespace lumenfort
