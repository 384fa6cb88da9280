#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/ui/ui_popup.h"

namespace lumenfort::engine::ui {
class GroupOpacity;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// Short messages shown one after another: each holds for the first half of its time and fades out in the
// second. A text waiting behind the one on screen cuts that one short. The popup is open exactly while a
// text shows, and a text asked for while it opens or closes still shows.
class UIPopupToast : public UIPopup {
 public:
  static constexpr float kLastTextSeconds = 2.5f;
  static constexpr float kQueuedTextSeconds = 1;

  engine::Handle<engine::ui::Label> toastText;
  engine::Handle<engine::ui::GroupOpacity> canvasGroup;
  std::deque<std::string> textQueue;
  bool isToastShowing = false;
  float currentAfter = kLastTextSeconds;

  UIPopupToast() { addBackground = false; }
  void Bind(const engine::ui::Layout& layout);

  // An important text replaces whatever shows or waits.
  void ShowToast(std::string_view text, bool isImportant);

 protected:
  void OnOpen() override;

 private:
  void ShowNextToast();
  engine::Routine DisplayTimer(float seconds);
  void SetOpacity(float alpha);

  engine::RoutineHandle timer_;
};

}  // namespace lumenfort
