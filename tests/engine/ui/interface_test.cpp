/*
 * Sends input through whole frames of an Interface and checks which widgets react and where their
 * boxes end up. Nodes are built under the fixture's canvas, events go in through Tap, Drag or
 * Frame, and results are read back from listeners, LaidOut() and ShownBox(). Frame handles input
 * before it lays out, so a press can meet nodes that no layout has reached yet. Canvas points have
 * y up while events carry pixels with y down, so a raw event holds 1080 minus the canvas y.
 */
#include "engine/ui/interface.h"

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/scroll_view.h"
#include "interface_fixture.h"

namespace lumenfort::engine::ui {
namespace {

// Layout works on unscaled boxes, and scale only enters ShownBox(). The popup's top is at 840, so
// the title starts at 840 - 24 - 88 = 728 and the body at 728 - 16 - 200 = 512; both are 600 - 2 *
// 24 = 552 wide. A popup that opens by growing from zero therefore has its final layout from the
// start.
TEST_F(InterfaceTest, LaysOutTheSameAtScaleZero) {
  Node& popup = Add("Popup", canvas, {660, 240, 600, 600});
  popup.AddComponent<StackGroup>(
      StackLayout{.padding = {24, 24, 24, 24}, .spacing = 16, .sizeWidth = true, .expandWidth = true});
  Node& title = Add("Title", popup, {0, 0, 100, 88});
  Node& body = Add("Body", popup, {0, 0, 100, 200});
  popup.SetLocalScale({0, 0, 0});
  ui.LayOutNow(popup);
  const UiRect& titleRect = *title.GetComponent<UiRect>();
  EXPECT_EQ(titleRect.LaidOut(), (Box{684, 728, 552, 88}));
  EXPECT_EQ(body.GetComponent<UiRect>()->LaidOut(), (Box{684, 512, 552, 200}));
  EXPECT_EQ(titleRect.ShownBox().width, 0);  // drawn collapsed onto the popup's centre
  EXPECT_EQ(titleRect.ShownBox().Min(), (Vec2{960, 540}));

  popup.SetLocalScale({0.5f, 0.5f, 1});
  ui.LayOut();
  EXPECT_EQ(titleRect.LaidOut(), (Box{684, 728, 552, 88}));
  // Scaling is about the popup's centre (960, 540): x = 960 + (684 - 960) / 2 = 822 and y = 540 +
  // (728 - 540) / 2 = 634, with both sides halved.
  EXPECT_EQ(titleRect.ShownBox(), (Box{822, 634, 276, 44}));
}

// The buttons span x 100 to 300 and 150 to 350, so x = 200 lies in both and x = 120 only in the
// first.
TEST_F(InterfaceTest, PointersHitTheTopmostCatcherInSiblingOrder) {
  int lower = 0;
  int upper = 0;
  AddButton("Lower", canvas, {100, 100, 200, 100}, lower);
  Button& top = AddButton("Upper", canvas, {150, 100, 200, 100}, upper);

  Tap({200, 150});  // both overlap here: the later sibling is on top
  Tap({120, 150});  // only the lower one is here
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 1);

  top.interactable = false;  // still shows and still swallows the tap
  Tap({200, 150});
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 1);

  top.GetNode().GetComponent<Image>()->SetEnabled(false);  // nothing catches there now but the lower one
  Tap({200, 150});
  EXPECT_EQ(lower, 2);

  // Both earlier changes are undone first, so that the inactive node alone explains why the next
  // tap falls through.
  top.GetNode().GetComponent<Image>()->SetEnabled(true);
  top.interactable = true;
  top.GetNode().SetActive(false);
  Tap({200, 150});
  EXPECT_EQ(lower, 3);
  EXPECT_EQ(upper, 1);

  // A press that leaves the button before coming up is no click.
  Frame({PointerDown{Pixels({120, 150}).x, Pixels({120, 150}).y}, PointerUp{Pixels({900, 900}).x, 180}});
  EXPECT_EQ(lower, 3);
}

// The group sits on the panel, yet it governs the button below it: IsInteractable() turns false
// although the button's own flag is untouched.
TEST_F(InterfaceTest, GroupsFadeAndStopInput) {
  int clicks = 0;
  Node& panel = Add("Panel", canvas, {0, 0, 1920, 1080});
  Button& button = AddButton("Button", panel, {100, 100, 200, 100}, clicks);
  GroupOpacity& group = panel.AddComponent<GroupOpacity>();
  group.interactable = false;
  Tap({150, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.IsInteractable());
  group.interactable = true;
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);

  // A group that does not block input lets the pointer through to what is behind it.
  int behind = 0;
  // Index 0 puts this button before the panel in sibling order, hence underneath it. Left as the
  // last sibling it would be on top and take the tap whatever the group does.
  AddButton("Behind", canvas, {100, 100, 200, 100}, behind).GetNode().SetSiblingIndex(0);
  group.blocksInput = false;
  Tap({150, 150});
  EXPECT_EQ(behind, 1);
  EXPECT_EQ(clicks, 1);
}

// The cover is added right before the frame that carries the press and the back key, with no
// layout in between, so input handling has to find it without waiting for the layout at the
// frame's end. Alpha 0 must not make it transparent to input.
TEST_F(InterfaceTest, ACoverSwallowsPointersAndKeysFromItsFirstFrameEvenWhenClear) {
  int clicks = 0;
  AddButton("Button", canvas, {100, 100, 200, 100}, clicks);
  Frame({BackKey{}});
  EXPECT_TRUE(ui.BackPressed());

  Node& loading = MakeCanvas("Loading Canvas", 10);
  Node& cover = Add("Cover", loading, {0, 0, 1920, 1080});
  cover.AddComponent<InputCover>();
  cover.AddComponent<GroupOpacity>().alpha = 0;
  Frame({BackKey{}, PointerDown{150, 1080 - 150}, PointerUp{150, 1080 - 150}});
  EXPECT_FALSE(ui.BackPressed());
  EXPECT_EQ(clicks, 0);

  // Disabling the Canvas component is enough to lift the cover; its node and the InputCover stay
  // as they were.
  loading.GetComponent<Canvas>()->SetEnabled(false);
  Tap({150, 150});
  Frame({BackKey{}});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ui.BackPressed());
}

// The barrier is a child filling the button's whole box. It stops the press from reaching the
// button above it in the tree, but unlike an InputCover it lets the back key through.
TEST_F(InterfaceTest, ABarrierTakesTheClicksOfTheButtonItLiesInButLeavesTheKeys) {
  int clicks = 0;
  Button& floor = AddButton("Floor", canvas, {100, 100, 200, 100}, clicks);
  Node& lock = Add("Lock", floor.GetNode(), {0, 0, 200, 100});
  lock.AddComponent<ClickBarrier>();
  Tap({150, 150});
  Frame({BackKey{}});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ui.BackPressed());

  lock.SetActive(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

// The view spans y 100 to 500 and the content hangs from its top edge, so the content starts at
// 500 - 1200 = -700 and the row covers 400 to 500, where the tap and the first drag begin.
// Normalized position 1 is the top and 0 the bottom.
TEST_F(InterfaceTest, ADragScrollsTheListAndCancelsTheRowsTap) {
  Node& view = Add("View", canvas, {100, 100, 400, 400});
  ScrollView& scroll = view.AddComponent<ScrollView>();
  // Clamped movement stops dead at the ends, which lets the checks there compare exact positions.
  scroll.movement = ScrollView::Movement::kClamped;
  view.AddComponent<Image>();
  Node& content = world.CreateNode("Content", &view);
  content.AddComponent<UiRect>(LayoutRect{{0, 1}, {1, 1}, {0, 1}, {}, {0, 1200}});  // three views tall
  int clicks = 0;
  Node& row = Add("Row", content, {0, 1100, 400, 100});
  row.GetComponent<UiRect>()->rect.anchorMin = row.GetComponent<UiRect>()->rect.anchorMax = {0, 0};
  row.AddComponent<Image>();
  row.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
  ui.LayOut();
  EXPECT_EQ(scroll.NormalizedPosition().y, 1);  // at the top

  Tap({300, 450});
  EXPECT_EQ(clicks, 1);
  // The press lands on the row's button, but once it turns into a drag the scroll view owns it and
  // the release counts no click.
  Drag({300, 450}, {300, 650});
  EXPECT_EQ(clicks, 1);
  ui.LayOut();
  EXPECT_NEAR(scroll.NormalizedPosition().y, 0.75f, 0.001f);  // 200 of 800 hidden units

  Drag({300, 300}, {300, -2000});  // clamped at the top end
  ui.LayOut();
  EXPECT_EQ(scroll.NormalizedPosition().y, 1);

  scroll.SetNormalizedPosition({0, 0});
  ui.LayOut();
  // Position 0 lines up the content's lower edge with the view's lower edge at 100.
  EXPECT_EQ(content.GetComponent<UiRect>()->LaidOut().y, 100);
  // The row, now scrolled below the view, cannot be tapped through the clip.
  Tap({300, 50});
  EXPECT_EQ(clicks, 1);
  // A wheel event has no position of its own, so the move comes first to put the pointer over the
  // view. Two notches make 160 units, 80 for one.
  Frame({PointerMove{300, 1080 - 300}, Wheel{0, 2}});  // two notches towards the top
  ui.LayOut();
  EXPECT_NEAR(scroll.NormalizedPosition().y, 160.0f / 800, 0.001f);
}

// Movement is left at its default here, which is the elastic kind. The content's top rests at 400,
// the view's top; pulling past it meets resistance, and one second of frames brings it back.
TEST_F(InterfaceTest, ElasticContentSpringsBackAndFlicksCarryOn) {
  Node& view = Add("View", canvas, {0, 0, 400, 400});
  ScrollView& scroll = view.AddComponent<ScrollView>();
  view.AddComponent<Image>();
  Node& content = world.CreateNode("Content", &view);
  content.AddComponent<UiRect>(LayoutRect{{0, 1}, {1, 1}, {0, 1}, {}, {0, 4000}});
  ui.LayOut();
  Drag({200, 200}, {200, 0});  // pulled down past the top
  ui.LayOut();
  const float pulled = content.GetComponent<UiRect>()->LaidOut().Max().y;
  EXPECT_LT(pulled, 400);
  EXPECT_GT(pulled, 200);  // less than the pointer moved
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(content.GetComponent<UiRect>()->LaidOut().Max().y, 400, 0.5f);

  // Without limits no edge pulls on the content, so whatever moves it after the release is the
  // flick alone.
  scroll.movement = ScrollView::Movement::kUnrestricted;
  Frame({PointerDown{200, 880}});
  // The moves are spread over separate frames because a velocity needs time to pass between them;
  // Drag would deliver them all in one. Pixel y falls by 30 a frame, which is upwards on the
  // canvas, hence the positive velocity.
  for (int i = 1; i <= 5; ++i) Frame({PointerMove{200, 880 - 30.0f * i}});
  Frame({PointerUp{200, 730}});
  const float released = content.GetComponent<UiRect>()->LaidOut().y;
  EXPECT_GT(scroll.Velocity().y, 0);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_GT(content.GetComponent<UiRect>()->LaidOut().y, released + 50);
}

// A listener hears a value only when the stored one differs afterwards. The toggle starts off, so
// setting it to false is silent. Rounding happens before the comparison: 3.4 and 3.2 are both 3,
// and a slider comparing raw values would report "3" twice.
TEST_F(InterfaceTest, ValuesSetFromCodeNotifyOnlyOnAChange) {
  Node& node = Add("Controls", canvas, {0, 0, 400, 88});
  Toggle& toggle = node.AddComponent<Toggle>();
  Slider& slider = node.AddComponent<Slider>();
  std::vector<std::string> heard;
  toggle.onChanged.AddListener([&](bool on) { heard.push_back(on ? "on" : "off"); });
  slider.onChanged.AddListener(
      [&](float value) { heard.push_back(std::to_string(static_cast<int>(value))); });

  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  toggle.SetIsOnWithoutNotify(false);
  slider.wholeNumbers = true;
  slider.SetRange(0, 10);
  slider.SetValue(3.4f);  // whole numbers: 3
  slider.SetValue(3.2f);  // still 3: nothing
  slider.SetRange(0, 2);  // the run-time maximum pulls the value in
  EXPECT_EQ(heard, (std::vector<std::string>{"on", "3", "2"}));
  EXPECT_EQ(slider.Normalized(), 1);

  // With an empty range the fraction would be 0 / 0, so Normalized() has to settle on 0, and
  // setting a fraction has nowhere to go but the single value.
  slider.SetRange(0, 0);
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_EQ(slider.Normalized(), 0);
  slider.SetNormalized(0.7f);
  EXPECT_EQ(slider.Value(), 0);
}

// The slider's 400 units of width map to its range: x = 200 is 100 / 400 of the way, giving 25.
// The drag goes on past the right end at 500, and the value stops at the maximum.
TEST_F(InterfaceTest, SlidersFollowThePointer) {
  Node& node = Add("Slider", canvas, {100, 100, 400, 88});
  node.AddComponent<Image>();
  Slider& slider = node.AddComponent<Slider>();
  slider.wholeNumbers = true;
  slider.SetRange(0, 100);
  Tap({200, 140});
  EXPECT_EQ(slider.Value(), 25);
  Drag({200, 140}, {1000, 140});
  EXPECT_EQ(slider.Value(), 100);
}

TEST_F(InterfaceTest, FieldsTakeTypingByCodePointWithinTheirLimit) {
  Node& node = Add("Name", canvas, {100, 100, 600, 88});
  node.AddComponent<Image>();
  InputField& field = node.AddComponent<InputField>();
  field.characterLimit = 6;
  int changes = 0;
  field.onChanged.AddListener([&](const std::string&) { ++changes; });

  Frame({TextTyped{"x"}});
  EXPECT_EQ(field.Text(), "");  // no focus yet
  Tap({200, 140});
  EXPECT_EQ(ui.Focused(), &field);
  Frame({TextTyped{"龙"}, TextComposing{"ㅎ"}});
  // Composing text is shown behind the typed text but is not part of Text() until it arrives as
  // typed.
  EXPECT_EQ(field.ShownText(), "龙ㅎ");
  Frame({TextTyped{"한😀"}, TextTyped{"abcdef"}});  // the emoji counts two: room for one more
  // The limit is reached at 1 + 1 + 2 + 2 = 6; typed text that is too long is cut where it stops
  // fitting, not refused as a whole.
  EXPECT_EQ(field.Text(), "龙한😀ab");
  // Two steps left from the end put the caret between the emoji and the "a", so the backspace acts
  // on the emoji.
  Frame(
      {EditKeyPressed{EditKey::kLeft}, EditKeyPressed{EditKey::kLeft}, EditKeyPressed{EditKey::kBackspace}});
  EXPECT_EQ(field.Text(), "龙한ab");  // the whole emoji goes, never half of it
  EXPECT_EQ(field.Caret(), 2);
  Frame({EditKeyPressed{EditKey::kHome}, EditKeyPressed{EditKey::kDelete}, TextTyped{"\n"}});
  EXPECT_EQ(field.Text(), "한ab");
  field.SetText("한ab");
  EXPECT_EQ(changes, 5);  // five edits changed the text; the line break and the last call did not

  std::string submitted;
  field.onSubmit.AddListener([&](const std::string& text) { submitted = text; });
  // Enter both submits the text and gives up the focus.
  Frame({EditKeyPressed{EditKey::kEnter}});
  EXPECT_EQ(submitted, "한ab");
  EXPECT_EQ(ui.Focused(), nullptr);
}

// Wrapping is off, so the preferred width is that of one line and grows with the text while the
// height stays. The exact doubling needs a text measure in which the last four letters are as wide
// as the first four.
TEST_F(InterfaceTest, ContentFitFollowsTheText) {
  Node& node = Add("Line", canvas, {0, 0, 10, 10});
  Label& label = node.AddComponent<Label>();
  label.font.size = 20;
  label.wrap = false;
  label.text = "abcd";
  ContentFit& fit = node.AddComponent<ContentFit>();
  fit.width = fit.height = Fit::kPreferred;
  ui.LayOut();
  const Vec2 short_ = node.GetComponent<UiRect>()->Size();
  label.text = "abcdefgh";
  // The text alone changed, without a frame; LayOutNow has to measure the label again.
  ui.LayOutNow(node);
  EXPECT_EQ(node.GetComponent<UiRect>()->Size().x, 2 * short_.x);
  EXPECT_EQ(node.GetComponent<UiRect>()->Size().y, short_.y);
}

}  // namespace
}  // namespace lumenfort::engine::ui
