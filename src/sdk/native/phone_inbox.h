#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace lumenfort::sdk {

// The text messages that reach the player's phone while the game runs on a desktop: the embedded
// backend's code delivery drops them here from its own thread, and the panel shows each as the phone's
// banner. Messages live in memory only and are gone once taken.
class PhoneInbox {
 public:
  struct Message {
    std::string phone;
    std::string code;
  };

  static constexpr std::size_t kMaxWaiting = 8;

  // Any thread. The oldest message gives way when too many wait.
  void Post(Message message);
  // The main thread: the oldest message not yet shown.
  std::optional<Message> Take();

 private:
  std::mutex mutex_;
  std::deque<Message> waiting_;
};

}  // namespace lumenfort::sdk
