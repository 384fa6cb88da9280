#pragma once

#include "base/log.h"
#include "core/managers/instance.h"

namespace lumenfort::pool {

// The one component of type T in the loaded scenes, found on first use; a missing one is reported. T
// names itself in kFullName.
template <typename T>
class Singleton {
 public:
  static T* Instance() {
    T* found = cache_.Get();
    if (!found) Log::Error("An instance of {} is needed in the scene, but there is none.", T::kFullName);
    return found;
  }

 protected:
  static inline InstanceCache<T> cache_;
};

}  // namespace lumenfort::pool
