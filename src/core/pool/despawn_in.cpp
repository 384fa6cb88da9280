/*
 * Runs one countdown per spawn, adding each frame's time step until `passed` reaches `time`, then
 * returns the object through the PoolsManager. DespawnImmediate stops the countdown and returns it
 * at once.
 */
#include "core/pool/despawn_in.h"

#include "core/pool/pools_manager.h"
#include "engine/scene/world.h"

namespace lumenfort::pool {

void DespawnIn::OnSpawn() {
  // Each life is counted from its own spawn, however the last one ended.
  StopRoutine(despawnTimer_);
  passed = 0;
  despawnTimer_ = StartRoutine(Timer());
}

engine::Routine DespawnIn::Timer() {
  for (;;) {
    // Tested before the first wait, so a `time` of 0 or less needs no frame to pass.
    if (time <= passed) {
      passed = 0;
      despawnTimer_ = {};
      GetNode().SetParent(nullptr);
      if (PoolsManager* manager = PoolsManager::Instance()) manager->Despawn(GetNode());
      co_return;
    }
    passed += GetWorld().Time().delta;
    co_await engine::NextFrame();
  }
}

void DespawnIn::DespawnImmediate() {
  StopRoutine(despawnTimer_);
  despawnTimer_ = {};
  if (PoolsManager* manager = PoolsManager::Instance()) manager->Despawn(GetNode());
}

}  // namespace lumenfort::pool
