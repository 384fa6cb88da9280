/*
 * Converts a layout rectangle between its stored values, its corner offsets and the box it fills
 * inside a parent. The setters for single edges go through SetOffsetMin and SetOffsetMax, while
 * Place undoes Resolve for a parent box that starts at the origin.
 */
#include "engine/ui/layout_rect.h"

namespace lumenfort::engine::ui {

namespace {

constexpr Vec2 kOne{1, 1};

}  // namespace

Vec2 LayoutRect::OffsetMin() const {
  return anchoredPosition - sizeDelta * pivot;
}

Vec2 LayoutRect::OffsetMax() const {
  return anchoredPosition + sizeDelta * (kOne - pivot);
}

// With pivot 0.5, anchoredPosition 10 and sizeDelta 100, the offsets are -40 and 60. Setting the
// lower one to -20 is a change of 20: sizeDelta becomes 80, anchoredPosition 20, and the upper
// offset is still 60.
void LayoutRect::SetOffsetMin(Vec2 offset) {
  const Vec2 change = offset - OffsetMin();
  sizeDelta = sizeDelta - change;
  anchoredPosition = anchoredPosition + change * (kOne - pivot);
}

void LayoutRect::SetOffsetMax(Vec2 offset) {
  const Vec2 change = offset - OffsetMax();
  sizeDelta = sizeDelta + change;
  anchoredPosition = anchoredPosition + change * pivot;
}

void LayoutRect::SetLeft(float left) {
  SetOffsetMin({left, OffsetMin().y});
}
void LayoutRect::SetRight(float right) {
  SetOffsetMax({-right, OffsetMax().y});
}
void LayoutRect::SetTop(float top) {
  SetOffsetMax({OffsetMax().x, -top});
}
void LayoutRect::SetBottom(float bottom) {
  SetOffsetMin({OffsetMin().x, bottom});
}

Box Resolve(const LayoutRect& rect, const Box& parent) {
  const Vec2 anchorLow = parent.Min() + parent.Size() * rect.anchorMin;
  const Vec2 anchorSpan = parent.Size() * (rect.anchorMax - rect.anchorMin);
  const Vec2 size = anchorSpan + rect.sizeDelta;
  const Vec2 pivotAt = anchorLow + anchorSpan * rect.pivot + rect.anchoredPosition;
  const Vec2 low = pivotAt - size * rect.pivot;
  return {low.x, low.y, size.x, size.y};
}

void Place(LayoutRect& rect, const Box& box, Vec2 parentSize) {
  const Vec2 anchorLow = parentSize * rect.anchorMin;
  const Vec2 anchorSpan = parentSize * (rect.anchorMax - rect.anchorMin);
  // Goes negative when the box is smaller than the span between the anchors.
  rect.sizeDelta = box.Size() - anchorSpan;
  rect.anchoredPosition = box.Min() + box.Size() * rect.pivot - anchorLow - anchorSpan * rect.pivot;
}

}  // namespace lumenfort::engine::ui
