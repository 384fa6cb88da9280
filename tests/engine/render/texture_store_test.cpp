#include "engine/render/texture_store.h"

#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <fstream>
#include <thread>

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
  // Asked for again, it loads again, onto a texture of its own.
  const Texture again = store.Get("frame", "home");
  EXPECT_TRUE(again);
  EXPECT_TRUE(renderer.IsLive(again));
}

// A scene that loads with large pages on draws its pictures from them, in few calls, even those that an
// earlier group holds on a small page: it gets a copy of its own, which other such groups share, and each
// copy goes when the last group that holds it is released.
TEST_F(TextureStoreTest, GroupsLoadingOntoLargePagesShareACopyOfPicturesHeldOnSmallOnes) {
  const Texture menu = store.Get("Currency/gold", "home");
  const std::string_view paths[] = {"Currency/gold"};
  renderer.SetLargePages(true);
  store.Load(paths, "battle");
  const Texture battle = store.Get("Currency/gold", "battle");
  const int live = renderer.LiveTextureCount();
  store.Load(paths, "arena");
  store.Load(paths, "battle");
  renderer.SetLargePages(false);
  EXPECT_NE(battle, menu);
  EXPECT_EQ(renderer.LiveTextureCount(), live);
  EXPECT_EQ(store.Get("Currency/gold", "arena"), battle);
  EXPECT_EQ(store.Get("Currency/gold", "shop"), menu);
  EXPECT_EQ(store.Get("Currency/gold", "home"), menu);
  EXPECT_EQ(store.LoadedCount(), 1);

  store.ReleaseGroup("battle");
  EXPECT_TRUE(renderer.IsLive(battle));
  store.ReleaseGroup("arena");
  EXPECT_FALSE(renderer.IsLive(battle));
  EXPECT_TRUE(renderer.IsLive(menu));
  store.ReleaseGroup("home");
  store.ReleaseGroup("shop");
  EXPECT_FALSE(renderer.IsLive(menu));
  EXPECT_FALSE(store.IsLoaded("Currency/gold"));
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

// Colours of a picture two pixels wide drawn over the whole screen, at its left and right.
std::pair<Color, Color> Shown(Renderer& renderer, const Texture& texture, int side) {
  renderer.Clear(kClear);
  renderer.Draw(
      Sprite{.texture = texture, .destination = {0, 0, static_cast<float>(side), static_cast<float>(side)}});
  const Image shown = renderer.ReadPixels();
  return {shown.At(side / 8, side / 2), shown.At(side - side / 8, side / 2)};
}

// Files without a colour for each channel show as they would with one: opaque pictures opaque, grey ones
// grey.
TEST_F(TextureStoreTest, PicturesOfEveryKindOfPixelShowTheirOwnColours) {
  struct Case {
    const char* name;
    png_uint_32 format;
    std::vector<std::uint8_t> pixels;
    Color left;
    Color right;
  };
  const Case cases[] = {
      {"opaque", PNG_FORMAT_RGB, {200, 10, 30, 0, 120, 250}, {200, 10, 30, 255}, {0, 120, 250, 255}},
      {"grey", PNG_FORMAT_GA, {90, 255, 250, 255}, {90, 90, 90, 255}, {250, 250, 250, 255}},
      {"clear", PNG_FORMAT_RGBA, {255, 0, 0, 255, 0, 0, 255, 0}, {255, 0, 0, 255}, kClear},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = each.format;
    const std::filesystem::path file = folder.Path() / (std::string(each.name) + ".png");
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, each.pixels.data(), 0, nullptr));
    const auto [left, right] = Shown(renderer, store.Get(each.name, "home"), kSide);
    EXPECT_EQ(left, each.left) << Hex(left);
    EXPECT_EQ(right, each.right) << Hex(right);
  }
}

// A picture too large to share a device texture shows as any other when it is loaded with others, and one
// whose file breaks off after its size leaves no texture behind.
TEST_F(TextureStoreTest, LargePicturesLoadedTogetherShowOrLeaveNothing) {
  const Color blue{0, 0, 255, 255};
  ASSERT_TRUE(SavePng(Image(300, 300, blue), folder.Path() / "wide.png"));
  ASSERT_TRUE(SavePng(Image(300, 300, kWhite), folder.Path() / "torn.png"));
  std::filesystem::resize_file(folder.Path() / "torn.png", 60);
  const int live = renderer.LiveTextureCount();
  const std::vector<std::string_view> asked = {"wide", "torn", "frame"};
  store.Load(asked, "home");
  const Texture wide = store.Get("wide", "home");
  EXPECT_EQ(wide.width, 300);
  EXPECT_EQ(Shown(renderer, wide, kSide), std::pair(blue, blue));
  EXPECT_EQ(store.Missing(), (std::vector<std::string>{"torn"}));
  store.ReleaseAll();
  EXPECT_EQ(renderer.LiveTextureCount(), live);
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
  const auto meanwhile = [&] { ++runs; };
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

// Waits, for a while at most, until the pictures asked for are read ahead.
bool ReadAheadEnds(const TextureStore& store) {
  for (int tries = 0; tries < 1000 && !store.UnreadAhead().empty(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return store.UnreadAhead().empty();
}

// A picture read ahead is taken read: it loads as it would have, even once its file is gone, and is no
// longer held. What cannot be read is still listed missing when it is asked for.
TEST_F(TextureStoreTest, PicturesReadAheadLoadAsTheyWouldHave) {
  store.SetScreenSize({kSide, kSide});
  const std::vector<std::string_view> asked = {"frame", "Currency/gold", "nowhere", "broken/bad", "frame"};
  store.ReadAhead(asked, 1 << 20);
  EXPECT_EQ(store.HeldAhead(), (std::vector<std::string>{"frame", "Currency/gold", "broken/bad"}));
  ASSERT_TRUE(ReadAheadEnds(store));
  std::filesystem::remove(folder.Path() / "frame.png");

  store.Load(asked, "shop");
  EXPECT_EQ(store.Get("frame", "shop").width, 5);
  const Texture gold = store.Get("Currency/gold", "shop");
  EXPECT_EQ(gold.height, 2);
  renderer.Clear(kClear);
  renderer.Draw(Sprite{.texture = gold, .destination = {0, 0, kSide, kSide}});
  EXPECT_EQ(renderer.ReadPixels().At(kSide / 2, kSide / 2), kWhite);
  EXPECT_EQ(store.Missing(), (std::vector<std::string>{"nowhere", "broken/bad"}));
  EXPECT_TRUE(store.HeldAhead().empty());
}

// Each ask replaces the last: what it no longer names is dropped, what is loaded already is left out, and
// what would hold more than the bytes given is not read (frame takes 100 bytes, gold 24).
TEST_F(TextureStoreTest, ReadingAheadKeepsOnlyWhatTheLastAskNamesAndCanHold) {
  store.Get("Currency/gold", "home");
  ASSERT_TRUE(SavePng(Image(4, 4, kBlack), folder.Path() / "tile.png"));
  struct Case {
    std::vector<std::string_view> asked;
    std::size_t mostBytes;
    std::vector<std::string> held;
  };
  const Case cases[] = {
      {{"frame", "tile", "Currency/gold"}, 1 << 20, {"frame", "tile"}},
      {{"tile"}, 1 << 20, {"tile"}},
      {{"frame", "tile"}, 100, {"frame"}},
      {{"frame", "tile"}, 99, {"tile"}},
      {{}, 1 << 20, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.mostBytes);
    store.ReadAhead(each.asked, each.mostBytes);
    EXPECT_EQ(store.HeldAhead(), each.held);
  }
  EXPECT_EQ(store.LoadedCount(), 1);
}

// A picture read ahead for another screen size is read again, so that it is kept at the detail the screen
// asks for; a store that goes while it still reads ahead waits for no more than the picture in hand.
TEST_F(TextureStoreTest, ReadingAheadFollowsTheScreenAndStopsWithTheStore) {
  Image stripes(2 * kSide, 2 * kSide, Color{255, 0, 0, 255});
  ASSERT_TRUE(SavePng(stripes, folder.Path() / "stripes.png"));
  store.SetScreenSize({4 * kSide, 4 * kSide});
  const std::vector<std::string_view> asked = {"stripes"};
  store.ReadAhead(asked, 1 << 20);
  ASSERT_TRUE(ReadAheadEnds(store));
  store.SetScreenSize({kSide, kSide});
  const Texture texture = store.Get("stripes", "home");
  EXPECT_EQ(texture.width, 2 * kSide);
  EXPECT_TRUE(store.HeldAhead().empty());

  TextureStore leaving{renderer, JoinUnder(folder.Path())};
  std::vector<std::string_view> many(8, "stripes");
  many.insert(many.end(), {"frame", "Currency/gold"});
  leaving.ReadAhead(many, 1 << 20);
}

}  // namespace
}  // namespace lumenfort::engine
