#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout_rect.h"

namespace lumenfort::engine::ui {

// The layout rectangle of an interface node: where it sits in its parent, and, after each layout pass,
// the box it got and how its own and its parents' scales map that box onto the canvas. The node's scale
// (Node::SetLocalScale) scales it about its pivot when drawn and hit, and never changes the layout, so a
// popup that opens from scale 0 is laid out exactly as at scale 1.
class UiRect : public Copyable<UiRect> {
 public:
  LayoutRect rect;

  UiRect() = default;
  explicit UiRect(const LayoutRect& rect) : rect(rect) {}

  // The box in canvas units, unscaled, from the last layout pass.
  const Box& LaidOut() const { return box_; }
  Vec2 Size() const { return box_.Size(); }
  // Maps canvas units of this node's box to canvas units on screen, with every scale applied.
  const Transform& ToCanvas() const { return toCanvas_; }
  // The box as it shows on the canvas.
  Box ShownBox() const { return toCanvas_.Apply(box_); }
  // Its place in the order in which the last pass drew the interface; higher is on top.
  int DrawIndex() const { return drawIndex_; }

 private:
  friend class LayoutPass;
  friend class Interface;

  Box box_;
  Transform toCanvas_;
  int drawIndex_ = -1;
};

}  // namespace lumenfort::engine::ui
