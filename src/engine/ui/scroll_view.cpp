/*
 * Moves a content node behind a view by changing nothing but the anchoredPosition of its
 * rectangle. Drags, the wheel and the per-frame update each measure both boxes first, then use
 * Overshoot to find how far a move would pass the ends. While a drag lasts, OnUpdate only measures
 * its speed; after the release the same velocity_ carries the content on, and elastic content
 * springs back.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort::engine::ui {

namespace {

// Below this speed, in layout units a second, a flick has ended.
constexpr float kRestingSpeed = 1;
// How quickly the measured speed of a drag follows the latest frames.
constexpr float kSpeedFollowing = 10;

// How far content pulled `overshoot` past its end shows beyond it: less and less the further it goes.
float Rubber(float overshoot, float viewSize) {
  // The result stays below viewSize however far the pull goes: with a view of 550, a pull of 1000
  // shows as 275. An empty view would divide by zero.
  if (viewSize <= 0) return 0;
  const float pulled = (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
  return overshoot < 0 ? -pulled : pulled;
}

float& Axis(Vec2& value, int axis) {
  return axis == 0 ? value.x : value.y;
}
float Axis(const Vec2& value, int axis) {
  return axis == 0 ? value.x : value.y;
}

}  // namespace

// A snapshot of both boxes, but a live pointer to the content's rectangle. After writing through
// the pointer, `content` is out of date until it is resolved again.
struct ScrollView::Geometry {
  Box view;
  Box content;
  UiRect* contentRect = nullptr;
};

bool ScrollView::Measure(Geometry& geometry) const {
  const UiRect* own = GetNode().GetComponent<UiRect>();
  Node* contentNode = GetNode().Find(content);
  geometry.contentRect = contentNode ? contentNode->GetComponent<UiRect>() : nullptr;
  if (!own || !geometry.contentRect) return false;
  geometry.view = own->LaidOut();
  // Resolved from the rectangle as it is now, not read from the last layout, so that several moves
  // between two layouts add up.
  geometry.content = Resolve(geometry.contentRect->rect, geometry.view);
  return true;
}

// The result is signed so that subtracting it puts the content back on its limit. In a view from 0
// to 400, taller content whose bottom has risen to 30 gives 30.
Vec2 ScrollView::Overshoot(const Geometry& geometry, Vec2 shift) const {
  Vec2 overshoot;
  if (movement == Movement::kUnrestricted) return overshoot;
  for (int axis = 0; axis < 2; ++axis) {
    const float viewLow = Axis(geometry.view.Min(), axis);
    const float viewHigh = Axis(geometry.view.Max(), axis);
    const float low = Axis(geometry.content.Min(), axis) + Axis(shift, axis);
    const float high = Axis(geometry.content.Max(), axis) + Axis(shift, axis);
    float& out = Axis(overshoot, axis);
    // Tested first, because content that fits can be inside both edges at once. Content from 50 to
    // 350 in a view from 0 to 400 gives -50 vertically, which lifts it to the top.
    if (high - low <= viewHigh - viewLow) {
      // Content that fits stays at the start: the left edge, or the top.
      out = axis == 0 ? low - viewLow : high - viewHigh;
    } else if (low > viewLow) {
      out = low - viewLow;
    } else if (high < viewHigh) {
      out = high - viewHigh;
    }
  }
  return overshoot;
}

Vec2 ScrollView::NormalizedPosition() const {
  Geometry geometry;
  if (!Measure(geometry)) return {};
  Vec2 position;
  for (int axis = 0; axis < 2; ++axis) {
    // With content 1000 high and a view of 400, 600 is hidden: a content bottom 600 below the
    // view's reads 1, a level one reads 0. Content pulled past an end reads outside that range.
    const float hidden = Axis(geometry.content.Size(), axis) - Axis(geometry.view.Size(), axis);
    if (hidden > 0)
      Axis(position, axis) = (Axis(geometry.view.Min(), axis) - Axis(geometry.content.Min(), axis)) / hidden;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  Geometry geometry;
  if (!Measure(geometry)) return;
  Vec2 shift;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Axis(geometry.content.Size(), axis) - Axis(geometry.view.Size(), axis);
    if (hidden <= 0) continue;
    const float target = Axis(geometry.view.Min(), axis) - Axis(position, axis) * hidden;
    Axis(shift, axis) = target - Axis(geometry.content.Min(), axis);
  }
  // Resolve adds anchoredPosition unscaled, so a shift of the box is the same shift here. The
  // position asked for is not clamped.
  geometry.contentRect->rect.anchoredPosition = geometry.contentRect->rect.anchoredPosition + shift;
  velocity_ = {};
}

bool ScrollView::AcceptsPointer() const {
  return IsLive() && GroupsAllowInput(GetNode());
}

void ScrollView::OnDragStart(const PointerEvent& event) {
  Geometry geometry;
  if (!Measure(geometry)) return;
  isDragging_ = true;
  velocity_ = {};
  dragStartPointer_ = event.position;
  dragStartContent_ = geometry.contentRect->rect.anchoredPosition;
  previousContent_ = dragStartContent_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  Geometry geometry;
  if (!isDragging_ || !Measure(geometry)) return;
  // Counted from the start of the drag, not from the last event, so that the resistance of the
  // rubber is not applied again to its own result.
  Vec2 wanted = dragStartContent_ + (event.position - dragStartPointer_);
  if (!horizontal) wanted.x = dragStartContent_.x;
  if (!vertical) wanted.y = dragStartContent_.y;
  // Overshoot expects a move from the measured box, which already includes the drag so far.
  const Vec2 shift = wanted - geometry.contentRect->rect.anchoredPosition;
  const Vec2 overshoot = Overshoot(geometry, shift);
  // Back to the limit first; elastic movement then adds a reduced part of the excess.
  Vec2 settled = wanted - overshoot;
  if (movement == Movement::kElastic) {
    settled =
        settled + Vec2{Rubber(overshoot.x, geometry.view.width), Rubber(overshoot.y, geometry.view.height)};
  }
  geometry.contentRect->rect.anchoredPosition = settled;
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  isDragging_ = false;
  if (!inertia) velocity_ = {};
}

bool ScrollView::OnWheel(Vec2 notches) {
  Geometry geometry;
  if (!Measure(geometry)) return false;
  // A wheel turned away from the player moves towards the start of the list: the top, or the left.
  Vec2 shift{notches.x * wheelStep, -notches.y * wheelStep};
  // With only sideways scrolling, an ordinary wheel works too: one notch away moves the content
  // right by wheelStep.
  if (horizontal && !vertical) shift = {notches.y * wheelStep + shift.x, 0};
  if (!horizontal) shift.x = 0;
  if (!vertical) shift.y = 0;
  // The wheel stops at the ends even in elastic movement: with 50 units left, a step of 80 has an
  // overshoot of 30 and moves 50.
  if (movement != Movement::kUnrestricted) shift = shift - Overshoot(geometry, shift);
  geometry.contentRect->rect.anchoredPosition = geometry.contentRect->rect.anchoredPosition + shift;
  velocity_ = {};
  return true;
}

void ScrollView::OnUpdate() {
  Geometry geometry;
  if (!Measure(geometry)) return;
  const float seconds = GetWorld().Time().realDelta;
  // The drag speed below divides by this time.
  if (seconds <= 0) return;
  Vec2& position = geometry.contentRect->rect.anchoredPosition;
  if (isDragging_) {
    const Vec2 speed = (position - previousContent_) * (1 / seconds);
    // A frame of 0.016 seconds takes over 16% of the difference, which evens out jerky input; the
    // cap keeps a long frame from going past the measured speed.
    const float following = std::min(1.0f, seconds * kSpeedFollowing);
    velocity_ = velocity_ + (speed - velocity_) * following;
    previousContent_ = position;
    return;
  }
  const Vec2 overshoot = Overshoot(geometry, {});
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float& at = Axis(position, axis);
    float& speed = Axis(velocity_, axis);
    const float over = Axis(overshoot, axis);
    // The spring takes precedence over inertia and ends the flick on this axis. With elasticity
    // 0.1, about 2% of the pull is left after 0.1 seconds.
    if (movement == Movement::kElastic && over != 0) {
      // Spring back, nearly all the way within `elasticity` seconds.
      at -= over * (1 - std::exp(-4 * seconds / std::max(elasticity, 0.001f)));
      if (std::abs(Axis(overshoot, axis)) < 0.5f) at -= over;
      speed = 0;
    } else if (inertia && speed != 0) {
      // The power makes the slowing independent of the frame rate: at 0.135 a speed of 1000 falls
      // to 135 in a second, however many frames that takes.
      speed *= std::pow(decelerationRate, seconds);
      if (std::abs(speed) < kRestingSpeed) speed = 0;
      at += speed * seconds;
    }
  }
  if (movement == Movement::kClamped) {
    // A flick that reaches an end stops there.
    geometry.content = Resolve(geometry.contentRect->rect, geometry.view);
    const Vec2 beyond = Overshoot(geometry, {});
    position = position - beyond;
    // Each axis loses its speed separately, so a flick stopped at the side still runs on
    // vertically.
    if (beyond.x != 0) velocity_.x = 0;
    if (beyond.y != 0) velocity_.y = 0;
  }
  previousContent_ = position;
}

}  // namespace lumenfort::engine::ui
