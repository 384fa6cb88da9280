#include "engine/render/draw_batches.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace lumenfort::engine {
namespace {

// Stand-ins for device textures: only their addresses are compared.
std::array<int, 3> pictures;
SDL_Texture* Picture(int index) {
  return reinterpret_cast<SDL_Texture*>(&pictures.at(index));
}

struct Draw {
  int picture;
  Bounds box;
  Blend blend = Blend::kNormal;
};

// Which batch each draw goes into: a draw joins the last batch of its texture and blending past batches it
// does not meet, and no further back than the most batches it may pass.
TEST(DrawBatchesTest, ADrawJoinsTheLastBatchOfItsKindOnlyPastBatchesItDoesNotMeet) {
  const Bounds left{0, 0, 10, 10};
  const Bounds right{20, 0, 30, 10};
  const Bounds overLeft{5, 5, 15, 15};
  struct Case {
    const char* name;
    std::vector<Draw> draws;
    std::vector<int> batchOfEach;
  };
  const Case cases[] = {
      {"same picture", {{0, left}, {0, right}, {0, overLeft}}, {0, 0, 0}},
      {"past a draw apart", {{0, left}, {1, right}, {0, overLeft}}, {0, 1, 0}},
      {"over a draw between", {{0, left}, {1, overLeft}, {0, left}}, {0, 1, 2}},
      {"past an earlier batch of its own", {{0, left}, {1, right}, {0, right}}, {0, 1, 2}},
      {"other blending", {{0, left}, {0, left, Blend::kAdditive}, {0, right}}, {0, 1, 0}},
      {"plain colour", {{0, left}, {-1, right}, {-1, left}}, {0, 1, 1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    DrawBatches batches;
    std::vector<int> batchOfEach;
    for (const Draw& draw : test.draws) {
      const Batch& batch =
          batches.Add(draw.picture < 0 ? nullptr : Picture(draw.picture), draw.blend, draw.box);
      const std::span<const Batch> unsent = batches.Unsent();
      batchOfEach.push_back(static_cast<int>(&batch - unsent.data()));
    }
    EXPECT_EQ(batchOfEach, test.batchOfEach);
  }
}

TEST(DrawBatchesTest, ADrawLooksBackNoFurtherThanTheMostBatchesItMayPass) {
  for (const std::size_t between : {DrawBatches::kMostBatchesPassed - 1, DrawBatches::kMostBatchesPassed}) {
    SCOPED_TRACE(between);
    DrawBatches batches;
    batches.Add(Picture(0), Blend::kNormal, {0, 0, 1, 1});
    // Batches in one box apart from the draws of the first picture, each over the one before it.
    for (std::size_t index = 0; index < between; ++index)
      batches.Add(Picture(1 + static_cast<int>(index % 2)), Blend::kNormal, {10, 0, 11, 1});
    ASSERT_EQ(batches.Unsent().size(), between + 1);
    const Batch& last = batches.Add(Picture(0), Blend::kNormal, {0, 5, 1, 6});
    const bool joined = &last == batches.Unsent().data();
    EXPECT_EQ(joined, between < DrawBatches::kMostBatchesPassed);
  }
}

TEST(DrawBatchesTest, SentBatchesAreEmptiedAndNoLongerPending) {
  DrawBatches batches;
  batches.Add(Picture(0), Blend::kNormal, {0, 0, 1, 1}).indices = {0, 1, 2};
  EXPECT_TRUE(batches.Pending(Picture(0)));
  EXPECT_FALSE(batches.Pending(Picture(1)));
  batches.Sent();
  EXPECT_TRUE(batches.Unsent().empty());
  EXPECT_FALSE(batches.Pending(Picture(0)));
  const Batch& next = batches.Add(Picture(1), Blend::kNormal, {0, 0, 1, 1});
  EXPECT_TRUE(next.indices.empty());
  EXPECT_EQ(next.draws.size(), 1u) << "a batch taken again keeps none of its old draws";
  EXPECT_EQ(next.texture, Picture(1));
}

}  // namespace
}  // namespace lumenfort::engine
