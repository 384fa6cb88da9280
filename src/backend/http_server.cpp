/*
 * Puts the backend behind an HTTP or HTTPS listener: each request is copied into the backend's own
 * request type, handled, and its answer copied back. Bind comes first and reserves the port, then
 * Run blocks and serves until Stop.
 */
#include "backend/http_server.h"

#include <httplib.h>

#include "backend/backend.h"
#include "base/text.h"

namespace lumenfort::backend {
namespace {

constexpr int kMaxPort = 65535;

std::unique_ptr<httplib::Server> MakeServer(const std::string& certificateFile, const std::string& keyFile) {
  // Plain HTTP needs both paths empty. Giving only one leads to the TLS branch and fails there,
  // rather than quietly serving without encryption.
  if (certificateFile.empty() && keyFile.empty()) return std::make_unique<httplib::Server>();
  auto secure = std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str());
  if (!secure->is_valid()) throw std::runtime_error("the certificate or its key cannot be used");
  return secure;
}

}  // namespace

std::optional<ListenAddress> ParseListenAddress(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  std::string host = text.substr(0, colon);
  // Splitting at the last colon keeps IPv6 hosts whole: "[::1]:8640" gives "[::1]" and 8640, and
  // the brackets are then dropped for binding.
  if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const auto port = ParseNumber<int>(std::string_view(text).substr(colon + 1));
  // "[]:80" is refused here, its host being empty once unwrapped. Port 0 is accepted and leaves
  // the choice to Bind.
  if (host.empty() || !port || *port < 0 || *port > kMaxPort) return std::nullopt;
  return ListenAddress{host, *port};
}

HttpServer::HttpServer(Backend& backend, const std::string& certificateFile, const std::string& keyFile)
    : server_(MakeServer(certificateFile, keyFile)) {
  server_->set_payload_max_length(kMaxRequestBytes);
  // httplib calls this from its worker threads, so Handle can run for several requests at once.
  const auto serve = [&backend](const httplib::Request& in, httplib::Response& out) {
    HttpRequest request{.method = in.method, .path = in.path, .body = in.body};
    // Lower-case names make lookups independent of the client's spelling; when a header is
    // repeated, the last value stays.
    for (const auto& [name, value] : in.headers) request.headers[ToLower(name)] = value;
    const HttpResponse answer = backend.Handle(request);
    out.status = answer.status;
    out.set_content(answer.body, answer.contentType);
  };
  server_->Post(".*", serve);
  server_->Get(".*", serve);
  server_->Put(".*", serve);
  server_->Delete(".*", serve);
}

// Defined here because httplib::Server is only declared in the header, and unique_ptr needs the
// full type to delete it.
HttpServer::~HttpServer() = default;

int HttpServer::Bind(const ListenAddress& address) {
  const int port = address.port == 0
                       ? server_->bind_to_any_port(address.host)
                       : (server_->bind_to_port(address.host, address.port) ? address.port : -1);
  if (port <= 0)
    throw std::runtime_error("cannot listen on " + address.host + ":" + std::to_string(address.port));
  return port;
}

void HttpServer::Run() {
  server_->listen_after_bind();
}

void HttpServer::Stop() {
  server_->stop();
}

}  // namespace lumenfort::backend
