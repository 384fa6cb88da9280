/*
 * Raises alerts through the UI manager and checks which layout and labels they get, that one
 * action runs at most once, and how the back key answers. The actions append their names to a log,
 * so a test sees what ran and in which order. Because opening and closing take time, tests step
 * frames between an input and its result.
 */
#include "core/ui/ui_popup_alert.h"

#include "core/ui/shell_fixture.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace lumenfort {
namespace {

class UIPopupAlertTest : public ShellTest {
 protected:
  // Without a cancel action an empty Action goes in, and that emptiness is what selects the
  // layout. The count of one means an earlier alert must be gone before this is called again.
  UIPopupAlert& Shown(bool withCancel, bool showYesNo = false) {
    UIManager::Instance()->ShowAlert(
        "Not enough gold", [this] { log.push_back("accept"); },
        withCancel ? UIManager::Action([this] { log.push_back("cancel"); }) : UIManager::Action(), false,
        showYesNo);
    auto alerts = world.FindComponents<UIPopupAlert>();
    EXPECT_EQ(alerts.size(), 1u);
    return *alerts.back();
  }
  std::vector<std::string> log;
};

TEST_F(UIPopupAlertTest, ACancelActionGivesTheTwoButtonAlertWithItsLabels) {
  UIPopupAlert& two = Shown(true);
  EXPECT_EQ(two.GetNode().Name(), kAlertYesNoTemplate);
  EXPECT_EQ(two.titleText->text, "Notice");
  EXPECT_EQ(two.contentText->text, "Not enough gold");
  EXPECT_EQ(two.acceptButtonText->text, "OK");
  EXPECT_EQ(two.cancelButtonText->text, "Cancel");
  // The frame after Destroy lets the first alert disappear, or the count in Shown would find two.
  two.GetNode().Destroy();
  world.RunFrame(0);
  // The yes/no flag changes the accept label but not the layout, which still has one button for
  // want of a cancel action.
  UIPopupAlert& yesNo = Shown(false, true);
  EXPECT_EQ(yesNo.GetNode().Name(), kAlertTemplate);
  EXPECT_FALSE(yesNo.cancelButtonText);
  EXPECT_EQ(yesNo.acceptButtonText->text, "Yes");
}

TEST_F(UIPopupAlertTest, RunsOneActionOnceHoweverFastThePlayerTaps) {
  UIPopupAlert& alert = Shown(true);
  engine::ui::Button& accept =
      *alert.GetNode().Find("Alert Panel/Buttons/Accept Button")->GetComponent<engine::ui::Button>();
  const engine::Handle<UIPopupAlert> handle(alert);
  // The first tap is remembered until the alert has opened; the second tap and the cancel that
  // follow are dropped, so the log ends with a single "accept".
  accept.Click();  // still opening
  accept.Click();
  alert.OnCancelButton();
  EXPECT_TRUE(log.empty());
  Frames(10);
  EXPECT_EQ(log, std::vector<std::string>{"accept"});
  Frames(10);
  EXPECT_FALSE(handle);  // used once, then gone
  EXPECT_EQ(controller->popups.Count(), 0);
}

TEST_F(UIPopupAlertTest, TheBackKeyCancelsOrElseAccepts) {
  Frames(1);
  UIPopupAlert& question = Shown(true);
  Frames(10);
  EXPECT_TRUE(controller->popups.Top()->Close());
  // The alert is already closing, so a second close is refused and cannot log another "cancel".
  EXPECT_FALSE(question.Close());
  EXPECT_EQ(log, std::vector<std::string>{"cancel"});
  Frames(10);

  log.clear();
  Shown(false);
  Frames(10);
  controller->popups.Top()->Close();
  EXPECT_EQ(log, std::vector<std::string>{"accept"});
}

TEST_F(UIPopupAlertTest, OutsideTheMainScenesOnlyAnAlertOverTheFadeShows) {
  world.RegisterScene("Elsewhere", [](engine::World& w) {
    w.CreateNode(std::string(kPopupCanvasOverFade)).AddComponent<engine::ui::Canvas>();
    w.CreateNode("UI Manager").AddComponent<UIManager>();
  });
  world.LoadScene("Elsewhere");
  world.RunFrame(0);
  UIManager::Instance()->ShowAlert("lost", [this] { log.push_back("accept"); });
  EXPECT_TRUE(world.FindComponents<UIPopupAlert>().empty());
  // The last argument asks for the canvas over the fade, the one canvas this scene has.
  UIManager::Instance()->ShowAlert("shown", {}, {}, true);
  EXPECT_EQ(world.FindComponents<UIPopupAlert>().size(), 1u);
}

}  // namespace
}  // namespace lumenfort
