#pragma once

#include <functional>
#include <vector>

namespace lumenfort::engine::ui {

// The actions that one event of a control runs, in the order they were added. Each call works on a copy of
// the list, so an action may add or remove actions, or destroy the control itself.
template <typename... Arguments>
class Listeners {
 public:
  using Action = std::function<void(Arguments...)>;

  // An id for RemoveListener.
  int AddListener(Action action) {
    actions_.push_back({++lastId_, std::move(action)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(actions_, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllListeners() { actions_.clear(); }
  int Count() const { return static_cast<int>(actions_.size()); }

  void Invoke(Arguments... arguments) const {
    const std::vector<Entry> actions = actions_;
    for (const Entry& entry : actions) entry.action(arguments...);
  }

 private:
  struct Entry {
    int id = 0;
    Action action;
  };
  std::vector<Entry> actions_;
  int lastId_ = 0;
};

}  // namespace lumenfort::engine::ui
