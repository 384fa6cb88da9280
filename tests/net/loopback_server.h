#pragma once

#include <thread>

#include "backend/backend.h"
#include "backend/http_server.h"

namespace lumenfort {

// Serves the backend on a free loopback port for as long as it exists.
class LoopbackServer {
 public:
  explicit LoopbackServer(backend::Backend& backend)
      : server_(backend), port_(server_.Bind({"127.0.0.1", 0})), thread_([this] { server_.Run(); }) {}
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
