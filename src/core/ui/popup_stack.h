#pragma once

#include <vector>

#include "engine/scene/handle.h"

namespace lumenfort {

class UIPopup;

// The popups of one scene in the order they were opened, so that the back key closes the one on top.
// A popup stands in it once however often it is opened, and leaves it from wherever it stands when it
// closes; popups that have been destroyed drop out by themselves.
class PopupStack {
 public:
  void Push(UIPopup& popup);
  void Remove(const UIPopup& popup);
  // The popup opened last that is still open, or nullptr.
  UIPopup* Top() const;
  int Count() const;
  bool Contains(const UIPopup& popup) const;

 private:
  void DropDestroyed() const;

  mutable std::vector<engine::Handle<UIPopup>> popups_;
};

}  // namespace lumenfort
