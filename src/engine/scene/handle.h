#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace lumenfort::engine {

// Whatever a Handle can point at: nodes and components. Its token turns dead the moment the object is
// destroyed, even though the memory is only released at the end of the frame.
class Tracked {
 public:
  Tracked() = default;
  // A copy is a new object with a life of its own.
  Tracked(const Tracked&) : life_(std::make_shared<Life>()) {}
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { life_->isAlive = false; }

  bool IsAlive() const { return life_->isAlive; }

 protected:
  void MarkDead() { life_->isAlive = false; }

 private:
  struct Life {
    bool isAlive = true;
  };
  template <typename T>
  friend class Handle;

  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

// A non-owning reference to a node or component that reads as empty once its target is destroyed. Only a
// node owns its children and components; everything else keeps one of these.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target), life_(target ? static_cast<const Tracked*>(target)->life_ : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  // The target, or nullptr once it is destroyed.
  T* Get() const { return life_ && life_->isAlive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &operator*(); }
  T& operator*() const {
    T* target = Get();
    if (!target) throw std::logic_error("use of an empty handle");
    return *target;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const Tracked::Life> life_;
};

}  // namespace lumenfort::engine
