#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_scaler.h"

namespace lumenfort::engine::ui {

// The root of one layer of interface, covering the whole screen. A disabled canvas is neither drawn nor
// hit, though its nodes stay active. Canvases draw in rising order, ties in the order they were found,
// so the fade or the loading cover sits on a canvas of its own above the popups.
class Canvas : public Copyable<Canvas> {
 public:
  int order = 0;
  CanvasScaler scaler;

  // Screen pixels per layout unit and the canvas's size in layout units, as last laid out.
  float ScaleFactor() const { return scale_; }
  Vec2 Size() const { return size_; }

 private:
  friend class LayoutPass;

  float scale_ = 1;
  Vec2 size_{1920, 1080};
};

// Fades a whole sub-tree and decides whether it takes input. Alphas multiply down the tree; a group that
// is not interactable turns off every control in it; one that does not block input lets pointers through
// to whatever is behind it.
class GroupOpacity : public Copyable<GroupOpacity> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksInput = true;
};

// A node that swallows every pointer over its box and, while it is live, every key that would reach
// the interface below it, even when nothing of it is visible. Loading and fade screens are covers.
class InputCover : public Copyable<InputCover> {};

// A node that takes the clicks over its box away from every control beneath it, its own ancestors
// included, and leaves keys and drags alone: the lock over a closed floor or a sold-out shelf.
class ClickBarrier : public Copyable<ClickBarrier> {};

}  // namespace lumenfort::engine::ui
