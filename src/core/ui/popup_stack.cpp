/*
 * Holds handles to the open popups in a vector whose back is the top of the stack. Top and Count
 * erase the handles of destroyed popups before they answer, which is why const methods change the
 * vector.
 */
#include "core/ui/popup_stack.h"

#include <algorithm>

#include "core/ui/ui_popup.h"

namespace lumenfort {

void PopupStack::Push(UIPopup& popup) {
  // A popup that is already in the stack keeps its place and is not moved to the top.
  if (!Contains(popup)) popups_.emplace_back(popup);
}

void PopupStack::Remove(const UIPopup& popup) {
  std::erase_if(popups_, [&](const engine::Handle<UIPopup>& entry) { return entry.Get() == &popup; });
}

UIPopup* PopupStack::Top() const {
  DropDestroyed();
  return popups_.empty() ? nullptr : popups_.back().Get();
}

int PopupStack::Count() const {
  DropDestroyed();
  return static_cast<int>(popups_.size());
}

bool PopupStack::Contains(const UIPopup& popup) const {
  return std::ranges::any_of(popups_,
                             [&](const engine::Handle<UIPopup>& entry) { return entry.Get() == &popup; });
}

void PopupStack::DropDestroyed() const {
  std::erase_if(popups_, [](const engine::Handle<UIPopup>& entry) { return !entry; });
}

}  // namespace lumenfort
