#pragma once

#include <span>
#include <vector>

#include "engine/ui/geometry.h"

// Rows, columns and grids: where the children of a group go inside its box, and how big the group wants to
// be for its children. Everything is in the group's own layout units with the origin at its lower-left
// corner, so a group gives the same answer whatever scale it or its parents are drawn at, 0 included.
namespace lumenfort::engine::ui {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  friend bool operator==(const Padding&, const Padding&) = default;
};

// Where children that do not fill the group sit: a row of three (upper, middle, lower) by three.
enum class Alignment {
  kUpperLeft,
  kUpperCentre,
  kUpperRight,
  kMiddleLeft,
  kMiddleCentre,
  kMiddleRight,
  kLowerLeft,
  kLowerCentre,
  kLowerRight,
};

// The fractions of free space left of and below the children (0.5 centres them).
Vec2 AlignmentFraction(Alignment alignment);

enum class Axis { kHorizontal, kVertical };

// What a child asks of its group. A child that states nothing asks for the size it has.
struct ItemSize {
  Vec2 minimum;
  Vec2 preferred;
  Vec2 flexible;  // shares of the space left over; 0 takes none
};

// A row (horizontal) or a column (vertical). With `sizeWidth` or `sizeHeight` the group sets its
// children's size on that axis, from what they ask; otherwise children keep the size they have. `expandWidth`
// and `expandHeight` let every child take a share of the space left over, as if each were flexible.
struct StackLayout {
  Axis axis = Axis::kVertical;
  Padding padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::kUpperLeft;
  bool sizeWidth = false;
  bool sizeHeight = false;
  bool expandWidth = false;
  bool expandHeight = false;
  bool reverse = false;  // right to left, or bottom to top
};

enum class Corner { kUpperLeft, kUpperRight, kLowerLeft, kLowerRight };

// Cells of one size, filled line by line from a corner. A flexible grid fits as many cells to a line as
// the group's box holds; the others fix the number of columns or of rows.
struct GridLayout {
  enum class Constraint { kFlexible, kFixedColumns, kFixedRows };

  Padding padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Corner startCorner = Corner::kUpperLeft;
  Axis startAxis = Axis::kHorizontal;
  Alignment childAlignment = Alignment::kUpperLeft;
  Constraint constraint = Constraint::kFlexible;
  int constraintCount = 2;
};

// The boxes of the children inside a group of `size`, in the order given.
std::vector<Box> Arrange(const StackLayout& layout, Vec2 size, std::span<const ItemSize> children);
std::vector<Box> Arrange(const GridLayout& layout, Vec2 size, int childCount);

// What the group itself asks of its parent, to size it to its content. A flexible grid filled by rows needs
// at least one cell's width, prefers a square, and asks for the height that its current width needs (filled
// by columns, the same with the axes swapped).
ItemSize ContentSize(const StackLayout& layout, std::span<const ItemSize> children);
ItemSize ContentSize(const GridLayout& layout, Vec2 size, int childCount);

}  // namespace lumenfort::engine::ui
