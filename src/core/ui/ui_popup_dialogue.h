#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/ui_popup.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout_rect.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
class UiRect;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// A scripted conversation, line by line, each with the speaker's portrait and name; in the tutorial a
// line may also light up overlay pictures that point at parts of the screen. Lines come from the dialogue
// table under a key and a two-digit number ("tutorial_03_01", "tutorial_03_02", ...); a line's tag holds
// the speaker and, after a "/", an overlay command. The popup is open while lines remain. While a lit
// overlay points at something under the card, the card and portrait move to the top of the screen, so that
// the player sees what the tutorial points at.
class UIPopupDialogue : public UIPopup {
 public:
  static constexpr int kMostLines = 99;

  engine::Handle<engine::ui::Label> dialogueText;
  engine::Handle<engine::ui::Label> potraitText;
  engine::Handle<engine::ui::Image> potraitImage;
  std::deque<std::string> textQueue;
  std::deque<std::string> portraitQueue;
  std::deque<std::string> portraitTextQueue;
  std::deque<std::string> commandQueue;
  std::vector<engine::Handle<engine::ui::Image>> tutorialOverlayList;

  void Bind(const engine::ui::Layout& layout);

  // Plays the conversation once ever: a key that has been shown before, even in part, shows nothing.
  void ShowDialogueWithChecking(std::string_view dialogueMainKey);
  // Queues the conversation's lines after those still waiting and moves on by one line.
  void ShowDialogue(std::string_view dialogueMainKey);
  void OnShowNextButtonClicked();
  // Closing ends the conversation: the lines still waiting are dropped and battle overlays go out.
  bool Close() override;

  bool IsRaised() const { return isRaised_; }

 protected:
  void OnLateUpdate() override;

 private:
  void ShowNextLine();
  void HideOverlaysInBattle();
  void Raise(bool raised);

  engine::Handle<engine::ui::UiRect> box_;
  engine::Handle<engine::ui::UiRect> card_;
  engine::ui::LayoutRect lowPlace_;
  engine::ui::Box lowCard_;
  bool isRaised_ = false;
};

// Whether any of the pointed boxes overlaps the card's box; boxes that touch at an edge do not.
bool CardCoversAny(const engine::ui::Box& card, const std::vector<engine::ui::Box>& pointed);
// The same place mirrored to the top of its parent: what stood a distance above the bottom edge stands
// that distance below the top.
engine::ui::LayoutRect RaisedPlace(const engine::ui::LayoutRect& low);

// The preference that marks a conversation as shown.
std::string ShownDialogueKey(std::string_view dialogueMainKey);

}  // namespace lumenfort
