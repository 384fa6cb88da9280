#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class UiRect;
}
}  // namespace lumenfort::engine

namespace lumenfort {

// The resource templates that every popup uses: the dimmed background below it and the white flash above.
inline constexpr std::string_view kPopupBackTemplate = "Popup Back";
inline constexpr std::string_view kWhitecardTemplate = "Whitecard";

// The base of every popup: a window over the screen that grows open and shrinks shut in a tenth of a
// second of real time, with a dimmed background directly below it, and that stands on its scene
// controller's popup stack while it is open so that the back key closes the topmost one.
//
// Subclasses override the five operations below, in this order of the life of a popup. A popup that needs
// data to open overrides Open to refuse with a warning and offers OpenWithValues instead.
class UIPopup : public engine::Component {
 public:
  bool skipAnimation = false;
  float onOffTime = 0.1f;
  bool addBackground = true;
  bool showWhitecard = false;
  // The popup's top bar, moved down on screens narrower than 16:10.
  engine::Handle<engine::ui::UiRect> topBarPosition;

  // Shows the popup and starts its opening. Opening an open popup keeps its one background and its one
  // place on the stack; opening a closing popup stops the close.
  virtual void Open();
  // Redraws the popup from the cached data.
  virtual void Refresh() {}
  // Starts the closing; false, with nothing done, while the popup is opening, closing or hidden. Overrides
  // run their side effects only when this returned true.
  virtual bool Close();
  // The close has ended and the popup is hidden.
  virtual void OnPopupCloseCompleted() {}

  bool IsOpening() const { return isOpening_; }
  bool IsClosing() const { return isClosing_; }
  // Shown and not on its way out.
  bool IsOpen() const;
  engine::Node* Background() const { return background_.Get(); }
  engine::Node* Whitecard() const { return whitecard_.Get(); }

  void AddBackground();
  void AddWhitecard();

 protected:
  // The opening has ended.
  virtual void OnOpen() {}
  // Closes now, or as soon as the opening has ended.
  void CloseWhenOpen();
  // Forgets a close asked for during the opening: there is something to show again.
  void KeepOpen() { closeWhenOpen_ = false; }

  void OnDisabled() override;

 private:
  engine::Routine OpenRoutine();
  engine::Routine CloseRoutine();
  engine::Node* PlaceFromTemplate(std::string_view path, int siblingOffset);
  void MoveTopBar();
  void EndClose();

  engine::Handle<engine::Node> background_;
  engine::Handle<engine::Node> whitecard_;
  bool isOpening_ = false;
  bool isClosing_ = false;
  bool closeWhenOpen_ = false;
  float backgroundAlpha_ = 1;
  engine::RoutineHandle animation_;
  engine::Tween backgroundFade_;
};

// The white flash placed over a popup as it opens: it holds a moment, fades out and removes itself.
class Whitecard : public engine::Copyable<Whitecard> {
 public:
  static constexpr float kHoldSeconds = 0.25f;
  static constexpr float kFadeSeconds = 1;
  static constexpr float kLingerSeconds = 1;

 protected:
  void OnStarted() override;

 private:
  engine::Routine Flash();
};

}  // namespace lumenfort
