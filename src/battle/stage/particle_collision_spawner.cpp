/*
 * Spawns each configured effect at every particle strike through the shared pool, and does nothing
 * when there is no pool manager. LookYaw supplies the turn for each spawn.
 */
#include "battle/stage/particle_collision_spawner.h"

#include <cmath>
#include <numbers>

#include "core/pool/pools_manager.h"
#include "engine/scene/node.h"

namespace lumenfort {

float LookYaw(engine::Vec3 from, engine::Vec3 to) {
  const float dx = to.x - from.x;
  const float dz = to.z - from.z;
  if (dx == 0 && dz == 0) return 0;
  // The angle is measured from +z towards +x, hence dx first: a target straight along +x gives 90,
  // one along -z gives 180.
  return std::atan2(dx, dz) * 180 / std::numbers::pi_v<float>;
}

void ParticleCollisionSpawner::OnParticleCollision(std::span<const ParticleCollisionEvent> events) {
  pool::PoolsManager* pools = pool::PoolsManager::Instance();
  if (pools == nullptr) return;
  const engine::Vec3 firePoint = GetNode().Position();
  for (const ParticleCollisionEvent& event : events) {
    for (const std::string& effect : EffectsOnCollision) {
      const engine::Vec3 at = event.intersection + event.normal * Offset;
      // A vertical normal has no horizontal part, so effects on level ground get a yaw of 0 unless
      // they face the emitter.
      const engine::Vec3 target = UseFirePointRotation ? firePoint : event.intersection + event.normal;
      pools->Spawn(effect, at, LookYaw(at, target));
    }
  }
}

}  // namespace lumenfort
