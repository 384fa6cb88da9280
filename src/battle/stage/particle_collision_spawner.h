#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/vec3.h"

namespace lumenfort {

// Where a particle struck a surface, and which way that surface faces.
struct ParticleCollisionEvent {
  engine::Vec3 intersection;
  engine::Vec3 normal;
};

// Leaves pooled effects where the particles of its effect strike something: a shard that shatters on
// the ground, a star that bursts where it lands. For every strike, each effect of `EffectsOnCollision`
// in order, lifted off the surface by `Offset` and turned to face the emitter or away from the surface.
class ParticleCollisionSpawner : public engine::Component {
 public:
  ParticleCollisionSpawner(std::vector<std::string> effectsOnCollision, float offset,
                           bool useFirePointRotation)
      : EffectsOnCollision(std::move(effectsOnCollision)),
        Offset(offset),
        UseFirePointRotation(useFirePointRotation) {}

  // Called by the emitter with the strikes of one frame.
  void OnParticleCollision(std::span<const ParticleCollisionEvent> events);
  std::unique_ptr<engine::Component> Clone() const override {
    return std::make_unique<ParticleCollisionSpawner>(*this);
  }

  std::vector<std::string> EffectsOnCollision;
  float Offset = 0;
  bool UseFirePointRotation = false;
  bool DestroyMainEffect = true;  // kept as the template sets it; the emitter plays on either way

  ParticleCollisionSpawner(const ParticleCollisionSpawner& other) = default;
};

// The turn about the vertical axis, in degrees, that faces from `from` towards `to`; 0 when `to` is
// straight above or below.
float LookYaw(engine::Vec3 from, engine::Vec3 to);

}  // namespace lumenfort
