#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_groups.h"

// The components that put layout groups onto nodes: a node with one of the groups places its active
// children at every layout pass; a content fit sizes the node to what its children or text ask for.
namespace lumenfort::engine::ui {

class StackGroup : public Copyable<StackGroup> {
 public:
  StackLayout layout;

  StackGroup() = default;
  explicit StackGroup(const StackLayout& layout) : layout(layout) {}
};

class GridGroup : public Copyable<GridGroup> {
 public:
  GridLayout layout;

  GridGroup() = default;
  explicit GridGroup(const GridLayout& layout) : layout(layout) {}
};

enum class Fit { kNone, kMinimum, kPreferred };

class ContentFit : public Copyable<ContentFit> {
 public:
  Fit width = Fit::kNone;
  Fit height = Fit::kNone;
};

// What a node asks of the group it is in, beyond its own size. Negative values leave that part to the
// node's content; `ignored` keeps the node out of the group's arrangement altogether.
class LayoutItem : public Copyable<LayoutItem> {
 public:
  Vec2 minimum{-1, -1};
  Vec2 preferred{-1, -1};
  Vec2 flexible{-1, -1};
  bool ignored = false;
};

}  // namespace lumenfort::engine::ui
