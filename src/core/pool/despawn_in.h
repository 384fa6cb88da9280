#pragma once

#include "core/pool/pool.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace lumenfort::pool {

// Returns its pooled object after a set time of game time, counted from each spawn; a faster battle
// shortens the real life.
class DespawnIn : public engine::Component, public SpawnListener {
 public:
  explicit DespawnIn(float seconds) : time(seconds) {}

  void OnSpawn() override;
  void DespawnImmediate();

  float time = 0;
  float passed = 0;

 private:
  engine::Routine Timer();

  engine::RoutineHandle despawnTimer_;
};

}  // namespace lumenfort::pool
