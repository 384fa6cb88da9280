/*
 * Drives the large skill objects and the item scatter with routines that move, spawn and wait over
 * several frames. Firing records the side and resets the age; the ship and the creature then stop
 * routines left from an earlier use before starting their own, because pooled objects are used
 * again. The ship's gunfire and course run side by side, while the creature makes a single glide
 * from where it was placed.
 */
#include "battle/stage/special_objects.h"

#include "core/pool/pools_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace lumenfort {
namespace {

constexpr float kShipFirstVolley = 0.1f;
constexpr float kMuzzleGap = 0.05f;
// One gap fewer than there are volleys, since nothing waits after the last; a fourth volley would
// need a third entry.
constexpr float kVolleyGaps[] = {0.2f, 0.1f};
constexpr float kShipArrival = 0.5f;
constexpr float kShipHold = 0.5f;
constexpr float kShipLeaving = 2;
constexpr float kShipDrift = 1.25f;
constexpr float kSkeletonGlide = 0.5f;
constexpr float kFieldFirst = 0.1f;
constexpr float kFieldItemGap = 0.05f;
constexpr int kFieldItemsPerBurst = 4;
constexpr float kFieldBurstGaps[] = {0.2f, 0.1f};

engine::Vec3 Lerp(engine::Vec3 from, engine::Vec3 to, float t) {
  return from + (to - from) * t;
}

}  // namespace

// Missing components read as 0 and extra ones are ignored: {2, 5} gives (2, 5, 0).
engine::Vec3 ToVec3(const std::vector<float>& values) {
  auto at = [&](std::size_t i) { return i < values.size() ? values[i] : 0.0f; };
  return {at(0), at(1), at(2)};
}

// The places are declared before look_, so they are read from the parameter before it is moved
// away; the colours come later and must read look_.
SpecialObject::SpecialObject(SpecialLook look)
    : AdjustPosition(look.AdjustPosition),
      allyPosition(ToVec3(look.allyPosition)),
      allyDirection(ToVec3(look.allyDirection)),
      enemyPosition(ToVec3(look.enemyPosition)),
      enemyDirection(ToVec3(look.enemyDirection)),
      look_(std::move(look)),
      color_(engine::ParseColor(look_.color)),
      glow_(engine::ParseColor(look_.glow)) {}

void SpecialObject::Fire(bool isAlly) {
  isAlly_ = isAlly;
  age_ = 0;
}

void SpecialObject::OnUpdate() {
  age_ += GetWorld().Time().delta;
}

// Each frame starts from where the object already is, so it eases out and stops just short.
engine::Routine SpecialObject::Approach(engine::Vec3 target, float duration, bool local) {
  engine::Node& node = GetNode();
  // The step covers a share t of the distance still left. With a duration of 0.5 and frames of
  // 0.125, t runs 0, 0.25, 0.5, 0.75 and about 9% of the way remains. A duration of 0 skips the
  // loop, so nothing divides by it.
  for (float passed = 0; passed < duration; passed += GetWorld().Time().delta) {
    const float t = passed / duration;
    if (local) {
      node.SetLocalPosition(Lerp(node.LocalPosition(), target, t));
    } else {
      node.SetPosition(Lerp(node.Position(), target, t));
    }
    co_await engine::NextFrame();
  }
}

SpecialObjectShip::SpecialObjectShip(SpecialLook look) : SpecialObject(std::move(look)) {}

std::unique_ptr<engine::Component> SpecialObjectShip::Clone() const {
  return std::make_unique<SpecialObjectShip>(*this);
}

void SpecialObjectShip::Fire(bool isAlly) {
  SpecialObject::Fire(isAlly);
  StopAllRoutines();
  StartRoutine(Volleys(isAlly));
  StartRoutine(Course(isAlly));
}

engine::Routine SpecialObjectShip::Volleys(bool isAlly) {
  // The loop below walks this list across its waits, so muzzles must not be added or removed while
  // volleys run.
  const std::vector<engine::Vec3>& muzzles = isAlly ? allyMuzzleList : enemyMuzzleList;
  co_await engine::Seconds(kShipFirstVolley);
  for (int volley = 0; volley < 3; ++volley) {
    for (const engine::Vec3& muzzle : muzzles) {
      co_await engine::Seconds(kMuzzleGap);
      if (pool::PoolsManager* pools = pool::PoolsManager::Instance())
        pools->Spawn(muzzleEffectTemplate, GetNode().Position() + muzzle, 0);
    }
    if (volley < 2) co_await engine::Seconds(kVolleyGaps[volley]);
  }
}

engine::Routine SpecialObjectShip::Course(bool isAlly) {
  const engine::Vec3 side = isAlly ? allyPosition : enemyPosition;
  // Only x and y come from the side's place. A side x of 8 leaves towards 10, and -8 towards -10,
  // so either side drifts outward.
  co_await Approach({side.x, side.y, zDestinationStart}, kShipArrival, false);
  co_await engine::Seconds(kShipHold);
  co_await Approach({side.x * kShipDrift, side.y, zDestinationEnd}, kShipLeaving, false);
}

SpecialObjectSkeleton::SpecialObjectSkeleton(SpecialLook look)
    : SpecialObject(std::move(look)), allyEndPosition(ToVec3(look_.endOffset)) {
  // The look holds just the ally's end; the enemy's mirrors it in x.
  enemyEndPosition = {-allyEndPosition.x, allyEndPosition.y, allyEndPosition.z};
}

std::unique_ptr<engine::Component> SpecialObjectSkeleton::Clone() const {
  return std::make_unique<SpecialObjectSkeleton>(*this);
}

// The creature wears its own colours from its first start on; later uses find them applied.
void SpecialObjectSkeleton::OnStarted() {
  isApplied = true;
}

void SpecialObjectSkeleton::Fire(bool isAlly) {
  SpecialObject::Fire(isAlly);
  StopAllRoutines();
  engine::Node& node = GetNode();
  // The side's place is added to the current position, so the object must be placed afresh before
  // each firing or the offsets pile up.
  node.SetPosition(node.Position() + (isAlly ? allyPosition : enemyPosition));
  originalPosition = node.Position();
  StartRoutine(
      Approach(originalPosition + (isAlly ? allyEndPosition : enemyEndPosition), kSkeletonGlide, false));
}

void SpawnField::OnSpawn() {
  StopAllRoutines();
  spawnTimes.clear();
  startedAt_ = GetWorld().Time().time;
  StartRoutine(Bursts());
}

engine::Routine SpawnField::Bursts() {
  // The waits add up to items at about 0.15 to 0.3, 0.55 to 0.7 and 0.85 to 1.0 seconds.
  co_await engine::Seconds(kFieldFirst);
  Random& random = GetWorld().Generator();
  for (int burst = 0; burst < 3; ++burst) {
    for (int item = 0; item < kFieldItemsPerBurst; ++item) {
      co_await engine::Seconds(kFieldItemGap);
      const engine::Vec3 size = spawnFieldSize;
      // The size counts to both sides of the centre: an x of 3 spreads items from -3 to 3. The
      // braces fix the drawing order as x, y, z.
      const engine::Vec3 at =
          GetNode().Position() + engine::Vec3{random.Range(-size.x, size.x), random.Range(-size.y, size.y),
                                              random.Range(-size.z, size.z)};
      spawnTimes.push_back(static_cast<float>(GetWorld().Time().time - startedAt_));
      if (pool::PoolsManager* pools = pool::PoolsManager::Instance()) pools->Spawn(spawnItem, at, 0);
    }
    if (burst < 2) co_await engine::Seconds(kFieldBurstGaps[burst]);
  }
}

}  // namespace lumenfort
