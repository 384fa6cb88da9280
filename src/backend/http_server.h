#pragma once

#include <memory>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace lumenfort::backend {

class Backend;

struct ListenAddress {
  std::string host;
  int port = 0;
};

// "127.0.0.1:8640" or "[::1]:8640"; nothing when it is not a host and a port.
std::optional<ListenAddress> ParseListenAddress(const std::string& text);

// Serves the backend's one entry point over HTTP, or over HTTPS when given a certificate and its key.
class HttpServer {
 public:
  // `backend` must outlive the server. Throws std::runtime_error when the certificate cannot be used.
  explicit HttpServer(Backend& backend, const std::string& certificateFile = "",
                      const std::string& keyFile = "");
  ~HttpServer();

  // Gives the port bound (a free one for port 0); throws std::runtime_error when it cannot bind.
  int Bind(const ListenAddress& address);
  // Answers requests until Stop; any thread may call Stop.
  void Run();
  void Stop();

 private:
  std::unique_ptr<httplib::Server> server_;
};

}  // namespace lumenfort::backend
