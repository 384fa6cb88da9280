#pragma once

#include <string>

#include "net/transport.h"
#include "net/transport_worker.h"

namespace lumenfort {

// Carries requests to a backend over HTTP or HTTPS. Certificates are always verified against the system's
// authorities; a server that cannot prove who it is gets no request.
class CurlTransport final : public Transport {
 public:
  // `baseUrl` such as "https://world.example.org:8640"; each request's path is appended.
  explicit CurlTransport(std::string baseUrl);

  void Send(HttpRequest request, Done done) override;

 private:
  std::string baseUrl_;
  TransportWorker worker_;
};

}  // namespace lumenfort
