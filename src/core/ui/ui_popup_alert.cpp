/*
 * Turns button presses and the back key into one answer. OpenWithValues resets the state, shows
 * the popup and stores the actions; a press then goes through Answer, which closes the popup and
 * runs the chosen action through Finish. If the popup is still growing, the action waits in
 * pending_ until OnOpen closes it.
 */
#include "core/ui/ui_popup_alert.h"

#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/shell_services.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace lumenfort {

void UIPopupAlert::Bind(const engine::ui::Layout& layout) {
  titleText = layout.Get<engine::ui::Label>("Title");
  contentText = layout.Get<engine::ui::Label>("Content");
  acceptButtonText = layout.Get<engine::ui::Label>("Accept Button/Label");
  layout.Get<engine::ui::Button>("Accept Button").onClick.AddListener([this] { OnAcceptButton(); });
  if (engine::Node* cancel = FindOptional(layout.Root(), "Cancel Button")) {
    cancelButtonText = layout.Get<engine::ui::Label>("Cancel Button/Label");
    if (auto* button = cancel->GetComponent<engine::ui::Button>())
      button->onClick.AddListener([this] { OnCancelButton(); });
  }
}

void UIPopupAlert::Open() {
  Log::Warning("UIPopupAlert shouldn't be open without parameters");
}

void UIPopupAlert::OpenWithValues(std::string_view textToUse, bool showYesNo, Action onAccept,
                                  Action onCancel) {
  hasAnswered_ = false;
  isWaitingToClose_ = false;
  // Names the base directly, because this class's own Open only logs a warning.
  UIPopup::Open();
  if (titleText) titleText->text = ShellText(LanguageDataType::UI, "title_alert");
  if (acceptButtonText)
    acceptButtonText->text =
        ShellText(LanguageDataType::UI, showYesNo ? "button_common_yes" : "button_common_ok");
  if (cancelButtonText)
    cancelButtonText->text =
        ShellText(LanguageDataType::UI, showYesNo ? "button_common_no" : "button_common_cancel");
  if (contentText) contentText->text = std::string(textToUse);
  OnAcceptAction = std::move(onAccept);
  OnCancelAction = std::move(onCancel);
}

void UIPopupAlert::OnAcceptButton() {
  Answer(OnAcceptAction);
}

void UIPopupAlert::OnCancelButton() {
  Answer(OnCancelAction);
}

bool UIPopupAlert::Close() {
  if (hasAnswered_) return false;
  Answer(OnCancelAction ? OnCancelAction : OnAcceptAction);
  // True also when the close has only been noted during the opening.
  return hasAnswered_;
}

void UIPopupAlert::Answer(Action action) {
  if (hasAnswered_) return;
  // The base's Close is needed here: the override would call Answer again without end, as
  // hasAnswered_ is still false. The action runs as the shrink starts, not after it.
  if (UIPopup::Close()) {
    hasAnswered_ = true;
    pending_ = std::move(action);
    Finish();
  } else if (IsOpening()) {
    hasAnswered_ = true;
    pending_ = std::move(action);
    isWaitingToClose_ = true;
  }
}

void UIPopupAlert::OnOpen() {
  if (!isWaitingToClose_) return;
  isWaitingToClose_ = false;
  if (UIPopup::Close()) Finish();
}

void UIPopupAlert::Finish() {
  // Emptied before the call, so an action that comes back to this alert finds nothing pending.
  const Action action = std::move(pending_);
  pending_ = {};
  if (action) action();
}

void UIPopupAlert::OnPopupCloseCompleted() {
  GetNode().Destroy();
}

}  // namespace lumenfort
