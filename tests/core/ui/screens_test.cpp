/*
 * Opens every registered screen in each language and shape and expects no faults, and on request
 * draws them all into a gallery. Both paths start from a fresh registry filled by AllScreens. The
 * gallery test reads its order from the environment, draws the single pictures, then shrinks them
 * onto contact sheets.
 */
#include <fmt/format.h>
#include <cstdlib>

#include "core/ui/screen_stage.h"

namespace lumenfort {
namespace {

ScreenRegistry AllScreens() {
  ScreenRegistry registry;
  AddShellScreens(registry);
  return registry;
}

class ScreensTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreensTest, EveryScreenShowsWhole) {
  // Comparing with an empty list, not just testing for emptiness, makes a failure print every
  // fault with its screen.
  EXPECT_EQ(FaultsOfEveryScreen(AllScreens(), GetParam()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, ScreensTest, ::testing::ValuesIn(EveryScreenCase()),
                         ScreenCaseName);

TEST(ScreenRegistryTest, RefusesTwoScreensOfOneName) {
  ScreenRegistry registry = AllScreens();
  EXPECT_NE(registry.Find("Alert"), nullptr);
  EXPECT_THROW(registry.Add("Alert", [](const ScreenStage&) {}), std::logic_error);
}

// Screens side by side at a quarter of their size, a few to a sheet.
void WriteContactSheets(const std::vector<engine::Image>& shots, const std::filesystem::path& folder) {
  constexpr int kColumns = 3;
  constexpr int kRows = 3;
  // Each side shrinks to a third: a 1920x1080 shot becomes a 640x360 cell, and a full sheet is
  // 1984x1144 with its gaps.
  constexpr int kShrink = 3;
  constexpr int kGap = 16;
  const engine::Color kSheetColour{23, 27, 54, 255};
  if (shots.empty()) return;
  // The first shot sets the cell size for all, so the shots must share one size, as those of one
  // gallery order do.
  const int width = shots[0].width / kShrink;
  const int height = shots[0].height / kShrink;
  for (std::size_t first = 0, sheet = 1; first < shots.size(); first += kColumns * kRows, ++sheet) {
    const int count = static_cast<int>(std::min<std::size_t>(shots.size() - first, kColumns * kRows));
    // Rounded up, so a last sheet of two screens has one row and one of four has two. The width
    // stays at three columns.
    const int rows = (count + kColumns - 1) / kColumns;
    engine::Image out(kColumns * (width + kGap) + kGap, rows * (height + kGap) + kGap, kSheetColour);
    for (std::size_t i = first; i < std::min(shots.size(), first + kColumns * kRows); ++i) {
      const int cell = static_cast<int>(i - first);
      const int left = kGap + (cell % kColumns) * (width + kGap);
      const int top = kGap + (cell / kColumns) * (height + kGap);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          // Nine samples of up to 255 add up to 2295, too much for a byte, so the sums are ints.
          int sum[4] = {};
          for (int dy = 0; dy < kShrink; ++dy)
            for (int dx = 0; dx < kShrink; ++dx) {
              const engine::Color c = shots[i].At(x * kShrink + dx, y * kShrink + dy);
              sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
            }
          const auto mean = [&](int k) { return static_cast<std::uint8_t>(sum[k] / (kShrink * kShrink)); };
          out.Set(left + x, top + y, {mean(0), mean(1), mean(2), 255});
        }
    }
    EXPECT_TRUE(engine::SavePng(out, folder / fmt::format("contact_sheet_{}.png", sheet)));
  }
}

// The gallery: with LUMENFORT_GALLERY_DIR set, one picture of every screen in LUMENFORT_GALLERY_LANGUAGE
// (Simplified Chinese by default) at LUMENFORT_GALLERY_SIZE (1920x1080 by default), and contact sheets.
TEST(ScreenGallery, DrawsEveryScreen) {
  const GalleryOrder gallery = GalleryOrder::FromEnvironment();
  // Skipping comes first, so a malformed size fails the test only when a gallery is asked for.
  if (gallery.folder.empty()) GTEST_SKIP() << "LUMENFORT_GALLERY_DIR names no folder";
  ASSERT_EQ(gallery.fault, "");
  // DrawGallery runs first and creates the folder that the sheets are then written to.
  WriteContactSheets(DrawGallery(AllScreens(), gallery), gallery.folder);
}

}  // namespace
}  // namespace lumenfort
