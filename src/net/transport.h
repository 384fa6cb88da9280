#pragma once

#include <functional>

#include "base/http.h"

namespace lumenfort {

// How the backend client's requests reach the backend: over HTTP, or by a direct call into the backend
// that the game embeds. A transport only carries; the client decides when answers are handed out.
class Transport {
 public:
  using Done = std::function<void(HttpResponse)>;

  virtual ~Transport() = default;

  // `done` runs once with the answer, on any thread, perhaps before Send returns. An answer with status 0
  // means that none came. A transport destroyed first may drop `done` without running it.
  virtual void Send(HttpRequest request, Done done) = 0;
};

}  // namespace lumenfort
