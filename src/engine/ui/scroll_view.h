#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"
#include "engine/ui/pointer_target.h"

namespace lumenfort::engine::ui {

// A window onto a larger content node: what lies outside the view is clipped, a drag moves the content
// and cancels the tap of the row it began on, a flick goes on with inertia, and the wheel scrolls. Elastic
// movement lets the content be pulled past its ends and springs back; clamped movement stops at the
// ends; unrestricted movement has no ends.
class ScrollView : public Copyable<ScrollView>, public PointerTarget {
 public:
  enum class Movement { kElastic, kClamped, kUnrestricted };

  std::string content = "Content";  // child by path
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::kElastic;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of speed left after one second
  float elasticity = 0.1f;          // seconds to spring back
  float wheelStep = 80;             // layout units per wheel notch

  // 0 to 1 on each axis: 0 is the left and the bottom, 1 the right and the top. An axis whose content
  // fits inside the view reads 0.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  bool AcceptsPointer() const override;
  bool TakesDrags() const override { return true; }
  void OnDragStart(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;

 protected:
  void OnUpdate() override;

 private:
  struct Geometry;
  bool Measure(Geometry& geometry) const;
  // How far the content lies beyond its ends when moved by `shift` (0 when inside).
  Vec2 Overshoot(const Geometry& geometry, Vec2 shift) const;

  bool isDragging_ = false;
  Vec2 dragStartPointer_;
  Vec2 dragStartContent_;
  Vec2 velocity_;
  Vec2 previousContent_;
};

}  // namespace lumenfort::engine::ui
