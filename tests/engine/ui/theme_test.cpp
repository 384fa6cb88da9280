/*
 * Checks how a theme is read from XML, first from short texts written into the tests and then from
 * the theme.xml in the asset folder. The text tests go through Theme::Parse, and Fault turns the
 * LayoutError it throws into a string that a table of expected fragments is searched for. The
 * tests of the shipped file go through Theme::Load, and the last of them also opens the frames'
 * pictures to hold their pixels against what the theme claims. The tests share no state, since
 * each one builds its own Theme.
 */
#include "engine/ui/theme.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/installation.h"
#include "engine/render/image.h"
#include "engine/ui/layout_error.h"

namespace lumenfort::engine::ui {
namespace {

// A text that parses without a LayoutError gives "no fault", which holds none of the expected
// fragments, so a mistake that slips through fails its case. The file name passed on is only a
// label, as the text comes straight from the argument.
std::string Fault(const std::string& text) {
  try {
    Theme::Parse(text, "look.xml");
  } catch (const LayoutError& error) {
    return error.what();
  }
  return "no fault";
}

TEST(Theme, ReadsEveryKindOfEntry) {
  const Theme theme = Theme::Parse(R"(<theme density="2" spacing="8" touch="88">
    <colour name="gold" value="#FFD66B"/>
    <font name="title" size="44" bold="true" colour="gold" outline="3" outline-colour="#00000080"/>
    <frame name="dialog" image="ui/panel" border="100" opaque-beyond="20"/>
    <frame name="glass" image="ui/glass" border="10"/>
    <button name="primary" image="a" pressed="b" disabled="c" border="60 64" font="title"/>
    <bar name="hp" frame="f" fill="g" border="1 2 3 4"/>
  </theme>)",
                                   "look.xml");
  EXPECT_EQ(theme.Density(), 2);
  EXPECT_EQ(theme.TouchTarget(), 88);
  // Six digits leave the alpha out, and it becomes 0xFF. With eight digits the last pair is the
  // alpha, so #12345678 on the next line ends in 0x78.
  EXPECT_EQ(theme.FindColour("gold"), (Color{0xFF, 0xD6, 0x6B, 0xFF}));
  EXPECT_EQ(theme.FindColour("#12345678"), (Color{0x12, 0x34, 0x56, 0x78}));
  // The lookup must match whole names: "golden" begins with "gold" but is neither a name of this
  // theme nor a # value.
  EXPECT_FALSE(theme.FindColour("golden"));
  const FontStyle* title = theme.FindFont("title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->size, 44);
  EXPECT_TRUE(title->bold);
  EXPECT_EQ(title->colour, *theme.FindColour("gold"));
  EXPECT_EQ(title->outlineColour.a, 0x80);
  EXPECT_EQ(theme.FindFrame("dialog")->border.left, 100);
  EXPECT_EQ(theme.FindFrame("dialog")->opaqueBeyond, 20);
  // A frame that says nothing of its opacity holds no value at all, which differs from a margin of
  // 0.
  EXPECT_EQ(theme.FindFrame("glass")->opaqueBeyond, std::nullopt);
  const ButtonStyle* primary = theme.FindButton("primary");
  ASSERT_TRUE(primary);
  // Of two sizes the first goes to left and right and the second to the top, so "60 64" gives 60,
  // 64 and 60 here.
  EXPECT_EQ(primary->border.left, 60);
  EXPECT_EQ(primary->border.top, 64);
  EXPECT_EQ(primary->border.right, 60);
  EXPECT_EQ(theme.FindBar("hp")->border.bottom, 4);
  // Names are looked up within one kind of entry, so the frame called "dialog" is not found as a
  // button.
  EXPECT_FALSE(theme.FindButton("dialog"));
}

TEST(Theme, NamesTheFileAndPlaceOfEachFault) {
  // Each text is paired with a fragment of its message. Places are line:column counted from 1: a
  // <colour> after one line break and two spaces stands at 2:3.
  const std::pair<std::string, std::string> cases[] = {
      {"<theme>\n  <colour name=\"a\" value=\"#12\"/>", "look.xml:2:"},  // unclosed: the parser's place
      {"<theme>\n  <colour name=\"a\" value=\"#1234\"/>\n</theme>",
       "look.xml:2:3: <colour> value=\"#1234\" is not #RRGGBB"},
      {"<theme>\n<font name=\"body\" size=\"30\" colour=\"mist\"/>\n</theme>",
       "look.xml:2:1: <font> colour=\"mist\" is no colour of the theme"},
      {"<theme><font name=\"body\" size=\"big\"/></theme>", "size=\"big\" is not a number"},
      {"<theme><font name=\"body\"/></theme>", "<font> needs a size above 0"},
      {"<theme>\n\n    <frame image=\"x\"/></theme>", "look.xml:3:5: <frame> needs name=\"...\""},
      {"<theme><frame name=\"a\" image=\"x\" border=\"1 2 3\"/></theme>", "needs 1, 2 or 4 sizes"},
      {"<theme><button name=\"b\" image=\"x\" pressed=\"y\" disabled=\"z\" font=\"none\"/></theme>",
       "font=\"none\" is no font"},
      {"<theme><bar name=\"a\" frame=\"f\" fill=\"g\"/><bar name=\"a\" frame=\"f\" fill=\"g\"/></theme>",
       "\"a\" is named twice"},
      {"<theme><font name=\"a\" size=\"3\" bold=\"yes\"/></theme>", "bold=\"yes\" is neither"},
      {"<theme><gradient/></theme>", "<gradient> is not part of a theme"},
      {"<layout/>", "<layout> is not <theme>"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_NE(Fault(text).find(expected), std::string::npos) << Fault(text);
}

TEST(Theme, ShippedThemeHasTheShapesEveryScreenUses) {
  const Theme theme = Theme::Load(AssetFolder() / "layouts/theme.xml");
  EXPECT_EQ(theme.SpacingStep(), 8);
  EXPECT_GE(theme.TouchTarget(), 88);
  EXPECT_EQ(theme.FindFont("body")->size, 30);
  EXPECT_EQ(theme.FindFont("small")->size, 24);
  EXPECT_EQ(theme.FindFont("title")->size, 44);
  EXPECT_TRUE(theme.FindFont("title")->bold);
  for (const char* style : {"primary", "second", "danger", "plain"})
    EXPECT_TRUE(theme.FindButton(style)) << style;
  for (const char* frame : {"dialog", "parchment", "inset", "back", "rank_0", "rank_4"})
    EXPECT_TRUE(theme.FindFrame(frame)) << frame;
}

// What lies beneath these frames is left undrawn, so their pictures must hide it wholly past the margin.
TEST(Theme, ShippedFramesCalledOpaqueAreOpaquePastTheirMargin) {
  const Theme theme = Theme::Load(AssetFolder() / "layouts/theme.xml");
  for (const char* name : {"dialog", "panel", "inset", "parchment"}) {
    const FrameStyle* frame = theme.FindFrame(name);
    ASSERT_TRUE(frame && frame->opaqueBeyond) << name;
    const std::optional<Image> picture = LoadPng(AssetFolder() / (frame->image + ".png"));
    ASSERT_TRUE(picture) << frame->image;
    // Rounding up leaves out a pixel that lies only partly past the margin: 20.5 would start the
    // check at 21.
    const int margin = static_cast<int>(std::ceil(*frame->opaqueBeyond));
    int seeThrough = 0;
    for (int y = margin; y < picture->height - margin; ++y)
      for (int x = margin; x < picture->width - margin; ++x) seeThrough += picture->At(x, y).a < 255;
    EXPECT_EQ(seeThrough, 0) << name;
  }
}

}  // namespace
}  // namespace lumenfort::engine::ui
