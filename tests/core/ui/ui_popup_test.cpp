/*
 * Follows a popup from opening to closed, using a subclass that counts the callbacks, and checks
 * its scale, its background and its place on the controller's stack. An animated popup refuses to
 * close until it is open, and a new Open overrides a close in progress. Tests step frames of known
 * length so that the scale can be compared with the easing curve. The last tests cover the top
 * bar, the whitecard and two lookups of the UI manager.
 */
#include "core/ui/ui_popup.h"

#include "base/log.h"
#include "core/ui/shell_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {
namespace {

// Counts finished openings and finished closings, so a transition that is cut short or runs twice
// shows up in the numbers.
class RecordingPopup : public UIPopup {
 public:
  int opened = 0;
  int closed = 0;
  void OnPopupCloseCompleted() override { ++closed; }

 protected:
  void OnOpen() override { ++opened; }
};

class UIPopupTest : public ShellTest {
 protected:
  RecordingPopup& Make(const std::string& name) {
    engine::Node& node = world.CreateNode(name, popupCanvas);
    node.AddComponent<engine::ui::UiRect>();
    // Switched off before the popup is added, so it starts out closed and Open is what turns it
    // on.
    node.SetActive(false);
    return node.AddComponent<RecordingPopup>();
  }
  int Backgrounds() const {
    int count = 0;
    // The comparison adds 1 for a child named like the background template and 0 otherwise.
    for (engine::Node* child : popupCanvas->Children()) count += child->Name() == kPopupBackTemplate;
    return count;
  }
  float Scale(const UIPopup& popup) const { return popup.GetNode().LocalScale().x; }

  RecordingPopup& popup = Make("Popup");
};

TEST_F(UIPopupTest, WithoutAnimationOpenAndCloseCompleteInTheCall) {
  // No frame runs in this test, so scale, callbacks and stack must be settled inside the calls
  // themselves.
  popup.skipAnimation = true;
  popup.Open();
  EXPECT_EQ(Scale(popup), 1);
  EXPECT_FALSE(popup.IsOpening());
  EXPECT_EQ(popup.opened, 1);
  EXPECT_EQ(controller->popups.Top(), &popup);
  EXPECT_TRUE(popup.Close());
  EXPECT_FALSE(popup.GetNode().IsActiveSelf());
  EXPECT_EQ(popup.closed, 1);
  EXPECT_EQ(controller->popups.Count(), 0);
}

TEST_F(UIPopupTest, OpensInRealTimeBehindItsBackgroundAndRefusesToCloseUntilOpen) {
  world.SetTimeScale(0);  // a paused battle does not hold popups up
  popup.Open();
  EXPECT_EQ(Scale(popup), 0);
  ASSERT_EQ(Backgrounds(), 1);
  // The background sits directly before the popup among its siblings, which puts it behind the
  // popup but in front of what was there earlier.
  EXPECT_EQ(popup.Background()->SiblingIndex() + 1, popup.GetNode().SiblingIndex());
  Frames(2, 0.025f);
  EXPECT_FLOAT_EQ(Scale(popup), 0.5f);  // the square root of the quarter of the time seen so far
  EXPECT_FALSE(popup.Close());
  // Two frames made a quarter of the opening and five must complete it, so the first frame after
  // Open does not count: one counted frame is 0.25, four are 1.
  Frames(3, 0.025f);
  EXPECT_EQ(Scale(popup), 1);
  EXPECT_EQ(popup.opened, 1);
  EXPECT_TRUE(popup.IsOpen());

  EXPECT_TRUE(popup.Close());
  // Already closing, so the second call is refused and the closed count stays at one.
  EXPECT_FALSE(popup.Close());
  Frames(2, 0.025f);
  EXPECT_FLOAT_EQ(Scale(popup), 0.75f);  // one minus the square of half the time
  Frames(3, 0.025f);
  EXPECT_FALSE(popup.GetNode().IsActiveSelf());
  EXPECT_EQ(Backgrounds(), 0);
  EXPECT_EQ(popup.closed, 1);
}

TEST_F(UIPopupTest, OpeningAgainKeepsOneBackgroundAndOnePlaceOnTheStack) {
  popup.Open();
  Frames(10);
  // Opening a popup that is already open must not add a second background or stack entry.
  popup.Open();
  Frames(10);
  EXPECT_EQ(Backgrounds(), 1);
  EXPECT_EQ(controller->popups.Count(), 1);

  // Opened while closing, it stays open with its background.
  ASSERT_TRUE(popup.Close());
  Frames(2);
  popup.Open();
  Frames(20);
  EXPECT_TRUE(popup.IsOpen());
  EXPECT_EQ(Scale(popup), 1);
  EXPECT_EQ(Backgrounds(), 1);
  // The close that was cut short must not leave the background partly transparent, and it reports
  // no completion.
  EXPECT_EQ(popup.Background()->GetComponent<engine::ui::Image>()->tint.a, 255);
  EXPECT_EQ(popup.closed, 0);
  EXPECT_EQ(controller->popups.Top(), &popup);

  // Closed and opened again in one step, as a popup that walks to its next page does.
  ASSERT_TRUE(popup.Close());
  // No frame passes between the two calls. The twenty frames afterwards give a leftover closing
  // the chance to switch the popup off, which must not happen.
  popup.Open();
  Frames(20);
  EXPECT_TRUE(popup.IsOpen());
  EXPECT_TRUE(popup.GetNode().IsActiveSelf());
  EXPECT_EQ(Backgrounds(), 1);
  EXPECT_EQ(controller->popups.Count(), 1);
}

TEST_F(UIPopupTest, AClosedPopupLeavesTheStackFromWhereverItStands) {
  RecordingPopup& upper = Make("Upper");
  popup.skipAnimation = upper.skipAnimation = true;
  popup.Open();
  upper.Open();
  // The lower popup closes first, so the stack has to remove that entry rather than whatever is on
  // top.
  EXPECT_TRUE(popup.Close());
  EXPECT_EQ(controller->popups.Count(), 1);
  EXPECT_EQ(controller->popups.Top(), &upper);
  EXPECT_TRUE(upper.Close());
  EXPECT_EQ(controller->popups.Top(), nullptr);
}

TEST_F(UIPopupTest, TheTopBarMovesDownOnScreensNarrowerThanSixteenByTen) {
  engine::Node& bar = world.CreateNode("Top Bar", &popup.GetNode());
  popup.topBarPosition = &bar.AddComponent<engine::ui::UiRect>();
  popup.skipAnimation = true;
  // The ratios are 1.33, 1.5, 1.6 and 1.78. At exactly 1.6 the layout's own y of 7 already stays.
  const struct {
    engine::ui::Vec2 screen;
    float y;
  } cases[] = {{{1440, 1080}, 180}, {{1620, 1080}, 100}, {{1728, 1080}, 7}, {{1920, 1080}, 7}};
  for (const auto& [size, y] : cases) {
    screen = size;
    // Put back before each opening, because Open may overwrite it. The new y replaces the 7
    // instead of adding to it (180, not 187), and x is left alone.
    popup.topBarPosition->rect.anchoredPosition = {30, 7};
    popup.Open();
    EXPECT_EQ(popup.topBarPosition->rect.anchoredPosition.x, 30);
    EXPECT_EQ(popup.topBarPosition->rect.anchoredPosition.y, y) << size.x;
    popup.Close();
  }
}

TEST_F(UIPopupTest, AWhitecardFlashesOverThePopupAndRemovesItself) {
  popup.showWhitecard = true;
  popup.Open();
  ASSERT_NE(popup.Whitecard(), nullptr);
  EXPECT_EQ(popup.Whitecard()->SiblingIndex(), popup.GetNode().SiblingIndex() + 1);
  // A handle turns false once the card is destroyed, so the end of the test can ask without
  // touching a dead node.
  const engine::Handle<engine::Node> card = popup.Whitecard();
  // The card is still opaque at 0.2 s, visibly fading by 0.8 s and gone by 2.4 s.
  Seconds(0.2f);
  EXPECT_EQ(card->GetComponent<engine::ui::Image>()->tint.a, 255);
  Seconds(0.6f);
  EXPECT_LT(card->GetComponent<engine::ui::Image>()->tint.a, 200);
  Seconds(1.6f);
  EXPECT_FALSE(card);
}

TEST_F(UIPopupTest, HolographicPowerGoesByRankBand) {
  UIManager& manager = *world.FindComponent<UIManager>();
  manager.holographicPowerList = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  // Rank 0 takes the first entry, 2 the second, 3 the third, 6 and 9 the fourth, 15 the fifth.
  const std::pair<int, float> cases[] = {{0, 0.1f}, {2, 0.2f}, {3, 0.3f}, {6, 0.4f}, {9, 0.4f}, {15, 0.5f}};
  for (const auto& [rank, power] : cases) EXPECT_EQ(manager.GetHolographicPower(rank), power) << rank;
  // With three entries left, the band of rank 10 lies past the end, which gives nullopt rather
  // than a read outside the list.
  manager.holographicPowerList.resize(3);
  EXPECT_EQ(manager.GetHolographicPower(10), std::nullopt);
}

TEST_F(UIPopupTest, CanvasesSwitchByName) {
  UIManager& manager = *UIManager::Instance();
  manager.HideCanvas(kPopupCanvas);
  EXPECT_FALSE(manager.IsCanvasShowing(kPopupCanvas));
  manager.ShowCanvas(kPopupCanvas);
  EXPECT_TRUE(manager.IsCanvasShowing(kPopupCanvas));
  // An unknown canvas is reported in the log and otherwise ignored, so the capture has to begin
  // before the call.
  Log::Capture log;
  manager.ShowCanvas("Nowhere");
  EXPECT_NE(log.Text().find("The canvas with name of Nowhereisn't exist."), std::string::npos);
  EXPECT_FALSE(manager.IsCanvasShowing("Nowhere"));
}

}  // namespace
}  // namespace lumenfort
