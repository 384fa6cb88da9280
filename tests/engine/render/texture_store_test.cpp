#include "engine/render/texture_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/headless_test_window.h"
#include "engine/render/image.h"
#include "support/temporary_folder.h"

namespace lumenfort::engine {
namespace {

class TextureStoreTest : public HeadlessTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.Path() / "Currency");
    ASSERT_TRUE(SavePng(Image(3, 2, kWhite), folder.Path() / "Currency" / "gold.png"));
    ASSERT_TRUE(SavePng(Image(5, 5, kBlack), folder.Path() / "frame.png"));
    std::filesystem::create_directories(folder.Path() / "broken");
    std::ofstream(folder.Path() / "broken" / "bad.png") << "not a picture";
  }

  TemporaryFolder folder;
  TextureStore store{renderer, JoinUnder(folder.Path())};
};

TEST_F(TextureStoreTest, LoadsOnceByPathWithOrWithoutTheExtension) {
  const Texture gold = store.Get("Currency/gold", "home");
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold.width, 3);
  EXPECT_EQ(gold.height, 2);
  EXPECT_EQ(store.Get("Currency/gold", "shop"), gold);
  EXPECT_EQ(store.Get("frame.png", "home").width, 5);
  EXPECT_EQ(store.LoadedCount(), 2);
  EXPECT_TRUE(store.Missing().empty());
}

TEST_F(TextureStoreTest, MissingAndUnreadablePicturesAreQuietAndListedOnce) {
  EXPECT_FALSE(store.Get("Currency/gems", "home"));
  EXPECT_FALSE(store.Get("Currency/gems", "shop"));
  EXPECT_FALSE(store.Get("broken/bad", "home"));
  EXPECT_FALSE(store.Get("../outside", "home"));
  EXPECT_EQ(store.Missing(), (std::vector<std::string>{"Currency/gems", "broken/bad", "../outside"}));
  EXPECT_EQ(store.LoadedCount(), 0);
}

TEST_F(TextureStoreTest, AGroupReleasesWhatNoOtherGroupStillUses) {
  const Texture shared = store.Get("Currency/gold", "home");
  store.Get("Currency/gold", "battle");
  const Texture homeOnly = store.Get("frame", "home");
  const int live = renderer.LiveTextureCount();

  store.ReleaseGroup("home");
  EXPECT_TRUE(store.IsLoaded("Currency/gold"));
  EXPECT_TRUE(renderer.IsLive(shared));
  EXPECT_FALSE(store.IsLoaded("frame"));
  EXPECT_FALSE(renderer.IsLive(homeOnly));
  EXPECT_EQ(renderer.LiveTextureCount(), live - 1);

  store.ReleaseGroup("battle");
  EXPECT_FALSE(renderer.IsLive(shared));
  EXPECT_EQ(store.LoadedCount(), 0);
  // Asked for again, it loads again.
  EXPECT_TRUE(store.Get("frame", "home"));
}

// A picture of twice the screen or more is kept at less detail, keeps its own size, and lends no colour of
// its clear pixels to the opaque ones beside them.
TEST_F(TextureStoreTest, PicturesFarLargerThanTheScreenKeepTheirLookAtLessDetail) {
  Image stripes(2 * kSide, 2 * kSide);
  for (int y = 0; y < stripes.height; ++y)
    for (int x = 0; x < stripes.width; ++x)
      stripes.Set(x, y, x % 2 ? Color{255, 0, 0, 255} : Color{0, 255, 0, 0});
  ASSERT_TRUE(SavePng(stripes, folder.Path() / "stripes.png"));
  store.SetScreenSize({kSide, kSide});
  const Texture texture = store.Get("stripes", "home");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture.width, 2 * kSide);
  EXPECT_EQ(texture.height, 2 * kSide);
  renderer.Clear(kClear);
  renderer.Draw(Sprite{.texture = texture, .destination = {0, 0, kSide, kSide}});
  const Color shown = renderer.ReadPixels().At(kSide / 2, kSide / 2);
  EXPECT_NEAR(shown.r, 128, 3) << Hex(shown);
  EXPECT_EQ(shown.g, 0) << Hex(shown);
}

// The resource build's half-size copy of a large picture stands in for it where the picture would be halved,
// and only there; a copy of the wrong size is not taken for one.
TEST_F(TextureStoreTest, AHalfSizeCopyStandsInForAPictureFarLargerThanTheScreen) {
  const Color full{255, 0, 0, 255};
  const Color half{0, 0, 255, 255};
  std::filesystem::create_directories(folder.Path() / "backdrops");
  std::filesystem::create_directories(folder.Path() / "half" / "backdrops");
  ASSERT_TRUE(SavePng(Image(2 * kSide, 2 * kSide, full), folder.Path() / "backdrops" / "sky.png"));
  ASSERT_TRUE(SavePng(Image(kSide, kSide, half), folder.Path() / "half" / "backdrops" / "sky.png"));
  ASSERT_TRUE(SavePng(Image(2 * kSide, 2 * kSide, full), folder.Path() / "backdrops" / "sea.png"));
  ASSERT_TRUE(SavePng(Image(kSide + 1, kSide, half), folder.Path() / "half" / "backdrops" / "sea.png"));
  const auto shown = [&](const Texture& texture) {
    renderer.Clear(kClear);
    renderer.Draw(Sprite{.texture = texture, .destination = {0, 0, kSide, kSide}});
    return renderer.ReadPixels().At(kSide / 2, kSide / 2);
  };

  store.SetScreenSize({kSide, kSide});
  const Texture sky = store.Get("backdrops/sky", "home");
  EXPECT_EQ(sky.width, 2 * kSide);
  EXPECT_EQ(sky.height, 2 * kSide);
  EXPECT_EQ(shown(sky), half);
  EXPECT_EQ(shown(store.Get("backdrops/sea", "home")), full);

  store.ReleaseAll();
  store.SetScreenSize({2 * kSide, 2 * kSide});
  EXPECT_EQ(shown(store.Get("backdrops/sky", "home")), full);
}

// Many pictures at once load as each would alone: once each, the unreadable and missing ones listed in the
// order asked, and those already loaded joining the group.
TEST_F(TextureStoreTest, PicturesLoadedTogetherAreKeptAsEachAlone) {
  const Texture gold = store.Get("Currency/gold", "home");
  const std::vector<std::string_view> asked = {"frame", "broken/bad", "Currency/gold", "frame", "nowhere"};
  store.Load(asked, "shop");
  EXPECT_EQ(store.LoadedCount(), 2);
  EXPECT_EQ(store.Get("Currency/gold", "shop"), gold);
  EXPECT_EQ(store.Get("frame", "shop").width, 5);
  EXPECT_EQ(store.Missing(), (std::vector<std::string>{"broken/bad", "nowhere"}));
  store.ReleaseGroup("home");
  EXPECT_TRUE(store.IsLoaded("Currency/gold"));
}

TEST_F(TextureStoreTest, WorkGivenForTheReadingRunsOnlyWhileThereIsAFileToRead) {
  int runs = 0;
  const auto meanwhile = [&] {
    ++runs;
    EXPECT_FALSE(store.IsLoaded("frame"));
  };
  for (const std::vector<std::string_view>& asked :
       {std::vector<std::string_view>{"frame"}, {"frame", "Currency/gold", "nowhere"}}) {
    SCOPED_TRACE(asked.size());
    store.ReleaseAll();
    runs = 0;
    store.Load(asked, "shop", meanwhile);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(store.Get("frame", "shop").width, 5);
    store.Load(asked, "shop", meanwhile);
    EXPECT_EQ(runs, 1);
  }
}

}  // namespace
}  // namespace lumenfort::engine
