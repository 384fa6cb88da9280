#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace lumenfort {

// How the game reaches its managers: the one found last, while it lives; otherwise the first live one of
// that type in the loaded scenes, remembered for next time. None, quietly, when there is none, and the
// next call looks again. Managers never register themselves; they are found when first asked for.
//
// T is a component, or an interface that a component implements (the gateway, for instance).
template <typename T>
class InstanceCache {
 public:
  T* Get() {
    if (component_) return typed_;
    engine::World* world = engine::World::Current();
    T* found = world ? world->FindComponent<T>() : nullptr;
    component_ = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(found));
    typed_ = component_ ? found : nullptr;
    return typed_;
  }

 private:
  engine::Handle<engine::Component> component_;
  T* typed_ = nullptr;
};

// Gives a manager its static Instance(): class OptionManager : public Component, public Reachable<...>.
template <typename T>
class Reachable {
 public:
  static T* Instance() { return cache_.Get(); }

 private:
  static inline InstanceCache<T> cache_;
};

}  // namespace lumenfort
