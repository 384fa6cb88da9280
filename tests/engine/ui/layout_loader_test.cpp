/*
 * Loads layout XML into a world and checks the widgets that come out, the boxes they get and the
 * messages for faulty files. Small files are written to a temporary folder that the loader reads
 * from, or passed in as text; the built tree hangs under the fixture's canvas, so the inherited
 * LayOut and Tap work on it as on nodes made by hand. Fonts and button styles come from the real
 * theme file, so a name missing there breaks these tests too. The last test loads the shipped
 * layouts themselves.
 */
#include "engine/ui/layout_loader.h"

#include <fstream>

#include "base/installation.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/scroll_view.h"
#include "interface_fixture.h"
#include "support/temporary_folder.h"

namespace lumenfort::engine::ui {
namespace {

// The member order matters: the loader is constructed from the theme and the folder's path, so
// both must exist before it.
class LayoutLoaderTest : public InterfaceTest {
 protected:
  TemporaryFolder folder;
  Theme theme = Theme::Load(AssetFolder() / "layouts/theme.xml");
  // Wrapping the key in angle brackets makes a looked-up text differ from the raw attribute, so a
  // widget that skips the lookup is caught.
  LayoutLoader loader{world, theme, folder.Path(),
                      [](std::string_view key) { return "<" + std::string(key) + ">"; }};

  // The stream is a temporary that closes at the end of its statement, so the file is complete on
  // disk before the loader opens it.
  void Write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((folder.Path() / file).parent_path());
    std::ofstream(folder.Path() / file) << text;
  }
  // Returns the message of the LayoutError, or "no fault", which matches none of the expected
  // messages. Another kind of exception passes through and fails the test.
  std::string Fault(const std::string& text) {
    try {
      loader.LoadText(text, "screen.xml", canvas);
    } catch (const LayoutError& error) {
      return error.what();
    }
    return "no fault";
  }
};

// The file cells/currency.xml becomes the element <currency>. Its icon and amount attributes
// replace {icon} and {amount} inside the cell, and the name given where it is used replaces the
// cell's own, so the row is found as "Gold". Labels and the placeholder go through the text
// lookup; picture names do not.
TEST_F(LayoutLoaderTest, BuildsWidgetsThatCodeBindsByName) {
  Write("cells/currency.xml", R"(<row name="Currency" size="240 64" anchor="centre" gap="8">
      <image name="Icon" picture="{icon}" size="64 64"/>
      <label name="Amount" font="amount" text="{amount}" wrap="false" fit="width"/>
    </row>)");
  const Layout layout = loader.LoadText(R"(
    <popup name="Donate Popup" title="title_donate" size="1000 700">
      <column gap="24" padding="96 120 96 48" size-children="width" expand="width">
        <currency name="Gold" icon="Currency/gold" amount="gold_amount"/>
        <slider name="Slider" maximum="10" whole="true" value="3"/>
        <input name="Message" limit="30" placeholder="hint_message" size="560 88"/>
        <button name="Donate Button" style="primary" text="button_donate" size="320 96"/>
      </column>
    </popup>)",
                                        "donate.xml", canvas);
  EXPECT_EQ(layout.Root().Name(), "Donate Popup");
  EXPECT_EQ(layout.Get<Label>("Title").text, "<title_donate>");
  EXPECT_EQ(layout.Get<Slider>("Slider").Value(), 3);
  EXPECT_EQ(layout.Get<Slider>("Slider").Maximum(), 10);
  EXPECT_EQ(layout.Get<InputField>("Message").characterLimit, 30);
  EXPECT_EQ(layout.Get<Label>("Message/Placeholder").text, "<hint_message>");
  EXPECT_EQ(layout.Get<Image>("Icon").picture, "Currency/gold");
  // A path narrows the search to a widget's descendants, which is how parts of a cell or a button
  // are told apart when their names repeat.
  EXPECT_EQ(layout.Get<Label>("Gold/Amount").text, "<gold_amount>");
  EXPECT_EQ(layout.Get<Button>("Donate Button").normalPicture, theme.FindButton("primary")->image);
  EXPECT_EQ(layout.Get<Label>("Donate Button/Label").font.size,
            theme.FindFont(theme.FindButton("primary")->font)->size);

  // The column places its rows under the title, inside its padding, full width.
  ui.LayOut();
  const Box popup = layout.Root().GetComponent<UiRect>()->LaidOut();
  const Box gold = layout.Find("Gold").GetComponent<UiRect>()->LaidOut();
  EXPECT_EQ(gold.x, popup.x + 96);
  EXPECT_EQ(gold.width, popup.width - 2 * 96);
  // The second padding number in a file is the top, whereas StackLayout's own padding has the top
  // third.
  EXPECT_EQ(gold.Max().y, popup.Max().y - 120);
  const Box slider = layout.Find("Slider").GetComponent<UiRect>()->LaidOut();
  EXPECT_EQ(slider.Max().y, gold.y - 24);

  int clicks = 0;
  layout.Get<Button>("Donate Button").onClick.AddListener([&] { ++clicks; });
  // The tap aims at the button's shown box, so it needs the layout done above.
  const Box button = layout.Find("Donate Button").GetComponent<UiRect>()->ShownBox();
  Tap({button.x + button.width / 2, button.y + button.height / 2});
  EXPECT_EQ(clicks, 1);

  // The inner catch checks the message and throws again, because EXPECT_THROW must still see the
  // exception.
  EXPECT_THROW(
      {
        try {
          layout.Get<Button>("Cancel Button");
        } catch (const LayoutError& error) {
          EXPECT_STREQ(error.what(), "donate.xml: has no widget named \"Cancel Button\"");
          throw;
        }
      },
      LayoutError);
  // A name that exists but lacks the asked component is an error as well, not a null result.
  EXPECT_THROW(layout.Get<Button>("Slider"), LayoutError);
}

TEST_F(LayoutLoaderTest, NamesTheFileAndPlaceOfEachFault) {
  // This cell contains itself. Loading it would never end without a limit on nesting, which the
  // <node><loop/></node> case runs into.
  Write("cells/loop.xml", "<loop/>");
  const std::pair<std::string, std::string> cases[] = {
      {"<node>\n  <label text='a'>\n</node>", "screen.xml:3:"},
      {"<node>\n  <lable text=\"a\"/>\n</node>", "screen.xml:2:3: <lable> is no widget"},
      {"<node>\n\n <label txet=\"a\"/></node>", "screen.xml:3:2: <label> takes no txet="},
      {"<label anchor=\"upper\"/>", "anchor=\"upper\" is not an anchor"},
      {"<label font=\"huge\"/>", "font \"huge\" is not in the theme"},
      {"<button style=\"gold\"/>", "button style \"gold\" is not in the theme"},
      {"<button size=\"200 60\"/>", "is 60 high; a touch target needs at least 88"},
      {"<column gap=\"wide\"/>", "gap=\"wide\" is not a number"},
      {"<row gap=\"12\"/>", "gap=\"12\" is not in steps of 8"},
      {"<grid padding=\"8 4\"/>", "padding=\"8 4\" is not in steps of 8"},
      {"<column align=\"middle\"/>", "align=\"middle\" is none of"},
      {"<image size=\"1 2 3\"/>", "size=\"1 2 3\" needs one or two numbers"},
      {"<image tint=\"mauve\"/>", "tint=\"mauve\" is no colour"},
      {"<node><include file=\"cells/missing.xml\"/></node>", "missing.xml: cannot be read"},
      {"<node><loop/></node>", "nests cells too deeply"},
      {"<scroll><column/><column/></scroll>", "<scroll> holds one element"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_NE(Fault(text).find(expected), std::string::npos) << expected << " in " << Fault(text);
  // The cases share one canvas, so a single check at the end covers them all, including files that
  // failed after some elements were read.
  EXPECT_EQ(canvas.ChildCount(), 0);  // nothing of a broken file stays
}

// What a screen's file names of pictures, without building it: each once, in the file's order, leaving out
// those that an including file fills in.
TEST_F(LayoutLoaderTest, ListsThePicturesThatAFileNamesItself) {
  Write("shop.xml", R"(<node name="Shop">
      <image picture="backdrops/shop" size="64 64"/>
      <column><image picture="ui/card" size="64 64"/><button style="primary" text="buy"/></column>
      <image picture="{icon}" size="64 64"/>
      <image picture="backdrops/shop" size="64 64"/>
    </node>)");
  // The picture that the "primary" style brings in from the theme is not listed, since the file
  // does not name it. Pictures inside nested elements are.
  EXPECT_EQ(loader.Pictures("shop.xml"), (std::vector<std::string>{"backdrops/shop", "ui/card"}));
  EXPECT_THROW(loader.Pictures("missing.xml"), LayoutError);
}

// The corner label keeps 24 from both edges: 1920 - 24 - 200 = 1696 and 1080 - 24 - 50 = 1006. The
// list is stretched vertically, so its height comes from the margins, 1080 - 100 - 100 = 880, and
// not from the 0 in its size.
TEST_F(LayoutLoaderTest, ScrollsHoldTheirListAndAnchorsPlaceBoxes) {
  const Layout layout = loader.LoadText(R"(
    <node name="Screen" anchor="stretch">
      <label name="Corner" anchor="top-right" margin="24" size="200 50"/>
      <scroll name="List" anchor="stretch-left" margin="0 100 0 100" size="600 0" movement="clamped">
        <column name="Rows" gap="8" size-children="width" expand="width">
          <button name="Row 1" size="600 100"/>
          <button name="Row 2" size="600 100"/>
        </column>
      </scroll>
    </node>)",
                                        "list.xml", canvas);
  ui.LayOut();
  EXPECT_EQ(layout.Find("Corner").GetComponent<UiRect>()->LaidOut(), (Box{1696, 1006, 200, 50}));
  const Box list = layout.Find("List").GetComponent<UiRect>()->LaidOut();
  EXPECT_EQ(list, (Box{0, 100, 600, 880}));
  const Box content = layout.Find("List/Rows").GetComponent<UiRect>()->LaidOut();
  // The file gives the column no height; inside a scroll it takes that of its rows, 100 + 8 + 100.
  // Although shorter than the view, it stays at the top.
  EXPECT_EQ(content.height, 208);
  EXPECT_EQ(content.Max().y, list.Max().y);
  EXPECT_EQ(layout.Find("Row 2").GetComponent<UiRect>()->LaidOut().Max().y, list.Max().y - 108);
  EXPECT_EQ(layout.Get<ScrollView>("List").movement, ScrollView::Movement::kClamped);
}

// Picks up the files by walking the folder, so a new layout is tested without being listed here.
// The walk does not enter subfolders, and theme.xml is skipped because it holds the theme, not
// widgets. A file that throws is named and the loop goes on to the next.
TEST_F(LayoutLoaderTest, ShippedCellsAndSheetsLoad) {
  const LayoutLoader shipped(world, theme, AssetFolder() / "layouts", {});
  for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "layouts")) {
    if (entry.path().extension() != ".xml" || entry.path().filename() == "theme.xml") continue;
    EXPECT_NO_THROW(shipped.Load(entry.path().filename().string(), canvas)) << entry.path();
  }
}

}  // namespace
}  // namespace lumenfort::engine::ui
