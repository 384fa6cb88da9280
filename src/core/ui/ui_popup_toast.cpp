/*
 * Shows queued texts one after another in a single popup. ShowToast adds a text; ShowNextToast
 * displays the front one and starts DisplayTimer, which fades it and calls ShowNextToast again,
 * until an empty queue closes the popup. The timer rereads currentAfter each frame, so a new
 * arrival can shorten the running text.
 */
#include "core/ui/ui_popup_toast.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

namespace {

// A text holds for this share of its time, then fades with a cubic curve.
constexpr float kHoldShare = 0.5f;
// A text on screen ends this long after it began once another is waiting.
constexpr float kCutShortSeconds = 1;

}  // namespace

void UIPopupToast::Bind(const engine::ui::Layout& layout) {
  toastText = layout.Get<engine::ui::Label>("Toast Text");
  canvasGroup = layout.Get<engine::ui::GroupOpacity>("Toast");
}

void UIPopupToast::SetOpacity(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

void UIPopupToast::ShowToast(std::string_view text, bool isImportant) {
  if (isImportant) {
    textQueue.clear();
    isToastShowing = false;
    // The old timer has to stop, or it would later advance the queue alongside the new one.
    StopRoutine(timer_);
  }
  textQueue.emplace_back(text);
  if (!isToastShowing)
    ShowNextToast();
  else
    currentAfter = kCutShortSeconds;
}

void UIPopupToast::ShowNextToast() {
  if (textQueue.empty()) {
    SetOpacity(0);
    isToastShowing = false;
    if (GetNode().IsActiveSelf()) CloseWhenOpen();
    return;
  }
  SetOpacity(1);
  isToastShowing = true;
  if (!IsOpen())
    Open();
  else
    KeepOpen();
  if (toastText) toastText->text = textQueue.front();
  textQueue.pop_front();
  timer_ = StartRoutine(DisplayTimer(textQueue.empty() ? kLastTextSeconds : kQueuedTextSeconds));
}

engine::Routine UIPopupToast::DisplayTimer(float seconds) {
  currentAfter = seconds;
  float elapsed = 0;
  for (;;) {
    if (elapsed >= currentAfter) {
      ShowNextToast();
      co_return;
    }
    elapsed += GetWorld().Time().delta;
    const float p = elapsed / currentAfter;
    // With p = 0.75 the opacity is 0.5 cubed, 0.125. The clamp catches p above 1, when the last
    // step runs past the end.
    SetOpacity(p <= kHoldShare ? 1 : std::clamp(std::pow(2 * (1 - p), 3.0f), 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
}

void UIPopupToast::OnOpen() {
  if (!isToastShowing) CloseWhenOpen();
}

}  // namespace lumenfort
