#pragma once

#include "core/ui/ui_popup.h"

namespace lumenfort {

// The popups of the start-up that the controller does more with than open and close.

// The list of servers; once one is joined the controller closes it at once, without its animation.
class ServerSelectionView : public UIPopup {
 public:
  virtual void ForceClose() = 0;
};

// The choice of sign-in method; not initial when it is reached from the options.
class SignInMethodView : public UIPopup {
 public:
  virtual void OpenWithValues(bool isInitial) = 0;
};

// The options popup, opened at one of its tabs.
class OptionView : public UIPopup {
 public:
  virtual void OpenWithValues(int tabId) = 0;
};

}  // namespace lumenfort
