/*
 * Checks how a LayoutRect becomes a box in its parent and how its setters work back from the
 * wanted edges. Resolve is the yardstick throughout: after SetOffsetMin, SetLeft, Place and the
 * like, the rectangle is resolved against one fixed parent and compared with a box worked out by
 * hand. All values are in canvas units with y up.
 */
#include "engine/ui/layout_rect.h"

#include <gtest/gtest.h>

#include "printing.h"

namespace lumenfort::engine::ui {
namespace {

constexpr Box kParent{0, 0, 1920, 1080};

// The fields are the two anchors, the pivot, the position and the size delta. The size is the
// anchors' span plus the delta, and the pivot point lies at the position measured from the
// anchors. From the upper right, 1920 - 24 - 300 = 1596 and 1080 - 16 - 88 = 976.
TEST(LayoutRect, ResolvesAnchorsPivotAndSize) {
  struct Case {
    const char* name;
    LayoutRect rect;
    Box expected;
  };
  const Case cases[] = {
      {"fixed size at the centre", {}, {910, 490, 100, 100}},
      {"pivot at its lower-left corner", {.pivot = {0, 0}, .sizeDelta = {200, 50}}, {960, 540, 200, 50}},
      {"moved from the upper-right anchor",
       {{1, 1}, {1, 1}, {1, 1}, {-24, -16}, {300, 88}},
       {1596, 976, 300, 88}},
      {"stretched over the parent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, kParent},
      {"stretched, inset by 100 on each side",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-200, -200}},
       {100, 100, 1720, 880}},
      {"top strip, stretched across", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {0, 120}}, {0, 952, 1920, 120}},
      {"lower half", {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {}}, {0, 0, 1920, 540}},
  };
  for (const Case& c : cases) EXPECT_EQ(Resolve(c.rect, kParent), c.expected) << c.name;
  // The parent's own position carries through.
  EXPECT_EQ(Resolve({}, Box{100, 200, 300, 300}), (Box{200, 300, 100, 100}));
}

// The lower offset is position - delta * pivot: 10 + 40 * 0.25 = 20 and 20 + 60 * 0.75 = 65. The
// upper one adds delta * (1 - pivot): 10 - 30 = -20 and 20 - 15 = 5. Setting one offset must
// change both position and delta, or the opposite corner would move.
TEST(LayoutRect, OffsetsMoveOneCornerAndKeepTheOther) {
  LayoutRect rect{{0, 0}, {1, 1}, {0.25f, 0.75f}, {10, 20}, {-40, -60}};
  const Box before = Resolve(rect, kParent);
  EXPECT_EQ(rect.OffsetMin(), (Vec2{20, 65}));
  EXPECT_EQ(rect.OffsetMax(), (Vec2{-20, 5}));

  rect.SetOffsetMin({100, 50});
  Box after = Resolve(rect, kParent);
  EXPECT_EQ(after.Min(), (Vec2{100, 50}));
  EXPECT_EQ(after.Max(), before.Max());

  rect.SetOffsetMax({-30, -40});
  after = Resolve(rect, kParent);
  EXPECT_EQ(after.Min(), (Vec2{100, 50}));
  EXPECT_EQ(after.Max(), (Vec2{1890, 1040}));
}

TEST(LayoutRect, EdgeSettersMoveInwardsForPositiveValues) {
  struct Case {
    const char* name;
    void (LayoutRect::*set)(float);
    float value;
    Box expected;
  };
  const Case cases[] = {
      {"left", &LayoutRect::SetLeft, 100, {100, 0, 1820, 1080}},
      {"right", &LayoutRect::SetRight, 100, {0, 0, 1820, 1080}},
      {"top", &LayoutRect::SetTop, 60, {0, 0, 1920, 1020}},
      {"bottom", &LayoutRect::SetBottom, 60, {0, 60, 1920, 1020}},
      {"negative left reaches beyond", &LayoutRect::SetLeft, -360, {-360, 0, 2280, 1080}},
      {"negative top reaches beyond", &LayoutRect::SetTop, -240, {0, 0, 1920, 1320}},
  };
  for (const Case& c : cases) {
    // A fresh rectangle stretched over the parent for each case, so an edge's value is its
    // distance from the parent's edge.
    LayoutRect rect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};
    (rect.*c.set)(c.value);
    EXPECT_EQ(Resolve(rect, kParent), c.expected) << c.name;
  }
}

// Place has to undo the anchors' span. In the last shape they span 0.5 * 1920 = 960 by 0.3 * 1080
// = 324, so a box of 250 by 96 needs a size delta of (-710, -228).
TEST(LayoutRect, PlaceGivesTheAskedBoxWhateverTheAnchors) {
  const LayoutRect shapes[] = {
      {},
      {{0, 1}, {0, 1}, {0, 1}, {5, 5}, {1, 1}},
      {{0, 0}, {1, 1}, {0.3f, 0.6f}, {}, {}},
      {{0.2f, 0.1f}, {0.7f, 0.4f}, {1, 0}, {-3, 9}, {40, 40}},
  };
  const Box wanted{37, 412, 250, 96};
  // Taken by value, because Place changes the rectangle and the anchors and pivot are compared
  // with the original.
  for (LayoutRect rect : shapes) {
    const LayoutRect original = rect;
    Place(rect, wanted, kParent.Size());
    EXPECT_EQ(Resolve(rect, kParent), wanted);
    EXPECT_EQ(rect.anchorMin, original.anchorMin);
    EXPECT_EQ(rect.pivot, original.pivot);
  }
}

}  // namespace
}  // namespace lumenfort::engine::ui
