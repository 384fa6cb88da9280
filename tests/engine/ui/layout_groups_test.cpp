/*
 * Checks the arithmetic of the stack and grid layouts without a world or nodes: Arrange turns a
 * container size and its children into boxes, and ContentSize tells how much room the children ask
 * for. Boxes are relative to the container's lower-left corner with y up, so a column's first
 * child has the highest y. Padding is given as left, right, top, bottom. The expected numbers are
 * exact, so a change in rounding or in the order of filling shows up here.
 */
#include "engine/ui/layout_groups.h"

#include <gtest/gtest.h>

#include "printing.h"

namespace lumenfort::engine::ui {
namespace {

// An item with only a preferred size: its minimum is zero and it claims no flexible share.
ItemSize Fixed(float width, float height) {
  return {{}, {width, height}, {}};
}

TEST(StackLayout, PlacesChildrenWithSpacingPaddingAndAlignment) {
  const std::vector<ItemSize> three = {Fixed(100, 50), Fixed(200, 80), Fixed(100, 50)};
  struct Case {
    const char* name;
    StackLayout layout;
    std::vector<Box> expected;
  };
  // In the first column the top padding of 20 gives 500 - 20 - 50 = 430, then 430 - 8 - 80 = 342.
  // In the row sharing its free space, children and gaps take 420 of 600, and the 180 left are
  // split evenly, 60 for each child, whatever its own width.
  const Case cases[] = {
      {"column from the top left",
       {.axis = Axis::kVertical, .padding = {10, 0, 20, 0}, .spacing = 8},
       {{10, 430, 100, 50}, {10, 342, 200, 80}, {10, 284, 100, 50}}},
      {"column centred both ways",
       {.axis = Axis::kVertical, .spacing = 10, .childAlignment = Alignment::kMiddleCentre},
       {{250, 300, 100, 50}, {200, 210, 200, 80}, {250, 150, 100, 50}}},
      {"row from the lower right",
       {.axis = Axis::kHorizontal, .padding = {0, 16, 0, 8}, .childAlignment = Alignment::kLowerRight},
       {{184, 8, 100, 50}, {284, 8, 200, 80}, {484, 8, 100, 50}}},
      {"reversed row",
       {.axis = Axis::kHorizontal, .reverse = true},
       {{300, 450, 100, 50}, {100, 420, 200, 80}, {0, 450, 100, 50}}},
      {"column stretching its children across",
       {.axis = Axis::kVertical, .sizeWidth = true, .expandWidth = true},
       {{0, 450, 600, 50}, {0, 370, 600, 80}, {0, 320, 600, 50}}},
      {"row sharing its free space",
       {.axis = Axis::kHorizontal, .spacing = 10, .sizeWidth = true, .expandWidth = true},
       {{0, 450, 160, 50}, {170, 420, 260, 80}, {440, 450, 160, 50}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Arrange(c.layout, {600, 500}, three), c.expected) << c.name;
  EXPECT_TRUE(Arrange(StackLayout{}, {600, 500}, {}).empty());
}

// At 400 wide the preferred widths leave 200 over, shared 1 to 3: 100 + 50 and 100 + 150. At 150
// wide the row is halfway between the minimum total of 100 and the preferred 200, so both children
// end halfway, at 75. At 20 they keep their minimums and run over the container.
TEST(StackLayout, GrowsByFlexibleSharesAndShrinksTowardsMinimums) {
  const StackLayout row{.axis = Axis::kHorizontal, .sizeWidth = true, .sizeHeight = true};
  const std::vector<ItemSize> children = {
      {{50, 10}, {100, 40}, {1, 0}},
      {{50, 10}, {100, 40}, {3, 1}},
  };
  const std::vector<Box> grown = Arrange(row, {400, 100}, children);
  EXPECT_EQ(grown[0], (Box{0, 60, 150, 40}));
  EXPECT_EQ(grown[1], (Box{150, 0, 250, 100}));  // flexible height fills the row

  const std::vector<Box> squeezed = Arrange(row, {150, 100}, children);
  EXPECT_EQ(squeezed[0].width, 75);
  EXPECT_EQ(squeezed[1].width, 75);
  EXPECT_EQ(Arrange(row, {20, 100}, children)[1].width, 50);  // never below the minimum
}

// Along the axis sizes add up, across it the largest counts. The minimum height is 30 + 80 + 24 +
// 32 = 166; the preferred one is 50 + 80 + 24 + 32 = 186, with the second child's 60 raised to its
// minimum.
TEST(StackLayout, ContentSizeAddsChildrenGapsAndPadding) {
  const StackLayout column{.axis = Axis::kVertical, .padding = {8, 8, 16, 16}, .spacing = 24};
  const std::vector<ItemSize> children = {{{40, 30}, {100, 50}, {0, 1}}, {{10, 80}, {300, 60}, {0, 2}}};
  const ItemSize content = ContentSize(column, children);
  EXPECT_EQ(content.minimum, (Vec2{56, 166}));
  EXPECT_EQ(content.preferred, (Vec2{316, 186}));  // a preferred size below the minimum counts as it
  EXPECT_EQ(content.flexible, (Vec2{0, 3}));
  // With no children there is no gap either, only the padding.
  EXPECT_EQ(ContentSize(column, {}).preferred, (Vec2{16, 32}));
}

// The start corner changes the order in which cells are filled, not where the block of cells sits:
// from the lower right the first cell is at y = 282, the lower of two rows still aligned to the
// top, not at the container's bottom.
TEST(GridLayout, FillsCellsFromEachCorner) {
  const GridLayout base{.padding = {10, 10, 10, 10}, .cellSize = {100, 100}, .spacing = {8, 8}};
  struct Case {
    const char* name;
    GridLayout layout;
    std::vector<Vec2> expected;  // lower-left corners
  };
  // Changes a copy of the base, so one case cannot leak into the next.
  const auto with = [&](auto change) {
    GridLayout layout = base;
    change(layout);
    return layout;
  };
  const Case cases[] = {
      {"flexible, as many as fit", base, {{10, 390}, {118, 390}, {226, 390}, {10, 282}}},
      {"from the lower right",
       with([](GridLayout& g) { g.startCorner = Corner::kLowerRight; }),
       {{226, 282}, {118, 282}, {10, 282}, {226, 390}}},
      {"two fixed columns",
       with([](GridLayout& g) { g.constraint = GridLayout::Constraint::kFixedColumns; }),
       {{10, 390}, {118, 390}, {10, 282}, {118, 282}}},
      {"filled by columns, one fixed row",
       with([](GridLayout& g) {
         // A fixed row count beats the available width: the fourth cell ends at 434 in a container
         // 354 wide.
         g.startAxis = Axis::kVertical;
         g.constraint = GridLayout::Constraint::kFixedRows;
         g.constraintCount = 1;
       }),
       {{10, 390}, {118, 390}, {226, 390}, {334, 390}}},
      {"centred",
       with([](GridLayout& g) {
         g.constraint = GridLayout::Constraint::kFixedColumns;
         // Two columns and two rows are 208 each way. Inside the padding that leaves (334 - 208) /
         // 2 = 63 at the side and (480 - 208) / 2 = 136 below, so x starts at 73 and the lower row
         // at 146.
         g.childAlignment = Alignment::kMiddleCentre;
       }),
       {{73, 254}, {181, 254}, {73, 146}, {181, 146}}},
  };
  // 334 wide holds exactly three cells of 100 with two gaps of 8 inside its padding.
  for (const Case& c : cases) {
    const std::vector<Box> boxes = Arrange(c.layout, {334 + 20, 500}, 4);
    // Fatal on purpose: the loop below indexes the expected list by the number of boxes.
    ASSERT_EQ(boxes.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      EXPECT_EQ(boxes[i].Min(), c.expected[i]) << c.name << " " << i;
  }
  // Inside the padding 320 are left, still enough for the 316 that three cells and two gaps take.
  EXPECT_EQ(Arrange(base, {340, 500}, 4)[2].Min(), (Vec2{226, 390}));
  EXPECT_TRUE(Arrange(base, {340, 500}, 0).empty());
}

TEST(GridLayout, ContentSizeFollowsTheLinesFilled) {
  GridLayout grid{.padding = {10, 10, 10, 10}, .cellSize = {100, 100}, .spacing = {8, 8}};
  const ItemSize flexible = ContentSize(grid, {340, 0}, 7);  // three to a row: three rows
  EXPECT_EQ(flexible.preferred.y, 20 + 3 * 100 + 2 * 8);
  // The narrowest flexible grid is a single column: 100 plus the padding.
  EXPECT_EQ(flexible.minimum.x, 120);
  EXPECT_EQ(flexible.preferred.x, 20 + 3 * 100 + 2 * 8);

  grid.constraint = GridLayout::Constraint::kFixedColumns;
  grid.constraintCount = 5;
  // With fixed columns the width passed in does not matter; seven children in rows of five fill
  // two rows.
  EXPECT_EQ(ContentSize(grid, {}, 7).preferred, (Vec2{20 + 5 * 100 + 4 * 8, 20 + 2 * 100 + 8}));
  EXPECT_EQ(ContentSize(grid, {}, 0).preferred, (Vec2{20, 20}));
}

}  // namespace
}  // namespace lumenfort::engine::ui
