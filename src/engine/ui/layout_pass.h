#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/layout_groups.h"

namespace lumenfort::engine {
class Node;
}

namespace lumenfort::engine::ui {

class Label;

// How big a label's text is at a given width (unbounded for its one-line width), in layout units.
using MeasureText = std::function<Vec2(const Label& label, float width)>;

// Gives every interface node under a canvas its box: the anchors of each layout rectangle, then the groups
// that place their children and the content fits that size nodes to their children or text. Only sizes in
// layout units take part, never the nodes' scales, so the result is the same at scale 0.
class LayoutPass {
 public:
  explicit LayoutPass(MeasureText measure) : measure_(std::move(measure)) {}

  // The whole canvas on a screen of `pixels`; `drawIndex` numbers the nodes in drawing order and goes on
  // counting from canvas to canvas.
  void LayOutCanvas(Node& canvas, Vec2 pixels, int& drawIndex) const;

  // The node's sub-tree again inside the box its parent had at the last pass, so that sizes read right
  // after a change are already true.
  void LayOutNow(Node& node) const;

 private:
  struct Place;
  void LayOut(Node& node, const Place& parent, int& drawIndex) const;
  // What the node asks of a group, given the size it has now.
  ItemSize AskedOf(Node& node, Vec2 size) const;
  std::vector<ItemSize> ChildrenAsked(Node& node, const StackLayout& layout, Vec2 size) const;

  // Writes `value` into a layout rectangle's `slot`, noting whether the round changed any.
  template <typename T>
  void Set(T& slot, const T& value) const {
    if (slot == value) return;
    slot = value;
    changed_ = true;
  }

  MeasureText measure_;
  mutable bool changed_ = false;  // whether the round so far has changed a layout rectangle
};

}  // namespace lumenfort::engine::ui
