/*
 * Animates the particles of pooled effects and flies projectiles. OnSpawn scatters a fresh set of
 * particles by the look's row in a fixed table, and OnUpdate moves them and gathers the ones that
 * reach the ground for a collision spawner on the same node. A projectile gets its speed after it
 * is spawned, moves by frame time and leaves its impact when its timed despawn takes it back.
 */
#include "battle/stage/effect_visual.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/stage/particle_collision_spawner.h"
#include "core/pool/pools_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace lumenfort {
namespace {

// How the particles of each shape leave their spot: speed across, speed up, and spread in depth.
struct Scatter {
  std::string_view look;
  float outward;
  float upward;
  // Taken off the vertical speed every second; a negative value makes particles climb faster and
  // faster.
  float gravity;
};
constexpr Scatter kScatters[] = {
    {"burst", 3.5f, 1.5f, 4}, {"arc", 1.5f, 0.8f, 0}, {"orb", 0.6f, 0.6f, 0},   {"arrow", 0.3f, 0.1f, 0},
    {"ring", 2.5f, 0.3f, 0},  {"rain", 0.4f, -7, 0},  {"aura", 0.5f, 2.2f, -1}, {"cloud", 1.2f, 0.4f, 0},
    {"bolt", 0.8f, 1.2f, 0},  {"shard", 3, 2, 6},     {"dome", 0.2f, 1, 0},     {"flame", 0.8f, 3, -2},
    {"swirl", 1.6f, 1.4f, 0}, {"mood", 0, 0, 0},      {"muzzle", 2, 0.6f, 0},   {"leaf", 1.2f, 2, -1},
};

constexpr float kRainFall = 5;  // how high rain starts again once it has fallen through

// A look that is not in the table scatters like "burst", the first row.
const Scatter& ScatterOf(std::string_view look) {
  for (const Scatter& scatter : kScatters)
    if (scatter.look == look) return scatter;
  return kScatters[0];
}

}  // namespace

EffectVisual::EffectVisual(EffectLook look)
    : look_(std::move(look)),
      color_(engine::ParseColor(look_.color)),
      glow_(engine::ParseColor(look_.glow)) {}

// Copies the look and the enabled state only; age and particles start afresh in OnSpawn.
std::unique_ptr<engine::Component> EffectVisual::Clone() const {
  auto copy = std::make_unique<EffectVisual>(look_);
  copy->SetEnabled(IsEnabled());
  return copy;
}

// Runs from 0 to 1 and stays there. A look without a positive life counts as finished at once.
float EffectVisual::Progress() const {
  const float life = lifeOverride > 0 ? lifeOverride : look_.life;
  return life > 0 ? std::clamp(age_ / life, 0.0f, 1.0f) : 1;
}

// Pooled objects are used again, so whatever the last use left behind is reset here; callers set
// facing and lifeOverride after the spawn.
void EffectVisual::OnSpawn() {
  age_ = 0;
  lifeOverride = 0;
  facing = 1;
  Random& random = GetWorld().Generator();
  const Scatter& scatter = ScatterOf(look_.look);
  particles_.clear();
  for (int i = 0; i < look_.particles; ++i) {
    const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float speed = random.Range(0.4f, 1.0f);
    Particle particle;
    particle.offset = {random.Range(-0.3f, 0.3f) * look_.size, random.Range(-0.2f, 0.2f) * look_.size,
                       random.Range(-0.3f, 0.3f)};
    particle.velocity = {std::cos(angle) * scatter.outward * speed * look_.size,
                         (scatter.upward + std::sin(angle) * scatter.outward * 0.5f) * speed,
                         random.Range(-0.5f, 0.5f)};
    // Rain starts 2 to 5 above its node and falls at 2.8 to 7 a second, its upward speed of -7
    // times the random factor.
    if (look_.look == "rain") {
      particle.offset = {random.Range(-1.0f, 1.0f) * look_.size, random.Range(2.0f, 5.0f),
                         random.Range(-1.0f, 1.0f)};
      particle.velocity = {-1.2f, scatter.upward * speed, 0};
    }
    particle.size = random.Range(0.5f, 1.0f);
    particle.spin = random.Range(-360.0f, 360.0f);
    particles_.push_back(particle);
  }
}

void EffectVisual::OnUpdate() {
  const float delta = GetWorld().Time().delta;
  age_ += delta;
  const float gravity = ScatterOf(look_.look).gravity;
  const bool rain = look_.look == "rain";
  ParticleCollisionSpawner* spawner = GetNode().GetComponent<ParticleCollisionSpawner>();
  const engine::Vec3 at = GetNode().Position();
  strikes_.clear();
  for (Particle& particle : particles_) {
    // Size 0 marks a particle that has already struck the ground.
    if (particle.size <= 0) continue;
    particle.offset = particle.offset + particle.velocity * delta;
    particle.velocity.y -= gravity * delta;
    // The ground is world height 0. Offsets are stored unmirrored, so facing is applied only when
    // the strike's world spot is worked out.
    if (spawner && at.y + particle.offset.y <= 0 && particle.velocity.y < 0) {
      strikes_.push_back(
          {{at.x + particle.offset.x * facing, 0, at.z + particle.offset.z}, engine::Vec3{0, 1, 0}});
      if (rain) {
        particle.offset.y += kRainFall;
      } else {
        particle.velocity = {};
        particle.size = 0;
      }
    } else if (rain && !spawner && particle.offset.y < 0) {
      particle.offset.y += kRainFall;
    }
  }
  if (spawner && !strikes_.empty()) spawner->OnParticleCollision(strikes_);
}

// Spreads the distance over the whole flight: 6 across in 0.5 seconds gives a speed of 12.
void Projectile::SetSpeed(float xDistance, float zDistance) {
  xSpeed = xDistance / projectileDestroyDelay;
  zSpeed = zDistance / projectileDestroyDelay;
}

void Projectile::OnUpdate() {
  const float delta = GetWorld().Time().delta;
  engine::Node& node = GetNode();
  node.SetPosition(node.Position() + engine::Vec3{xSpeed * delta, 0, zSpeed * delta});
}

// The pools tell a returning object twice; the impact shows once a flight.
void Projectile::OnDespawn() {
  if (hasLanded_ || hitEffect.empty()) return;
  hasLanded_ = true;
  if (pool::PoolsManager* pools = pool::PoolsManager::Instance())
    pools->Spawn(hitEffect, GetNode().Position(), 0);
}

}  // namespace lumenfort
