#include "engine/render/texture_pages.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumenfort::engine {
namespace {

constexpr int kPage = TexturePages::kPageSize;
constexpr int kBorder = TexturePages::kBorder;

bool Overlap(const PagePlace& a, const PagePlace& b) {
  return a.page == b.page && a.x - kBorder < b.x + b.width + kBorder &&
         b.x - kBorder < a.x + a.width + kBorder && a.y - kBorder < b.y + b.height + kBorder &&
         b.y - kBorder < a.y + a.height + kBorder;
}

TEST(TexturePages, PicturesMadeInTurnShareAPageInBoxesOfTheirOwn) {
  TexturePages pages;
  EXPECT_FALSE(pages.Place(257, 10));
  EXPECT_FALSE(pages.Place(10, 0));

  // Heights a little apart share a shelf; every box keeps its border clear of the others.
  std::vector<PagePlace> placed;
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{96, 48}, {96, 52}, {44, 48}, {160, 160}})
    placed.push_back(*pages.Place(width, height));
  EXPECT_EQ(placed[0].y, placed[1].y);
  EXPECT_EQ(placed[0].y, placed[2].y);
  for (std::size_t a = 0; a < placed.size(); ++a) {
    EXPECT_EQ(placed[a].page, placed[0].page);
    EXPECT_GE(placed[a].x, kBorder);
    EXPECT_LE(placed[a].y + placed[a].height + kBorder, kPage);
    for (std::size_t b = a + 1; b < placed.size(); ++b) EXPECT_FALSE(Overlap(placed[a], placed[b])) << a << b;
  }

  // A full page sends the next picture to another, and the pictures after it follow there rather than into
  // the holes left behind.
  std::vector<PagePlace> filling;
  while (true) {
    const PagePlace place = *pages.Place(200, 200);
    filling.push_back(place);
    if (place.page != placed[0].page) break;
  }
  const int second = filling.back().page;
  EXPECT_FALSE(pages.Free(filling.front()));
  const PagePlace follower = *pages.Place(200, 200);
  EXPECT_EQ(follower.page, second);

  // A page goes once its last picture does, and its place serves a new one.
  EXPECT_FALSE(pages.Free(follower));
  EXPECT_TRUE(pages.Free(filling.back()));
  EXPECT_FALSE(pages.IsLive(second));
  const PagePlace again = *pages.Place(200, 200);
  EXPECT_TRUE(pages.IsLive(again.page));
}

// Large pages take pictures up to four times the side, and the two kinds never share a page, so that a
// scene's large pages go with its pictures.
TEST(TexturePages, LargePagesHoldLargerPicturesAndNothingElse) {
  TexturePages pages;
  EXPECT_FALSE(pages.Place(800, 288));
  EXPECT_FALSE(pages.Place(TexturePages::kMostLargeSide + 1, 10, true));
  const PagePlace small = *pages.Place(96, 48);
  const PagePlace plate = *pages.Place(800, 288, true);
  const PagePlace icon = *pages.Place(96, 48, true);
  const PagePlace next = *pages.Place(96, 48);
  EXPECT_EQ(small.pageSize, kPage);
  EXPECT_EQ(plate.pageSize, TexturePages::kLargePageSize);
  EXPECT_EQ(icon.page, plate.page);
  EXPECT_NE(plate.page, small.page);
  EXPECT_EQ(next.page, small.page);
  EXPECT_FALSE(Overlap(plate, icon));
  EXPECT_LE(plate.x + plate.width + kBorder, TexturePages::kLargePageSize);

  // Freed, the large page goes, and the next large picture opens one afresh.
  EXPECT_FALSE(pages.Free(plate));
  EXPECT_TRUE(pages.Free(icon));
  EXPECT_FALSE(pages.IsLive(plate.page));
  EXPECT_EQ(pages.Place(500, 56, true)->pageSize, TexturePages::kLargePageSize);
}

}  // namespace
}  // namespace lumenfort::engine
