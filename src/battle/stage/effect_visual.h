#pragma once

#include <string>
#include <vector>

#include "battle/stage/particle_collision_spawner.h"
#include "battle/stage/skill_effect.h"
#include "core/pool/pool.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/vec3.h"

namespace lumenfort {

// The look of one pooled effect object while it is out: its shape, colours and particles, aged by game
// time from each spawn. The particles' scatter uses the engine's global generator, never the battle's;
// nothing here touches the fight. With a collision spawner beside it, particles that reach the ground
// strike it there: falling rain starts again from above, anything else comes to rest unseen.
class EffectVisual : public engine::Component, public pool::SpawnListener {
 public:
  struct Particle {
    engine::Vec3 offset;
    engine::Vec3 velocity;
    float size = 1;
    float spin = 0;
  };

  explicit EffectVisual(EffectLook look);

  const EffectLook& Look() const { return look_; }
  engine::Color Color() const { return color_; }
  engine::Color Glow() const { return glow_; }
  // 0 at the spawn, 1 at the end of its life.
  float Progress() const;
  float Age() const { return age_; }
  const std::vector<Particle>& Particles() const { return particles_; }
  // +1 when it faces along the field's x axis, -1 when turned to the other side.
  float facing = 1;
  // Seconds the mood backdrop or any timed despawn was given on this spawn.
  float lifeOverride = 0;

  void OnSpawn() override;
  std::unique_ptr<engine::Component> Clone() const override;

 protected:
  void OnUpdate() override;

 private:
  EffectLook look_;
  engine::Color color_;
  engine::Color glow_;
  float age_ = 0;
  std::vector<Particle> particles_;
  std::vector<ParticleCollisionEvent> strikes_;
};

// A pooled object that flies at a fixed speed along the ground plane and, once it is taken back, leaves
// its impact effect where it came down, once for each flight.
class Projectile : public engine::Component, public pool::SpawnListener {
 public:
  Projectile(std::string hitEffect, float projectileDestroyDelay)
      : hitEffect(std::move(hitEffect)), projectileDestroyDelay(projectileDestroyDelay) {}

  // Covers the distances in `projectileDestroyDelay` seconds.
  void SetSpeed(float xDistance, float zDistance);
  void OnSpawn() override { hasLanded_ = false; }
  void OnDespawn() override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Projectile>(*this); }

  std::string hitEffect;
  float projectileDestroyDelay = 0.3f;
  float xSpeed = 0;
  float zSpeed = 0;

 protected:
  void OnUpdate() override;

 public:
  Projectile(const Projectile& other) = default;

 private:
  bool hasLanded_ = false;
};

}  // namespace lumenfort
