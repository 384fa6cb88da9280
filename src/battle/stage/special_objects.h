#pragma once

#include <string>
#include <vector>

#include "battle/stage/skill_effect.h"
#include "core/pool/pool.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/vec3.h"

namespace lumenfort {

// A large object that a skill brings onto the field, taken from a pool, placed and turned by the skill's
// look and then told which side fired it. The base only holds its places; the ship and the creature move.
class SpecialObject : public engine::Component {
 public:
  explicit SpecialObject(SpecialLook look);

  bool AdjustPosition = true;
  engine::Vec3 allyPosition;
  engine::Vec3 allyDirection;
  engine::Vec3 enemyPosition;
  engine::Vec3 enemyDirection;

  const SpecialLook& Look() const { return look_; }
  engine::Color Color() const { return color_; }
  engine::Color Glow() const { return glow_; }
  bool FiredByAlly() const { return isAlly_; }
  float Age() const { return age_; }

  virtual void Fire(bool isAlly);

 protected:
  void OnUpdate() override;
  // Eases from where the object is towards `target` over `duration` seconds of game time.
  engine::Routine Approach(engine::Vec3 target, float duration, bool local);

  SpecialLook look_;
  engine::Color color_;
  engine::Color glow_;
  bool isAlly_ = true;
  float age_ = 0;
};

// A ship that sails in, fires three volleys from its muzzles and sails off.
class SpecialObjectShip : public SpecialObject {
 public:
  explicit SpecialObjectShip(SpecialLook look);

  std::vector<engine::Vec3> allyMuzzleList;
  std::vector<engine::Vec3> enemyMuzzleList;
  std::string muzzleEffectTemplate;
  float zDestinationStart = 10;
  float zDestinationEnd = -30;

  void Fire(bool isAlly) override;
  std::unique_ptr<engine::Component> Clone() const override;

 private:
  engine::Routine Volleys(bool isAlly);
  engine::Routine Course(bool isAlly);
};

// A skeletal creature that slides into place, its parts gliding from their start to their end.
class SpecialObjectSkeleton : public SpecialObject {
 public:
  explicit SpecialObjectSkeleton(SpecialLook look);

  engine::Vec3 allyEndPosition;
  engine::Vec3 enemyEndPosition;
  engine::Vec3 originalPosition;
  bool isApplied = false;

  void Fire(bool isAlly) override;
  std::unique_ptr<engine::Component> Clone() const override;

 protected:
  void OnStarted() override;
};

// Scatters pooled items over a box in three quick bursts each time it is taken from its pool; where they
// fall is drawn from the engine's global generator.
class SpawnField : public engine::Component, public pool::SpawnListener {
 public:
  SpawnField(std::string spawnItem, engine::Vec3 spawnFieldSize)
      : spawnItem(std::move(spawnItem)), spawnFieldSize(spawnFieldSize) {}
  SpawnField(const SpawnField& other)
      : Component(other), spawnItem(other.spawnItem), spawnFieldSize(other.spawnFieldSize) {}

  void OnSpawn() override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SpawnField>(*this); }

  std::string spawnItem;
  engine::Vec3 spawnFieldSize;
  // When each item of the last bursts came, in seconds after the spawn.
  std::vector<float> spawnTimes;

 private:
  engine::Routine Bursts();
  double startedAt_ = 0;
};

engine::Vec3 ToVec3(const std::vector<float>& values);

}  // namespace lumenfort
