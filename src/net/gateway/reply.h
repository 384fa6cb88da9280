#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/handle.h"

namespace lumenfort {

// One of the two callbacks of a gateway request. It may be tied to an owner, a node or component: once the
// owner is destroyed the reply does nothing, so an answer that arrives after its caller has gone finds no
// one to call. An empty reply is skipped.
template <typename... Values>
class Reply {
 public:
  using Call = std::function<void(const Values&...)>;

  Reply() = default;
  Reply(std::nullptr_t) {}
  template <typename F>
  requires(!std::is_same_v<std::decay_t<F>, Reply> && std::is_invocable_v<F&, const Values&...>) Reply(F call)
      : call_(std::move(call)) {}
  template <typename F>
  Reply(engine::Tracked& owner, F call) : owner_(&owner), isOwned_(true), call_(std::move(call)) {}

  void operator()(const Values&... values) const {
    if (!call_ || (isOwned_ && !owner_)) return;
    call_(values...);
  }
  explicit operator bool() const { return call_ && (!isOwned_ || owner_); }

 private:
  engine::Handle<engine::Tracked> owner_;
  bool isOwned_ = false;
  Call call_;
};

// A failure that carries a reason code, handed to a caller whose failure callback takes none.
inline Reply<std::string> DropReason(Reply<> onFailure) {
  return [onFailure = std::move(onFailure)](const std::string&) { onFailure(); };
}

}  // namespace lumenfort
