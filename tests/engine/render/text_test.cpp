#include "engine/render/text.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/headless_test_window.h"

namespace lumenfort::engine {
namespace {

class TextTest : public HeadlessTest {
 protected:
  Text text{renderer, FindSystemFonts()};

  std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
      std::string joined;
      for (const TextRun& run : line.runs) joined += run.text;
      lines.push_back(joined);
    }
    return lines;
  }
};

TEST_F(TextTest, FindsBothSystemFonts) {
  const FontFiles fonts = FindSystemFonts();
  EXPECT_FALSE(fonts.regular.empty());
  EXPECT_FALSE(fonts.bold.empty());
}

TEST_F(TextTest, EnglishWrapsBetweenWordsWithinTheWidth) {
  const std::string sentence = "The lantern gold frames mark the main action of every screen";
  const TextLayout layout = text.Layout(sentence, TextStyle{}, 260, 0);
  ASSERT_GT(layout.lines.size(), 2u);
  std::string rejoined;
  for (const std::string& line : LineTexts(layout)) {
    EXPECT_FALSE(line.empty());
    EXPECT_NE(line.back(), ' ');
    rejoined += (rejoined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(rejoined, sentence);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 260.5f);
  EXPECT_FALSE(layout.overflows);
}

TEST_F(TextTest, ChineseBreaksBetweenCharactersButNeverBeforeClosingPunctuation) {
  const std::string story = "灯笼照亮了城堡的每一个角落。夜晚来临，英雄们准备出发！“我们走吧。”";
  // From four characters a line up: narrower, a three-character unit such as “吧。”” must be cut.
  for (float width = 125; width < 500; width += 13) {
    const TextLayout layout = text.Layout(story, TextStyle{}, width, 0);
    std::string rejoined;
    for (const std::string& line : LineTexts(layout)) {
      rejoined += line;
      for (std::string_view closing : {"。", "，", "！", "”"}) {
        EXPECT_FALSE(std::string_view(line).starts_with(closing)) << width << ": " << line;
      }
      EXPECT_FALSE(line.ends_with("“")) << width << ": " << line;
    }
    EXPECT_EQ(rejoined, story) << width;
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, width + 0.5f) << width;
    // Lines are filled: all but the last leave less room than the longest unit that cannot be split.
    for (std::size_t index = 0; index + 1 < layout.lines.size(); ++index) {
      EXPECT_GT(layout.lines[index].width, width - 3 * 30 - 1) << width << ": line " << index;
    }
  }
}

TEST_F(TextTest, KoreanBreaksOnlyBetweenWords) {
  const std::string sentence = "영웅들이 출발할 준비를 합니다 오늘 밤에는 등불이 요새를 밝힙니다";
  for (float width = 130; width < 500; width += 37) {
    const TextLayout layout = text.Layout(sentence, TextStyle{}, width, 0);
    ASSERT_GT(layout.lines.size(), 1u) << width;
    std::string rejoined;
    for (const std::string& line : LineTexts(layout)) rejoined += (rejoined.empty() ? "" : " ") + line;
    EXPECT_EQ(rejoined, sentence) << width;
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, width + 0.5f) << width;
  }
}

TEST_F(TextTest, NewLinesAndOverlongWordsMakeLinesOfTheirOwn) {
  EXPECT_EQ(LineTexts(text.Layout("one\ntwo", TextStyle{}, 500, 0)),
            (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(LineTexts(text.Layout("one\n\ntwo\n", TextStyle{}, 500, 0)),
            (std::vector<std::string>{"one", "", "two"}));
  const std::string word = "Supercalifragilisticexpialidocious";
  const TextLayout cut = text.Layout(word, TextStyle{}, 120, 0);
  ASSERT_GT(cut.lines.size(), 2u);
  std::string rejoined;
  for (const std::string& line : LineTexts(cut)) rejoined += line;
  EXPECT_EQ(rejoined, word);
  for (const TextLine& line : cut.lines) EXPECT_LE(line.width, 120.5f);
  // Without wrapping, one line however long.
  EXPECT_EQ(text.Layout(word, TextStyle{.wrap = false}, 120, 0).lines.size(), 1u);
  EXPECT_TRUE(text.Layout(word, TextStyle{.wrap = false}, 120, 0).overflows);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFitsTheBox) {
  const TextStyle fitting{.bestFit = true, .minimumSize = 10, .maximumSize = 44};
  const std::string body = "Heroes, items and rewards are pictures in frames, never bare words.";
  const TextLayout fitted = text.Layout(body, fitting, 300, 90);
  EXPECT_LT(fitted.size, 44);
  EXPECT_GE(fitted.size, 10);
  EXPECT_FALSE(fitted.overflows);
  EXPECT_LE(fitted.height, 90.5f);
  TextStyle larger{.size = fitted.size + 1};
  EXPECT_TRUE(text.Layout(body, larger, 300, 90).overflows);

  EXPECT_EQ(text.Layout("Go", fitting, 300, 90).size, 44);
  const TextLayout crammed = text.Layout(body + body + body + body, fitting, 100, 30);
  EXPECT_EQ(crammed.size, 10);
  EXPECT_TRUE(crammed.overflows);
}

// Far more sizes than the text keeps fonts open for measure as each does alone, in whatever order they
// come: a font moved to another size, or closed and opened again, measures as a new one would.
TEST_F(TextTest, ManySizesMeasureAsEachAlone) {
  const std::string words = "试炼之塔 Tower 9层";
  std::vector<TextLayout> measured;
  for (int size = 8; size <= 80; ++size)
    for (const bool bold : {false, true})
      measured.push_back(text.Layout(words, TextStyle{.size = static_cast<float>(size), .bold = bold}, 0, 0));
  for (int size = 80; size >= 8; size -= 9) {
    for (const bool bold : {false, true}) {
      Text alone{renderer, FindSystemFonts()};
      const TextLayout expected =
          alone.Layout(words, TextStyle{.size = static_cast<float>(size), .bold = bold}, 0, 0);
      const TextLayout& got = measured[(size - 8) * 2 + (bold ? 1 : 0)];
      EXPECT_EQ(got.width, expected.width) << size << (bold ? " bold" : "");
      EXPECT_EQ(got.height, expected.height) << size << (bold ? " bold" : "");
    }
  }
}

TEST_F(TextTest, AlignsLinesInTheBox) {
  const TextLayout left = text.Layout("Hi", TextStyle{}, 200, 100);
  const float width = left.lines.at(0).width;
  const float height = left.height;
  const struct {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    Point origin;
  } cases[] = {
      {HorizontalAlign::kLeft, VerticalAlign::kTop, {0, 0}},
      {HorizontalAlign::kCentre, VerticalAlign::kMiddle, {(200 - width) / 2, (100 - height) / 2}},
      {HorizontalAlign::kRight, VerticalAlign::kBottom, {200 - width, 100 - height}},
  };
  for (const auto& test : cases) {
    const TextLayout layout =
        text.Layout("Hi", TextStyle{.horizontal = test.horizontal, .vertical = test.vertical}, 200, 100);
    EXPECT_FLOAT_EQ(layout.lineOrigins.at(0).x, test.origin.x);
    EXPECT_FLOAT_EQ(layout.lineOrigins.at(0).y, test.origin.y);
  }
}

TEST_F(TextTest, MeasuredHeightCountsEveryLine) {
  const std::string body =
      "Spacing in steps of eight; body text thirty, small twenty-four, titles forty-four.";
  const float oneLine = text.MeasuredHeight("Hi", TextStyle{}, 1000);
  EXPECT_GT(oneLine, 30);
  const TextLayout narrow = text.Layout(body, TextStyle{}, 150, 0);
  EXPECT_FLOAT_EQ(text.MeasuredHeight(body, TextStyle{}, 150), narrow.height);
  EXPECT_NEAR(narrow.height, oneLine * narrow.lines.size(), 0.01f);
  EXPECT_NEAR(text.MeasuredHeight(body, TextStyle{.lineSpacing = 1.5f}, 150), narrow.height * 1.5f, 0.5f);
}

TEST_F(TextTest, SizeMarkupIsReadOnlyWhenAsked) {
  const std::string marked = "Gold <size=60>9</size>";
  const TextLayout plain = text.Layout(marked, TextStyle{}, 1000, 0);
  ASSERT_EQ(plain.lines.at(0).runs.size(), 1u);
  EXPECT_EQ(plain.lines[0].runs[0].text, marked);
  const TextLayout read = text.Layout(marked, TextStyle{.markup = true}, 1000, 0);
  ASSERT_EQ(read.lines.at(0).runs.size(), 2u);
  EXPECT_EQ(read.lines[0].runs[0].text, "Gold ");
  EXPECT_FLOAT_EQ(read.lines[0].runs[1].size, 60);
  EXPECT_GT(read.height, plain.height * 1.5f);
}

TEST_F(TextTest, ReportsCharactersThatTheFontLacks) {
  EXPECT_EQ(text.MissingGlyphs("Gold 金币 골드 ゴールド\n"), U"");
  EXPECT_EQ(text.MissingGlyphs("a\U0001F600b\U0001F600\u0378", true), U"\U0001F600\u0378");
}

// The bounding box of the pixels that are not black.
Rect Inked(const Image& image) {
  int left = image.width, top = image.height, right = -1, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Color color = image.At(x, y);
      if (color.r + color.g + color.b < 60) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? Rect{} : Rect{float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
}

TEST_F(TextTest, DrawsAtTruePixelSizeWithOutlineAndReusesRenderedLines) {
  const auto drawn = [&](const TextStyle& style) {
    renderer.Clear(kBlack);
    text.Draw("灯", style, Rect{2, 2, 60, 60});
    return renderer.ReadPixels();
  };
  const Rect single = Inked(drawn(TextStyle{.size = 20}));
  const Rect doubled = Inked(drawn(TextStyle{.size = 20, .pixelScale = 2}));
  ASSERT_FALSE(single.Empty());
  EXPECT_NEAR(doubled.width, single.width * 2, 3);
  EXPECT_NEAR(doubled.height, single.height * 2, 3);

  const Image outlined = drawn(TextStyle{.size = 40, .outline = 3, .outlineColor = Color{255, 0, 0, 255}});
  int white = 0, red = 0;
  for (int y = 0; y < outlined.height; ++y) {
    for (int x = 0; x < outlined.width; ++x) {
      const Color color = outlined.At(x, y);
      white += color.r > 240 && color.g > 240 && color.b > 240;
      red += color.r > 240 && color.g < 20;
    }
  }
  EXPECT_GT(white, 20);
  EXPECT_GT(red, 20);

  const int lines = text.CachedLineCount();
  const int hits = text.CacheHits();
  drawn(TextStyle{.size = 40, .outline = 3, .outlineColor = Color{255, 0, 0, 255}});
  EXPECT_EQ(text.CachedLineCount(), lines);
  EXPECT_EQ(text.CacheHits(), hits + 1);
}

TEST_F(TextTest, ReadyRendersTheLinesADrawThenTakesAndDrawsNothing) {
  const TextStyle style{.size = 20, .outline = 2, .pixelScale = 2};
  const Rect box{2, 2, 60, 60};
  renderer.Clear(kBlack);
  const Image blank = renderer.ReadPixels();
  text.Ready("Lanterns light the fort", style, box);
  EXPECT_EQ(renderer.ReadPixels().rgba, blank.rgba);
  const int lines = text.CachedLineCount();
  EXPECT_GT(lines, 1);
  const int hits = text.CacheHits();
  text.Draw("Lanterns light the fort", style, box);
  EXPECT_EQ(text.CachedLineCount(), lines);
  EXPECT_EQ(text.CacheHits(), hits + lines);
}

// Lines readied while held, on another thread, ask nothing of the renderer until they are put on the
// device, on the pages of their group or alone; a draw then takes them as any readied line and shows the
// same pixels.
TEST_F(TextTest, LinesReadiedWhileHeldReachTheDeviceOnlyWhenPut) {
  const TextStyle style{.size = 20, .outline = 2, .pixelScale = 2};
  const Rect box{2, 2, 60, 60};
  const auto shown = [&] {
    renderer.Clear(kBlack);
    text.Draw("Lanterns light the fort", style, box);
    return renderer.ReadPixels().rgba;
  };
  const std::vector<std::uint8_t> expected = shown();
  for (const std::string group : {"", "home"}) {
    SCOPED_TRACE(group);
    text.ClearCache();
    const int live = renderer.LiveTextureCount();
    text.HoldReadied();
    std::thread([&] {
      text.RenderOnPagesFor(group);
      text.Ready("Lanterns light the fort", style, box);
      text.RenderOnPagesFor({});
    }).join();
    const int lines = text.CachedLineCount();
    EXPECT_GT(lines, 1);
    EXPECT_EQ(renderer.LiveTextureCount(), live);
    text.PutHeldOnDevice();
    EXPECT_GT(renderer.LiveTextureCount(), live);
    const int hits = text.CacheHits();
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(text.CachedLineCount(), lines);
    EXPECT_EQ(text.CacheHits(), hits + lines);
    text.ReleaseGroup("home");
  }
}

// Plain and outlined text of both weights at many sizes (as fitting to boxes asks) keeps one face for each
// kind of font and moves it from size to size, rather than opening the font file again and again.
TEST_F(TextTest, EachKindOfFontKeepsOneFaceAcrossSizes) {
  const auto drawAllSizes = [&] {
    for (int size = 10; size <= 40; size += 3)
      for (const bool bold : {false, true})
        for (const float outline : {0.0f, 2.0f})
          text.Draw("灯塔 " + std::to_string(size),
                    TextStyle{.size = static_cast<float>(size), .bold = bold, .outline = outline},
                    Rect{0, 0, 200, 60});
  };
  drawAllSizes();
  const int opened = text.FacesOpened();
  text.ClearCache();
  drawAllSizes();
  EXPECT_EQ(text.OpenFaces(), 4);
  EXPECT_EQ(text.FacesOpened(), opened);
}

// A passing enlargement draws the line already rendered at the text's own size, larger about the box's
// centre, and renders nothing new.
TEST_F(TextTest, AMagnifiedDrawEnlargesTheRenderedLineAboutTheBoxCentre) {
  const Rect box{10, 10, 100, 60};
  const auto drawn = [&](float magnify) {
    renderer.Clear(kBlack);
    text.Draw("52",
              TextStyle{.size = 30,
                        .horizontal = HorizontalAlign::kCentre,
                        .vertical = VerticalAlign::kMiddle,
                        .outline = 2,
                        .outlineColor = Color{255, 0, 0, 255},
                        .magnify = magnify},
              box);
    return Inked(renderer.ReadPixels());
  };
  const Rect plain = drawn(1);
  const int lines = text.CachedLineCount();
  const Rect magnified = drawn(1.5f);
  EXPECT_EQ(text.CachedLineCount(), lines);
  ASSERT_FALSE(plain.Empty());
  const Point centre{box.x + box.width / 2, box.y + box.height / 2};
  EXPECT_NEAR(magnified.x, centre.x + (plain.x - centre.x) * 1.5f, 2);
  EXPECT_NEAR(magnified.y, centre.y + (plain.y - centre.y) * 1.5f, 2);
  EXPECT_NEAR(magnified.width, plain.width * 1.5f, 3);
  EXPECT_NEAR(magnified.height, plain.height * 1.5f, 3);
}

// A number that changes often is drawn from one picture of the ten digits: as the whole line would be, with
// no line rendered for it, and numbers drawn in turn go to the device in one call. The words around a number
// are lines of their own, rendered once for every number that they go with.
TEST_F(TextTest, OftenChangingNumbersDrawFromTheirDigitsAsTheirLinesWould) {
  const Rect box{2, 2, 60, 60};
  const auto drawn = [&](std::string_view number, TextStyle style, bool changesOften) {
    style.changesOften = changesOften;
    renderer.Clear(kBlack);
    text.Draw(number, style, box);
    return renderer.ReadPixels();
  };
  const TextStyle plain{.size = 22, .bold = true, .horizontal = HorizontalAlign::kCentre};
  TextStyle outlined = plain;
  outlined.outline = 2;
  outlined.outlineColor = Color{255, 0, 0, 255};
  TextStyle popping = outlined;
  popping.magnify = 1.3f;
  // Where two digits' outlines overlap, blending them one over the other may differ a little from the font's
  // own joining of them.
  const struct {
    const char* number;
    TextStyle style;
    int mostDiffering;
    int words;  // lines of the words between the digits
  } kCases[] = {{"1850", plain, 0, 0},   {"7", outlined, 0, 0},     {"2047", outlined, 24, 0},
                {"96", popping, 24, 0},  {"(12/340)", plain, 0, 3}, {"+35", outlined, 24, 1},
                {"x2y", outlined, 24, 2}};
  for (const auto& [number, style, mostDiffering, words] : kCases) {
    const Image whole = drawn(number, style, false);
    const int lines = text.CachedLineCount();
    const Image digits = drawn(number, style, true);
    EXPECT_EQ(text.CachedLineCount(), lines + words) << number;
    int differing = 0;
    for (int y = 0; y < whole.height; ++y) {
      for (int x = 0; x < whole.width; ++x) {
        const Color a = whole.At(x, y);
        const Color b = digits.At(x, y);
        differing += std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8;
      }
    }
    EXPECT_LE(differing, mostDiffering) << number;
    EXPECT_FALSE(Inked(digits).Empty()) << number;
  }

  TextStyle often = outlined;
  often.changesOften = true;
  renderer.Flush();
  renderer.ResetStats();
  const int lines = text.CachedLineCount();
  for (const char* number : {"31", "415", "9265", "35"}) text.Draw(number, often, box);
  renderer.Flush();
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
  EXPECT_EQ(text.CachedLineCount(), lines);
  // Anything but digits is rendered as a line, and again drawn from it with other numbers.
  text.Draw("MISS", often, box);
  text.Draw("(31/415)", often, box);
  EXPECT_EQ(text.CachedLineCount(), lines + 4);
  text.Draw("(9265/35)", often, box);
  EXPECT_EQ(text.CachedLineCount(), lines + 4);
}

TEST_F(TextTest, DrawsACharacterInTheLetterFormsOfTheLanguageAsked) {
  if (FindSystemFonts().faces.empty()) GTEST_SKIP() << "the system font is no collection of faces";
  const auto drawn = [&](std::string face) {
    renderer.Clear(kBlack);
    text.Draw("骨", TextStyle{.size = 48, .face = std::move(face)}, Rect{2, 2, 60, 60});
    return renderer.ReadPixels().rgba;
  };
  // The bone is written differently in Japan and in China; an unknown language keeps the default face.
  EXPECT_NE(drawn("ja"), drawn("zh-Hans"));
  EXPECT_EQ(drawn(""), drawn("zh-Hans"));
  EXPECT_EQ(drawn("tlh"), drawn(""));
}

}  // namespace
}  // namespace lumenfort::engine
