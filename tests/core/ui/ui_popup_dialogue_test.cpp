/*
 * Plays short conversations through the dialogue popup and checks lines, speakers, overlays, the
 * once-only memory and the ways of closing. Showing a conversation puts its first line on screen
 * and queues the rest; the next button takes one line from the queue, and closes the popup when
 * none is left. The tag of a line picks its speaker and the overlays to light. The last test needs
 * no scene and covers the geometry that moves the card out of the way.
 */
#include "core/ui/ui_popup_dialogue.h"

#include "core/ui/shell_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lumenfort {
namespace {

class UIPopupDialogueTest : public ShellTest {
 protected:
  // The dialogue member is already built when this body runs, so overlays can be hung on it. The
  // new texts must be in the table before the reload.
  UIPopupDialogueTest() {
    texts.insert({{"narrative:talk_01", "Hello"},
                  {"narrative:talk_02", "Look here"},
                  {"narrative:talk_03", "Bye"},
                  {"tag:talk_01", "character_002"},
                  {"tag:talk_02", "character_001/overlay_Skill"},
                  {"entity:character_002_name", "Liora"},
                  {"entity:character_001_name", "Brannoc"},
                  {"narrative:other_01", "Again"}});
    ReloadTexts();
    for (const char* name : {"Skill Overlay", "SKILL_ARROW", "Menu Overlay"}) {
      engine::Node& overlay = world.CreateNode(name, &dialogue.GetNode());
      overlay.SetActive(false);
      dialogue.tutorialOverlayList.emplace_back(&overlay.AddComponent<engine::ui::Image>());
    }
  }
  // Flags come in list order: Skill Overlay, SKILL_ARROW, Menu Overlay.
  std::vector<bool> Overlays() const {
    std::vector<bool> active;
    for (const auto& image : dialogue.tutorialOverlayList) active.push_back(image->GetNode().IsActiveSelf());
    return active;
  }

  // Initialised after the base constructor, which has loaded the scene and set the popup canvas
  // that Build needs.
  UIPopupDialogue& dialogue = Build<UIPopupDialogue>(popup_files::kDialogue, "Dialogue Popup");
};

TEST_F(UIPopupDialogueTest, PlaysLineByLineWithSpeakerAndOverlays) {
  dialogue.ShowDialogue("talk");
  // Three lines exist and the first is already on screen, so two wait.
  EXPECT_EQ(dialogue.textQueue.size(), 2u);
  EXPECT_EQ(dialogue.dialogueText->text, "Hello");
  // The tag "character_002" gives both the picture name, with "Faces/face_" in front, and the
  // entity key "character_002_name" for the label.
  EXPECT_EQ(dialogue.potraitImage->picture, "Faces/face_character_002");
  EXPECT_EQ(dialogue.potraitText->text, "Liora");
  Frames(10);
  dialogue.OnShowNextButtonClicked();
  EXPECT_EQ(dialogue.potraitText->text, "Brannoc");
  EXPECT_EQ(Overlays(), (std::vector<bool>{true, true, false}));  // names contain "skill" in any case
  dialogue.OnShowNextButtonClicked();
  EXPECT_EQ(dialogue.dialogueText->text, "Bye");
  EXPECT_FALSE(dialogue.potraitImage->IsEnabled());  // a line without a tag has no speaker
  EXPECT_EQ(dialogue.potraitText->text, "");
  dialogue.OnShowNextButtonClicked();
  EXPECT_TRUE(dialogue.IsClosing());
  EXPECT_EQ(Overlays(), (std::vector<bool>{true, true, false}));  // the menu keeps them
}

TEST_F(UIPopupDialogueTest, ABackKeyRefusedDuringTheOpeningKeepsTheLines) {
  dialogue.ShowDialogue("talk");
  // Refusing to close must leave the queue untouched, or the popup would finish opening with
  // nothing left to read.
  EXPECT_FALSE(dialogue.Close());
  EXPECT_EQ(dialogue.textQueue.size(), 2u);
  Frames(10);
  dialogue.OnShowNextButtonClicked();
  EXPECT_EQ(dialogue.dialogueText->text, "Look here");
}

TEST_F(UIPopupDialogueTest, ALastTapDuringTheOpeningStillClosesIt) {
  // With talk_02 gone the numbering breaks, so talk_03 is not reached and the first line is also
  // the last.
  texts.erase("narrative:talk_02");
  ReloadTexts();
  dialogue.ShowDialogue("talk");
  // The popup cannot close while opening, so the tap has to be remembered; twenty frames cover
  // both the opening and the closing.
  dialogue.OnShowNextButtonClicked();
  Frames(20);
  EXPECT_FALSE(dialogue.GetNode().IsActiveSelf());
}

TEST_F(UIPopupDialogueTest, ShowsAConversationOnceEver) {
  dialogue.ShowDialogueWithChecking("talk");
  // The key is stored when the conversation is shown, not when it is finished, so an interrupted
  // one still counts as seen.
  EXPECT_TRUE(preferences.Has(ShownDialogueKey("talk")));
  Frames(10);
  ASSERT_TRUE(dialogue.Close());  // interrupted
  Frames(10);
  dialogue.ShowDialogueWithChecking("talk");
  EXPECT_FALSE(dialogue.GetNode().IsActiveSelf());
}

TEST_F(UIPopupDialogueTest, ClosingDropsTheRestAndPutsBattleOverlaysOut) {
  world.RegisterScene(std::string(kBattleScene), [](engine::World&) {});
  world.LoadScene(kBattleScene);
  // The battle scene is empty, so the canvas has to be kept for the dialogue on it to survive the
  // change of scene.
  world.KeepAcrossScenes(*popupCanvas);
  world.RunFrame(0);
  dialogue.ShowDialogue("talk");
  Frames(10);
  dialogue.OnShowNextButtonClicked();
  ASSERT_EQ(Overlays(), (std::vector<bool>{true, true, false}));
  ASSERT_TRUE(dialogue.Close());  // the back key
  EXPECT_TRUE(dialogue.textQueue.empty());
  EXPECT_EQ(Overlays(), (std::vector<bool>{false, false, false}));
  Frames(10);
  dialogue.ShowDialogue("other");
  EXPECT_EQ(dialogue.dialogueText->text, "Again");
  // "other" has a single line; anything still queued would be a leftover of "talk".
  EXPECT_TRUE(dialogue.textQueue.empty());
}

// The card makes way for a pointer only when the pointed box truly lies under it.
TEST(DialoguePlacementTest, TheCardMakesWayOnlyForWhatItCovers) {
  // A box is x, y, width and height with y growing upwards, so the card spans x 240 to 1680 and y
  // 40 to 376. A button starting at y 376 shares just the edge and does not count, while the box
  // at 200, 300 reaches x 280 and y 380 and does overlap.
  const engine::ui::Box card{240, 40, 1440, 336};
  struct Case {
    const char* what;
    std::vector<engine::ui::Box> pointed;
    bool covers;
  };
  const Case cases[] = {
      {"nothing pointed at", {}, false},
      {"a skill button under the card", {{700, 60, 120, 120}}, true},
      {"a button above the card", {{700, 600, 120, 120}}, false},
      {"a button that only touches the card's top edge", {{700, 376, 120, 120}}, false},
      {"a button beside the card, in the bottom corner", {{1720, 40, 160, 120}}, false},
      {"one of several boxes under it", {{700, 600, 120, 120}, {200, 300, 80, 80}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(CardCoversAny(card, c.pointed), c.covers) << c.what;

  const engine::ui::LayoutRect low{{0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {0, 496}};
  const engine::ui::LayoutRect raised = RaisedPlace(low);
  // Raising mirrors the place vertically: anchors and pivot go from 0 to 1 and the offset from 24
  // to -24, while the size stays.
  EXPECT_EQ(raised, (engine::ui::LayoutRect{{0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {0, 496}}));
  EXPECT_EQ(RaisedPlace(raised), low) << "raising twice brings it back down";
}

}  // namespace
}  // namespace lumenfort
