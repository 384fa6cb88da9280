/*
 * Sends player text to a remote word filter and brings the verdict back to the thread that calls
 * DeliverAnswers. The transport's callback only queues a closure under the inbox mutex; reading
 * the answer, counting refusals and calling success or fail happen when the queue is drained.
 * Without regular DeliverAnswers calls no verdict arrives and the refusal count stands still.
 */
#include "sdk/text_filter.h"

#include "base/json.h"
#include "base/log.h"

namespace lumenfort::sdk {

void TextFilter::CheckMessageLegal(const std::string& text, std::function<void()> success,
                                   std::function<void(const std::string&)> fail, double now) {
  // A lock set at 1000 ends at 1300: a call at exactly 1300 clears the lock and the count, and its
  // text is sent.
  if (lockEnds_ && now >= *lockEnds_) {
    lockEnds_.reset();
    failMessageCount_ = 0;
  }
  if (lockEnds_) return;
  // The count rises only as answers are delivered, so texts already under way can carry it past
  // three.
  if (failMessageCount_ >= kMaxRefused) {
    lockEnds_ = now + kLockSeconds;
    return;
  }

  HttpRequest request{.method = "POST",
                      .path = "/vantoricsdkserver/validate/words",
                      .headers = {{"content-type", "application/json"}},
                      .body = DumpJson(Json{{"appID", "lumenfort"}, {"word", text}})};
  // Weak pointers let an answer that comes after the filter is destroyed be dropped instead of
  // touching freed members.
  const std::weak_ptr<Inbox> inbox = inbox_;
  const std::weak_ptr<int> refused = refused_;
  apiServer_.Send(std::move(request),
                  [inbox, refused, success = std::move(success), fail](HttpResponse response) {
                    const auto target = inbox.lock();
                    if (!target) return;
                    const std::lock_guard lock(target->mutex);
                    target->answers.push_back([refused, success, fail, response = std::move(response)] {
                      const auto failWith = [&](const char* message) {
                        if (fail) fail(message);
                      };
                      if (!response.IsOk()) {
                        Log::Info("vt: the text filter gave no answer ({})", response.status);
                        return failWith(kNetworkError);
                      }
                      std::string suggestion;
                      try {
                        suggestion = ParseJson(response.body).at("suggestion").get<std::string>();
                      } catch (const std::exception& error) {
                        // An answer that cannot be read lets nothing through.
                        Log::Warning("vt: the text filter's answer cannot be read: {}", error.what());
                        return failWith(kNetworkError);
                      }
                      if (suggestion == "block") {
                        // This is the same integer that failMessageCount_ refers to. Network
                        // errors and unreadable answers do not raise it.
                        if (const auto count = refused.lock()) ++*count;
                        return failWith(kBlocked);
                      }
                      if (success) success();
                    });
                  });
}

void TextFilter::DeliverAnswers() {
  // Swapping the queue out lets the callbacks run without the mutex, so one may check another
  // text; answers queued meanwhile wait for the next call.
  std::deque<std::function<void()>> arrived;
  {
    const std::lock_guard lock(inbox_->mutex);
    arrived.swap(inbox_->answers);
  }
  for (auto& answer : arrived) answer();
}

}  // namespace lumenfort::sdk
