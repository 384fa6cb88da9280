/*
 * Draws small scenes and checks them in two ways: by the pixels read back, and by the renderer's
 * counts of draw calls, vertices and kept nine-slices. Draws are gathered and sent later, so a
 * test that counts resets the stats first and reads them after Flush, ReadPixels or Present has
 * sent what was waiting. Each test has a 64x64 window of its own, so nothing drawn in one reaches
 * another, and 63 is the last column or row. Textures are handles, which some tests go on using
 * after release.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/headless_test_window.h"
#include "engine/render/slice_bakes.h"

namespace lumenfort::engine {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kYellow{255, 255, 0, 255};
constexpr Color kGrey{40, 40, 40, 255};

using RendererTest = HeadlessTest;

// Takes alpha out of a comparison, so that red, green and blue alone decide. The colour comes by
// value, so the frame keeps its own.
Color Opaque(Color color) {
  color.a = 255;
  return color;
}

TEST_F(RendererTest, QuadsAreTintedAndBlendedNormallyOrAdditively) {
  renderer.Clear(kRed);
  renderer.FillRect(Rect{0, 0, 16, 16}, kGreen);
  // Added to the red below, green gives 255, 255, 0, which is yellow; blended normally it would
  // hide the red.
  renderer.FillRect(Rect{16, 0, 16, 16}, kGreen, Blend::kAdditive);
  // Half blue over red leaves about 255 * 0.5 = 127.5 in both channels, hence the tolerance when
  // the pixel is checked.
  renderer.FillRect(Rect{32, 0, 16, 16}, Faded(kBlue, 0.5f));
  const Texture white = renderer.CreateTexture(Image(2, 2, kWhite));
  renderer.Draw(Sprite{.texture = white, .destination = {48, 0, 16, 16}, .tint = kBlue});
  const Image frame = renderer.ReadPixels();
  EXPECT_EQ(Hex(Opaque(frame.At(8, 8))), Hex(kGreen));
  EXPECT_EQ(Hex(Opaque(frame.At(24, 8))), Hex(kYellow));
  const Color half = frame.At(40, 8);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_NEAR(half.b, 128, 2);
  EXPECT_EQ(Hex(Opaque(frame.At(56, 8))), Hex(kBlue));
  EXPECT_EQ(Hex(Opaque(frame.At(8, 40))), Hex(kRed));
}

// A 12x12 picture: 4-pixel corners in four colours, white edges and a grey centre.
Image NineSliceImage() {
  Image image(12, 12, kWhite);
  image.Fill(0, 0, 4, 4, kRed);
  image.Fill(8, 0, 4, 4, kGreen);
  image.Fill(0, 8, 4, 4, kBlue);
  image.Fill(8, 8, 4, 4, kYellow);
  image.Fill(4, 4, 4, 4, kGrey);
  return image;
}

TEST_F(RendererTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  const Texture texture = renderer.CreateTexture(NineSliceImage());
  renderer.Clear(kBlack);
  // Borders of 4 texture pixels drawn twice as large: 8-pixel corners on a 60x40 box at (2, 2).
  renderer.Draw(
      NineSlice{.texture = texture, .destination = {2, 2, 60, 40}, .border = {4, 4, 4, 4}, .borderScale = 2});
  const Image frame = renderer.ReadPixels();
  // The box spans 2 to 62 across and 2 to 42 down, so the corners end at 10 and begin again at 54
  // and 34. Probes such as (8, 8) and (55, 8) lie in a corner only because the border is doubled;
  // at scale 1 the left corner would end at 6. The two black probes sit just outside the box.
  const struct {
    int x, y;
    Color expected;
  } probes[] = {
      {3, 3, kRed},      {8, 8, kRed},    {60, 3, kGreen}, {55, 8, kGreen}, {3, 40, kBlue}, {8, 35, kBlue},
      {60, 40, kYellow}, {32, 22, kGrey}, {32, 4, kWhite}, {4, 22, kWhite}, {1, 1, kBlack}, {63, 43, kBlack},
  };
  for (const auto& probe : probes) {
    EXPECT_EQ(Hex(Opaque(frame.At(probe.x, probe.y))), Hex(probe.expected)) << probe.x << "," << probe.y;
  }

  renderer.Clear(kBlack);
  renderer.Draw(NineSlice{.texture = texture,
                          .destination = {2, 2, 60, 40},
                          .border = {4, 4, 4, 4},
                          .borderScale = 2,
                          .drawCentre = false});
  const Image hollow = renderer.ReadPixels();
  EXPECT_EQ(Hex(Opaque(hollow.At(32, 22))), Hex(kBlack));
  EXPECT_EQ(Hex(Opaque(hollow.At(3, 3))), Hex(kRed));
}

// An axis whose middle is drawn at the edges' own scale is one piece, as the picture drawn plainly; it looks
// the same as the picture drawn plainly, in fewer corners.
TEST_F(RendererTest, NineSliceDrawsAnUnstretchedAxisInOnePiece) {
  const Texture texture = renderer.CreateTexture(NineSliceImage());
  constexpr Insets kEdges{4, 4, 4, 4};
  constexpr Insets kAllEdgeDown{4, 6, 4, 6};  // no middle down the picture
  const struct {
    Rect destination;
    Insets border;
    bool drawCentre;
    int corners;
  } kCases[] = {
      {{2, 2, 24, 24}, kEdges, true, 4},    // twice the picture's size in both directions, as its edges are
      {{2, 2, 60, 24}, kEdges, true, 8},    // stretched across only
      {{2, 2, 24, 40}, kEdges, true, 8},    // stretched down only
      {{2, 2, 60, 40}, kEdges, true, 16},   // stretched both ways
      {{2, 2, 24, 24}, kEdges, false, 16},  // hollow: the centre is left out
      {{2, 2, 60, 6}, kAllEdgeDown, true, 8},   // thinner than its edges, which shrink evenly down
      {{2, 2, 24, 6}, kAllEdgeDown, false, 8},  // hollow: down, there is no centre to leave out
      {{2, 2, 24, 30}, kAllEdgeDown, true, 8},  // taller than its edges: the line between them stretches
  };
  // Corners are shared between neighbouring pieces, so a grid has (pieces across + 1) * (pieces
  // down + 1) of them: three by three gives 4 * 4 = 16, three by one 4 * 2 = 8, and a single piece
  // 4.
  for (const auto& [destination, border, drawCentre, corners] : kCases) {
    renderer.Clear(kBlack);
    renderer.Flush();
    renderer.ResetStats();
    renderer.Draw(NineSlice{.texture = texture,
                            .destination = destination,
                            .border = border,
                            .borderScale = 2,
                            .drawCentre = drawCentre});
    renderer.Flush();
    EXPECT_EQ(renderer.Stats().vertices, corners) << destination.width << "x" << destination.height;
    // A plain sprite can match only a picture drawn in one piece; the 24x24 box is the 12x12
    // picture at the border's scale of 2.
    if (corners != 4) continue;
    const Image sliced = renderer.ReadPixels();
    renderer.Clear(kBlack);
    renderer.Draw(Sprite{texture, destination});
    EXPECT_EQ(sliced.rgba, renderer.ReadPixels().rgba);
  }
}

// A nine-slice drawn alike for frames in a row is kept, and from then on goes in one quad that shows every
// pixel as its pieces did: at any place within a pixel, tinted, hollow, over what lies under it, clipped.
// One that moves, or that comes from a picture being drawn into, is drawn piece by piece each time.
TEST_F(RendererTest, NineSlicesDrawnAlikeAreKeptAndShowTheSamePixels) {
  const Texture texture = renderer.CreateTexture(NineSliceImage());
  const struct {
    const char* name;
    NineSlice nineSlice;
    bool clipped;
  } kCases[] = {
      {"whole pixels", {.texture = texture, .destination = {2, 2, 40, 30}, .border = {4, 4, 4, 4}}, false},
      {"within pixels",
       {.texture = texture,
        .destination = {3.3f, 5.7f, 41.6f, 22.2f},
        .border = {4, 4, 4, 4},
        .borderScale = 1.5f},
       false},
      {"tinted and faded",
       {.texture = texture,
        .destination = {1.5f, 2.25f, 50, 20},
        .border = {4, 4, 4, 4},
        .tint = Faded(Color{200, 255, 120, 255}, 0.6f)},
       false},
      {"hollow and added",
       {.texture = texture,
        .destination = {6.8f, 4.1f, 30, 30},
        .border = {4, 4, 4, 4},
        .borderScale = 2,
        .blend = Blend::kAdditive,
        .drawCentre = false},
       false},
      {"clipped", {.texture = texture, .destination = {0.5f, 0.5f, 60, 60}, .border = {4, 4, 4, 4}}, true},
  };
  for (const auto& [name, nineSlice, clipped] : kCases) {
    renderer.ResetStats();
    std::vector<Image> frames;
    // One frame more than kFramesAlike, so that the end of the run can come from the kept copy
    // while frame 0 was drawn in pieces. Pixels are read before Present, since SDL doesn't promise
    // what the back buffer holds afterwards.
    for (int frame = 0; frame <= SliceBakes::kFramesAlike; ++frame) {
      renderer.Clear(kGrey);
      renderer.FillRect(Rect{0, 20, 64, 10}, Faded(kBlue, 0.5f));
      if (clipped) renderer.PushClip(Rect{10.5f, 12, 30, 20});
      renderer.Draw(nineSlice);
      if (clipped) renderer.PopClip();
      frames.push_back(renderer.ReadPixels());
      renderer.Present();
    }
    EXPECT_EQ(renderer.Stats().slicesKept, 1) << name;
    // The last two frames are compared with frame 0, when the slice was new and so drawn in
    // pieces. One step per channel is allowed for rounding.
    for (const int frame : {SliceBakes::kFramesAlike - 1, SliceBakes::kFramesAlike}) {
      ASSERT_EQ(frames[frame].rgba.size(), frames[0].rgba.size());
      int most = 0;
      for (std::size_t at = 0; at < frames[0].rgba.size(); ++at)
        most = std::max(most, std::abs(frames[frame].rgba[at] - frames[0].rgba[at]));
      EXPECT_LE(most, 1) << name << ", frame " << frame;
    }
  }

  // Kept, it goes in one quad; moved within a pixel, it is another and drawn in pieces.
  renderer.ResetStats();
  // The three cases after this one had frames of their own since, so a kept slice outlives frames
  // in which it isn't drawn.
  renderer.Draw(kCases[1].nineSlice);
  renderer.Flush();
  EXPECT_EQ(renderer.Stats().vertices, 4);
  NineSlice moved = kCases[1].nineSlice;
  for (int frame = 0; frame <= SliceBakes::kFramesAlike; ++frame) {
    // A quarter pixel a frame means that no two frames in a row are alike, so the slice is never
    // kept.
    moved.destination.x += 0.25f;
    renderer.Draw(moved);
    renderer.Present();
  }
  const Texture target = renderer.CreateTarget(Size{12, 12});
  // Still for as many frames as the cases above, which was enough to be kept there; the texture
  // being a target is what rules it out.
  for (int frame = 0; frame <= SliceBakes::kFramesAlike; ++frame) {
    renderer.Draw(NineSlice{.texture = target, .destination = {2, 2, 40, 30}, .border = {4, 4, 4, 4}});
    renderer.Present();
  }
  // slicesKept counts those newly kept since the reset, so the draw of the already kept slice
  // above leaves it at 0.
  EXPECT_EQ(renderer.Stats().slicesKept, 0);
}

TEST_F(RendererTest, ClipsNestAndPop) {
  renderer.Clear(kBlack);
  renderer.PushClip(Rect{10, 10, 30, 30});
  renderer.PushClip(Rect{20, 0, 40, 25});  // leaves 20..40 by 10..25
  renderer.FillRect(Rect{0, 0, 64, 64}, kGreen);
  renderer.PopClip();
  renderer.FillRect(Rect{0, 30, 64, 4}, kBlue);  // 10..40 only
  renderer.PopClip();
  renderer.FillRect(Rect{0, 60, 64, 4}, kRed);
  // An empty clip must block everything rather than count as no clip: the fill covers the whole
  // window and would turn the probes below red.
  renderer.PushClip(Rect{100, 100, 5, 5});  // outside: nothing at all
  renderer.FillRect(Rect{0, 0, 64, 64}, kRed);
  renderer.PopClip();
  const Image frame = renderer.ReadPixels();
  EXPECT_EQ(Hex(Opaque(frame.At(25, 15))), Hex(kGreen));
  // (15, 15) is inside the outer clip but left of the inner one, and (25, 27) is below the inner
  // one, so green there would mean that the clips were not intersected.
  EXPECT_EQ(Hex(Opaque(frame.At(15, 15))), Hex(kBlack));
  EXPECT_EQ(Hex(Opaque(frame.At(25, 27))), Hex(kBlack));
  EXPECT_EQ(Hex(Opaque(frame.At(12, 31))), Hex(kBlue));
  EXPECT_EQ(Hex(Opaque(frame.At(5, 31))), Hex(kBlack));
  EXPECT_EQ(Hex(Opaque(frame.At(5, 61))), Hex(kRed));
}

TEST_F(RendererTest, RenderTargetsDrawOffscreenAndCanBeDrawnAgain) {
  const Texture target = renderer.CreateTarget(Size{8, 4});
  ASSERT_TRUE(target);
  // OutputSize and ReadPixels follow the target on top of the stack, so the picture read here is
  // 8x4 and not the window's 64x64.
  renderer.PushTarget(target);
  EXPECT_EQ(renderer.OutputSize(), (Size{8, 4}));
  renderer.Clear(kBlue);
  renderer.FillRect(Rect{0, 0, 4, 4}, kRed);
  const Image offscreen = renderer.ReadPixels();
  // The target must be popped before it is drawn: a texture can't be read while it is being drawn
  // into.
  renderer.PopTarget();
  ASSERT_EQ(offscreen.width, 8);
  EXPECT_EQ(Hex(offscreen.At(1, 1)), Hex(kRed));
  EXPECT_EQ(Hex(offscreen.At(6, 1)), Hex(kBlue));

  renderer.Clear(kBlack);
  // Enlarged four times, the red half covers 0 to 16 across and the blue half 16 to 32; mirrorX
  // swaps them. The third sprite takes source columns 4 to 8, the blue half, so both its probes
  // near opposite corners are blue.
  renderer.Draw(Sprite{.texture = target, .destination = {0, 0, 32, 16}});
  renderer.Draw(Sprite{.texture = target, .destination = {0, 32, 32, 16}, .mirrorX = true});
  renderer.Draw(Sprite{.texture = target, .destination = {40, 0, 16, 16}, .source = {4, 0, 4, 4}});
  const Image frame = renderer.ReadPixels();
  EXPECT_EQ(renderer.OutputSize(), (Size{kSide, kSide}));
  EXPECT_EQ(Hex(Opaque(frame.At(4, 8))), Hex(kRed));
  EXPECT_EQ(Hex(Opaque(frame.At(28, 8))), Hex(kBlue));
  EXPECT_EQ(Hex(Opaque(frame.At(4, 40))), Hex(kBlue));
  EXPECT_EQ(Hex(Opaque(frame.At(28, 40))), Hex(kRed));
  EXPECT_EQ(Hex(Opaque(frame.At(42, 2))), Hex(kBlue));
  EXPECT_EQ(Hex(Opaque(frame.At(53, 13))), Hex(kBlue));
}

TEST_F(RendererTest, FillAmountsShowPartOfTheImage) {
  const Texture white = renderer.CreateTexture(Image(4, 4, kWhite));
  struct Probe {
    int x, y;
    bool filled;
  };
  // On the 64x64 window an amount of 0.25 from the right fills 48 to 64 across, so 60 is filled
  // and 40 isn't. The clocks turn about the middle, (32, 32): 0.75 clockwise leaves out the
  // top-left quarter. At 1.0 the probe at (1, 1) checks that the sweep reaches into the corners
  // and isn't a disc inside the box, and at 0 nothing may show.
  const struct {
    FillMethod method;
    float amount;
    std::vector<Probe> probes;
  } cases[] = {
      {FillMethod::kLeftToRight, 0.5f, {{10, 32, true}, {54, 32, false}}},
      {FillMethod::kRightToLeft, 0.25f, {{60, 32, true}, {40, 32, false}}},
      {FillMethod::kBottomToTop, 0.5f, {{32, 54, true}, {32, 10, false}}},
      {FillMethod::kTopToBottom, 0.25f, {{32, 6, true}, {32, 24, false}}},
      // A clock a quarter gone round from twelve: the top-right quarter only.
      {FillMethod::kClockwise, 0.25f, {{48, 16, true}, {16, 16, false}, {48, 48, false}, {16, 48, false}}},
      {FillMethod::kCounterClockwise, 0.25f, {{16, 16, true}, {48, 16, false}, {48, 48, false}}},
      {FillMethod::kClockwise, 0.75f, {{48, 16, true}, {48, 48, true}, {16, 48, true}, {16, 16, false}}},
      {FillMethod::kClockwise, 1.0f, {{16, 16, true}, {48, 48, true}, {1, 1, true}}},
      {FillMethod::kClockwise, 0.0f, {{48, 16, false}, {16, 48, false}}},
  };
  for (const auto& fill : cases) {
    renderer.Clear(kBlack);
    renderer.DrawFilled(Sprite{.texture = white, .destination = {0, 0, 64, 64}},
                        Fill{fill.method, fill.amount});
    const Image frame = renderer.ReadPixels();
    for (const Probe& probe : fill.probes) {
      EXPECT_EQ(frame.At(probe.x, probe.y).r == 255, probe.filled)
          << static_cast<int>(fill.method) << " " << fill.amount << " at " << probe.x << "," << probe.y;
    }
  }
}

TEST_F(RendererTest, ConsecutiveQuadsOfOneTextureAndBlendGoInOneCall) {
  const Texture first = renderer.CreateTexture(Image(2, 2, kWhite));
  const Texture second = renderer.CreateTexture(Image(2, 2, kRed));
  // Flush comes before the counts are read, since draws still waiting are not yet counted; it also
  // leaves nothing over for the next measurement.
  const auto drawn = [&](auto draw) {
    renderer.ResetStats();
    draw();
    renderer.Flush();
    return renderer.Stats();
  };
  const DrawStats same = drawn([&] {
    for (int index = 0; index < 10; ++index)
      renderer.Draw(Sprite{.texture = first, .destination = {1.0f * index, 0, 4, 4}});
  });
  EXPECT_EQ(same.drawCalls, 1);
  EXPECT_EQ(same.vertices, 40);
  // Each quad is 4 wide and 1 to the right of the last, so it meets the one before, which has the
  // other texture. Joining an earlier call would put it beneath that one, hence ten calls.
  const DrawStats alternating = drawn([&] {
    for (int index = 0; index < 10; ++index) {
      renderer.Draw(Sprite{.texture = index % 2 ? first : second, .destination = {1.0f * index, 0, 4, 4}});
    }
  });
  EXPECT_EQ(alternating.drawCalls, 10);
  const DrawStats blends = drawn([&] {
    renderer.Draw(Sprite{.texture = first, .destination = {0, 0, 4, 4}});
    renderer.Draw(Sprite{.texture = first, .destination = {0, 0, 4, 4}, .blend = Blend::kAdditive});
    renderer.Draw(Sprite{.texture = first, .destination = {0, 0, 4, 4}, .blend = Blend::kAdditive});
  });
  EXPECT_EQ(blends.drawCalls, 2);
}

// A draw joins an earlier call of its texture and blending past draws whose pixels it does not touch; one
// that covers a pixel drawn since keeps its place, so every pixel still shows the last thing drawn on it.
TEST_F(RendererTest, DrawsJoinAnEarlierCallOnlyPastDrawsTheyDoNotCover) {
  const Texture red = renderer.CreateTexture(Image(2, 2, kRed));
  const Texture green = renderer.CreateTexture(Image(2, 2, kGreen));
  const Rect left{0, 0, 16, 16};
  const Rect right{32, 0, 16, 16};
  const Rect overLeft{8, 8, 16, 16};
  struct Case {
    const char* name;
    std::vector<std::pair<Texture, Rect>> draws;
    int calls;
    std::vector<std::pair<Point, Color>> pixels;
  };
  const Case cases[] = {
      {"apart", {{red, left}, {green, right}, {red, overLeft}}, 2, {{{12, 12}, kRed}, {{40, 8}, kGreen}}},
      {"covering", {{red, left}, {green, overLeft}, {red, right}}, 2, {{{12, 12}, kGreen}, {{4, 4}, kRed}}},
      {"under",
       {{red, left}, {green, overLeft}, {red, {12, 12, 8, 8}}},
       3,
       {{{14, 14}, kRed}, {{22, 22}, kGreen}}},
  };
  // In the third case the last red box, 12 to 20, lies on the green one, so it can't join the
  // first red call, which is sent before green: three calls instead of two.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    renderer.Clear(kBlack);
    renderer.ResetStats();
    for (const auto& [texture, box] : test.draws)
      renderer.Draw(Sprite{.texture = texture, .destination = box});
    const Image frame = renderer.ReadPixels();
    EXPECT_EQ(renderer.Stats().drawCalls, test.calls);
    for (const auto& [at, colour] : test.pixels)
      EXPECT_EQ(Hex(Opaque(frame.At(static_cast<int>(at.x), static_cast<int>(at.y)))), Hex(colour));
  }
}

// Draws that leave every pixel as it was, clear or off the target or outside its clip, reach no call and
// keep no later draw from joining an earlier one; a draw that reaches one column of the target still shows.
TEST_F(RendererTest, DrawsThatChangeNoPixelAreNotSent) {
  const Texture red = renderer.CreateTexture(Image(2, 2, kRed));
  const Texture green = renderer.CreateTexture(Image(2, 2, kGreen));
  const auto sprite = [](Texture texture, Rect box, Color tint = kWhite, Blend blend = Blend::kNormal) {
    return Sprite{.texture = texture, .destination = box, .tint = tint, .blend = blend};
  };
  constexpr float kEdge = HeadlessTest::kSide;
  // Two have no alpha left, and the other four stay a pixel clear of the target: -17 + 16 = -1 on
  // the left and above, and 64 + 1 = 65 on the right and below.
  const Sprite unseen[] = {
      sprite(green, {8, 8, 16, 16}, Faded(kWhite, 0)),
      sprite(green, {8, 8, 16, 16}, Faded(kWhite, 0), Blend::kAdditive),
      sprite(green, {-17, 8, 16, 16}),
      sprite(green, {kEdge + 1, 8, 16, 16}),
      sprite(green, {8, -17, 16, 16}),
      sprite(green, {8, kEdge + 1, 16, 16}),
  };
  renderer.Clear(kBlack);
  renderer.ResetStats();
  renderer.Draw(sprite(red, {0, 0, 16, 16}));
  for (const Sprite& draw : unseen) renderer.Draw(draw);
  // Overlaps the unseen green boxes at 8 to 24, so it could not have joined the first red call if
  // they were kept as draws.
  renderer.Draw(sprite(red, {12, 12, 16, 16}));
  renderer.PushClip(Rect{0, 0, 32, 32});
  renderer.Draw(sprite(green, {40, 8, 16, 16}));
  renderer.PopClip();
  // Reaches 0.6 into column 0, past the pixel's centre at 0.5, so the column is drawn; the next
  // box starts at 63.4 and covers the centre of column 63 likewise.
  renderer.Draw(sprite(green, {-15.4f, 40, 16, 16}));
  renderer.Draw(sprite(green, {kEdge - 0.6f, 40, 16, 16}));
  const Image frame = renderer.ReadPixels();
  EXPECT_EQ(renderer.Stats().drawCalls, 2);
  EXPECT_EQ(renderer.Stats().vertices, 16);
  EXPECT_EQ(Hex(Opaque(frame.At(12, 12))), Hex(kRed));
  EXPECT_EQ(Hex(Opaque(frame.At(44, 12))), Hex(kBlack));
  EXPECT_EQ(Hex(Opaque(frame.At(0, 44))), Hex(kGreen));
  EXPECT_EQ(Hex(Opaque(frame.At(63, 44))), Hex(kGreen));
}

// A picture whose every pixel differs from its neighbours, so that any sampling off its own box shows.
Image Ramp(int width, int height, std::uint8_t blue) {
  // Width and height must be at least 2, since the steps divide by one less than either. At 12
  // wide, red runs 0, 23, 46 up to 255, and alpha alternates between 160 and 255, so blending is
  // tested along with colour.
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.Set(x, y,
                Color{static_cast<std::uint8_t>(x * 255 / (width - 1)),
                      static_cast<std::uint8_t>(y * 255 / (height - 1)), blue,
                      static_cast<std::uint8_t>(x % 2 ? 255 : 160)});
  return image;
}

Texture Picture(Renderer& renderer, const Image& image) {
  return renderer.CreatePicture(image.rgba.data(), Size{image.width, image.height}, image.width * 4);
}

TEST_F(RendererTest, SmallPicturesShareOneCallAndDrawAsTheyWouldAlone) {
  const Image ramp = Ramp(12, 9, 90);
  const Texture alone = renderer.CreateTexture(ramp);
  // Neighbours on the page on every side that would bleed into the picture if it sampled past its box.
  std::vector<Texture> neighbours;
  neighbours.reserve(4);
  for (int index = 0; index < 3; ++index) neighbours.push_back(Picture(renderer, Image(12, 9, kWhite)));
  const Texture shared = Picture(renderer, ramp);
  neighbours.push_back(Picture(renderer, Image(12, 9, kWhite)));

  // Runs the same scene with either handle: uneven scaling, a mirrored and added part of the
  // picture, a clock fill and a nine-slice, so that different ways of choosing texture coordinates
  // are held to the picture's box on the page.
  const auto frameOf = [&](Texture texture) {
    renderer.Clear(kBlack);
    renderer.Draw(Sprite{.texture = texture, .destination = {0, 0, 50, 37}});
    renderer.Draw(Sprite{.texture = texture,
                         .destination = {52, 0, 40, 40},
                         .source = {2, 1, 7, 6},
                         .blend = Blend::kAdditive,
                         .mirrorX = true});
    renderer.DrawFilled(Sprite{.texture = texture, .destination = {0, 40, 30, 30}},
                        Fill{FillMethod::kClockwise, 0.6f});
    renderer.Draw(NineSlice{.texture = texture, .destination = {34, 42, 60, 20}, .border = {3, 2, 3, 2}});
    return renderer.ReadPixels();
  };
  const Image expected = frameOf(alone);
  const Image drawn = frameOf(shared);
  int differing = 0;
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 96; ++x) differing += Hex(drawn.At(x, y)) != Hex(expected.At(x, y));
  EXPECT_EQ(differing, 0);

  renderer.ResetStats();
  // Odd draws take shared and even ones neighbours 0 and 2, so three pictures alternate in one
  // spot and still need a single call, as they lie on one page.
  for (int index = 0; index < 10; ++index)
    renderer.Draw(Sprite{.texture = index % 2 ? shared : neighbours[index % 4], .destination = {0, 0, 4, 4}});
  renderer.Flush();
  EXPECT_EQ(renderer.Stats().drawCalls, 1);

  // A released picture's box serves the next one; the old handle reaches neither.
  const int live = renderer.LiveTextureCount();
  renderer.Release(shared);
  EXPECT_FALSE(renderer.IsLive(shared));
  EXPECT_EQ(renderer.LiveTextureCount(), live - 1);
  const Texture next = Picture(renderer, Image(12, 9, kGreen));
  renderer.Clear(kBlack);
  // The old handle must draw nothing even though its box now serves the green picture, so (4, 4)
  // has to stay black.
  renderer.Draw(Sprite{.texture = shared, .destination = {0, 0, 8, 8}});
  renderer.Draw(Sprite{.texture = next, .destination = {8, 0, 8, 8}});
  const Image frame = renderer.ReadPixels();
  EXPECT_EQ(Hex(Opaque(frame.At(4, 4))), Hex(kBlack));
  EXPECT_EQ(Hex(Opaque(frame.At(12, 4))), Hex(kGreen));

  // Once every picture on it is gone, so is the page; a large picture keeps a texture of its own.
  for (const Texture texture : neighbours) renderer.Release(texture);
  renderer.Release(next);
  // From live: minus shared, plus next, minus the four neighbours, minus next, which leaves live -
  // 5. The page itself is not in the count.
  EXPECT_EQ(renderer.LiveTextureCount(), live - 5);
  const Texture large = Picture(renderer, Image(300, 20, kBlue));
  renderer.Clear(kBlack);
  renderer.Draw(Sprite{.texture = large, .destination = {0, 0, 30, 20}});
  EXPECT_EQ(Hex(Opaque(renderer.ReadPixels().At(15, 10))), Hex(kBlue));
}

TEST_F(RendererTest, PicturesOnLargePagesDrawAsTheyWouldAloneAndShareACall) {
  const Image ramp = Ramp(12, 9, 90);
  const Texture alone = renderer.CreateTexture(ramp);
  // The setting matters while pictures are made, so it can be switched back before anything is
  // drawn and the two pictures stay on the large page. At 300 wide, the first would otherwise have
  // a texture of its own.
  renderer.SetLargePages(true);
  const Texture wide = Picture(renderer, Image(300, 20, kBlue));
  const Texture shared = Picture(renderer, ramp);
  renderer.SetLargePages(false);
  const auto frameOf = [&](Texture texture) {
    renderer.Clear(kBlack);
    renderer.Draw(Sprite{.texture = texture, .destination = {0, 0, 12, 9}});
    renderer.Draw(Sprite{.texture = wide, .destination = {0, 20, 30, 20}});
    return renderer.ReadPixels();
  };
  const Image expected = frameOf(alone);
  renderer.ResetStats();
  const Image drawn = frameOf(shared);
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(Hex(drawn.At(x, y)), Hex(expected.At(x, y))) << x << "," << y;
  EXPECT_EQ(Hex(Opaque(drawn.At(15, 30))), Hex(kBlue));
}

TEST_F(RendererTest, ReleasedTexturesAndBrokenMeshesDrawNothing) {
  const Texture texture = renderer.CreateTexture(Image(2, 2, kWhite));
  const int live = renderer.LiveTextureCount();
  renderer.Release(texture);
  EXPECT_FALSE(renderer.IsLive(texture));
  EXPECT_EQ(renderer.LiveTextureCount(), live - 1);
  // The slot is used again, but the old handle does not reach the new texture.
  const Texture reused = renderer.CreateTexture(Image(2, 2, kGreen));
  // Both handles now name one slot, so IsLive must go by more than the slot to tell them apart.
  EXPECT_EQ(reused.slot, texture.slot);
  EXPECT_FALSE(renderer.IsLive(texture));

  renderer.Clear(kBlack);
  renderer.Draw(Sprite{.texture = texture, .destination = {0, 0, 64, 64}});
  const Vertex corners[] = {{{0, 0}, kRed}, {{64, 0}, kRed}, {{64, 64}, kRed}};
  // Index 3 is past the three corners, and two indices make no whole triangle; either mesh is
  // dropped entire.
  const int outOfRange[] = {0, 1, 3};
  const int incomplete[] = {0, 1};
  renderer.DrawMesh(Texture{}, corners, outOfRange);
  renderer.DrawMesh(Texture{}, corners, incomplete);
  EXPECT_EQ(Hex(Opaque(renderer.ReadPixels().At(40, 10))), Hex(kBlack));

  // The same corners with good indices do cover (40, 10), so the black above came from the refusal
  // and not from the triangle's shape. Without a texture, the corners' own colours show.
  const int triangle[] = {0, 1, 2};
  renderer.DrawMesh(Texture{}, corners, triangle);
  EXPECT_EQ(Hex(Opaque(renderer.ReadPixels().At(40, 10))), Hex(kRed));
}

}  // namespace
}  // namespace lumenfort::engine
