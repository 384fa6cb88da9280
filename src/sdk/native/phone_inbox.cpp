/*
 * A mutex-guarded queue hands messages from the posting thread to the main thread in arrival
 * order.
 */
#include "sdk/native/phone_inbox.h"

namespace lumenfort::sdk {

void PhoneInbox::Post(Message message) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(message));
  // With eight already waiting, a ninth pushes the first out.
  if (waiting_.size() > kMaxWaiting) waiting_.pop_front();
}

std::optional<PhoneInbox::Message> PhoneInbox::Take() {
  const std::lock_guard lock(mutex_);
  if (waiting_.empty()) return std::nullopt;
  Message message = std::move(waiting_.front());
  waiting_.pop_front();
  return message;
}

}  // namespace lumenfort::sdk
