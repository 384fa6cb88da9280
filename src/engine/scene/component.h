#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace lumenfort::engine {

class Node;
class Scene;
class World;

// Behaviour attached to a node. The world calls the hooks below; for one component they come
// in this order: OnCreated, OnEnabled, OnSceneLoaded, OnStarted, then each frame OnFixedStep (zero or more
// times), OnUpdate, OnLateUpdate and OnEndOfFrame; OnDisabled and OnDestroyed at the end of its life.
//
// A component is live while it is enabled and its node is active in the hierarchy; only live components
// receive the frame hooks. OnCreated comes once, the first time its node is active (after the whole
// sub-tree is built, when it is part of a scene or template); OnStarted once, before the first frame hook.
// OnDestroyed comes only to a component that was created.
class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  Node& GetNode() const { return *node_; }
  World& GetWorld() const;

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy, and not destroyed.
  bool IsLive() const { return isLive_; }

  // Removes the component at the end of the frame; at once it stops receiving hooks and its handles read
  // as empty.
  void Destroy();

  // Starts a routine owned by this component: its first step runs before this call returns, and it ends
  // when the component is destroyed or its node is deactivated. Refused (empty handle) on an inactive
  // node.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();

  // A copy for a copied node, or nullptr when this kind of component cannot be copied. Derive from
  // Copyable<T> to have it written for you.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

 protected:
  // The copy keeps the settings of the original (and the enabled flag), not its place or its history.
  Component(const Component& other) : Tracked(other), isEnabled_(other.isEnabled_) {}

  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnSceneLoaded(const Scene&) {}
  virtual void OnStarted() {}
  // The frame's hooks. One that a component leaves as it is marks itself unused at its first call, and the
  // world calls it no more for that component.
  virtual void OnFixedStep() { unusedHooks_ |= kFixedStepHook; }
  virtual void OnUpdate() { unusedHooks_ |= kUpdateHook; }
  virtual void OnLateUpdate() { unusedHooks_ |= kLateUpdateHook; }
  virtual void OnEndOfFrame() { unusedHooks_ |= kEndOfFrameHook; }
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

 private:
  friend class Node;
  friend class World;
  template <typename T>
  friend T* ComponentCast(Component* component);

  // The number of the component's kind, the same on every thread; kNoKind until it is attached.
  static constexpr std::uint32_t kNoKind = 0;
  static std::uint32_t KindNumber(const std::type_info& kind);

  // The hooks that the world runs on every frame, as bits.
  enum FrameHook : std::uint8_t {
    kFixedStepHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kEndOfFrameHook = 8,
  };

  Node* node_ = nullptr;
  std::uint32_t kind_ = kNoKind;
  std::uint8_t unusedHooks_ = 0;
  bool isEnabled_ = true;
  bool isCreated_ = false;
  bool isLive_ = false;
  bool isStarted_ = false;
  bool isStartQueued_ = false;
};

// Gives a component a Clone made from its copy constructor: class Fade : public Copyable<Fade> { ... }.
// Handles in a copy still point where the original's did; a copy that needs its own children finds them
// by name in OnCreated.
template <typename Derived, typename Base = Component>
class Copyable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  Copyable() = default;
  Copyable(const Copyable&) = default;
};

}  // namespace lumenfort::engine
