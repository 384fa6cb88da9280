#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace lumenfort {

// One thread that runs jobs in the order they were posted, so that a transport never blocks the game.
// Jobs still waiting when it is destroyed are dropped; the one running is finished.
class TransportWorker {
 public:
  TransportWorker();
  ~TransportWorker();
  TransportWorker(const TransportWorker&) = delete;
  TransportWorker& operator=(const TransportWorker&) = delete;

  void Post(std::function<void()> job);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace lumenfort
