#pragma once

#include <string>

#include "net/transport.h"
#include "net/transport_worker.h"

namespace lumenfort {

// Carries requests to a backend over HTTP or HTTPS. Certificates are always verified, against the system's
// authorities or those of `authorityFile`; a server that cannot prove who it is gets no request.
class CurlTransport final : public Transport {
 public:
  // `baseUrl` such as "https://world.example.org:8640"; each request's path is appended. `authorityFile`, a
  // PEM file of the certificate authorities to trust instead of the system's, serves a world whose server
  // carries a certificate of its owner's own making.
  explicit CurlTransport(std::string baseUrl, std::string authorityFile = "");

  void Send(HttpRequest request, Done done) override;

 private:
  std::string baseUrl_;
  std::string authorityFile_;
  TransportWorker worker_;
};

}  // namespace lumenfort
