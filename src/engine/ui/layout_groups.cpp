/*
 * Computes the boxes of children in rows, columns and grids, and the size such a group asks for.
 * Stacks are worked out on a main axis, along which children follow one another, and a cross axis,
 * so one routine serves both directions; results are turned back into x and y at the end. Grids
 * first settle their columns and rows in ShapeOf, which both Arrange and ContentSize use, so the
 * two agree. Nothing is kept between calls. Since y grows upwards from the lower-left corner,
 * whatever starts at the top is placed from the high end.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lumenfort::engine::ui {

namespace {

// Enough slack that a box exactly as wide as n cells holds n of them despite rounding.
constexpr float kFitSlack = 0.001f;

// The two axes of a vector as main and cross, so that rows and columns share one arrangement.
float Along(Vec2 value, Axis axis) {
  return axis == Axis::kHorizontal ? value.x : value.y;
}
float Across(Vec2 value, Axis axis) {
  return axis == Axis::kHorizontal ? value.y : value.x;
}

// The two paddings of one axis, named by coordinate: low is the side nearer the origin.
struct AxisPadding {
  float low = 0;  // left or bottom
  float high = 0;
};

AxisPadding PaddingAlong(const Padding& padding, bool horizontal) {
  return horizontal ? AxisPadding{padding.left, padding.right} : AxisPadding{padding.bottom, padding.top};
}

// What a stack does on one axis: whether it sets the children's size, and whether every child
// shares in free space.
struct AxisRule {
  bool size = false;
  bool expand = false;
};

AxisRule RuleFor(const StackLayout& layout, bool horizontal) {
  return horizontal ? AxisRule{layout.sizeWidth, layout.expandWidth}
                    : AxisRule{layout.sizeHeight, layout.expandHeight};
}

// Child sizes along the stacking axis, grown into free space by their shares or shrunk towards their
// minimums when the group is too small.
std::vector<float> MainSizes(std::span<const ItemSize> children, Axis axis, AxisRule rule, float available,
                             float spacing) {
  std::vector<float> sizes;
  float flexibleTotal = 0;
  float shrinkable = 0;
  for (const ItemSize& child : children) {
    const float minimum = Along(child.minimum, axis);
    // The minimum lifts the preferred size only where the group sets sizes; otherwise the child
    // keeps the size it has.
    const float preferred = std::max(Along(child.preferred, axis), rule.size ? minimum : 0.0f);
    sizes.push_back(preferred);
    if (!rule.size) continue;
    // With expand a child counts for at least one share, even if it asks for none.
    flexibleTotal += rule.expand ? std::max(Along(child.flexible, axis), 1.0f) : Along(child.flexible, axis);
    shrinkable += preferred - minimum;
  }
  // The empty case has to leave here, since sizes.size() - 1 below is unsigned and would wrap
  // round.
  if (!rule.size || children.empty()) return sizes;
  const float used = std::accumulate(sizes.begin(), sizes.end(), 0.0f) + spacing * (sizes.size() - 1);
  const float extra = available - used;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const ItemSize& child = children[i];
    if (extra > 0 && flexibleTotal > 0) {
      // This must match the share summed into flexibleTotal above, or the pieces would not add up
      // to the free space. With 200 available, a gap of 10, two children of 50 and shares 1 and 3,
      // the spare 90 splits into 22.5 and 67.5.
      const float share =
          rule.expand ? std::max(Along(child.flexible, axis), 1.0f) : Along(child.flexible, axis);
      sizes[i] += extra * share / flexibleTotal;
    } else if (extra < 0 && shrinkable > 0) {
      // Each child gives up the same fraction of what it has above its minimum. Children of 100
      // and 60 with minimums 40 and 60 in a space of 130 lack 30 of a shrinkable 60, so the first
      // drops to 70 and the second stays. The cap at 1 stops them at their minimums, and they then
      // overflow the group.
      const float fraction = std::min(1.0f, -extra / shrinkable);
      sizes[i] -= (sizes[i] - Along(child.minimum, axis)) * fraction;
    }
  }
  return sizes;
}

// On the cross axis children do not compete: one that expands or has any flexible share fills the
// whole breadth, however small the share. The minimum wins over a group that is too narrow.
float CrossSize(const ItemSize& child, Axis axis, AxisRule rule, float available) {
  const float minimum = Across(child.minimum, axis);
  if (!rule.size) return Across(child.preferred, axis);
  if (rule.expand || Across(child.flexible, axis) > 0) return std::max(available, minimum);
  return std::max(Across(child.preferred, axis), minimum);
}

struct GridShape {
  int columns = 1;
  int rows = 1;
};

// Rounds up for positive numbers: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDivide(int count, int by) {
  return (count + by - 1) / by;
}

// A line of n cells has n - 1 gaps, so one gap is added to the space before dividing by cell plus
// gap: 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. At least one cell is placed even
// if it does not fit, and a pitch of 0 or less puts all children on one line rather than divide by
// it.
int CellsThatFit(float available, float cell, float spacing, int childCount) {
  if (cell + spacing <= 0) return std::max(childCount, 1);
  return std::max(1, static_cast<int>(std::floor((available + spacing + kFitSlack) / (cell + spacing))));
}

// Columns and rows that the children occupy, never more lines than they fill.
GridShape ShapeOf(const GridLayout& layout, Vec2 size, int childCount) {
  // An empty grid is shaped as if it held one child, which keeps columns and rows at 1 or more for
  // the divisions that follow.
  const int count = std::max(childCount, 1);
  const float width = size.x - layout.padding.left - layout.padding.right;
  const float height = size.y - layout.padding.top - layout.padding.bottom;
  int columns = 1;
  int rows = 1;
  switch (layout.constraint) {
    case GridLayout::Constraint::kFixedColumns:
      columns = std::max(layout.constraintCount, 1);
      rows = CeilDivide(count, columns);
      break;
    case GridLayout::Constraint::kFixedRows:
      rows = std::max(layout.constraintCount, 1);
      columns = CeilDivide(count, rows);
      break;
    case GridLayout::Constraint::kFlexible:
      if (layout.startAxis == Axis::kHorizontal) {
        columns = CellsThatFit(width, layout.cellSize.x, layout.spacing.x, count);
        rows = CeilDivide(count, columns);
      } else {
        rows = CellsThatFit(height, layout.cellSize.y, layout.spacing.y, count);
        columns = CeilDivide(count, rows);
      }
      break;
  }
  // Trims lines that would stay empty. Five fixed columns with 3 children filled by rows become 3
  // columns; three fixed columns with 4 children filled by columns need 2 rows, and those fill
  // just 2 columns.
  if (layout.startAxis == Axis::kHorizontal) {
    columns = std::min(columns, count);
    rows = CeilDivide(count, columns);
  } else {
    rows = std::min(rows, count);
    columns = CeilDivide(count, rows);
  }
  return {columns, rows};
}

float Span(int cells, float cell, float spacing) {
  return cells * cell + (cells - 1) * spacing;
}

}  // namespace

// Depends on the order of the Alignment values, three to a row from the top. kMiddleRight is 5, so
// 5 % 3 = 2 gives 1 across and 5 / 3 = 1 gives 0.5 up. The top row gives 1, as all free space then
// lies below.
Vec2 AlignmentFraction(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  constexpr float kAcross[] = {0, 0.5f, 1};
  constexpr float kUp[] = {1, 0.5f, 0};
  return {kAcross[index % 3], kUp[index / 3]};
}

std::vector<Box> Arrange(const StackLayout& layout, Vec2 size, std::span<const ItemSize> children) {
  const Axis axis = layout.axis;
  const bool horizontal = axis == Axis::kHorizontal;
  const AxisPadding mainPadding = PaddingAlong(layout.padding, horizontal);
  const AxisPadding crossPadding = PaddingAlong(layout.padding, !horizontal);
  const float mainAvailable = Along(size, axis) - mainPadding.low - mainPadding.high;
  const float crossAvailable = Across(size, axis) - crossPadding.low - crossPadding.high;
  const Vec2 fraction = AlignmentFraction(layout.childAlignment);

  const std::vector<float> mainSizes =
      MainSizes(children, axis, RuleFor(layout, horizontal), mainAvailable, layout.spacing);
  const float used = children.empty() ? 0
                                      : std::accumulate(mainSizes.begin(), mainSizes.end(), 0.0f) +
                                            layout.spacing * (mainSizes.size() - 1);
  // If the children are larger than the space, the difference is negative and the block spills
  // over: past the high end at fraction 0, past both at 0.5, past the low end at 1.
  const float blockLow = mainPadding.low + (mainAvailable - used) * Along(fraction, axis);
  // Rows run left to right and columns top to bottom; reversing flips that.
  const bool fromLow = horizontal != layout.reverse;

  std::vector<Box> boxes;
  // From the high end the cursor marks the upper edge of the next child. In a column 300 high,
  // aligned to the top, with heights 100 and 50 and a gap of 10, it starts at 300; the children
  // get lower edges 200 and 140.
  float cursor = fromLow ? blockLow : blockLow + used;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const float main = mainSizes[i];
    const float mainLow = fromLow ? cursor : cursor - main;
    cursor = fromLow ? cursor + main + layout.spacing : cursor - main - layout.spacing;
    const float cross = CrossSize(children[i], axis, RuleFor(layout, !horizontal), crossAvailable);
    const float crossLow = crossPadding.low + (crossAvailable - cross) * Across(fraction, axis);
    boxes.push_back(horizontal ? Box{mainLow, crossLow, main, cross} : Box{crossLow, mainLow, cross, main});
  }
  return boxes;
}

std::vector<Box> Arrange(const GridLayout& layout, Vec2 size, int childCount) {
  std::vector<Box> boxes;
  if (childCount <= 0) return boxes;
  const GridShape shape = ShapeOf(layout, size, childCount);
  const Vec2 cell = layout.cellSize;
  const Vec2 block{Span(shape.columns, cell.x, layout.spacing.x), Span(shape.rows, cell.y, layout.spacing.y)};
  const Vec2 available{size.x - layout.padding.left - layout.padding.right,
                       size.y - layout.padding.top - layout.padding.bottom};
  const Vec2 low = Vec2{layout.padding.left, layout.padding.bottom} +
                   (available - block) * AlignmentFraction(layout.childAlignment);
  const bool fromRight =
      layout.startCorner == Corner::kUpperRight || layout.startCorner == Corner::kLowerRight;
  const bool fromBottom =
      layout.startCorner == Corner::kLowerLeft || layout.startCorner == Corner::kLowerRight;
  for (int i = 0; i < childCount; ++i) {
    const bool byRows = layout.startAxis == Axis::kHorizontal;
    // Filling by rows with 3 columns puts child 4 at column 1, row 1; filling by columns with 2
    // rows puts child 3 there. Other start corners mirror these indexes within the shape, so an
    // incomplete last line also begins at the chosen corner.
    int column = byRows ? i % shape.columns : i / shape.rows;
    int row = byRows ? i / shape.columns : i % shape.rows;
    if (fromRight) column = shape.columns - 1 - column;
    if (fromBottom) row = shape.rows - 1 - row;
    // Row 0 is the top one, hence the subtraction from the block's height: two rows of 100 with a
    // gap of 10 make 210, and lie 110 and 0 above the block's lower edge.
    boxes.push_back({low.x + column * (cell.x + layout.spacing.x),
                     low.y + block.y - cell.y - row * (cell.y + layout.spacing.y), cell.x, cell.y});
  }
  return boxes;
}

// Sizes add up along the main axis, and the largest child decides across it. Gaps and padding go
// into the minimum and preferred sizes but not into the flexible shares, which are no lengths.
ItemSize ContentSize(const StackLayout& layout, std::span<const ItemSize> children) {
  const Axis axis = layout.axis;
  const bool horizontal = axis == Axis::kHorizontal;
  const AxisPadding mainPadding = PaddingAlong(layout.padding, horizontal);
  const AxisPadding crossPadding = PaddingAlong(layout.padding, !horizontal);
  const float gaps = children.empty() ? 0 : layout.spacing * (children.size() - 1);
  float mainMinimum = 0;
  float mainPreferred = 0;
  float mainFlexible = 0;
  float crossMinimum = 0;
  float crossPreferred = 0;
  float crossFlexible = 0;
  for (const ItemSize& child : children) {
    const float minimum = Along(child.minimum, axis);
    mainMinimum += minimum;
    mainPreferred += std::max(Along(child.preferred, axis), minimum);
    mainFlexible += Along(child.flexible, axis);
    crossMinimum = std::max(crossMinimum, Across(child.minimum, axis));
    crossPreferred =
        std::max(crossPreferred, std::max(Across(child.preferred, axis), Across(child.minimum, axis)));
    crossFlexible = std::max(crossFlexible, Across(child.flexible, axis));
  }
  const float mainPads = mainPadding.low + mainPadding.high;
  const float crossPads = crossPadding.low + crossPadding.high;
  const auto pack = [horizontal](float main, float cross) {
    return horizontal ? Vec2{main, cross} : Vec2{cross, main};
  };
  return {pack(mainMinimum + gaps + mainPads, crossMinimum + crossPads),
          pack(mainPreferred + gaps + mainPads, crossPreferred + crossPads),
          pack(mainFlexible, crossFlexible)};
}

ItemSize ContentSize(const GridLayout& layout, Vec2 size, int childCount) {
  const GridShape shape = ShapeOf(layout, size, childCount);
  const Vec2 pads{layout.padding.left + layout.padding.right, layout.padding.top + layout.padding.bottom};
  // ShapeOf reports one cell for an empty grid; this factor cancels it, so a grid without children
  // asks for its padding alone.
  const int lines = childCount <= 0 ? 0 : 1;
  const auto span = [&](int columns, int rows) {
    return pads + Vec2{lines * Span(columns, layout.cellSize.x, layout.spacing.x),
                       lines * Span(rows, layout.cellSize.y, layout.spacing.y)};
  };
  ItemSize content{span(shape.columns, shape.rows), span(shape.columns, shape.rows), {}};
  if (layout.constraint != GridLayout::Constraint::kFlexible || childCount <= 0) return content;
  // The side of the smallest square that holds the children: 10 need 4 cells a side.
  const int square = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(childCount))));
  // Only the axis along the lines is relaxed. The other keeps the span of the shape found for the
  // current size, so a grid filled by rows has to get its width before its height can be right.
  if (layout.startAxis == Axis::kHorizontal) {
    content.minimum.x = span(1, 1).x;
    content.preferred.x = span(square, 1).x;
  } else {
    content.minimum.y = span(1, 1).y;
    content.preferred.y = span(1, square).y;
  }
  return content;
}

}  // namespace lumenfort::engine::ui
