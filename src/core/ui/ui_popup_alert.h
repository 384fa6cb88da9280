#pragma once

#include <functional>
#include <string_view>

#include "core/ui/ui_popup.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Button;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// A question or a failure report with one or two buttons and an action for each. A fresh alert is made
// for every message and destroys itself once closed. Whatever the player does (a button, the back key,
// however fast) it runs at most one of its actions, once, and closes.
class UIPopupAlert : public UIPopup {
 public:
  using Action = std::function<void()>;

  engine::Handle<engine::ui::Label> titleText;
  engine::Handle<engine::ui::Label> contentText;
  engine::Handle<engine::ui::Label> acceptButtonText;
  engine::Handle<engine::ui::Label> cancelButtonText;  // only on the two-button alert
  Action OnAcceptAction;
  Action OnCancelAction;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: an alert needs its text.
  void Open() override;
  void OpenWithValues(std::string_view textToUse, bool showYesNo, Action onAccept, Action onCancel);
  void OnAcceptButton();
  void OnCancelButton();
  // The back key: cancels when there is a cancel action, otherwise accepts.
  bool Close() override;
  void OnPopupCloseCompleted() override;

  bool HasAnswered() const { return hasAnswered_; }

 protected:
  void OnOpen() override;

 private:
  // Closes and then runs the action; a press during the opening does both once the opening ends.
  void Answer(Action action);
  void Finish();

  bool hasAnswered_ = false;
  Action pending_;
  bool isWaitingToClose_ = false;
};

}  // namespace lumenfort
