#pragma once

#include "engine/ui/geometry.h"

namespace lumenfort::engine::ui {

class Interface;

// One pointer as a control sees it, in canvas units of the control's canvas.
struct PointerEvent {
  Interface& ui;
  Vec2 position;
  Vec2 delta;  // since the last event of this pointer
};

// A component that answers pointers: buttons, toggles, sliders, fields, scroll views. A press goes to the
// nearest target at or above the node that was hit; once the pointer travels far enough, the nearest
// target above that takes drags (a scroll view) takes the pointer over, and the pressed control is
// cancelled instead of clicked.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;

  // False while disabled or not interactable: the press then goes to nothing, and is still swallowed.
  virtual bool AcceptsPointer() const = 0;
  virtual void OnPress(const PointerEvent&) {}
  // `inside` when the pointer came up over the control: that is a click.
  virtual void OnRelease(const PointerEvent&, bool inside) { (void)inside; }
  virtual void OnCancel() {}

  virtual bool TakesDrags() const { return false; }
  virtual void OnDragStart(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  // True when the wheel was used; otherwise it goes on to the targets above.
  virtual bool OnWheel(Vec2 notches) {
    (void)notches;
    return false;
  }
};

}  // namespace lumenfort::engine::ui
