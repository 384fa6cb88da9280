/*
 * Posts each request to the worker thread, which runs the handler and gives its answer to done.
 */
#include "net/transport_direct.h"

namespace lumenfort {

void DirectTransport::Send(HttpRequest request, Done done) {
  worker_.Post([this, request = std::move(request), done = std::move(done)] { done(handler_(request)); });
}

}  // namespace lumenfort
