#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace lumenfort::engine {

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
