#pragma once

#include "engine/ui/geometry.h"

namespace lumenfort::engine::ui {

// Where a node sits inside its parent. The anchors mark two points of the parent as fractions of its size;
// when they meet the node keeps a fixed size, when they part it stretches with the parent. The pivot is the
// node's own point, as a fraction of its size, that the anchored position places relative to the anchors,
// and about which it scales. The offsets are the distances of the node's lower-left and upper-right corners
// from the matching anchor corners; they are another view of the same values, not extra state.
struct LayoutRect {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  // Moves one corner and keeps the other where it is.
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  // One edge each: left and bottom are offsets from the lower-left anchor; right and top are distances
  // inwards from the upper-right anchor, so that positive values always shrink a stretched node.
  void SetLeft(float left);
  void SetRight(float right);
  void SetTop(float top);
  void SetBottom(float bottom);

  friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

// The node's box in the coordinates of its parent's box.
Box Resolve(const LayoutRect& rect, const Box& parent);

// Changes position and size, never anchors or pivot, so that the node's box inside a parent of `parentSize`
// (whose box starts at the origin) becomes `box`. Layout groups place their children with it.
void Place(LayoutRect& rect, const Box& box, Vec2 parentSize);

}  // namespace lumenfort::engine::ui
