/*
 * Counts each request before passing it on and uncounts it after its callback has returned, so a
 * successful wait means those answers have been handled.
 */
#include "app/counting_transport.h"

namespace lumenfort {

CountingTransport::CountingTransport(Transport& inner) : inner_(inner) {}

void CountingTransport::Send(HttpRequest request, Done done) {
  {
    // Counted first, as the answer may come before `inner_.Send` returns and would take the
    // unsigned count below zero.
    const std::lock_guard lock(count_->mutex);
    ++count_->waiting;
  }
  inner_.Send(std::move(request), [count = count_, done = std::move(done)](HttpResponse response) {
    const bool unanswered = response.status == 0;
    done(std::move(response));
    // Not held during `done`, which may itself call Send and take this mutex.
    const std::lock_guard lock(count->mutex);
    count->lastUnanswered = unanswered;
    --count->waiting;
    count->changed.notify_all();
  });
}

std::size_t CountingTransport::Waiting() const {
  const std::lock_guard lock(count_->mutex);
  return count_->waiting;
}

bool CountingTransport::WaitUntilAnswered(std::chrono::milliseconds limit, std::size_t held) const {
  std::unique_lock lock(count_->mutex);
  return count_->changed.wait_for(lock, limit, [this, held] { return count_->waiting <= held; });
}

bool CountingTransport::LastWentUnanswered() const {
  const std::lock_guard lock(count_->mutex);
  return count_->lastUnanswered;
}

}  // namespace lumenfort
