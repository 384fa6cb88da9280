/*
 * Measures how long the toast shows its texts, how it fades, and what happens to texts that arrive
 * while another is showing or the toast is closing. ShowToast queues the requests and the world's
 * frames play them out. A helper samples the screen step by step and turns it into a list of texts
 * with their durations, which is compared with the expected timing.
 */
#include "core/ui/ui_popup_toast.h"

#include "core/ui/shell_fixture.h"
#include "engine/ui/label.h"

namespace lumenfort {
namespace {

class UIPopupToastTest : public ShellTest {
 protected:
  UIPopupToast& toast = Build<UIPopupToast>(popup_files::kToast, "Toast Popup");

  // The text on screen after each step of `step` seconds, until the toast has closed.
  std::vector<std::pair<std::string, float>> Showings(float step = 0.05f) {
    std::vector<std::pair<std::string, float>> seen;
    // The limit of 400 steps, 20 s at the default step, makes a toast that fails to close end in a
    // failed test instead of a hang.
    for (int frame = 0; frame < 400 && toast.GetNode().IsActiveSelf(); ++frame) {
      if (toast.isToastShowing) {
        // A new entry starts when the text changes, so two equal texts in a row would be counted
        // as one.
        if (seen.empty() || seen.back().first != toast.toastText->text)
          seen.push_back({toast.toastText->text, 0});
        seen.back().second += step;
      }
      world.RunFrame(step);
    }
    return seen;
  }
  static void Near(const std::vector<std::pair<std::string, float>>& seen,
                   const std::vector<std::pair<std::string, float>>& expected) {
    // Sizes must agree before the loop indexes both lists. The tolerance of 0.11 s allows for
    // about two sampling steps.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].first, expected[i].first);
      EXPECT_NEAR(seen[i].second, expected[i].second, 0.11f) << seen[i].first;
    }
  }
};

TEST_F(UIPopupToastTest, QueuedTextsCutTheCurrentOneShortAndTheLastHoldsLonger) {
  toast.ShowToast("one", false);
  toast.ShowToast("two", false);
  toast.ShowToast("three", false);
  Near(Showings(), {{"one", 1}, {"two", 1}, {"three", 2.5f}});
  EXPECT_FALSE(toast.GetNode().IsActiveSelf());
}

TEST_F(UIPopupToastTest, ATextHoldsHalfItsTimeThenFades) {
  toast.ShowToast("alone", false);
  // A lone text holds 2.5 s, so 1.2 s is p = 0.48, just before the fade begins at one half.
  Seconds(1.2f, 0.05f);
  EXPECT_EQ(toast.canvasGroup->alpha, 1);
  Seconds(0.6f, 0.05f);  // p = 0.72: (2 × 0.28)³
  EXPECT_NEAR(toast.canvasGroup->alpha, 0.176f, 0.03f);
}

TEST_F(UIPopupToastTest, AnImportantTextReplacesWhatShowsAndWaits) {
  toast.ShowToast("one", false);
  toast.ShowToast("two", false);
  toast.ShowToast("three", false);
  Seconds(0.3f);
  // The important text drops both the one showing and the two waiting, then gets the full 2.5 s of
  // a last text.
  toast.ShowToast("urgent", true);
  Near(Showings(), {{"urgent", 2.5f}});
}

TEST_F(UIPopupToastTest, ATextAskedForWhileTheToastClosesIsShown) {
  toast.ShowToast("first", false);
  for (int frame = 0; frame < 200 && !toast.IsClosing(); ++frame) world.RunFrame(0.02f);
  ASSERT_TRUE(toast.IsClosing());
  // The close in progress must give way to this text, otherwise it would be lost or leave the
  // toast shut for later ones.
  toast.ShowToast("second", false);
  Seconds(1);
  EXPECT_TRUE(toast.IsOpen());
  EXPECT_EQ(toast.toastText->text, "second");
  Seconds(2);
  toast.ShowToast("third", false);  // and later ones still come
  EXPECT_EQ(toast.toastText->text, "third");
}

}  // namespace
}  // namespace lumenfort
