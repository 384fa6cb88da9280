#include "engine/render/slice_bakes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace lumenfort::engine {
namespace {

SliceKey Key(std::uint32_t number) {
  return SliceKey{{number}};
}

TEST(SliceBakesTest, ANineSliceIsWorthKeepingOnceDrawnAlikeInFramesInARow) {
  SliceBakes bakes;
  // Drawn in every frame, twice in the first: worth keeping in the last of kFramesAlike, not before.
  EXPECT_FALSE(bakes.Seen(Key(1)));
  EXPECT_FALSE(bakes.Seen(Key(1)));
  for (int frame = 2; frame <= SliceBakes::kFramesAlike; ++frame) {
    bakes.EndFrame();
    EXPECT_EQ(bakes.Seen(Key(1)), frame == SliceBakes::kFramesAlike) << frame;
  }
  // A frame without it starts the count again.
  for (int frame = 1; frame < SliceBakes::kFramesAlike; ++frame) {
    bakes.Seen(Key(2));
    bakes.EndFrame();
  }
  bakes.EndFrame();
  EXPECT_FALSE(bakes.Seen(Key(2)));
}

TEST(SliceBakesTest, EachKeptNineSliceIsFoundAtItsOwnPlaceWhateverOrderTheyCameIn) {
  SliceBakes bakes;
  SliceKey lastWord = Key(5);
  lastWord.bits.back() = 1;
  const SliceKey keys[] = {Key(7), Key(2), lastWord, Key(5), Key(9), Key(1)};
  std::vector<SliceBakes::Place> places;
  bool emptied = false;
  for (const SliceKey& key : keys) places.push_back(*bakes.Keep(key, 10, 10, emptied));
  for (std::size_t at = 0; at < std::size(keys); ++at) {
    const SliceBakes::Place* found = bakes.Find(keys[at]);
    ASSERT_NE(found, nullptr) << at;
    EXPECT_EQ(found->x, places[at].x) << at;
    EXPECT_EQ(found->y, places[at].y) << at;
  }
  EXPECT_EQ(bakes.Find(Key(3)), nullptr);
  EXPECT_EQ(bakes.KeptCount(), 6);
}

TEST(SliceBakesTest, BoxesLieApartUntilThePageIsFullWhenAllAreLetGo) {
  SliceBakes bakes;
  bool emptied = true;
  const auto first = bakes.Keep(Key(1), 100, 20, emptied);
  ASSERT_TRUE(first);
  EXPECT_FALSE(emptied);
  const auto second = bakes.Keep(Key(2), 100, 10, emptied);
  ASSERT_TRUE(second);
  // Side by side on one shelf, with clear pixels between.
  EXPECT_EQ(second->y, first->y);
  EXPECT_GE(second->x, first->x + 100 + SliceBakes::kGap);
  EXPECT_NE(bakes.Find(Key(2)), nullptr);

  EXPECT_FALSE(bakes.Keep(Key(3), SliceBakes::kMostSide + 1, 10, emptied));
  EXPECT_FALSE(bakes.Keep(Key(3), 10, 0, emptied));

  // Boxes of the largest size fill the page, and the next lets every kept one go.
  int kept = 0;
  for (std::uint32_t number = 10; !emptied; ++number, ++kept)
    ASSERT_TRUE(bakes.Keep(Key(number), SliceBakes::kMostSide, SliceBakes::kMostSide, emptied));
  EXPECT_GT(kept, 2);
  EXPECT_EQ(bakes.KeptCount(), 1);
  EXPECT_EQ(bakes.Find(Key(1)), nullptr);
}

}  // namespace
}  // namespace lumenfort::engine
