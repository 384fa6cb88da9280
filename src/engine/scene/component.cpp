#include "engine/scene/component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace lumenfort::engine {

std::uint32_t Component::KindNumber(const std::type_info& kind) {
  // Battles are played on several threads at once, so the numbers are handed out under a lock; a kind is
  // numbered once, the first time a component of it is attached.
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::uint32_t> numbers;
  const std::scoped_lock lock(mutex);
  return numbers.try_emplace(kind, static_cast<std::uint32_t>(numbers.size() + 1)).first->second;
}

World& Component::GetWorld() const {
  return node_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
  if (isEnabled_ == enabled) return;
  isEnabled_ = enabled;
  if (IsAlive()) GetWorld().RefreshLife(*this);
}

void Component::Destroy() {
  if (IsAlive()) GetWorld().Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !node_->ActiveInHierarchy()) {
    Log::Warning("A routine was not started: node \"{}\" is inactive or destroyed", node_->Name());
    return {};
  }
  return GetWorld().GetRoutines().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle routine) {
  GetWorld().GetRoutines().Stop(routine);
}

void Component::StopAllRoutines() {
  GetWorld().GetRoutines().StopAll(*this);
}

}  // namespace lumenfort::engine
