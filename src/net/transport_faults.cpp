/*
 * Records each request's name in Send, then fails it, holds it or passes it to the inner
 * transport, in that order of precedence. One mutex guards the lists and the flag, which FailNext,
 * Hold and Release change from outside.
 */
#include "net/transport_faults.h"

#include <algorithm>

#include "base/json.h"

namespace lumenfort {

std::string CallName(const HttpRequest& request) {
  if (request.path == "/script") {
    try {
      const Json body = ParseJson(request.body);
      if (body.is_object() && body.contains("name") && body["name"].is_string()) return body["name"];
    } catch (const JsonError&) {
    }
  }
  // A script whose body does not parse or has no text name falls back to the path, giving
  // "script".
  return request.path.empty() ? "" : request.path.substr(1);
}

void FaultyTransport::FailNext(const std::string& callName) {
  const std::lock_guard lock(mutex_);
  failing_.push_back(callName);
}

void FaultyTransport::Hold(bool holding) {
  const std::lock_guard lock(mutex_);
  // Ending a hold affects later requests; those already held wait for Release.
  holding_ = holding;
}

std::size_t FaultyTransport::HeldCount() const {
  const std::lock_guard lock(mutex_);
  return held_.size();
}

std::vector<std::string> FaultyTransport::HeldNames() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const Held& held : held_) names.push_back(CallName(held.request));
  return names;
}

void FaultyTransport::Release(std::size_t index) {
  Held released;
  {
    const std::lock_guard lock(mutex_);
    if (index >= held_.size()) return;
    released = std::move(held_[index]);
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // Sent after unlocking, because the inner transport may run done before it returns, and done may
  // call back into this object.
  inner_.Send(std::move(released.request), std::move(released.done));
}

void FaultyTransport::ReleaseAll() {
  while (HeldCount() > 0) Release(0);
}

std::vector<std::string> FaultyTransport::SentNames() const {
  const std::lock_guard lock(mutex_);
  return sent_;
}

void FaultyTransport::Send(HttpRequest request, Done done) {
  {
    const std::lock_guard lock(mutex_);
    sent_.push_back(CallName(request));
    auto failing = std::ranges::find(failing_, CallName(request));
    // An exact name wins over kAnyCall, and the entry is used up, so two failures need two
    // FailNext calls.
    if (failing == failing_.end()) failing = std::ranges::find(failing_, kAnyCall);
    if (failing != failing_.end()) {
      failing_.erase(failing);
      done(HttpResponse{});
      return;
    }
    if (holding_) {
      held_.push_back({std::move(request), std::move(done)});
      return;
    }
  }
  inner_.Send(std::move(request), std::move(done));
}

}  // namespace lumenfort
