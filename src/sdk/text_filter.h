#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "net/transport.h"

namespace lumenfort::sdk {

// Checks a text that a player wrote (a name, a chat line, a guild notice) with the publisher's filter before
// it is sent on. The check answers in a later frame, on the main thread. Three refused texts lock the filter:
// the next call starts a five-minute lock, and until it ends every text is dropped without an answer.
class TextFilter {
 public:
  static constexpr int kMaxRefused = 3;
  static constexpr double kLockSeconds = 300;
  static constexpr const char* kNetworkError = "网络错误,请重试";
  static constexpr const char* kBlocked = "包含敏感词汇,发送失败!";

  // `apiServer` must outlive this.
  explicit TextFilter(Transport& apiServer) : apiServer_(apiServer) {}

  // `now` is real time in seconds.
  void CheckMessageLegal(const std::string& text, std::function<void()> success,
                         std::function<void(const std::string&)> fail, double now);
  // Runs the callbacks of the answers that have come; called once a frame.
  void DeliverAnswers();

  int FailMessageCount() const { return failMessageCount_; }
  bool IsWaitingSendMessage() const { return lockEnds_.has_value(); }

 private:
  struct Inbox {
    std::mutex mutex;
    std::deque<std::function<void()>> answers;
  };

  Transport& apiServer_;
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  std::shared_ptr<int> refused_ = std::make_shared<int>(0);
  int& failMessageCount_ = *refused_;
  std::optional<double> lockEnds_;
};

}  // namespace lumenfort::sdk
