/*
 * Runs posted jobs one by one on a single thread, with mutex_ guarding the queue and the stop
 * flag.
 */
#include "net/transport_worker.h"

namespace lumenfort {

TransportWorker::TransportWorker() : thread_([this] { Run(); }) {}

TransportWorker::~TransportWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void TransportWorker::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void TransportWorker::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Run with the mutex released, so a job may Post another and callers are not held up.
    job();
  }
}

}  // namespace lumenfort
