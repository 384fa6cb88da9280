#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

#include "net/transport.h"

namespace lumenfort {

// Passes requests on and keeps count of those still waiting for their answer, so that a stepped run of
// the game can let the backend finish before the next frame and so see every answer in the same frame on
// every run.
class CountingTransport final : public Transport {
 public:
  // `inner` must outlive this transport.
  explicit CountingTransport(Transport& inner);

  void Send(HttpRequest request, Done done) override;

  std::size_t Waiting() const;
  // False when more than `held` requests were still waiting after `limit`; `held` are those kept back on
  // purpose, which will not be answered however long one waits.
  bool WaitUntilAnswered(std::chrono::milliseconds limit, std::size_t held = 0) const;
  // Whether the last answer to come back was none at all: the other end could not be reached.
  bool LastWentUnanswered() const;

 private:
  struct Count {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::size_t waiting = 0;
    bool lastUnanswered = false;
  };

  Transport& inner_;
  // Shared with the answers, which may arrive on another thread after this transport is gone.
  std::shared_ptr<Count> count_ = std::make_shared<Count>();
};

}  // namespace lumenfort
