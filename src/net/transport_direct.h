#pragma once

#include <functional>

#include "net/transport.h"
#include "net/transport_worker.h"

namespace lumenfort {

// Carries requests straight into the backend that the game embeds, on a thread of its own, so that the
// backend's disk writes never hold up a frame.
class DirectTransport final : public Transport {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  // `handler` is the embedded backend's entry point; it must outlive the transport.
  explicit DirectTransport(Handler handler) : handler_(std::move(handler)) {}

  void Send(HttpRequest request, Done done) override;

 private:
  Handler handler_;
  TransportWorker worker_;  // last, so that it stops before the handler goes
};

}  // namespace lumenfort
