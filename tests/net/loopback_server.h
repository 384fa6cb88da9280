#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "backend/backend.h"
#include "backend/http_server.h"

namespace lumenfort {

// A certificate of the loopback address that signs itself, with its key, as `name`.crt and `name`.key in
// `folder`; false when the system's openssl cannot make one.
inline bool MakeLoopbackCertificate(const std::filesystem::path& folder, const std::string& name) {
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
      "-days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
      (folder / (name + ".key")).string() + "' -out '" + (folder / (name + ".crt")).string() +
      "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0 && std::filesystem::exists(folder / (name + ".crt"));
}

// Serves the backend on a free loopback port for as long as it exists, over HTTPS when given a certificate
// and its key.
class LoopbackServer {
 public:
  explicit LoopbackServer(backend::Backend& backend, const std::string& certificateFile = "",
                          const std::string& keyFile = "")
      : server_(backend, certificateFile, keyFile),
        port_(server_.Bind({"127.0.0.1", 0})),
        thread_([this] { server_.Run(); }) {}
  ~LoopbackServer() {
    server_.Stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  int Port() const { return port_; }

 private:
  backend::HttpServer server_;
  int port_;
  std::thread thread_;
};

}  // namespace lumenfort
